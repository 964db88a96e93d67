/*
 * Runs the whole program on scripted keys and examines the screen and the shared state where it
 * stops. A run ends either by returning an exit code or by ScriptExhausted, when the program asks
 * for a key past the end of the list. RunWith starts from the title each time, so a test reaches a
 * later point by lengthening the key list and running again. The last test calls RunMainProgram
 * itself, because it passes event callbacks and expects the exception.
 */
#include "shell/main_program.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/scripted_console.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::Keys;
using test::Padded;
using test::RowText;
using test::Rule;
using test::Spaces;

// Which main-menu item row 2 shows highlighted (black on light grey), 0 for none.
int HighlightedItem(const Console& con) {
  // The first column of each item; that one cell stands for the whole item.
  constexpr int kFirst[5] = {5, 21, 31, 42, 61};
  int found = 0;
  for (int item = 1; item <= 5; ++item) {
    const Cell& cell = con.CellAt(kFirst[item - 1], 2);
    // A second highlighted item turns the answer into -1, and it stays -1 from then on, so two
    // highlights can never pass for one.
    if (cell.fg == 0 && cell.bg == 7) found = found == 0 ? item : -1;
  }
  return found;
}

// The program after the given keys, stopped where it waits for the next one.
struct Session {
  ScriptedConsole con;
  SharedState state;
  int exit_code = -1;  // -1: still waiting for a key
};

std::unique_ptr<Session> RunWith(const std::vector<int>& keys, SharedState state = {}) {
  // The session is filled in place on the heap, so returning it moves only the pointer and not the
  // console.
  auto s = std::make_unique<Session>();
  s->state = state;
  s->con.AddKeys(keys);
  try {
    // When the script runs out, the exception skips this assignment and exit_code keeps its -1.
    s->exit_code = RunMainProgram(s->con, s->state);
  } catch (ScriptExhausted&) {
  }
  return s;
}

TEST(MainProgram, StartsWithTheTitleThenOpensTheMenuOnItsFirstItem) {
  // These values all differ from the ones expected after the start, so the checks below show that
  // the program resets a state it is handed.
  SharedState dirty;
  dirty.TaskState = TaskState::kClassified;
  dirty.FeatureTable[50][25] = 7;
  dirty.HandEntered = true;
  dirty.MainMenuItem = 4;

  auto title = RunWith({}, dirty);
  EXPECT_EQ(RowText(title->con, 8),
            Padded(Spaces(9) + "│" + Spaces(17) + "АЛГОРИТМЫ КЛАССИФИКАЦИИ" + Spaces(19) + "│"))
      << Dump(title->con);

  // RunWith takes the state by value, so the first run left dirty as it was. The 'q' only serves
  // to leave the title.
  auto menu = RunWith({'q'}, dirty);
  EXPECT_EQ(HighlightedItem(menu->con), 1) << Dump(menu->con);
  EXPECT_EQ(menu->state.TaskState, TaskState::kNoData);
  EXPECT_EQ(menu->state.FeatureTable[50][25], 0);
  EXPECT_FALSE(menu->state.HandEntered);
  EXPECT_EQ(menu->state.MainMenuItem, 1);
}

TEST(MainProgram, RefusesSolutionAndQualityInAFramedBox) {
  struct Case {
    int item;
    std::string row13;
  };
  // Both cases run with no data entered, yet the fourth item asks for an algorithm and not for
  // data.
  const Case cases[] = {
      {3, Spaces(18) + "│" + Spaces(9) + "Данные не были введены" + Spaces(9) + "│"},
      {4, Spaces(18) + "│" + Spaces(12) + "Выберите алгоритм" + Spaces(11) + "│"},
  };
  for (const Case& c : cases) {
    // The space leaves the title; from the first item, item 3 then takes two right arrows, which
    // is four key codes.
    std::vector<int> keys = {' '};
    for (int i = 1; i < c.item; ++i)
      keys.insert(keys.end(), test::kRight.begin(), test::kRight.end());
    keys.push_back(kEnter);
    auto box = RunWith(keys);
    const Console& con = box->con;
    EXPECT_EQ(RowText(con, 11), Padded(Spaces(18) + "┌" + Rule(40) + "┐")) << Dump(con);
    EXPECT_EQ(RowText(con, 12), Padded(Spaces(18) + "│" + Spaces(40) + "│"));
    EXPECT_EQ(RowText(con, 13), Padded(c.row13));
    EXPECT_EQ(RowText(con, 15), Padded(Spaces(18) + "└" + Rule(40) + "┘"));
    EXPECT_EQ(RowText(con, 24), Padded(test::PausePromptRow())) << "the menu's hint line is erased";
    // The 42 characters from index 18 are columns 19 to 60: the 40 inside the box and its two
    // edges.
    EXPECT_EQ(test::RowForeground(con, 13).substr(18, 42), std::string(42, 'F'));
    EXPECT_EQ(box->state.MainMenuItem, c.item);

    // Any key: the menu comes back on the item that was refused.
    keys.push_back(kEsc);
    auto back = RunWith(keys);
    EXPECT_EQ(HighlightedItem(back->con), c.item) << Dump(back->con);
    // An empty row 13 shows that the box is gone and not merely drawn over by the menu.
    EXPECT_EQ(RowText(back->con, 13), Padded(""));
    EXPECT_EQ(back->state.TaskState, TaskState::kNoData);
  }
}

