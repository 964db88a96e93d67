// A console with no terminal behind it that keeps every screen a pause waits on, so that the
// interactive program's own drawing code can be written down as text.
#pragma once

#include <deque>
#include <vector>

#include "console/console.h"

namespace ct {

class TranscriptConsole final : public Console {
 public:
  // `typed`: the keys of the answers the screens ask for, read before anything else.
  explicit TranscriptConsole(std::vector<int> typed = {});

  // The typed keys first. After them every key asked for ends a pause: the screen is kept
  // with the prompt's cells blank, and Enter is returned. A key asked for anywhere but at a
  // pause would wait for an answer nobody gives, and throws std::logic_error instead.
  int ReadKey() override;
  bool KeyWaiting() override { return !typed_.empty(); }
  void Sound(int) override {}
  void NoSound() override {}
  void Delay(int) override {}
  void PauseStands(const PromptPlace& prompt) override;

  // Each screen as it stood at its pause, without the prompt.
  const std::vector<Screen>& Screens() const { return screens_; }

 private:
  std::deque<int> typed_;
  bool pausing_ = false;  // a pause stands and waits for its key
  Screen paused_;         // the screen of that pause, without its prompt
  std::vector<Screen> screens_;
};

}  // namespace ct
