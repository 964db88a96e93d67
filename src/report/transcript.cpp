#include "report/transcript.h"

#include <type_traits>

#include "console/utf8.h"

namespace ct {

// No screen of the algorithms or of the quality criterion draws a rule of box characters.
const char* const kScreenSeparator =
    "────────────────────────────────────────────────────────────────────────────────";

std::vector<Screen> TranscriptScreens(const std::vector<Page>& pages) {
  std::vector<Screen> screens;
  for (const Page& page : pages) {
    Screen& screen = screens.emplace_back(page.screen);
    for (int k = 0; k < page.prompt.length; ++k)
      screen.SetCell(page.prompt.col + k, page.prompt.row, Cell{});
  }
  return screens;
}

namespace {

// `ch` in UTF-8 at `out` (room for four bytes), as AppendUtf8 writes it; the bytes written.
std::size_t EncodeUtf8To(char* out, char32_t ch) {
  std::string encoded;
  AppendUtf8(encoded, ch);
  encoded.copy(out, encoded.size());
  return encoded.size();
}

// The rows of `screen` as the text writes them, each ended by a line feed, appended to
// `text`: the cells of `blank` (a prompt's) written as blanks, trailing blanks and trailing
// empty rows left out.
void AppendRows(std::string& text, const Screen& screen, const PromptPlace& blank = {}) {
  std::size_t kept = text.size();  // the end of the last row that is not empty
  for (int row = 1; row <= Screen::kHeight; ++row) {
    // The row in a buffer of its own, four bytes a cell at the most, then appended whole.
    char bytes[4 * Screen::kWidth];
    std::size_t length = 0;
    const std::span<const Cell, Screen::kWidth> cells = screen.RowCells(row);
    const int blank_from = row == blank.row ? blank.col : Screen::kWidth + 1;
    const int blank_to = row == blank.row ? blank.col + blank.length : Screen::kWidth + 1;
    for (int col = 1; col <= Screen::kWidth; ++col) {
      const char32_t ch =
          col >= blank_from && col < blank_to ? U' ' : cells[static_cast<std::size_t>(col - 1)].ch;
      if (ch < 0x80) {
        bytes[length++] = static_cast<char>(ch);
      } else {
        length += EncodeUtf8To(bytes + length, ch);
      }
    }
    while (length > 0 && bytes[length - 1] == ' ') --length;
    text.append(bytes, length).push_back('\n');
    if (length > 0) kept = text.size();
  }
  text.resize(kept);
}

template <typename Item>
std::string TextOf(const std::vector<Item>& items) {
  std::string text;
  // Most of a row's 80 cells are one byte each; a rule line a screen.
  text.reserve(items.size() * (Screen::kHeight * (Screen::kWidth + 1) + 3 * Screen::kWidth));
  for (std::size_t s = 0; s < items.size(); ++s) {
    if (s > 0) text.append(kScreenSeparator).push_back('\n');
    if constexpr (std::is_same_v<Item, Page>) {
      AppendRows(text, items[s].screen, items[s].prompt);
    } else {
      AppendRows(text, items[s]);
    }
  }
  return text;
}

}  // namespace

std::vector<std::string> TranscriptRows(const Screen& screen) {
  std::string text;
  AppendRows(text, screen);
  std::vector<std::string> rows;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    rows.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

std::string TranscriptText(const std::vector<Screen>& screens) {
  return TextOf(screens);
}

std::string TranscriptText(const std::vector<Page>& pages) {
  return TextOf(pages);
}

}  // namespace ct
