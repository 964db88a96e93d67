#include "report/transcript.h"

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

std::vector<std::string> TranscriptRows(const Screen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= Screen::kHeight; ++row) {
    std::string text = screen.RowText(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    rows.push_back(text);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

std::string TranscriptText(const std::vector<Screen>& screens) {
  std::string text;
  for (std::size_t s = 0; s < screens.size(); ++s) {
    if (s > 0) text += std::string(kScreenSeparator) + "\n";
    for (const std::string& row : TranscriptRows(screens[s])) text += row + "\n";
  }
  return text;
}

}  // namespace ct
