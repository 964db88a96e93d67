/*
 * Drives the feature table editor with scripted keys and checks what it leaves on the screen,
 * under the cursor and in the table. The helper hands the editor a copy of a table and a list of
 * keys, and the result keeps the console, the table and whether the editor returned. A script
 * without Esc runs dry while the editor waits for a key, which is how the grid and the cursor's
 * place are examined in mid-edit. A script that ends in Esc makes the editor store its cells, so
 * those tests compare the stored values with the text shown.
 */
#include "input/feature_table_editor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "console/scripted_console.h"
#include "console/utf8.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::Keys;
using test::Overlay;
using test::Padded;
using test::RowText;
using test::TextKeys;

struct Edited {
  ScriptedConsole con;
  FeatureTable table;
  // Stays false when the keys ran out before the editor returned.
  bool returned = false;
};

// The editor on the table with the keys; without a final Esc it is left waiting in a cell.
std::unique_ptr<Edited> Edit(int N, int M, const FeatureTable& table,
                             const std::vector<int>& keys) {
  auto run = std::make_unique<Edited>();
  // The editor works on this copy, so a test can open the same starting table more than once.
  run->table = table;
  run->con.AddKeys(keys);
  try {
    EditFeatureTable(run->con, N, M, run->table);
    // Reached only on a normal return: ScriptExhausted jumps past it, which tells a finished edit
    // from one still waiting.
    run->returned = true;
  } catch (ScriptExhausted&) {
  }
  return run;
}

// With no keys the screen is the one that stands at the first wait for a key. Cells holding 0 are
// drawn blank, and the side heading runs down column 1 from row 6 to row 12, past the last
// object's row.
TEST(FeatureTableEditor, DrawsTheGridWithItsHeadings) {
  auto run = Edit(2, 3, FeatureTable{}, {});
  const std::vector<std::string> expected = {
      "   ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ ОБУЧАЮЩЕГО МНОЖЕСТВА",
      "         ПРИЗНАКИ",
      "  ───────┬───────┬───────┬───────",
      "         │   1   │   2   │   3",
      "  ───────┼───────┼───────┼───────",
      "О    1   │       │       │",
      "Б ───────┼───────┼───────┼───────",
      "Ъ    2   │       │       │",
      "Е",
      "К",
      "Т",
      "Ы",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "Окончание ввода - ESC",
      "",
  };
  EXPECT_EQ(test::TrimmedRows(run->con), expected) << Dump(run->con);
  EXPECT_EQ(run->con.CursorColumn(), 12);
  EXPECT_EQ(run->con.CursorRow(), 6);
}

// Object 9 stands on row 2*9 + 4 = 22 with no rule below it, so the last rule is on row 21. Eight
// groups of seven dashes and a crossing, then seven dashes more, make 71 characters, which after
// two blanks end at column 73.
TEST(FeatureTableEditor, TheLargestGridEndsAtColumn73OfRow22) {
  auto run = Edit(9, 8, FeatureTable{}, {});
  const Console& con = run->con;
  std::string rule = "  ";
  for (int j = 1; j <= 8; ++j) rule += "───────┼";
  rule += "───────";
  EXPECT_EQ(RowText(con, 21), Padded(rule)) << Dump(con);
  // size() counts bytes, and each rule character takes three in UTF-8: 2 + 213 = 215.
  EXPECT_EQ(test::RowTrimmed(con, 21).size(), 2 + 71 * 3u) << "71 rule characters to column 73";
  EXPECT_EQ(RowText(con, 4), Padded("         │   1   │   2   │   3   │   4   │   5   │   6   │"
                                    "   7   │   8"));
  EXPECT_EQ(RowText(con, 22), Padded("     9   │       │       │       │       │       │       │"
                                     "       │"));
  EXPECT_EQ(RowText(con, 23), Padded(""));
}

