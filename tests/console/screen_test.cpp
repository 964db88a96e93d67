/*
 * These tests drive a ScriptedConsole and read the result back as row text, single cells, cursor
 * positions and colours. They pin down the rules drawing code relies on: wrapping and scrolling,
 * positions relative to a window, nested hiding of the cursor, and copies that stand apart from
 * their source. Two further tests cover the padded number fields and the scripted keys. Each test
 * builds its own consoles, so no state passes from one to another, but within a test the order of
 * calls matters because every check depends on the cursor, window and colours left by the earlier
 * ones.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "console/number_forms.h"
#include "console/scripted_console.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::Padded;
using test::RowText;

TEST(ConsoleModel, WritesWrapAtTheRightEdgeAndScrollAtTheBottom) {
  ScriptedConsole con;
  con.MoveCursor(78, 1);
  // The letters a, b and c take columns 78 to 80, so d goes to column 1 of row 2 and leaves the
  // cursor at column 2.
  con.Write("abcd");
  EXPECT_EQ(RowText(con, 1), Padded(std::string(77, ' ') + "abc"));
  EXPECT_EQ(RowText(con, 2), Padded("d"));
  EXPECT_EQ(con.CursorColumn(), 2);
  EXPECT_EQ(con.CursorRow(), 2);

  // Filling the last column moves the cursor on at once; on the last row that scrolls.
  con.MoveCursor(1, 25);
  con.Write(std::string(80, 'z'));
  EXPECT_EQ(RowText(con, 24), std::string(80, 'z')) << Dump(con);
  EXPECT_EQ(RowText(con, 25), Padded(""));
  EXPECT_EQ(RowText(con, 1), Padded("d")) << "row 2 moved up to row 1";
  EXPECT_EQ(con.CursorColumn(), 1);
  EXPECT_EQ(con.CursorRow(), 25);
}

TEST(ConsoleModel, EndLineScrollsOnlyAtTheBottom) {
  ScriptedConsole con;
  con.Write("top");
  con.MoveCursor(5, 24);
  // From row 24 there is still a row below, so this call only moves the cursor. The second one
  // starts on row 25 and pushes "top" off the screen.
  con.EndLine();
  EXPECT_EQ(con.CursorRow(), 25);
  EXPECT_EQ(RowText(con, 1), Padded("top"));
  con.EndLine();
  EXPECT_EQ(con.CursorRow(), 25);
  EXPECT_EQ(RowText(con, 1), Padded(""));
}

TEST(ConsoleModel, PositionsOutsideTheWindowAreIgnored) {
  ScriptedConsole con;
  con.MoveCursor(10, 5);
  // Each pair breaks the range 1..80 by 1..25 in at least one coordinate. The move is dropped
  // whole and not clamped: {0, 1} has a valid row, yet the cursor stays on row 5.
  for (auto [col, row] : {std::pair{0, 1}, {1, 0}, {81, 1}, {1, 26}, {-3, -3}}) {
    con.MoveCursor(col, row);
    EXPECT_EQ(con.CursorColumn(), 10) << col << "," << row;
    EXPECT_EQ(con.CursorRow(), 5) << col << "," << row;
  }
}

TEST(ConsoleModel, WindowPositionsAreRelativeAndItsClearAndScrollStayInside) {
  ScriptedConsole con;
  con.MoveCursor(1, 25);
  con.Write("status");
  // Setting a window also sends the cursor to the window's own top left corner, whatever its
  // position was before.
  con.SetWindow(1, 1, 80, 24);
  EXPECT_EQ(con.CursorColumn(), 1);
  EXPECT_EQ(con.CursorRow(), 1);
  con.MoveCursor(1, 25);  // row 25 lies outside the window now
  EXPECT_EQ(con.CursorRow(), 1);
  con.MoveCursor(1, 24);
  con.Write("last");
  // Row 24 is the window's bottom row, so ending the line scrolls rows 1 to 24 only. "last" moves
  // up to row 23 while "status" on row 25 stays put.
  con.EndLine();
  EXPECT_EQ(RowText(con, 23), Padded("last"));
  EXPECT_EQ(RowText(con, 25), Padded("status"));
  con.ClearWindow();
  EXPECT_EQ(RowText(con, 23), Padded(""));
  EXPECT_EQ(RowText(con, 25), Padded("status"));

  con.SetWindow(20, 5, 30, 10);
  con.MoveCursor(2, 3);
  // A screen position is the window's corner plus the relative position less one: 20 + 2 - 1 = 21
  // and 5 + 3 - 1 = 7.
  EXPECT_EQ(con.ScreenCursorColumn(), 21);
  EXPECT_EQ(con.ScreenCursorRow(), 7);
  con.MoveCursor(12, 1);  // column 31 of the screen is outside
  EXPECT_EQ(con.CursorColumn(), 2);
  // Writing starts at screen column 21, so the ten digits fill columns 21 to 30. The letter a then
  // wraps to the window's left edge, column 20 of row 8, and not to column 1 of the screen.
  con.Write("0123456789ab");
  EXPECT_EQ(con.CellAt(30, 7).ch, U'9');
  EXPECT_EQ(con.CellAt(20, 8).ch, U'a');
}

TEST(ConsoleModel, ColoursAndClearInTheCurrentBackground) {
  ScriptedConsole con;
  con.SetTextColor(15);
  con.SetBackground(15);  // a background above 7 counts modulo 8
  EXPECT_EQ(con.Background(), 7);
  con.SetBackground(9);
  EXPECT_EQ(con.Background(), 1);
  con.ClearWindow();
  EXPECT_EQ(test::RowBackground(con, 12), std::string(80, '1'));
  con.SetTextColor(12);
  con.SetBackground(0);
  con.Write("x");
  EXPECT_EQ(con.CellAt(1, 1), (Cell{U'x', 12, 0}));
  // The cell beside the x keeps background 1 from the clear: a new colour applies to what is drawn
  // later, not to cells already there.
  EXPECT_EQ(con.CellAt(2, 1).bg, 1);
}

// Hides are counted, so each needs its own show. After two hides a single show leaves the cursor
// hidden, which lets nested code hide and show it without disturbing its caller.
TEST(ConsoleModel, HidingTwiceBeforeShowingKeepsTheCursorHidden) {
  ScriptedConsole con;
  EXPECT_TRUE(con.CursorVisible());
  con.HideCursor();
  EXPECT_FALSE(con.CursorVisible());
  con.ShowCursor();
  EXPECT_TRUE(con.CursorVisible());
  con.HideCursor();
  con.HideCursor();
  con.ShowCursor();
  EXPECT_FALSE(con.CursorVisible());
}

TEST(ConsoleModel, TextIsOneCharacterPerCell) {
  ScriptedConsole con;
  con.Write("Класс ┌─┐");
  EXPECT_EQ(con.CellAt(1, 1).ch, U'К');
  EXPECT_EQ(con.CellAt(7, 1).ch, U'┌');
  EXPECT_EQ(con.CursorColumn(), 10);
}

// A screen is a value: a copy is a picture of it as it stood, cursor, window and colours
// included, and drawing on either leaves the other as it was.
TEST(ScreenValue, ACopyIsAPictureThatDrawingLeavesAlone) {
  ScriptedConsole con;
  con.SetWindow(3, 2, 40, 10);
  con.SetTextColor(14);
  con.SetBackground(1);
  con.Write("before");
  con.HideCursor();
  const Screen picture = con;
  con.ClearWindow();
  con.Write("after");
  con.ShowCursor();

  EXPECT_EQ(picture.RowText(2), Padded("  before"));
  EXPECT_EQ(picture.CellAt(3, 2), (Cell{U'b', 14, 1}));
  // The six letters of "before" start at screen column 3, so the cursor stands at column 9.
  EXPECT_EQ(picture.ScreenCursorColumn(), 9);
  EXPECT_EQ(picture.ScreenCursorRow(), 2);
  EXPECT_FALSE(picture.CursorVisible());
  EXPECT_EQ(RowText(con, 2), Padded("  after"));
  EXPECT_TRUE(con.CursorVisible());

  // The copy keeps the console's window and colours for what is drawn on it.
  Screen copy = picture;
  // Ending the line goes to the second row of the copied window, screen position (3, 3). An x
  // there in colours 14 and 1 shows that window and colours came along with the cells.
  copy.EndLine();
  copy.Write("x");
  EXPECT_EQ(copy.CellAt(3, 3), (Cell{U'x', 14, 1})) << Dump(copy);
  EXPECT_EQ(picture.CellAt(3, 3), Cell{}) << Dump(picture);
}

// Setting a cell takes it as it is, even the last one: no cursor moves and nothing scrolls.
TEST(ScreenValue, SetCellWritesOneCellAndNothingElse) {
  Screen screen;
  screen.MoveCursor(5, 5);
  const std::uint64_t before = screen.Revision();
  screen.SetCell(80, 25, Cell{U'z', 15, 4});
  screen.SetCell(1, 1, Cell{U'a', 2, 0});
  EXPECT_EQ(screen.CellAt(80, 25), (Cell{U'z', 15, 4}));
  EXPECT_EQ(screen.RowText(1), Padded("a"));
  EXPECT_EQ(screen.RowText(24), Padded(""));
  EXPECT_EQ(screen.CursorColumn(), 5);
  EXPECT_EQ(screen.CursorRow(), 5);
  EXPECT_GT(screen.Revision(), before);
  // Unlike MoveCursor, which ignores a position outside its range, SetCell throws.
  EXPECT_THROW(screen.SetCell(81, 1, Cell{}), std::out_of_range);
  EXPECT_THROW(screen.SetCell(1, 0, Cell{}), std::out_of_range);
}

TEST(NumberForms, FixedPointAndIntegerFields) {
  struct Case {
    Real value;
    int width, decimals;
    const char* text;
  };
  // The width is a minimum: 123.456 needs six characters and gets them in a field of 5, while 3.2
  // is padded on the left with one blank.
  for (const Case& c :
       {Case{3.2, 5, 2, " 3.20"}, Case{123.456, 5, 2, "123.46"}, Case{-1, 5, 3, "-1.000"},
        Case{0, 4, 2, "0.00"}, Case{1.0 / 3, 7, 5, "0.33333"}, Case{0.5, 4, 2, "0.50"},
        Case{7.07107, 5, 2, " 7.07"}}) {
    EXPECT_EQ(FixedForm(c.value, c.width, c.decimals), c.text) << c.value;
  }
  struct IntCase {
    long long value;
    int width;
    const char* text;
  };
  // Width 0 means no padding, and a minus sign counts towards the width, so -4 in 3 gets one
  // blank.
  for (const IntCase& c : {IntCase{7, 0, "7"}, IntCase{7, 2, " 7"}, IntCase{7, 3, "  7"},
                           IntCase{50, 0, "50"}, IntCase{123, 2, "123"}, IntCase{-4, 3, " -4"}}) {
    EXPECT_EQ(IntForm(c.value, c.width), c.text) << c.value << " in " << c.width;
  }
}

TEST(ScriptedConsole, ThrowsWhenItsKeysRunOut) {
  ScriptedConsole con{'a', kEnter};
  EXPECT_EQ(con.ReadKey(), 'a');
  EXPECT_TRUE(con.KeyWaiting());
  EXPECT_EQ(con.ReadKey(), kEnter);
  EXPECT_FALSE(con.KeyWaiting());
  // Running out of keys throws where a real console would wait, so a test whose code asks for too
  // many keys ends instead of hanging.
  EXPECT_THROW(con.ReadKey(), ScriptExhausted);
}

}  // namespace
}  // namespace ct
