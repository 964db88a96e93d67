// The program's own model of the screen after a sequence of keys, and from two such
// screens the fewest bytes a terminal needs to go from one to the other. The terminal
// figures are measured against these.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/screen.h"
#include "e2e/vterm_terminal.h"

namespace ct::bench {

// One key as the user presses it: a key that the terminal encodes, or typed characters.
struct Press {
  bool encoded = false;
  e2e::Key key = e2e::Key::kEnter;
  std::string text;
};
using Script = std::vector<Press>;

Press KeyPress(e2e::Key key);
Press Typed(std::string text);
// Each press followed by Enter.
Script TypedLines(const std::vector<std::string>& lines);

// The screen of the main program, on the scripted console, at the wait that follows the
// last key of the script (or at its end, when the script leaves the program).
Screen ModelScreen(const Script& script);

// The same screen, and the tones sounded on the way there.
struct ScreenView {
  Screen screen;
  int tones = 0;
};
ScreenView ModelView(const Script& script);

}  // namespace ct::bench