TEST(FeatureTableEditor, MovesBetweenCells) {
  // Two objects and three features; the cell of object k, feature l begins at column
  // 8l + 4 of row 2k + 4.
  struct Case {
    const char* what;
    std::vector<int> keys;
    int col, row;
  };
  const std::vector<int> enter = {kEnter};
  // The hidden 0 counts as one character, so Right needs two presses to leave an untouched cell
  // but one after Delete. Down from the last cell keeps to object 2 and returns to feature 1,
  // unlike Enter, which goes to object 1. In P, P, H the second P already reaches object 1 of
  // feature 2, where H has nowhere to go.
  const Case cases[] = {
      {"opens on object 1, feature 1", {}, 12, 6},
      {"a new task's cell holds a hidden 0 to move over", test::kRight, 13, 6},
      {"Right in an empty cell leaves it", Keys({test::kDelete, test::kRight}), 20, 6},
      {"Enter goes right", Keys({enter, enter}), 28, 6},
      {"Enter in the last feature goes to the next object", Keys({enter, enter, enter}), 12, 8},
      {"Right in the last feature too", Keys({enter, enter, test::kRight, test::kRight}), 12, 8},
      {"after the last cell comes the first", Keys({enter, enter, enter, enter, enter, enter}), 12,
       6},
      {"Down", test::kDown, 12, 8},
      {"Down in the last object goes to the next feature", Keys({test::kDown, test::kDown}), 20, 6},
      {"Down in the last cell goes to object 2, feature 1",
       Keys({enter, enter, enter, enter, enter, test::kDown}), 12, 8},
      {"Up", Keys({test::kDown, test::kUp}), 12, 6},
      {"Up in the first object stays", Keys({test::kUp}), 12, 6},
      {"Left in feature 1 stays, at the first character",
       Keys({TextKeys("12"), test::kLeft, test::kLeft, test::kLeft}), 12, 6},
      {"Left from the first character goes left", Keys({enter, test::kLeft}), 12, 6},
      {"Right moves over the text", Keys({TextKeys("12"), test::kLeft, test::kLeft, test::kRight}),
       13, 6},
      {"and one place past its end",
       Keys({TextKeys("12"), test::kLeft, test::kLeft, test::kRight, test::kRight}), 14, 6},
      {"then leaves the cell",
       Keys({TextKeys("12"), test::kLeft, test::kLeft, test::kRight, test::kRight, test::kRight}),
       20, 6},
      {"P acts as Down, H as Up", Keys({{'P'}, {'P'}, {'H'}}), 20, 6},
      {"S acts as Delete, M as Right", {'S', 'M'}, 20, 6},
      {"lower-case letters and other capitals do nothing",
       {'p', 'h', 'k', 'A', 'Q', 0x041F},
       12,
       6},
  };
  for (const Case& c : cases) {
    auto run = Edit(2, 3, FeatureTable{}, c.keys);
    // No case sends Esc, so a return here would mean that some other key had ended the edit.
    EXPECT_FALSE(run->returned) << c.what;
    EXPECT_EQ(run->con.CursorColumn(), c.col) << c.what << Dump(run->con);
    EXPECT_EQ(run->con.CursorRow(), c.row) << c.what;
  }
}

TEST(FeatureTableEditor, TheKeysOfACell) {
  // Typed into object 1, feature 1 of an empty 2 x 2 task, then Esc.
  struct Case {
    std::vector<int> keys;
    std::string shown;  // from column 12 of row 6
    // Text that does not read as a number stores 0 though it stays on the screen.
    Real stored;
  };
  const std::vector<int> bs = {kBackspace};
  const std::vector<int> left = test::kLeft;
  const std::vector<int> del = test::kDelete;
  // Typing overwrites: after "999" and two Lefts, 5 gives "959". The first character typed
  // therefore replaces the hidden 0. Backspace removes the character before the cursor, Delete the
  // one under it. Only the first ten characters count for the value, so 12345678901 stores
  // 1234567890. K acts as Left, and Up in the first object returns the cursor to the first
  // character, which turns "12" into "32".
  const Case cases[] = {
      {TextKeys("12"), "12", 12},
      {TextKeys("-2.5"), "-2.5", -2.5},
      {TextKeys("007.50"), "007.50", 7.5},
      {TextKeys("1.2.3"), "1.2.3", 0},
      {TextKeys("-"), "-", 0},
      {TextKeys("5-"), "5-", 0},
      {TextKeys("."), ".", 0},
      {TextKeys("12345678901"), "12345678901", 1234567890},
      {Keys({TextKeys("12345678901"), bs}), "1234567890", 1234567890},
      {Keys({TextKeys("12345678901"), bs, bs, TextKeys("5")}), "1234567895", 1234567895},
      {Keys({bs, TextKeys("7")}), "7", 7},
      {Keys({TextKeys("123"), bs}), "12", 12},
      {Keys({TextKeys("123"), left, left, bs}), "23", 23},
      {Keys({TextKeys("123"), left, left, left, del}), "23", 23},
      {Keys({TextKeys("12"), del}), "12", 12},
      {Keys({TextKeys("999"), left, left, TextKeys("5")}), "959", 959},
      {{'a', 'k', 'Z', '+', 'e', '7'}, "7", 7},
      {TextKeys("12K5"), "15", 15},
      {TextKeys("123KKKS"), "23", 23},
      {TextKeys("12KKM7"), "17", 17},
      {Keys({TextKeys("12"), test::kUp, TextKeys("3")}), "32", 32},
  };
  const std::string row6 = "О    1   │       │";
  for (const Case& c : cases) {
    auto run = Edit(2, 2, FeatureTable{}, Keys({c.keys, {kEsc}}));
    ASSERT_TRUE(run->returned) << c.shown << Dump(run->con);
    // Long text is not clipped to its cell: eleven characters from column 12 reach column 22, over
    // the border at column 18 and into the next cell.
    EXPECT_EQ(RowText(run->con, 6), Overlay(Padded(row6), 12, c.shown))
        << c.shown << Dump(run->con);
    EXPECT_EQ(run->table[1][1], c.stored) << c.shown;
    // The neighbour keeps its 0 even when the long text is drawn across it.
    EXPECT_EQ(run->table[1][2], 0) << c.shown;
  }
}

