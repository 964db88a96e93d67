#include "input/feature_table_editor.h"

#include "console/keys.h"
#include "console/number_forms.h"
#include "console/utf8.h"
#include "input/number_reader.h"

namespace ct {

namespace {

constexpr std::size_t kMaxCellText = 10;
// Where the title and the column heading begin, on rows 1 and 2.
constexpr int kTitleColumn = 4;
constexpr int kColumnHeadingColumn = 10;

// Where the texts of a cell begin: after the bar of its column and one blank.
int CellColumn(int feature) {
  return 8 * feature + 4;
}
int CellRow(int object) {
  return 2 * object + 4;
}

std::string Repeated(std::string_view piece, int times) {
  std::string out;
  for (int t = 0; t < times; ++t) out += piece;
  return out;
}

// A cell opens with "0" for 0, otherwise with the value in the 4:2 form cut to the ten
// characters a cell can keep.
std::string CellText(Real value) {
  if (value == 0) return "0";
  std::string text = FixedForm(value, 4, 2).substr(0, kMaxCellText);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// A text stores its number only when it is one as a whole; anything else stores 0.
Real CellValue(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  const ParsedNumber parsed = ParseNumberText(text.substr(first));
  return parsed.status == NumberStatus::kNumber ? parsed.value : 0;
}

// A key may have moved the current cell off the grid: past the last object it goes on in the
// next feature, past the last feature in the next object, past the last cell to the first.
void CorrectCell(int n, int m, int& k, int& l) {
  if (k > n) {
    k = 1;
    ++l;
  }
  if (l > m) {
    l = 1;
    ++k;
  }
  if (k > n || l > m) {
    k = 1;
    l = 1;
  }
  if (k < 1) k = 1;
  if (l < 1) l = 1;
}

void MoveCursorBy(Console& con, int columns) {
  con.MoveCursor(con.CursorColumn() + columns, con.CursorRow());
}

// After a character was removed: what followed it is written again at the cursor, one blank
// covers the last old character, and the cursor stays.
void RewriteTail(Console& con, const std::string& tail) {
  const int col = con.CursorColumn();
  const int row = con.CursorRow();
  con.Write(tail + " ");
  con.MoveCursor(col, row);
}

bool IsCellCharacter(int key) {
  return key == '-' || key == '.' || (key >= '0' && key <= '9');
}

}  // namespace

void DrawFeatureGrid(Console& con, int n, int m, std::string_view title,
                     std::string_view column_heading, std::string_view row_heading) {
  con.ClearWindow();
  con.MoveCursor(kTitleColumn, 1);
  con.Write(title);
  con.MoveCursor(kColumnHeadingColumn, 2);
  con.Write(column_heading);
  // The row heading stands down column 1, one letter a row from row 6.
  int row = 6;
  for (char32_t letter : DecodeUtf8(row_heading)) {
    con.MoveCursor(1, row++);
    con.Write(letter);
  }

  con.MoveCursor(3, 3);
  con.Write(Repeated("───────┬", m) + "───────");
  con.MoveCursor(3, 4);
  con.Write("       │");
  for (int j = 1; j < m; ++j) con.Write("  " + IntForm(j, 2) + "   │");
  con.Write("  " + IntForm(m, 2));
  for (int i = 1; i <= n; ++i) {
    con.MoveCursor(3, 2 * i + 3);
    con.Write(Repeated("───────┼", m) + "───────");
    con.MoveCursor(3, 2 * i + 4);
    con.Write("  " + IntForm(i, 2) + "   │" + Repeated("       │", m - 1));
  }
}

void ShowFeatureValue(Console& con, Real value, int i, int j) {
  con.MoveCursor(CellColumn(j), CellRow(i));
  con.WriteFixed(value, 4, 2);
  con.EndLine();
}

void EditCell(Console& con, int& k, int& l, std::string& text, bool& done) {
  con.MoveCursor(CellColumn(l), CellRow(k));
  // p is the place in the text that the cursor stands on, from 1; length + 1 is just after it.
  std::size_t p = 1;
  con.Awaits({Awaiting::Kind::kTable});
  for (;;) {
    const int key = con.ReadKey();
    // A key is known by its code alone: the second code of an extended key acts, so H, K, M,
    // P and S act like the keys whose scan codes they share.
    switch (key) {
      case kEsc:
        done = true;
        return;
      case kEnter:
        ++l;
        return;
      case kScanUp:
        --k;
        return;
      case kScanDown:
        ++k;
        return;
      case kScanLeft:
        MoveCursorBy(con, -1);
        if (--p == 0) {
          --l;
          return;
        }
        break;
      case kScanRight:
        if (++p > text.size() + 1) {
          ++l;
          return;
        }
        MoveCursorBy(con, 1);
        break;
      case kBackspace:
        if (p > 1) {
          // The place before the cursor may lie past the text, after characters that were
          // shown but not kept; then only the screen changes.
          std::string rest;
          if (p - 1 <= text.size()) {
            text.erase(p - 2, 1);
            rest = text.substr(p - 2);
          }
          MoveCursorBy(con, -1);
          RewriteTail(con, rest);
          --p;
        }
        break;
      case kScanDelete:
        if (p <= text.size()) {
          text.erase(p - 1, 1);
          RewriteTail(con, text.substr(p - 1));
        }
        break;
      default:
        if (IsCellCharacter(key)) {
          if (p <= text.size()) {
            text[p - 1] = static_cast<char>(key);
          } else if (text.size() < kMaxCellText) {
            text.push_back(static_cast<char>(key));
          }
          con.Write(static_cast<char32_t>(key));
          ++p;
        }
        break;
    }
  }
}

void EditFeatureTable(Console& con, int n, int m, FeatureTable& table) {
  OneBased<OneBased<std::string, kMaxFeatures>, kMaxObjects> texts;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) texts[i][j] = CellText(table[i][j]);

  const TextBook& book = con.Texts();
  DrawFeatureGrid(con, n, m, book[Text::kEditorTitle], book[Text::kEditorColumnHeading],
                  book[Text::kEditorRowHeading]);
  con.MoveCursor(1, 24);
  con.Write(book[Text::kEditorEndHint]);
  // A cell holding 0 stays blank although its text is "0".
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j)
      if (table[i][j] != 0) ShowFeatureValue(con, table[i][j], i, j);

  int k = 1;
  int l = 1;
  bool done = false;
  while (!done) {
    CorrectCell(n, m, k, l);
    EditCell(con, k, l, texts[k][l], done);
  }

  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) table[i][j] = CellValue(texts[i][j]);
}

}  // namespace ct
