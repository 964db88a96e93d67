// The least bytes between two screens, checked by hand: on the main menu's Right arrow, and
// on small screens that each call for one of the terminal's strings (xterm-256color).
#include "terminal_bound.h"

#include <gtest/gtest.h>

#include <string>

#include "console/utf8.h"

namespace ct::bench {
namespace {

using e2e::Key;

// Curses leaves its pen on its own blank after each update, which the program makes the
// blank its screens are cleared to: white on black.
TerminalStart AfterAnUpdate(const ScreenView& view) {
  TerminalStart start;
  start.cursor_col = view.screen.ScreenCursorColumn();
  start.cursor_row = view.screen.ScreenCursorRow();
  start.cursor_visible = view.screen.CursorVisible();
  start.pen_fg = 15;
  start.pen_bg = 0;
  return start;
}

TEST(LeastBytes, RightArrowInTheMainMenuByHand) {
  const TerminalStrings xterm("xterm-256color");
  const ScreenView before = ModelView({KeyPress(Key::kEnter)});
  const ScreenView after = ModelView({KeyPress(Key::kEnter), KeyPress(Key::kRight)});
  // What changes: row 2, the first item (columns 5-20) from black on grey to white on black,
  // the second (21-30) the other way; the cursor stays hidden; the arrow beeps once.
  for (int col = 1; col <= Screen::kWidth; ++col) {
    const Cell& was = before.screen.CellAt(col, 2);
    const Cell& is = after.screen.CellAt(col, 2);
    ASSERT_EQ(was.ch, is.ch) << "column " << col;
    if (col >= 5 && col <= 20) {
      EXPECT_TRUE(was.fg == 0 && was.bg == 7 && is.fg == 15 && is.bg == 0) << "column " << col;
    } else if (col >= 21 && col <= 30) {
      EXPECT_TRUE(was.fg == 15 && was.bg == 0 && is.fg == 0 && is.bg == 7) << "column " << col;
    } else {
      EXPECT_EQ(was, is) << "column " << col;
    }
  }
  ASSERT_EQ(before.screen.ScreenCursorColumn(), 76);
  ASSERT_EQ(before.screen.ScreenCursorRow(), 2);
  ASSERT_FALSE(before.screen.CursorVisible());
  ASSERT_FALSE(after.screen.CursorVisible());
  ASSERT_EQ(after.tones - before.tones, 1);

  // By hand, with the cursor at (76, 2) and the pen white on black:
  //   ESC [5G          4  to column 5 (hpa; cr ESC [4C and cup take 5 and 6)
  //   "  Новая задача  " 27  in the pen as it stands (4 blanks, 1 blank, 11 Cyrillic letters
  //                       of 2 bytes)
  //   ESC [37m ESC [7m 9  light grey on black reversed shows black on light grey: one byte
  //                       less than ESC [30m ESC [47m
  //   "  Данные  "     16  (4 blanks, 6 letters of 2 bytes)
  //   ^G               1  the bell of the arrow's tone
  // and nothing for the cursor, hidden before and after.
  EXPECT_EQ(LeastBytes(xterm, before.screen, after, AfterAnUpdate(before), 1), 4 + 27 + 9 + 16 + 1);
  // Counted in UTF-8 as said above.
  std::string first;
  for (int col = 5; col <= 20; ++col) AppendUtf8(first, after.screen.CellAt(col, 2).ch);
  EXPECT_EQ(first.size(), 27u);
}

// A screen of blanks in light grey on black, with `text` at (col, row) in the same colours.
ScreenView Blank() {
  ScreenView view;
  view.screen.HideCursor();
  return view;
}

void Put(ScreenView& view, int col, int row, const std::string& text) {
  for (char32_t ch : DecodeUtf8(text)) view.screen.SetCell(col++, row, Cell{ch});
}

TEST(LeastBytes, EachStringWhereItIsCheapest) {
  const TerminalStrings xterm("xterm-256color");
  struct Case {
    const char* what;
    ScreenView before, after;
    int bells;
    std::size_t bytes;
  };
  Case cases[] = {
      {"nothing changes: only the bell", Blank(), Blank(), 1, 1},
      // ESC [5;10H is shorter than vpa + hpa (9) or four line feeds and ESC [9C (8).
      {"one cell far off: cup", Blank(), Blank(), 0, 7 + 1},
      // 'x', then ESC [29b repeats it 29 times more.
      {"a run of one character: rep", Blank(), Blank(), 0, 7 + 1 + 5},
      // ESC [5;10H ESC [K clears the rest of the row: cheaper than 20 blanks, than four line
      // feeds and ESC [9C (8), and than erasing the rest of the screen (row 6 stays) or all
      // of it (rows 1, 5 and 6 stay).
      {"text turned blank at the end of a row: el", Blank(), Blank(), 0, 7 + 3},
      // ESC [?12;25h (cvvis, shorter than cnorm's ESC [?12l ESC [?25h), and the cursor
      // taken to (3, 1) from (1, 1): ESC [2C.
      {"the cursor shown elsewhere", Blank(), Blank(), 0, 9 + 4},
  };
  Put(cases[1].after, 10, 5, "x");
  Put(cases[2].after, 10, 5, std::string(30, 'x'));
  Put(cases[3].before, 11, 5, std::string(20, 'y'));
  for (int row : {1, 5, 6}) {
    Put(cases[3].before, 1, row, "kept text");
    Put(cases[3].after, 1, row, "kept text");
  }
  cases[4].after.screen.ShowCursor();
  cases[4].after.screen.MoveCursor(3, 1);
  for (const Case& c : cases) {
    TerminalStart start = AfterAnUpdate(c.before);
    start.cursor_col = 1;
    start.cursor_row = 1;
    start.pen_fg = 7;  // the light grey of these screens: no colour changes
    EXPECT_EQ(LeastBytes(xterm, c.before.screen, c.after, start, c.bells), c.bytes) << c.what;
  }
  // Contents and cursor unknown (after a resize): with the cursor taken as standing at the
  // top left, ESC [40m ESC [J erases all in black; ESC [5;10H, ESC [37m and the one
  // character.
  ScreenView one = Blank();
  Put(one, 10, 5, "x");
  TerminalStart unknown;
  unknown.cursor_visible = false;
  EXPECT_EQ(LeastBytes(xterm, std::nullopt, one, unknown, 0), 5 + 3 + 7 + 5 + 1);
}

}  // namespace
}  // namespace ct::bench
