#include <functional>
#include <optional>
#include <utility>

#include "algorithms/algorithm_table.h"
#include "console/screen_primitives.h"
#include "shell/menu_items.h"
#include "shell/window_menu.h"

namespace ct {

namespace {

static_assert(kAlgorithmCount <= static_cast<int>(MenuItems{}.size()),
              "the algorithm menu holds up to five items");

// The menu texts of the table, in its order; the items after them stay empty.
MenuItems AlgorithmMenu(const TextBook& texts) {
  MenuItems items{};
  for (int number = 1; number <= kAlgorithmCount; ++number)
    items[static_cast<std::size_t>(number - 1)] = texts[AlgorithmAt(number).menu_text];
  return items;
}

}  // namespace

void RunSolution(Console& con, SharedState& state, const ProgramEvents& events) {
  const int choice = WindowMenu(con, kAlgorithmMenuColumn, kAlgorithmMenuRow, kAlgorithmCount,
                                AlgorithmMenu(con.Texts()));
  SetColors(con, kWhite, kBlack);
  if (choice < 1 || choice > kAlgorithmCount) return;  // Esc: back with nothing changed
  // Left by Esc at a K-means prompt nothing was classified: the last partition and the task
  // state stay, so the quality criterion never sees a count that was typed and dropped.
  if (events.run_begins) events.run_begins();
  std::function<void(const AlgorithmResult&)> computed;
  if (events.computed)
    computed = [&](const AlgorithmResult& numbers) { events.computed(state, choice, numbers); };
  std::optional<AlgorithmResult> result =
      RunAlgorithm(con, AlgorithmAt(choice), state.FeatureTable, state.ObjectCount,
                   state.FeatureCount, computed);
  if (!result) {
    if (events.run_left) events.run_left();
    return;
  }
  state.Partition = FinalPartition(*result);
  state.TaskState = TaskState::kClassified;
  if (events.classified) events.classified(state, choice, std::move(*result));
}

}  // namespace ct
