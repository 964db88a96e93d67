// Steps that the tmux roads share: waiting for a row, and the road into a new task.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_terminal.h"

namespace ct::e2e {

// Waits until row `row` of the pane reads `text` (trailing blanks aside).
testing::AssertionResult RowReads(const TmuxTerminal& tmux, int row, const std::string& text);
// Waits until row `row` of the pane holds `text` somewhere.
testing::AssertionResult RowHas(const TmuxTerminal& tmux, int row, const std::string& text);
// From the main menu on its first item: "Новая задача" with the two counts typed, up to the
// question of the data's source on row 8.
void TypeNewTaskCounts(TmuxTerminal& tmux, const std::string& n, const std::string& m);

}  // namespace ct::e2e
