#include "algorithms/kmeans.h"
#include "algorithms/maximin.h"
#include "algorithms/spectrum.h"
#include "algorithms/threshold.h"
#include "console/screen_primitives.h"
#include "shell/menu_items.h"
#include "shell/window_menu.h"

namespace ct {

namespace {

constexpr MenuItems kAlgorithmMenu = {"  Пороговый алгоритм  ", "  Алгоритм максимина  ",
                                      "  Алгоритм К средних  ", "  Алгоритм Спектр     ", ""};

}  // namespace

void RunSolution(Console& con, SharedState& state) {
  const int choice = WindowMenu(con, 20, 4, 4, kAlgorithmMenu);
  SetColors(con, 15, 0);
  const FeatureTable& table = state.FeatureTable;
  const int N = state.ObjectCount;
  const int M = state.FeatureCount;
  switch (choice) {
    case 1:
      ThresholdAlgorithm(con, table, N, M, state.Partition);
      break;
    case 2:
      MaximinAlgorithm(con, table, N, M, state.Partition);
      break;
    case 3:
      // Left by Esc at a prompt nothing was classified: the last partition and the task
      // state stay, so the quality criterion never sees a count that was typed and dropped.
      if (!KMeansAlgorithm(con, table, N, M, state.EscPressed, state.Partition)) return;
      break;
    case 4:
      SpectrumAlgorithm(con, table, N, M, state.A, state.Partition);
      break;
    default:  // Esc: back to the main menu with nothing changed
      return;
  }
  state.TaskState = 2;
}

}  // namespace ct
