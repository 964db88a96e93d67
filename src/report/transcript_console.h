// A console with no terminal behind it that keeps every screen a pause prompt waits on, so
// that the interactive program's own drawing code can be written down as text.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "console/console.h"

namespace ct {

// One screen: its rows from row 1, trailing blanks and trailing empty rows removed.
using ScreenRows = std::vector<std::string>;

class TranscriptConsole final : public Console {
 public:
  // `typed`: the keys of the answers the screens ask for, read before anything else.
  explicit TranscriptConsole(std::vector<int> typed = {});

  // The typed keys first. After them every key asked for ends a pause: the screen is kept
  // without its prompt and Enter is returned. A key asked for anywhere but at the pause
  // prompt would wait for an answer nobody gives, and throws std::logic_error instead.
  int ReadKey() override;
  bool KeyWaiting() override { return !typed_.empty(); }
  void Sound(int) override {}
  void NoSound() override {}
  void Delay(int) override {}

  const std::vector<ScreenRows>& Screens() const { return screens_; }

 private:
  std::deque<int> typed_;
  std::vector<ScreenRows> screens_;
};

}  // namespace ct
