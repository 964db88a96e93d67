/*
 * Checks the framed menu window on a scripted console: where it draws, how keys move the
 * highlight, what it returns and what it leaves on the screen. A script without Enter or Esc makes
 * the menu throw ScriptExhausted while it waits, which leaves the open menu to be inspected. A
 * script with one of them lets it return the item's number, or 0 for Esc, and shows the state
 * after closing. Filling the screen with dots beforehand separates cells the menu wrote or blanked
 * from those it never touched.
 */
#include "shell/window_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen_primitives.h"
#include "console/scripted_console.h"
#include "console/utf8.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::kDown;
using test::kLeft;
using test::kRight;
using test::kUp;
using test::RowBackground;
using test::RowForeground;
using test::RowText;
using test::TrimmedRows;

// The four shown items are each 22 characters long, which sets the inner width of the frame. The
// empty fifth entry is beyond the count of 4 passed to the menu.
constexpr MenuItems kAlgorithms = {"  Пороговый алгоритм  ", "  Алгоритм максимина  ",
                                   "  Алгоритм К средних  ", "  Алгоритм Спектр     ", ""};

// Every cell holds '.', so a test sees exactly which cells the menu wrote or cleared.
void FillScreen(ScriptedConsole& con) {
  SetColors(con, 15, 0);
  for (int row = 1; row <= 25; ++row) {
    con.MoveCursor(1, row);
    // The last cell of row 25 is not written, so the expected rows have a space there.
    con.Write(std::string(row == 25 ? 79 : 80, '.'));
  }
}

// Row `row` of the dotted screen with `text` written from column `col`.
std::string DotsWith(int col, const std::string& text) {
  // Columns count from 1, unlike the string offsets used with substr and replace below.
  return test::Overlay(std::string(80, '.'), col, text);
}

const std::string kHint = " C помощью ↓ или ↑ укажите режим и нажмите <ENTER>";
const std::string kEscHint = " Выход в главное меню - <ESC>";

TEST(WindowMenu, OpensFramedOverTheScreenOnItemOne) {
  ScriptedConsole con;
  FillScreen(con);
  // With no keys at all the exception comes at the first read, after the menu has been drawn.
  // Column 20 and row 4 place the item text at column 20 and the frame's corner at column 19, row
  // 4, so the items take rows 5 to 8.
  EXPECT_THROW(WindowMenu(con, 20, 4, 4, kAlgorithms), ScriptExhausted);
  std::vector<std::string> rows(25);
  for (int row = 1; row <= 25; ++row) rows[row - 1] = std::string(80, '.');
  rows[24].back() = ' ';
  rows[3] = DotsWith(19, "┌" + test::Rule(22) + "┐");
  for (int i = 1; i <= 4; ++i)
    rows[3 + i] = DotsWith(19, "│" + std::string(kAlgorithms[i - 1]) + "│");
  rows[8] = DotsWith(19, "└" + test::Rule(22) + "┘");
  rows[22] = DotsWith(24, kEscHint);
  rows[23] = DotsWith(14, kHint);
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(RowText(con, row), rows[row - 1]) << row << Dump(con);
  // The "C" of the hint is the Latin letter.
  EXPECT_EQ(RowText(con, 24).substr(14, 1), "C");

  const std::string normal(80, 'F');
  // One hex digit per cell: 19 cells before the item, 22 highlighted in black on colour 7, and 39
  // after it. The highlight stops short of the frame's sides.
  const std::string highlit_fg = std::string(19, 'F') + std::string(22, '0') + std::string(39, 'F');
  const std::string highlit_bg = std::string(19, '0') + std::string(22, '7') + std::string(39, '0');
  EXPECT_EQ(RowForeground(con, 5), highlit_fg);
  EXPECT_EQ(RowBackground(con, 5), highlit_bg);
  // The frame, the items not selected and both hints keep white on black.
  for (int row : {4, 6, 7, 8, 9, 23, 24}) {
    EXPECT_EQ(RowForeground(con, row), normal) << row;
    EXPECT_EQ(RowBackground(con, row), std::string(80, '0')) << row;
  }
  EXPECT_FALSE(con.CursorVisible());
}

TEST(WindowMenu, ArrowsMoveWithWrapAndBeepOtherKeysDoNothing) {
  const std::vector<int> kEnterKey = {kEnter};
  const struct {
    const char* what;
    std::vector<int> keys;
    // Items count from 1; 0 stands for Esc, whichever item was highlighted.
    int result;
    // Each arrow up or down and Esc sound once; Enter and ignored keys are silent. Four downs go
    // 2, 3, 4, 1 and give four beeps.
    std::size_t beeps;
  } cases[] = {
      {"Enter at once", test::Keys({kEnterKey}), 1, 0},
      {"down", test::Keys({kDown, kEnterKey}), 2, 1},
      {"up from the first wraps to the last", test::Keys({kUp, kEnterKey}), 4, 1},
      {"down from the last wraps to the first", test::Keys({kDown, kDown, kDown, kDown, kEnterKey}),
       1, 4},
      {"up twice", test::Keys({kUp, kUp, kEnterKey}), 3, 2},
      {"down, down, up", test::Keys({kDown, kDown, kUp, kEnterKey}), 2, 3},
      {"left, right, letters, digits, Delete, F1",
       test::Keys(
           {kLeft, kRight, {'a', 'P', '5', ' '}, test::kDelete, test::Ext(kScanF1), kEnterKey}),
       1, 0},
      {"Esc at once", test::Keys({{kEsc}}), 0, 1},
      {"Esc on another item", test::Keys({kDown, kDown, {kEsc}}), 0, 3},
  };
  for (const auto& c : cases) {
    ScriptedConsole con;
    con.AddKeys(c.keys);
    // Starting from colour 15 makes it visible that the menu itself sets colour 7 on its way out.
    SetColors(con, 15, 0);
    EXPECT_EQ(WindowMenu(con, 20, 4, 4, kAlgorithms), c.result) << c.what;
    // A beep is one tone of 1046 with one delay of 100, so both lists have as many entries as
    // there were beeps.
    EXPECT_EQ(con.Tones(), std::vector<int>(c.beeps, 1046)) << c.what;
    EXPECT_EQ(con.Delays(), std::vector<int>(c.beeps, 100)) << c.what;
    EXPECT_EQ(con.KeysLeft(), 0u) << c.what;
    EXPECT_EQ(con.TextColor(), 7) << c.what;
    EXPECT_EQ(con.Background(), 0) << c.what;
    EXPECT_TRUE(con.CursorVisible()) << c.what;
  }
}

