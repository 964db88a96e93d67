/*
 * Builds expected rows as UTF-8, placing text by code point so that one character fills one column
 * whatever its byte length.
 */
#include "e2e/expected_rows.h"

#include "console/utf8.h"

namespace ct::e2e {

// Column 3 with "ab" fills indexes 2 and 3; later parts overwrite earlier ones, and at() throws if
// text passes `width`.
std::string RowOf(std::initializer_list<std::pair<int, std::string>> parts, int width) {
  std::u32string row(static_cast<std::size_t>(width), U' ');
  for (const auto& [col, text] : parts) {
    const std::u32string chars = DecodeUtf8(text);
    for (std::size_t i = 0; i < chars.size(); ++i)
      row.at(static_cast<std::size_t>(col - 1) + i) = chars[i];
  }
  return EncodeUtf8(row);
}

std::string Repeat(const std::string& utf8, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += utf8;
  return text;
}

// Both corners count: x1 = 5, x2 = 8 leaves two dashes between them.
std::string FrameTop(int x1, int x2, int width) {
  return RowOf({{x1, "┌" + Repeat("─", x2 - x1 - 1) + "┐"}}, width);
}

std::string FrameBottom(int x1, int x2, int width) {
  return RowOf({{x1, "└" + Repeat("─", x2 - x1 - 1) + "┘"}}, width);
}

}  // namespace ct::e2e
