// Steps that the tmux roads share: waiting for a row, and the road into a new task.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/tmux_terminal.h"

namespace ct::e2e {

// Waits until row `row` of the pane reads `text` (trailing blanks aside).
testing::AssertionResult RowReads(const TmuxTerminal& tmux, int row, const std::string& text);
// Whether `item` stands highlighted on row 2 (the main menu): it follows a switch to black on
// light grey, which tmux writes as one SGR or two.
bool Highlighted(const TmuxTerminal& tmux, const std::string& item);
// Waits until row `row` of the pane holds `text` somewhere.
testing::AssertionResult RowHas(const TmuxTerminal& tmux, int row, const std::string& text);
// Waits until some row of the pane reads `text` (trailing blanks aside): a line that a shell
// around the program writes wherever its cursor stands.
testing::AssertionResult AnyRowReads(const TmuxTerminal& tmux, const std::string& text);
// From the main menu on its first item: "Новая задача" with the two counts typed, up to the
// question of the data's source on row 8.
void TypeNewTaskCounts(TmuxTerminal& tmux, const std::string& n, const std::string& m);
// From the main menu: a new task of 5 x 2 from a file, up to the prompt for its name.
void ToFileNamePrompt(TmuxTerminal& tmux);
// From the main menu, with the program started in the examples folder: the 5 x 2 example
// loaded, back at the main menu on its first item.
void LoadFiveByTwo(TmuxTerminal& tmux);

// The folder of the example data files.
extern const std::filesystem::path kExamples;

}  // namespace ct::e2e