TEST(MainProgram, TheExitQuestion) {
  // One left arrow is enough, since from the first item it wraps to the fifth, the exit.
  const std::vector<int> ask = Keys({{' '}, test::kLeft, {kEnter}});
  auto question = RunWith(ask);
  const Console& con = question->con;
  EXPECT_EQ(RowText(con, 13), Padded(Spaces(18) + "│" + Spaces(4) +
                                     "Вы хотите закончить работу (Y/N) ?" + "  │" + Spaces(6)))
      << Dump(con);
  EXPECT_EQ(RowText(con, 11), Padded(Spaces(18) + "┌" + Rule(40) + "┐"));
  EXPECT_EQ(RowText(con, 24), Padded("")) << "the hint line is erased";
  EXPECT_FALSE(con.CursorVisible());

  // Other keys are ignored; Esc, N and n bring the menu back on the exit item.
  for (int no : {kEsc, int{'N'}, int{'n'}}) {
    // The refused keys include an arrow, which is two codes, and 0x0443, the Cyrillic letter that
    // looks like a Latin y and must not count as a yes.
    auto back = RunWith(Keys({ask, {'a', kEnter, '1', kExtended, kScanDown, 0x0443, no}}));
    EXPECT_EQ(back->exit_code, -1);
    EXPECT_EQ(HighlightedItem(back->con), 5) << no << Dump(back->con);
    EXPECT_EQ(back->con.KeysLeft(), 0u);
  }
  for (int yes : {int{'Y'}, int{'y'}}) {
    auto done = RunWith(Keys({ask, {'x', yes}}));
    EXPECT_EQ(done->exit_code, 0);
    // Leaving clears all 25 rows, the menu included, and the cursor hidden during the question is
    // shown again.
    EXPECT_EQ(test::TrimmedRows(done->con), std::vector<std::string>(25, "")) << Dump(done->con);
    EXPECT_TRUE(done->con.CursorVisible());
  }
}

// The events a view beside the screen draws from: one after each classification, with the
// algorithm, its final partition and the task as classified; none for a classification left
// at a prompt; one when a new task leaves no partition, and none when nothing was classified.
TEST(MainProgram, TellsOfEachClassificationAndOfAPartitionGone) {
  struct Told {
    int algorithm;
    int N, M;
    Partition partition;
  };
  std::vector<Told> classified;
  int unclassified = 0;
  ProgramEvents events;
  // The callback runs inside RunMainProgram, when the state already holds the new partition. It
  // copies what it needs, because the state behind the reference changes as the program goes on.
  events.classified = [&](const SharedState& state, int algorithm, AlgorithmResult&& result) {
    EXPECT_EQ(state.TaskState, TaskState::kClassified);
    EXPECT_EQ(FinalPartition(result).ClassOf, state.Partition.ClassOf);
    classified.push_back({algorithm, state.ObjectCount, state.FeatureCount, state.Partition});
  };
  events.unclassified = [&] { ++unclassified; };

  const std::vector<int> enter = {kEnter}, esc = {kEsc}, down = test::kDown;
  const std::vector<int> solution = Keys({test::kRight, test::kRight, enter});
  const std::vector<int> space = {' '}, spaces8(8, ' ');
  const std::string five = std::string(CT_EXAMPLES_DIR) + "/objects-5x2.txt\r";
  ScriptedConsole con;
  // The menu comes back on the item last chosen. So after the threshold run a bare Enter reopens
  // the solution item, and after maximin two left arrows lead back to the first.
  con.AddKeys(
      Keys({space, Keys({enter, test::TextKeys("5\r2\ryy" + five), space, space}),  // the task
            Keys({solution, enter, spaces8}),                                       // threshold
            Keys({enter, down, down, enter, test::TextKeys("2\r"), esc}),           // K-means left
            Keys({enter, down, enter, spaces8}),                                    // maximin
            Keys({test::kLeft, test::kLeft, enter, test::TextKeys("5\r2\r"), esc}),
            Keys({enter, test::TextKeys("3\r2\r"), esc})}));  // nothing to lose
  SharedState state;
  // The keys never reach the exit question, so the run has to end by running out of script.
  EXPECT_THROW(RunMainProgram(con, state, events), ScriptExhausted);

  // An ASSERT, because the lines below index both elements. The K-means run left by Esc lies
  // between the two and must add none.
  ASSERT_EQ(classified.size(), 2u) << Dump(con);
  EXPECT_EQ(classified[0].algorithm, 1);
  EXPECT_EQ(classified[1].algorithm, 2);
  for (const Told& told : classified) {
    EXPECT_EQ(told.N, 5);
    EXPECT_EQ(told.M, 2);
    EXPECT_GE(told.partition.ClassCount, 1);
  }
  // The first new task after maximin drops a partition and is counted; the second finds none left
  // and adds nothing.
  EXPECT_EQ(unclassified, 1);
  EXPECT_EQ(state.TaskState, TaskState::kDataEntered);
}

}  // namespace
}  // namespace ct
