#include "input/feature_table_editor.h"

#include "console/keys.h"
#include "console/number_forms.h"
#include "console/utf8.h"
#include "input/number_reader.h"

namespace ct {

namespace {

constexpr std::size_t kMaxCellText = 10;
// The title on row 1 and the column heading on row 2, each from its column; the row heading
// down column 1, one letter a row from row 6; the end hint at the start of row 24.
constexpr int kTitleColumn = 4;
constexpr int kTitleRow = 1;
constexpr int kColumnHeadingColumn = 10;
constexpr int kColumnHeadingRow = 2;
constexpr int kRowHeadingColumn = 1;
constexpr int kRowHeadingTop = 6;
constexpr int kEndHintColumn = 1;
constexpr int kEndHintRow = 24;
// The grid from column 3: the top rule on row 3, the feature numbers on row 4, then for each
// object a rule and a row of cells. A column of the grid is 8 wide (7 and its bar), a row 2
// high (the rule above and the cells).
constexpr int kGridColumn = 3;
constexpr int kTopRuleRow = 3;
constexpr int kFeatureNumberRow = 4;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 2;
// A value is shown in the 4:2 form; the numbers of the features and objects 2 wide.
constexpr int kValueWidth = 4;
constexpr int kValueDecimals = 2;
constexpr int kNumberWidth = 2;

// Where the texts of a cell begin: after the bar of its column and one blank.
int CellColumn(int feature) {
  return kCellWidth * feature + kGridColumn + 1;
}
int CellRow(int object) {
  return kCellHeight * object + kFeatureNumberRow;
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
  std::string text = FixedForm(value, kValueWidth, kValueDecimals).substr(0, kMaxCellText);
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
void CorrectCell(int N, int M, int& k, int& l) {
  if (k > N) {
    k = 1;
    ++l;
  }
  if (l > M) {
    l = 1;
    ++k;
  }
  if (k > N || l > M) {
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

void DrawFeatureGrid(Console& con, int N, int M, std::string_view title,
                     std::string_view column_heading, std::string_view row_heading) {
  con.ClearWindow();
  con.MoveCursor(kTitleColumn, kTitleRow);
  con.Write(title);
  con.MoveCursor(kColumnHeadingColumn, kColumnHeadingRow);
  con.Write(column_heading);
  int row = kRowHeadingTop;
  for (char32_t letter : DecodeUtf8(row_heading)) {
    con.MoveCursor(kRowHeadingColumn, row++);
    con.Write(letter);
  }

  con.MoveCursor(kGridColumn, kTopRuleRow);
  con.Write(Repeated("───────┬", M) + "───────");
  con.MoveCursor(kGridColumn, kFeatureNumberRow);
  con.Write("       │");
  for (int j = 1; j < M; ++j) con.Write("  " + IntForm(j, kNumberWidth) + "   │");
  con.Write("  " + IntForm(M, kNumberWidth));
  for (int i = 1; i <= N; ++i) {
    con.MoveCursor(kGridColumn, CellRow(i) - 1);
    con.Write(Repeated("───────┼", M) + "───────");
    con.MoveCursor(kGridColumn, CellRow(i));
    con.Write("  " + IntForm(i, kNumberWidth) + "   │" + Repeated("       │", M - 1));
  }
}

void ShowFeatureValue(Console& con, Real value, int i, int j) {
  con.MoveCursor(CellColumn(j), CellRow(i));
  con.WriteFixed(value, kValueWidth, kValueDecimals);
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

void EditFeatureTable(Console& con, int N, int M, FeatureTable& table) {
  OneBased<OneBased<std::string, kMaxFeatures>, kMaxObjects> cell_texts;
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= M; ++j) cell_texts[i][j] = CellText(table[i][j]);

  const TextBook& texts = con.Texts();
  DrawFeatureGrid(con, N, M, texts[Text::kEditorTitle], texts[Text::kEditorColumnHeading],
                  texts[Text::kEditorRowHeading]);
  con.MoveCursor(kEndHintColumn, kEndHintRow);
  con.Write(texts[Text::kEditorEndHint]);
  // A cell holding 0 stays blank although its text is "0".
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= M; ++j)
      if (table[i][j] != 0) ShowFeatureValue(con, table[i][j], i, j);

  int k = 1;
  int l = 1;
  bool done = false;
  while (!done) {
    CorrectCell(N, M, k, l);
    EditCell(con, k, l, cell_texts[k][l], done);
  }

  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= M; ++j) table[i][j] = CellValue(cell_texts[i][j]);
}

}  // namespace ct