// Enter visits the cells object by object, so the third text lands in object 2, feature 1.
TEST(FeatureTableEditor, StoresEveryCellItsTextReadsAs) {
  // Cells keep what was typed when the cursor leaves them; Esc stores the whole block.
  auto run = Edit(2, 2, FeatureTable{},
                  Keys({TextKeys("1.5"),
                        {kEnter},
                        TextKeys("-3"),
                        {kEnter},
                        TextKeys("4e2"),
                        {kEnter},
                        TextKeys("1.2.3"),
                        {kEsc}}));
  ASSERT_TRUE(run->returned) << Dump(run->con);
  EXPECT_EQ(RowText(run->con, 6), Padded("О    1   │ 1.5   │ -3")) << Dump(run->con);
  EXPECT_EQ(RowText(run->con, 8), Padded("Ъ    2   │ 42    │ 1.2.3"));
  EXPECT_EQ(run->table[1][1], 1.5);
  EXPECT_EQ(run->table[1][2], -3);
  EXPECT_EQ(run->table[2][2], 0);
  EXPECT_EQ(run->table[2][1], 42) << "'e' is no key of a cell";
}

// A cell opens with its value as text of two decimals, and Esc reads that text back, so leaving at
// once still changes the table: 1.2345 becomes 1.23.
TEST(FeatureTableEditor, ReopeningKeepsTwoDecimals) {
  FeatureTable table{};
  table[1][1] = 1.2345;
  table[1][2] = 1.007;
  table[2][1] = -0.004;
  table[2][2] = 12345678901.5;
  table[3][1] = 5;  // outside the 2 x 2 block
  table[1][3] = 7;
  auto run = Edit(2, 2, table, {kEsc});
  ASSERT_TRUE(run->returned);
  const Console& con = run->con;
  EXPECT_EQ(RowText(con, 6), Padded("О    1   │ 1.23  │ 1.01")) << Dump(con);
  EXPECT_EQ(RowText(con, 8), Padded("Ъ    2   │ -0.00 │ 12345678901.50"));
  EXPECT_EQ(run->table[1][1], 1.23);
  EXPECT_EQ(run->table[1][2], 1.01);
  EXPECT_EQ(run->table[2][1], 0);
  // The comparison with 0 above also holds for a negative zero, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(run->table[2][1])) << "-0.00 stores 0";
  EXPECT_EQ(run->table[2][2], 1234567890) << "the first ten characters of 12345678901.50";
  EXPECT_EQ(run->table[3][1], 5);
  EXPECT_EQ(run->table[1][3], 7);

  // The cell opens with the text of the value: typing over its first character.
  auto retyped = Edit(2, 2, table, Keys({TextKeys("2"), {kEsc}}));
  // The 2 replaces the 1 of "1.23" and the rest of the text stays, giving 2.23.
  EXPECT_EQ(retyped->table[1][1], 2.23);
}

}  // namespace
}  // namespace ct
