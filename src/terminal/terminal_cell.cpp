#include "terminal/terminal_cell.h"

#include <algorithm>

#include "console/utf8.h"

namespace ct {

short CursesColour(int pc_colour) {
  // PC order: black, blue, green, cyan, red, magenta, brown, light grey.
  static constexpr short kBase[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<short>(kBase[pc_colour & 7] + (pc_colour & 8));
}

CellLook LookOf(const Cell& cell, ColourDepth depth, int width) {
  CellLook look;
  look.ch = width == 1 ? cell.ch : U'?';
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 7;
  switch (depth) {
    case ColourDepth::kNone:
      // Without colours a background other than black (the highlighted item) can only be
      // told apart by reverse video.
      look.reverse = bg != 0;
      break;
    case ColourDepth::kEight:
      look.fg = CursesColour(fg & 7);
      look.bg = CursesColour(bg);
      look.bold = fg >= 8;
      break;
    case ColourDepth::kSixteen:
      look.fg = CursesColour(fg);
      look.bg = CursesColour(bg);
      break;
  }
  return look;
}

std::pair<int, bool> PairTable::PairFor(short fg, short bg) {
  const auto key = std::make_pair(fg, bg);
  if (auto it = pairs_.find(key); it != pairs_.end()) return {it->second, false};
  const int next = static_cast<int>(pairs_.size()) + 1;
  if (next >= pairs_available_) return {pairs_.empty() ? 0 : 1, false};
  pairs_.emplace(key, next);
  return {next, true};
}

bool ScreenFits(int cols, int rows) {
  return cols >= Screen::kWidth && rows >= Screen::kHeight;
}

namespace {

// The words of a text each on their own.
void AddWords(std::vector<std::string>& words, std::string_view text) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// The words in as many rows of cols - 1 columns as they need, at most `rows`.
std::vector<std::string> NoticeLines(const std::vector<std::string>& words, int cols, int rows) {
  const std::size_t room = cols > 1 ? static_cast<std::size_t>(cols - 1) : 0;
  std::vector<std::u32string> lines;
  for (const std::string& word : words) {
    std::u32string text = DecodeUtf8(word);
    if (!lines.empty() && lines.back().size() + 1 + text.size() <= room) {
      lines.back() += U' ' + text;
      continue;
    }
    if (text.size() > room) text.resize(room);
    while (!text.empty() && text.back() == U' ') text.pop_back();
    lines.push_back(text);
  }
  std::vector<std::string> notice;
  for (const std::u32string& line : lines) {
    if (line.empty() || notice.size() >= static_cast<std::size_t>(std::max(rows, 0))) break;
    notice.push_back(EncodeUtf8(line));
  }
  return notice;
}

}  // namespace

std::vector<std::string> SizeNoticeLines(const TextBook& texts, int cols, int rows) {
  // A size stays whole on its row.
  std::vector<std::string> words;
  AddWords(words, texts[Text::kSizeNeeded]);
  words.push_back(std::to_string(Screen::kWidth) + " x " + std::to_string(Screen::kHeight) + ",");
  AddWords(words, texts[Text::kSizeNow]);
  words.push_back(std::to_string(cols) + " x " + std::to_string(rows));
  return NoticeLines(words, cols, rows);
}

std::vector<std::string> UnknownSizeNoticeLines(const TextBook& texts, int cols, int rows) {
  std::vector<std::string> words;
  AddWords(words, texts[Text::kSizeUnknown]);
  return NoticeLines(words, cols, rows);
}

}  // namespace ct
