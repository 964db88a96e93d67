#include "console/screen_primitives.h"

#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::Padded;
using test::RowText;
using test::Spaces;

TEST(DrawFrame, DrawsTheBoxAndLeavesItsInsideAndTheCursorAfterTheCorner) {
  ScriptedConsole con;
  con.MoveCursor(3, 3);
  con.Write("inside");
  DrawFrame(con, 2, 2, 9, 4);
  EXPECT_EQ(RowText(con, 2), Padded(" ┌──────┐")) << Dump(con);
  EXPECT_EQ(RowText(con, 3), Padded(" │inside│"));
  EXPECT_EQ(RowText(con, 4), Padded(" └──────┘"));
  EXPECT_EQ(con.CursorColumn(), 10);
  EXPECT_EQ(con.CursorRow(), 4);
}

TEST(DrawFrame, DegenerateWidthsAndHeights) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<std::string> rows;  // rows y1..y2 from column 1
  };
  const Case cases[] = {
      {1, 1, 2, 3, {"┌┐", "││", "└┘"}},  // no ─ between the corners
      {1, 1, 5, 2, {"┌───┐", "└───┘"}},  // no side rows
      {1, 1, 2, 2, {"┌┐", "└┘"}},        // both
  };
  for (const Case& c : cases) {
    ScriptedConsole con;
    DrawFrame(con, c.x1, c.y1, c.x2, c.y2);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(RowText(con, c.y1 + static_cast<int>(i)), Padded(c.rows[i])) << Dump(con);
    EXPECT_EQ(RowText(con, c.y2 + 1), Padded(""));
  }
}

TEST(DrawFrame, TheFramesOfTheProgramStayClearOfColumn80) {
  ScriptedConsole con;
  DrawFrame(con, 2, 1, 79, 3);
  EXPECT_EQ(
      RowText(con, 1), " ┌" + [] {
        std::string s;
        for (int i = 0; i < 76; ++i) s += "─";
        return s;
      }() + "┐ ");
  EXPECT_EQ(con.CursorRow(), 3) << "the corner at column 79 must not wrap the cursor";
  EXPECT_EQ(con.CursorColumn(), 80);
}

TEST(ShowTitle, ShowsTheTitleUntilAnyKeyThenClearsTheScreen) {
  ScriptedConsole con;
  SetColors(con, 15, 0);
  try {
    ShowTitle(con);  // no key: the title stays on the screen
  } catch (ScriptExhausted&) {
  }
  std::string top = "┌";
  for (int i = 0; i < 59; ++i) top += "─";
  top += "┐";
  EXPECT_EQ(RowText(con, 5), Padded(Spaces(9) + top)) << Dump(con);
  EXPECT_EQ(RowText(con, 8),
            Padded(Spaces(9) + "│" + Spaces(17) + "АЛГОРИТМЫ КЛАССИФИКАЦИИ" + Spaces(19) + "│"));
  EXPECT_EQ(RowText(con, 11),
            Padded(Spaces(9) + "│" + Spaces(22) + "В УСЛОВИЯХ" + Spaces(27) + "│"));
  EXPECT_EQ(RowText(con, 15),
            Padded(Spaces(9) + "│" + Spaces(17) + "НЕУПРАВЛЯЕМОГО ОБУЧЕНИЯ " + Spaces(18) + "│"));
  EXPECT_EQ(con.CellAt(10, 18).ch, U'└');
  EXPECT_EQ(con.CellAt(70, 18).ch, U'┘');
  EXPECT_FALSE(con.CursorVisible());
  EXPECT_EQ(test::RowForeground(con, 8), std::string(80, 'F'));

  for (int key : {kEsc, kEnter, kExtended}) {
    ScriptedConsole after{key};
    ShowTitle(after);
    EXPECT_EQ(test::TrimmedRows(after), std::vector<std::string>(25, "")) << key;
    EXPECT_TRUE(after.CursorVisible());
    EXPECT_EQ(after.CursorRow(), 1);
  }
}

TEST(Pause, WritesThePromptOnRow24AndClearsNothing) {
  ScriptedConsole con{'x'};
  con.MoveCursor(1, 1);
  con.Write("kept");
  Pause(con);
  EXPECT_EQ(RowText(con, 24), Padded(test::PausePromptRow())) << Dump(con);
  EXPECT_EQ(RowText(con, 1), Padded("kept"));
  EXPECT_TRUE(con.CursorVisible());
  EXPECT_EQ(con.KeysLeft(), 0u);

  // A two-code key ends a pause with its first code; the second one ends the next pause.
  ScriptedConsole twice{kExtended, kScanRight};
  Pause(twice);
  EXPECT_EQ(twice.KeysLeft(), 1u);
  Pause(twice);
  EXPECT_EQ(twice.KeysLeft(), 0u);
}

// The backend hears of each pause before its key is read, with the cells its prompt took
// in absolute positions (none for the title's), and of nothing else: a key read elsewhere
// is no pause.
TEST(PauseStands, EachPauseTellsTheBackendWhereItsPromptStands) {
  ScriptedConsole con{'1', 'y', '2', '3'};
  Pause(con);
  EXPECT_EQ(con.Pauses(), (std::vector<PromptPlace>{{19, 24, 40}}));
  EXPECT_EQ(ReadYesNoKey(con), 'y');
  EXPECT_EQ(con.Pauses().size(), 1u);
  ShowTitle(con);
  EXPECT_EQ(con.Pauses(), (std::vector<PromptPlace>{{19, 24, 40}, {1, 1, 0}}));
  con.SetWindow(3, 2, 80, 25);
  Pause(con);
  EXPECT_EQ(con.Pauses().back(), (PromptPlace{21, 25, 40})) << Dump(con);

  // The event comes before the key: a backend with no key left still knew a pause stood.
  ScriptedConsole stopped;
  EXPECT_THROW(Pause(stopped), ScriptExhausted);
  EXPECT_EQ(stopped.Pauses().size(), 1u);
}

TEST(Beep, SoundsTheToneForOneHundredMilliseconds) {
  ScriptedConsole con;
  Beep(con);
  EXPECT_EQ(con.Tones(), std::vector<int>{1046});
  EXPECT_EQ(con.Delays(), std::vector<int>{100});
  EXPECT_EQ(con.Silences(), 1);
}

TEST(ReadYesNoKey, IgnoresEveryOtherKey) {
  for (int answer : {kEsc, int{'N'}, int{'Y'}, int{'n'}, int{'y'}}) {
    ScriptedConsole con{'a', kEnter, kExtended, kScanLeft, '1', 0x0434, answer};
    EXPECT_EQ(ReadYesNoKey(con), answer);
    EXPECT_EQ(con.KeysLeft(), 0u);
    EXPECT_EQ(IsYes(answer), answer == 'Y' || answer == 'y');
  }
}

}  // namespace
}  // namespace ct
