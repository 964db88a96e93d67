// The program's only loop: the title screen, then the main menu until the user confirms the
// exit. Returns the exit code (0).
#pragma once

#include "console/console.h"
#include "shell/shared_state.h"

namespace ct {

int RunMainProgram(Console& con, SharedState& state);

// The framed one-line refusal of the main menu, followed by the pause prompt.
void ShowMessageBox(Console& con, Text message);

}  // namespace ct
