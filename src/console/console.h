// What the screens draw through: the screen (console/screen.h), which holds every drawing
// rule, together with the keyboard, tone and clock that a backend supplies. Screens never see
// the terminal: they write cells and read key codes, and a backend presents the screen
// whenever they wait. A backend implements only the virtual functions below; it reads the
// screen it presents as the Screen this console is.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "console/screen.h"

namespace ct {

// Thrown by a backend when the program must end without going on: the terminal went away,
// or a signal asked the program to stop. main() turns it into the exit status, or, when
// `end_signal` is set, ends by that signal once the terminal is given back.
struct ConsoleClosed {
  int exit_status;
  std::string reason;
  int end_signal = 0;
};

// What the next keys are awaited for, for a backend that offers other ways to give them than
// a keyboard (a page's taps, its soft keyboard, its announcements); a menu tells where its
// items stand (absolute screen cells) and which one is lit, from 1.
struct Awaiting {
  enum class Kind { kAnyKey, kYesNo, kNumber, kLine, kTable, kBarMenu, kWindowMenu };
  struct Item {
    int col = 0, row = 0, length = 0;
  };
  // The most items a menu holds: the menus of the shell are sized by it.
  static constexpr std::size_t kMaxItems = 5;
  Kind kind = Kind::kAnyKey;
  int count = 0;
  int lit = 0;
  std::array<Item, kMaxItems> items{};

  // A menu's `count` items, item i at place_of(i) (from 1), the `lit` one lit.
  template <typename PlaceOf>
  static Awaiting Menu(Kind kind, int count, int lit, PlaceOf place_of) {
    Awaiting menu{kind, count, lit, {}};
    for (int i = 1; i <= count && i <= static_cast<int>(kMaxItems); ++i)
      menu.items[static_cast<std::size_t>(i - 1)] = place_of(i);
    return menu;
  }
};

class Console : public Screen {
 public:
  Console() = default;
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // One key code: a character's code (its Unicode code point), or kExtended then a scan code.
  virtual int ReadKey() = 0;
  virtual bool KeyWaiting() = 0;
  virtual void Sound(int hertz) = 0;
  virtual void NoSound() = 0;
  virtual void Delay(int milliseconds) = 0;
  // Called by long work between its steps, often (a data file's read, chunk after chunk): a
  // backend shows the screen if it changed, and throws ConsoleClosed when the program has
  // been asked to stop. A backend with no screen of its own and nothing that can stop it
  // has nothing to do here.
  virtual void KeepResponsive() {}
  // A pause stands: the screen is complete, its prompt (if any) at `prompt`, and the next
  // ReadKey waits for any key only to go on. A backend that keeps or inspects the screens a
  // student reads takes them here; the others have nothing to do.
  virtual void PauseStands(const PromptPlace& /*prompt*/) {}
  // The pause that comes next is that of a run's page (algorithms/pages.h): what it shows
  // (PageKind's number) and its pass. A backend that draws the pass beside the screen takes
  // it here; the others have nothing to do.
  virtual void PageStands(int /*kind*/, int /*pass*/) {}
  // The keys that follow are read for `what`, until the next call. Only a backend that offers
  // other ways of giving keys than a keyboard has anything to do here; a pause tells of
  // itself through PauseStands.
  virtual void Awaits(const Awaiting& /*what*/) {}
};

}  // namespace ct
