// The program's only loop: the title screen, then the main menu until the user confirms the
// exit. Returns the exit code (0).
#pragma once

#include <functional>

#include "algorithms/algorithm_table.h"
#include "console/console.h"
#include "shell/shared_state.h"

namespace ct {

// What the program tells the one who started it as the task goes on, for a view of its own
// beside the screen (the web page's plot of the partition, of each pass as its page stands,
// the link and the saved run of the task); any may be empty.
struct ProgramEvents {
  // An algorithm was chosen: what stood beside the screen no longer describes the run.
  std::function<void()> run_begins;
  // Its numbers, computed before its first page shows; the program goes on to show them.
  std::function<void(const SharedState& state, int algorithm, const AlgorithmResult& result)>
      computed;
  // The run was left at a prompt: nothing was classified, the task state is as before.
  std::function<void()> run_left;
  // After each classification: the state holds the task and its new partition; the passes
  // are handed over, the program keeps no other copy.
  std::function<void(const SharedState& state, int algorithm, AlgorithmResult&& result)> classified;
  // A new task or new data has left no partition of the data in hand.
  std::function<void()> unclassified;
  // A new task or new data was taken in: the state holds it (or no data).
  std::function<void(const SharedState& state)> task_taken;
};

int RunMainProgram(Console& con, SharedState& state, const ProgramEvents& events = {});

// The framed one-line refusal of the main menu, followed by the pause prompt.
void ShowMessageBox(Console& con, Text message);

}  // namespace ct
