#include "screen_test_util.h"

#include "console/utf8.h"

namespace ct::test {

std::string RowText(const Console& con, int row) {
  std::u32string text;
  for (int col = 1; col <= Console::kWidth; ++col) text.push_back(con.CellAt(col, row).ch);
  return EncodeUtf8(text);
}

std::string RowTrimmed(const Console& con, int row) {
  return Trimmed(RowText(con, row));
}

static std::string Hex(const Console& con, int row, bool foreground) {
  std::string out;
  for (int col = 1; col <= Console::kWidth; ++col) {
    const Cell& cell = con.CellAt(col, row);
    out.push_back("0123456789ABCDEF"[foreground ? cell.fg : cell.bg]);
  }
  return out;
}

std::string RowForeground(const Console& con, int row) {
  return Hex(con, row, true);
}
std::string RowBackground(const Console& con, int row) {
  return Hex(con, row, false);
}

std::string Dump(const Console& con) {
  std::string out = "\n+" + std::string(80, '-') + "+\n";
  for (int row = 1; row <= Console::kHeight; ++row) out += "|" + RowText(con, row) + "|\n";
  out += "+" + std::string(80, '-') + "+\ncursor at column " +
         std::to_string(con.ScreenCursorColumn()) + ", row " +
         std::to_string(con.ScreenCursorRow()) +
         (con.CursorVisible() ? " (visible)\n" : " (hidden)\n");
  return out;
}

std::vector<std::string> Screen(const Console& con) {
  std::vector<std::string> rows;
  for (int row = 1; row <= Console::kHeight; ++row) rows.push_back(RowTrimmed(con, row));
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
