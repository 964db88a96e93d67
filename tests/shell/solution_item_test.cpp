/*
 * Runs the solution item on small prepared tasks, with keys that pick an algorithm, answer its
 * prompts and end its pauses. A finished algorithm must replace the partition and set the task
 * state to kClassified, while Esc must leave the state as it was. Tests that look at a picture in
 * mid-run give too few keys, so that ScriptExhausted stops the algorithm at its pause with the
 * screen still drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithms/algorithm_test_util.h"
#include "console/screen_primitives.h"
#include "console/scripted_console.h"
#include "shell/menu_items.h"

namespace ct {
namespace {

using test::Dump;
using test::Keys;
using test::PartitionOf;
using test::RowBackground;
using test::RowForeground;
using test::TableOf;
using test::TextKeys;

// The number must match the pauses exactly: one too few throws ScriptExhausted, one too many fails
// the KeysLeft check.
std::vector<int> AnyKeys(int n) {
  return std::vector<int>(static_cast<std::size_t>(n), ' ');
}

// A task with data entered and an earlier classification that every refusal must keep.
SharedState FiveObjectTask() {
  SharedState state;
  // Object 2 lies 1 from object 1 and object 5 lies 1.41 from object 3, while object 4 is 7.21
  // from both 1 and 3. The largest distance is 9.06, between objects 1 and 5.
  state.FeatureTable = TableOf({{0, 0}, {0, 1}, {8, 0}, {4, 6}, {9, 1}});
  state.ObjectCount = 5;
  state.FeatureCount = 2;
  state.TaskState = TaskState::kDataEntered;
  // This groups the objects as the threshold case expects but numbers the classes differently, so
  // a leftover partition cannot pass for a new result.
  state.Partition = PartitionOf({3, 3, 1, 2, 1}, 3);
  return state;
}

const std::vector<int> kEnterKey = {kEnter};

TEST(RunSolution, EachAlgorithmLeavesItsPartitionAndTaskStateTwo) {
  const std::vector<int> kDown = test::kDown;
  const struct {
    const char* what;
    std::vector<int> keys;
    Partition partition;
  } cases[] = {
      // Threshold sqrt(82)/2: objects 3 and 4 found classes 2 and 3.
      {"threshold", Keys({kEnterKey, AnyKeys(2)}), PartitionOf({1, 1, 2, 3, 2}, 3)},
      {"maximin", Keys({kDown, kEnterKey, AnyKeys(4)}), PartitionOf({1, 1, 2, 3, 2}, 3)},
      {"K-means, 2 classes from objects 1 and 3",
       Keys({kDown, kDown, kEnterKey, TextKeys("2\r1\r3\r"), AnyKeys(5)}),
       PartitionOf({1, 1, 2, 1, 2}, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedConsole con;
    con.AddKeys(c.keys);
    SharedState state = FiveObjectTask();
    RunSolution(con, state);
    EXPECT_EQ(con.KeysLeft(), 0u);
    EXPECT_EQ(state.TaskState, TaskState::kClassified);
    // In the K-means case object 4 is equally far from both starting prototypes, and the expected
    // partition puts it in class 1.
    EXPECT_EQ(state.Partition, c.partition);
  }
}

TEST(RunSolution, SpectrumRunsWithTheSharedCoefficient) {
  SharedState state;
  state.FeatureTable = TableOf({{1, 1}, {4, 5}});
  state.ObjectCount = 2;
  state.FeatureCount = 2;
  state.TaskState = TaskState::kClassified;
  ScriptedConsole con;
  // Up from the first algorithm wraps to the last, Spectrum.
  con.AddKeys(Keys({test::kUp, kEnterKey, AnyKeys(1)}));
  RunSolution(con, state);
  EXPECT_EQ(con.KeysLeft(), 0u);
  EXPECT_EQ(state.TaskState, TaskState::kClassified);
  // Two objects: one class of both.
  EXPECT_EQ(state.Partition, PartitionOf({1, 1}, 1));
  // A is a third of their distance 5, as the screen shows at the pause.
  ScriptedConsole paused;
  // The same keys without the final space stop the second run at the pause, where the coefficient
  // is still on the screen.
  paused.AddKeys(Keys({test::kUp, kEnterKey}));
  EXPECT_THROW(RunSolution(paused, state), ScriptExhausted);
  EXPECT_EQ(test::RowTrimmed(paused, 2), "A= 1.67 P=   2") << Dump(paused);
}

TEST(RunSolution, AlgorithmsDrawWhiteOnBlack) {
  ScriptedConsole con;
  con.AddKeys(kEnterKey);
  SharedState state = FiveObjectTask();
  EXPECT_THROW(RunSolution(con, state), ScriptExhausted);
  // Full rows are compared, so the blank cells must be white on black too.
  for (int row : {1, 5, 12}) {
    EXPECT_EQ(RowForeground(con, row), std::string(80, 'F')) << row << Dump(con);
    EXPECT_EQ(RowBackground(con, row), std::string(80, '0')) << row;
  }
}

TEST(RunSolution, EscInTheMenuOrAtAKMeansPromptChangesNothing) {
  // Two ups wrap to the same algorithm as two downs. In the last case the class count and the
  // first prototype are already accepted when Esc comes, and they must leave no trace.
  const struct {
    const char* what;
    std::vector<int> keys;
  } cases[] = {
      {"Esc in the menu", {kEsc}},
      {"Esc at the class count", Keys({test::kDown, test::kDown, kEnterKey, TextKeys("3\x1b")})},
      {"Esc at a prototype", Keys({test::kUp, test::kUp, kEnterKey, TextKeys("2\r4\r\x1b")})},
  };
  for (const TaskState task_state : {TaskState::kDataEntered, TaskState::kClassified}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", task state " +
                   std::to_string(static_cast<int>(task_state)));
      ScriptedConsole con;
      con.AddKeys(c.keys);
      SharedState state = FiveObjectTask();
      state.TaskState = task_state;
      // The copy is taken after task_state is set, so it is the exact state that RunSolution
      // receives.
      const SharedState before = state;
      RunSolution(con, state);
      EXPECT_EQ(con.KeysLeft(), 0u);
      EXPECT_EQ(state.TaskState, task_state);
      EXPECT_EQ(state.Partition, before.Partition);
      EXPECT_EQ(state.FeatureTable, before.FeatureTable);
    }
  }
}

}  // namespace
}  // namespace ct
