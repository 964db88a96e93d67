// Steps that the pseudo-terminal roads share.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"
#include "e2e/vterm_terminal.h"
#include "texts/texts.h"

namespace ct::e2e {

// From the main menu on its first item: "Новая задача" for 2 objects of 2 features from a
// file that exists, up to the prompt for its name on row 10.
void ToFileNamePrompt(VtermTerminal& term);

// The program's own model after `keys`, at the wait that follows them, in `language`.
Screen ModelAfter(const std::vector<int>& keys, Language language = Language::kRussian);

// Where the terminal's picture differs from the model: text, background, the text colour
// wherever a character stands (curses may draw a blank in another pen), and the cursor.
// Empty when they agree.
std::string Differences(const Screen& shown, const Screen& model);

}  // namespace ct::e2e
