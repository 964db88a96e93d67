// What the screens draw through: the screen (console/screen.h), which holds every drawing
// rule, together with the keyboard, tone and clock that a backend supplies. Screens never see
// the terminal: they write cells and read key codes, and a backend presents the screen
// whenever they wait. A backend implements only the virtual functions below; it reads the
// screen it presents as the Screen this console is.
#pragma once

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
};

}  // namespace ct
