#include "report/transcript_console.h"

#include <stdexcept>

#include "console/keys.h"
#include "console/utf8.h"

namespace ct {

namespace {

// Where Pause writes its prompt.
constexpr int kPromptColumn = 19;
constexpr int kPromptRow = 24;

std::u32string PausePrompt(const Console& con) {
  return DecodeUtf8(con.Texts()[Text::kPausePrompt]);
}

bool PromptShown(const Console& con) {
  const std::u32string prompt = PausePrompt(con);
  for (std::size_t k = 0; k < prompt.size(); ++k)
    if (con.CellAt(kPromptColumn + static_cast<int>(k), kPromptRow).ch != prompt[k]) return false;
  return true;
}

ScreenRows RowsWithoutPrompt(const Console& con) {
  const std::u32string prompt = PausePrompt(con);
  ScreenRows rows;
  for (int row = 1; row <= Console::kHeight; ++row) {
    std::u32string text;
    for (int col = 1; col <= Console::kWidth; ++col) text.push_back(con.CellAt(col, row).ch);
    if (row == kPromptRow) text.replace(kPromptColumn - 1, prompt.size(), prompt.size(), U' ');
    while (!text.empty() && text.back() == U' ') text.pop_back();
    rows.push_back(EncodeUtf8(text));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace

TranscriptConsole::TranscriptConsole(std::vector<int> typed) : typed_(typed.begin(), typed.end()) {}

int TranscriptConsole::ReadKey() {
  if (!typed_.empty()) {
    const int key = typed_.front();
    typed_.pop_front();
    return key;
  }
  if (!PromptShown(*this)) throw std::logic_error("a key was asked for away from a pause prompt");
  screens_.push_back(RowsWithoutPrompt(*this));
  return kEnter;
}

}  // namespace ct
