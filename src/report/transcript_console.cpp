#include "report/transcript_console.h"

#include <stdexcept>

#include "console/keys.h"

namespace ct {

TranscriptConsole::TranscriptConsole(std::vector<int> typed) : typed_(typed.begin(), typed.end()) {}

void TranscriptConsole::PauseStands(const PromptPlace& prompt) {
  paused_ = *this;
  for (int k = 0; k < prompt.length; ++k) paused_.SetCell(prompt.col + k, prompt.row, Cell{});
  pausing_ = true;
}

int TranscriptConsole::ReadKey() {
  const bool pausing = pausing_;
  pausing_ = false;
  if (!typed_.empty()) {
    // A typed key that a pause takes ends it unseen, as it would for the student.
    const int key = typed_.front();
    typed_.pop_front();
    return key;
  }
  if (!pausing) throw std::logic_error("a key was asked for away from a pause prompt");
  screens_.push_back(paused_);
  return kEnter;
}

}  // namespace ct
