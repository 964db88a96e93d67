// Steps that the pseudo-terminal roads share.
#pragma once

#include "e2e/vterm_terminal.h"

namespace ct::e2e {

// From the main menu on its first item: "Новая задача" for 2 objects of 2 features from a
// file that exists, up to the prompt for its name on row 10.
void ToFileNamePrompt(VtermTerminal& term);

}  // namespace ct::e2e
