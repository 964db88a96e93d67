/*
 * Drives BarMenu with scripted keys and checks the item it returns, the frame, the colours of row
 * 2, the tones and the cursor. OpenMenu prepares the window and runs the menu; afterwards the
 * console still holds the last picture. Observed reduces row 2 to one character per column, and
 * Highlight builds the string it must equal from the column tables.
 */
#include "shell/bar_menu.h"

#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::Padded;
using test::RowBackground;
using test::RowForeground;
using test::RowText;

constexpr MenuItems kItems = {"  Новая задача  ", "  Данные  ", "  Решение  ",
                              "  Оценка качества  ", "  Выход в DOS  "};

// The columns of the five items on row 2: 5-20, 21-30, 31-41, 42-60, 61-75.
constexpr int kFirst[5] = {5, 21, 31, 42, 61};
// The blanks around the words belong to the item: the first starts at column 5 and is 16
// characters wide, so it ends at 5 + 16 - 1 = 20.
constexpr int kLast[5] = {20, 30, 41, 60, 75};

// One character per column of row 2: 'H' highlighted (black on light grey), 'n' normal.
std::string Highlight(int item) {
  // Items and columns count from 1, indexes from 0: item 2 puts 'H' at indexes 20 to 29.
  std::string out(80, 'n');
  for (int c = kFirst[item - 1]; c <= kLast[item - 1]; ++c)
    out[static_cast<std::size_t>(c - 1)] = 'H';
  return out;
}

std::string Observed(const Console& con) {
  std::string out;
  const std::string fg = RowForeground(con, 2), bg = RowBackground(con, 2);
  for (std::size_t i = 0; i < 80; ++i) {
    if (fg[i] == '0' && bg[i] == '7') {
      out.push_back('H');
    } else if (fg[i] == 'F' && bg[i] == '0') {
      out.push_back('n');
    } else {
      // Highlight never yields '?', so a cell in any other colour pair fails the comparison at its
      // own column.
      out.push_back('?');
    }
  }
  return out;
}

int OpenMenu(ScriptedConsole& con, int current) {
  // Observed accepts only white on black outside the highlight, even in columns 1 and 80 beyond
  // the frame, so both colours are set before the window is cleared.
  con.SetTextColor(15);
  con.SetBackground(0);
  con.ClearWindow();
  return BarMenu(con, 2, 5, kItems, current);
}

TEST(BarMenu, LaysOutTheMainMenu) {
  ScriptedConsole con{kEnter};
  EXPECT_EQ(OpenMenu(con, 1), 1);
  const std::string rule = test::Rule(76);
  EXPECT_EQ(RowText(con, 1), " ┌" + rule + "┐ ") << Dump(con);
  EXPECT_EQ(RowText(con, 2), Padded(" │  " + std::string(kItems[0]) + std::string(kItems[1]) +
                                    std::string(kItems[2]) + std::string(kItems[3]) +
                                    std::string(kItems[4]) + "   │"));
  EXPECT_EQ(RowText(con, 3), " └" + rule + "┘ ");
  EXPECT_EQ(RowText(con, 24),
            Padded(std::string(13, ' ') + " C помощью → или ← укажите режим и нажмите <ENTER>"));
  // The Cyrillic letter looks the same, so the code point is compared.
  EXPECT_EQ(con.CellAt(15, 24).ch, U'C') << "the Latin capital C";
  EXPECT_EQ(Observed(con), Highlight(1));
  EXPECT_TRUE(con.CursorVisible());
}

TEST(BarMenu, ArrowsMoveTheHighlightWithWrapAndOneBeepEach) {
  struct Case {
    const char* name;
    int current;
    std::vector<int> keys;
    int chosen;
    int beeps;
  };
  using test::kLeft;
  using test::kRight;
  const Case cases[] = {
      {"Enter at once", 3, {kEnter}, 3, 0},
      {"right", 1, test::Keys({kRight, {kEnter}}), 2, 1},
      {"right from the last wraps to the first", 5, test::Keys({kRight, {kEnter}}), 1, 1},
      {"left from the first wraps to the last", 1, test::Keys({kLeft, {kEnter}}), 5, 1},
      {"left twice", 4, test::Keys({kLeft, kLeft, {kEnter}}), 2, 2},
      {"ignored keys", 2,
       test::Keys({{kEsc, 'a', '5', ' ', 0x0439}, test::kUp, test::kDown, test::Ext(59), {kEnter}}),
       2, 0},
  };
  for (const Case& c : cases) {
    ScriptedConsole con;
    con.AddKeys(c.keys);
    EXPECT_EQ(OpenMenu(con, c.current), c.chosen) << c.name;
    EXPECT_EQ(Observed(con), Highlight(c.chosen)) << c.name << Dump(con);
    // Comparing the whole list fixes both number and pitch: two left arrows need two tones of
    // 1046, ignored keys an empty list.
    EXPECT_EQ(con.Tones(), std::vector<int>(static_cast<std::size_t>(c.beeps), 1046)) << c.name;
    EXPECT_EQ(con.KeysLeft(), 0u) << c.name;
  }
}

TEST(BarMenu, WaitsUntilEnter) {
  ScriptedConsole con{'x', kEsc};
  // Without an Enter the menu must pass over both keys and ask for a third, which throws;
  // returning on Esc would fail here.
  EXPECT_THROW(OpenMenu(con, 1), ScriptExhausted);
  EXPECT_FALSE(con.CursorVisible()) << "the cursor is hidden while the menu waits";
}

}  // namespace
}  // namespace ct
