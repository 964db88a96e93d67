// The branches of the main menu that reach the subsystems. Each draws its own screens and
// returns to the main loop, which clears the screen and shows the menu again.
#pragma once

#include "console/console.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"

namespace ct {

// The main menu's row, and where the algorithm menu pops up over it: its items from column
// 20, its frame's top side on row 4.
constexpr int kMainMenuRow = 2;
constexpr int kAlgorithmMenuColumn = 20;
constexpr int kAlgorithmMenuRow = 4;

void RunNewTask(Console& con, SharedState& state);  // Text::kMenuNewTask
void RunData(Console& con, SharedState& state);     // Text::kMenuData
// Text::kMenuSolution, TaskState 1 or 2; tells events.classified of a classification.
void RunSolution(Console& con, SharedState& state, const ProgramEvents& events = {});
void RunQuality(Console& con, SharedState& state);  // Text::kMenuQuality, TaskState 2

}  // namespace ct
