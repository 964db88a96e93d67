/*
 * Drives the new-task and data menu items with scripted keys and checks the screen and the shared
 * state they leave behind. RunItem copies a starting state into a fresh Item, queues the keys and
 * calls the menu item; the tests then read the console and the state kept in that Item. A script
 * that runs out throws ScriptExhausted, so a test freezes an item at a chosen prompt by giving it
 * just the keys up to there. Classified() is the start where counts, table, partition and flags
 * are all set, which makes a field wrongly kept or wrongly cleared show.
 */
#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "console/utf8.h"
#include "screen_test_util.h"
#include "shell/menu_items.h"

namespace ct {
namespace {

using test::Dump;
using test::Keys;
using test::Padded;
using test::RowText;
using test::TextKeys;

// The build passes the directory in as a macro; the tests add the slash and the file name
// themselves.
const std::string kData = CT_TEST_DATA_DIR;

struct Item {
  ScriptedConsole con;
  SharedState state;
  // Stays false when the keys ran out while the item still waited, which is how a test tells an
  // open prompt from a finished item.
  bool returned = false;
};

using Branch = void (*)(Console&, SharedState&);

std::unique_ptr<Item> RunItem(Branch branch, const std::vector<int>& keys,
                              const SharedState& state) {
  auto item = std::make_unique<Item>();
  item->state = state;
  item->con.AddKeys(keys);
  try {
    branch(item->con, item->state);
    // Reached only on a normal return, since a throw from the line above skips it. Exceptions
    // other than ScriptExhausted are not caught here and fail the test.
    item->returned = true;
  } catch (ScriptExhausted&) {
  }
  return item;
}

// A task that has been classified: a 5 x 3 table typed in by hand, and a partition.
SharedState Classified() {
  SharedState state;
  state.ObjectCount = 5;
  state.FeatureCount = 3;
  state.FeatureTable[1][1] = 7;
  // Indices count from 1. The value stands in the last cell of the 5 x 3 table, outside the 3 x 2
  // and 4 x 2 tasks entered later, so it reveals whether the whole table was cleared or just the
  // part in use.
  state.FeatureTable[5][3] = -2;
  state.TaskState = TaskState::kClassified;
  state.HandEntered = true;
  state.Partition.ClassCount = 2;
  state.Partition.ClassOf[1] = 2;
  return state;
}

// Compares every cell, those beyond the current counts included.
bool AllZero(const FeatureTable& table) {
  return table == FeatureTable{};
}

// A row of the new-task frame: its sides at columns 5 and 75, the text from column 6.
std::string Side(const std::string& inside) {
  // Trimmed because TrimmedRows, which it is compared with, drops the blanks at a row's end.
  return test::Trimmed(test::FrameSide(5, 75, inside));
}

// The keys end after the second count, so the item is caught waiting at the file question with
// both answers still on the screen.
TEST(NewTask, AsksForTheCountsInAFrame) {
  auto item = RunItem(RunNewTask, TextKeys("4\r2\r"), Classified());
  const Console& con = item->con;
  std::vector<std::string> expected(25, "");
  // Index i holds row i + 1: the frame runs from row 5 (index 4) to row 20 (index 19).
  expected[4] = test::Trimmed(test::FrameTop(5, 75));
  expected[5] = Side("Введите количество объектов (2 -50): 4");
  expected[6] = Side("Введите количество признаков (2 -25): 2");
  expected[7] = Side("Данные вводятся из файла (Y/N) ?");
  for (int row = 9; row <= 19; ++row) expected[static_cast<std::size_t>(row - 1)] = Side("");
  expected[19] = test::Trimmed(test::FrameBottom(5, 75));
  EXPECT_EQ(test::TrimmedRows(con), expected) << Dump(con);
  // The question is 32 characters long and starts at column 6, so it ends at column 37 and the
  // cursor waits at 38.
  EXPECT_EQ(con.CursorColumn(), 38) << "the cursor waits behind the question";
  EXPECT_EQ(con.CursorRow(), 8);
  EXPECT_TRUE(con.CursorVisible());

  // The fields begin at columns 43 and 44.
  auto first = RunItem(RunNewTask, {}, SharedState{});
  // The first prompt with its closing blank takes 37 characters, columns 6 to 42. The second has a
  // word one letter longer, hence 44.
  EXPECT_EQ(first->con.CursorColumn(), 43);
  EXPECT_EQ(first->con.CursorRow(), 6);
  auto second = RunItem(RunNewTask, TextKeys("12\r"), SharedState{});
  EXPECT_EQ(second->con.CursorColumn(), 44);
  EXPECT_EQ(second->con.CursorRow(), 7);
}

// Esc comes at once, then after a 51 that is above the limit of 50, then at the second prompt with
// a 2 typed but not entered.
TEST(NewTask, EscAtACountPromptChangesNothing) {
  for (const std::vector<int>& keys : {std::vector<int>{kEsc}, Keys({TextKeys("51\r4"), {kEsc}}),
                                       Keys({TextKeys("4\r2"), {kEsc}})}) {
    auto item = RunItem(RunNewTask, keys, Classified());
    ASSERT_TRUE(item->returned) << Dump(item->con);
    const SharedState& state = item->state;
    // In the third script the 4 was already entered for the objects, yet the count must still be
    // 5: an Esc leaves no half of a new pair of counts.
    EXPECT_EQ(state.ObjectCount, 5);
    EXPECT_EQ(state.FeatureCount, 3);
    EXPECT_EQ(state.FeatureTable, Classified().FeatureTable);
    EXPECT_EQ(state.TaskState, TaskState::kClassified);
    EXPECT_TRUE(state.HandEntered);
    EXPECT_EQ(RowText(item->con, 8).find("Данные вводятся из файла"), std::string::npos)
        << "the file question never follows an Esc";
    EXPECT_EQ(state.Partition, Classified().Partition);
  }
}

TEST(NewTask, NewCountsWithoutNewDataKeepTheTableButNoPartitionToAssess) {
  // Esc at the file question, and the hand entry refused for its size.
  struct Case {
    std::vector<int> keys;
    int N, M;
    bool table_cleared;
  };
  // At the file question x and 7 are ignored and Esc leaves the old table in place. The other
  // scripts choose hand entry for a task above 9 x 8, by objects, by features (9 x 9) or by both;
  // there the table is cleared and the blank ends the pause.
  const Case cases[] = {
      {Keys({TextKeys("4\r2\r"), {'x', '7', kEsc}}), 4, 2, false},
      {Keys({TextKeys("10\r2\r"), {'n', ' '}}), 10, 2, true},
      {Keys({TextKeys("9\r9\r"), {'N', ' '}}), 9, 9, true},
      {Keys({TextKeys("50\r25\r"), {'n', ' '}}), 50, 25, true},
  };
  for (const Case& c : cases) {
    for (TaskState before : {TaskState::kNoData, TaskState::kDataEntered, TaskState::kClassified}) {
      SharedState start = Classified();
      start.TaskState = before;
      auto item = RunItem(RunNewTask, c.keys, start);
      ASSERT_TRUE(item->returned) << c.N << "x" << c.M << Dump(item->con);
      const SharedState& state = item->state;
      EXPECT_EQ(state.ObjectCount, c.N);
      EXPECT_EQ(state.FeatureCount, c.M);
      EXPECT_FALSE(state.HandEntered) << "the table no longer belongs to the counts";
      // Only a classification is taken back, to kDataEntered; kNoData stays kNoData, because no
      // data came in.
      EXPECT_EQ(state.TaskState,
                before == TaskState::kClassified ? TaskState::kDataEntered : before)
          << c.N << "x" << c.M;
      if (c.table_cleared) {
        EXPECT_TRUE(AllZero(state.FeatureTable));
      } else {
        EXPECT_EQ(state.FeatureTable, Classified().FeatureTable);
      }
      EXPECT_EQ(item->con.KeysLeft(), 0u);
    }
  }
  // The same refusal without the closing blank, so that the message and the pause prompt are still
  // on the screen.
  auto refused = RunItem(RunNewTask, Keys({TextKeys("10\r2\r"), {'n'}}), Classified());
  EXPECT_EQ(RowText(refused->con, 8), test::FrameSide(5, 75, "Необходимо занести данные в файл"))
      << Dump(refused->con);
  EXPECT_EQ(RowText(refused->con, 24), Padded(test::PausePromptRow()));
}

TEST(NewTask, HandEntryOpensTheEditorUpToNineByEight) {
  auto item = RunItem(RunNewTask, Keys({TextKeys("9\r8\r"), {'n'}}), Classified());
  const Console& con = item->con;
  EXPECT_EQ(RowText(con, 1), Padded("   ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ ОБУЧАЮЩЕГО МНОЖЕСТВА"))
      << Dump(con);
  std::string row6 = "О    1   │";
  // The first cell's right border is in the label above, so seven more cells follow, the last with
  // no border on its right.
  for (int j = 2; j <= 8; ++j) row6 += "       │";
  EXPECT_EQ(RowText(con, 6), Padded(row6)) << "an empty grid";
  EXPECT_TRUE(AllZero(item->state.FeatureTable));

  // Esc with nothing typed still counts as entry: the zeros become the task's data.
  auto done = RunItem(RunNewTask, Keys({TextKeys("9\r8\r"), {'n', kEsc}}), Classified());
  ASSERT_TRUE(done->returned);
  EXPECT_EQ(done->state.ObjectCount, 9);
  EXPECT_EQ(done->state.FeatureCount, 8);
  EXPECT_TRUE(done->state.HandEntered);
  EXPECT_EQ(done->state.TaskState, TaskState::kDataEntered);
  EXPECT_TRUE(AllZero(done->state.FeatureTable));
}

TEST(NewTask, DataFromAFile) {
  struct Case {
    std::vector<int> keys;
    Real first, last;  // cells (1, 1) and (3, 2)
  };
  // After the counts come the file question, a second Y/N and then the path, with either case of
  // letter taken. The last two scripts load nothing, by answering n or naming a missing file, and
  // leave zeros.
  const Case cases[] = {
      {Keys({TextKeys("3\r2\ryY" + kData + "/three-objects-per-line.txt\r"), {' '}}), 1, 6},
      {Keys({TextKeys("3\r2\rYy" + kData + "/three-objects-on-one-line.txt\r"), {' '}}), 1, 6},
      {Keys({TextKeys("3\r2\ryn"), {' '}}), 0, 0},
      {Keys({TextKeys("3\r2\ryy/no/such/file\r"), {' '}}), 0, 0},
  };
  for (const Case& c : cases) {
    for (TaskState before : {TaskState::kNoData, TaskState::kClassified}) {
      SharedState start = Classified();
      start.TaskState = before;
      auto item = RunItem(RunNewTask, c.keys, start);
      ASSERT_TRUE(item->returned) << Dump(item->con);
      const SharedState& state = item->state;
      EXPECT_EQ(state.TaskState, TaskState::kDataEntered) << "whatever the loader read";
      EXPECT_FALSE(state.HandEntered);
      EXPECT_EQ(state.FeatureTable[1][1], c.first);
      EXPECT_EQ(state.FeatureTable[3][2], c.last);
      EXPECT_EQ(state.FeatureTable[5][3], 0) << "the whole table was cleared";
      EXPECT_EQ(item->con.KeysLeft(), 0u);
    }
  }
}

TEST(DataItem, ActsOnlyOnATableTypedInForTheCounts) {
  SharedState from_file = Classified();
  // This flag alone differs from the second half of the test, so it decides whether the item acts;
  // without it nothing is drawn and no key is read.
  from_file.HandEntered = false;
  auto nothing = RunItem(RunData, {kEsc}, from_file);
  EXPECT_TRUE(nothing->returned);
  EXPECT_EQ(nothing->con.KeysRead(), 0u);
  EXPECT_EQ(test::TrimmedRows(nothing->con), std::vector<std::string>(25, ""));
  EXPECT_EQ(nothing->state.TaskState, TaskState::kClassified);

  auto reopened = RunItem(RunData, {kEsc}, Classified());
  ASSERT_TRUE(reopened->returned);
  EXPECT_EQ(RowText(reopened->con, 6), Padded("О    1   │ 7.00  │       │")) << Dump(reopened->con);
  // Object i stands on row 4 + 2i, so object 5 is on row 14. Zero cells are shown blank.
  EXPECT_EQ(RowText(reopened->con, 14), Padded("     5   │       │       │ -2.00"));
  EXPECT_EQ(reopened->state.TaskState, TaskState::kDataEntered)
      << "a classification made before no longer counts";
  EXPECT_EQ(reopened->state.FeatureTable, Classified().FeatureTable);
}

TEST(DataItem, ReopensAHandEnteredTask) {
  auto typed =
      RunItem(RunNewTask, Keys({TextKeys("3\r2\rn"), TextKeys("1\r2\r3.5\r-4\r5\r6"), {kEsc}}),
              SharedState{});
  ASSERT_TRUE(typed->returned) << Dump(typed->con);
  const FeatureTable& table = typed->state.FeatureTable;
  // Enter moves along a row and then to the next object. The final 6 has no Enter after it, so Esc
  // must store the cell being typed.
  EXPECT_EQ(std::vector<Real>(
                {table[1][1], table[1][2], table[2][1], table[2][2], table[3][1], table[3][2]}),
            std::vector<Real>({1, 2, 3.5, -4, 5, 6}));

  // Down to object 2, a 7 over the first character of 3.50.
  auto reopened = RunItem(RunData, Keys({test::kDown, {'7', kEsc}}), typed->state);
  // The editor opens on cell (1, 1), so one Down reaches (2, 1). The 7 overtypes the 3 of 3.50 and
  // Esc stores 7.5.
  ASSERT_TRUE(reopened->returned);
  const Console& con = reopened->con;
  EXPECT_EQ(RowText(con, 6), Padded("О    1   │ 1.00  │ 2.00")) << Dump(con);
  EXPECT_EQ(RowText(con, 8), Padded("Ъ    2   │ 7.50  │ -4.00"));
  EXPECT_EQ(RowText(con, 10), Padded("К    3   │ 5.00  │ 6.00"));
  EXPECT_EQ(reopened->state.FeatureTable[2][1], 7.5);
  EXPECT_EQ(reopened->state.FeatureTable[3][2], 6);
  EXPECT_TRUE(reopened->state.HandEntered);
}

}  // namespace
}  // namespace ct
