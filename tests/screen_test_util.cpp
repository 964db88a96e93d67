/*
 * Turns a Screen into plain strings and integer vectors, so that a test can compare whole rows
 * with one equality check and print the full picture when it fails. Rows and columns count from 1,
 * as CellAt takes them, while positions in the returned strings count from 0. The key helpers
 * flatten separate sequences into the single list that a scripted console is fed.
 */
#include "screen_test_util.h"

#include "console/utf8.h"

namespace ct::test {

std::string RowText(const Screen& screen, int row) {
  return screen.RowText(row);
}

std::string RowTrimmed(const Screen& screen, int row) {
  return Trimmed(RowText(screen, row));
}

static std::string Hex(const Screen& screen, int row, bool foreground) {
  std::string out;
  for (int col = 1; col <= Screen::kWidth; ++col) {
    const Cell& cell = screen.CellAt(col, row);
    // The colour itself is the index, so it must lie in 0..15: 7 gives '7' and 15 gives 'F'.
    out.push_back("0123456789ABCDEF"[foreground ? cell.fg : cell.bg]);
  }
  return out;
}

std::string RowForeground(const Screen& screen, int row) {
  return Hex(screen, row, true);
}
std::string RowBackground(const Screen& screen, int row) {
  return Hex(screen, row, false);
}

std::string Dump(const Screen& screen) {
  std::string out = "\n+" + std::string(80, '-') + "+\n";
  for (int row = 1; row <= Screen::kHeight; ++row) out += "|" + RowText(screen, row) + "|\n";
  out += "+" + std::string(80, '-') + "+\ncursor at column " +
         std::to_string(screen.ScreenCursorColumn()) + ", row " +
         std::to_string(screen.ScreenCursorRow()) +
         (screen.CursorVisible() ? " (visible)\n" : " (hidden)\n");
  return out;
}

std::vector<std::string> TrimmedRows(const Screen& screen) {
  std::vector<std::string> rows;
  // Screen row r lands at index r - 1.
  for (int row = 1; row <= Screen::kHeight; ++row) rows.push_back(RowTrimmed(screen, row));
  return rows;
}

std::vector<int> Keys(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<int> TextKeys(const std::string& utf8) {
  std::vector<int> out;
  for (char32_t ch : DecodeUtf8(utf8)) out.push_back(static_cast<int>(ch));
  return out;
}

}  // namespace ct::test