TEST(WindowMenu, OnlyTheSelectedItemIsHighlighted) {
  const struct {
    std::vector<int> keys;
    // The arrows arrive as 0 and a scan code, 80 for down and 72 for up. The last script, up, up,
    // down, goes from item 1 to 4, 3 and back to 4.
    int highlighted;
  } cases[] = {
      {{}, 1}, {kDown, 2}, {kUp, 4}, {{0, 80, 0, 80, 0, 80}, 4}, {{0, 72, 0, 72, 0, 80}, 4}};
  for (const auto& c : cases) {
    ScriptedConsole con;
    SetColors(con, 15, 0);
    con.AddKeys(c.keys);
    EXPECT_THROW(WindowMenu(con, 20, 4, 4, kAlgorithms), ScriptExhausted);
    for (int item = 1; item <= 4; ++item) {
      const bool lit = item == c.highlighted;
      // Offset 19 is column 20, where the item text begins inside the frame.
      EXPECT_EQ(RowBackground(con, 4 + item).substr(19, 22), std::string(22, lit ? '7' : '0'))
          << "item " << item << ", expected " << c.highlighted << Dump(con);
      EXPECT_EQ(RowForeground(con, 4 + item).substr(19, 22), std::string(22, lit ? '0' : 'F'));
    }
  }
}

TEST(WindowMenu, EscClearsTheFrameAndItsHintAndKeepsRowTwentyFiveForGood) {
  ScriptedConsole con{kEsc};
  FillScreen(con);
  EXPECT_EQ(WindowMenu(con, 20, 4, 4, kAlgorithms), 0);
  for (int row = 1; row <= 25; ++row) {
    std::u32string want(80, U'.');
    if (row == 25) want.back() = U' ';
    // The cleared area is 24 cells wide from column 19: the 22 of the items and both sides of the
    // frame.
    if (row >= 4 && row <= 9) want.replace(18, 24, std::u32string(24, U' '));
    // Blanking runs from column 24 to 57, five cells past the end of the 29-character Esc hint.
    if (row == 23) want.replace(23, 34, std::u32string(34, U' '));
    std::string expected = EncodeUtf8(want);
    // The hint about the arrows is not cleared when the menu closes.
    if (row == 24) expected = DotsWith(14, kHint);
    EXPECT_EQ(RowText(con, row), expected) << row << Dump(con);
  }
  // The text window now ends at row 24: clearing and scrolling leave row 25 alone.
  con.MoveCursor(1, 24);
  con.Write("last");
  // Ending the line on row 24, the last of the window, scrolls the text up to row 23.
  con.EndLine();
  EXPECT_EQ(RowText(con, 23).substr(0, 4), "last");
  con.ClearWindow();
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(RowText(con, row), std::string(80, ' ')) << row;
  EXPECT_EQ(RowText(con, 25), std::string(79, '.') + " ");
}

TEST(WindowMenu, FrameFitsTheLongestShownItemAndLongItemsAreCut) {
  ScriptedConsole con;
  FillScreen(con);
  // Only the first three items count, so "abcdef" sets the inner width to 6 and the longer fourth
  // one has no effect.
  const MenuItems items = {"ab", "abcdef", "abcd", "ignored beyond the count", ""};
  EXPECT_THROW(WindowMenu(con, 10, 2, 3, items), ScriptExhausted);
  // Shorter items are not padded: the dots behind "ab" and "abcd" show through inside the frame.
  const std::vector<std::string> rows = {DotsWith(9, "┌──────┐"), DotsWith(9, "│ab....│"),
                                         DotsWith(9, "│abcdef│"), DotsWith(9, "│abcd..│"),
                                         DotsWith(9, "└──────┘")};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RowText(con, 2 + i), rows[i]) << Dump(con);

  ScriptedConsole cut;
  // These 27 characters exceed the widest item shown, 22, so the last five are dropped.
  const MenuItems long_item = {"123456789012345678901234567", "", "", "", ""};
  EXPECT_THROW(WindowMenu(cut, 5, 1, 1, long_item), ScriptExhausted);
  // Index 1 is row 2, just below the frame's top on row 1. Item column 5 puts the side at column
  // 4, after three blanks.
  EXPECT_EQ(TrimmedRows(cut)[1], "   │1234567890123456789012│");
}

}  // namespace
}  // namespace ct
