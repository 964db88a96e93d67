// The program under tmux: real key names, a shell around it, and window resizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/tmux_steps.h"
#include "e2e/tmux_terminal.h"

namespace ct::e2e {
namespace {

// Row 2 in full, compared by equality with Row(), which cuts trailing blanks but keeps the leading
// one, so the spacing has to match the program's to the column.
const std::string kMenuItems =
    " │    Новая задача    Данные    Решение    Оценка качества    Выход в DOS     │";
const std::string kTitleLine =
    "         │                 АЛГОРИТМЫ КЛАССИФИКАЦИИ                   │";

// The program runs here as a child of an interactive shell, so the shell is still there afterwards
// to show what state the terminal was left in.
TEST(TmuxRoads, FromTheShellThroughTheMenuAndBackToTheShell) {
  TmuxTerminal tmux(80, 25);
  tmux.Start("PS1='ct$ ' exec sh");
  ASSERT_TRUE(RowReads(tmux, 1, "ct$"));
  tmux.SendText(std::string("LANG=C.UTF-8 ") + CT_PROGRAM);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowReads(tmux, 8, kTitleLine));

  tmux.SendKeys({"Escape"});  // a bare Esc is a key like any other
  // SendKeys does not wait for the program to redraw, and Highlighted looks just once, so the look
  // is repeated through WaitFor.
  ASSERT_TRUE(tmux.WaitFor([&] { return Highlighted(tmux, "  Новая задача  "); })) << tmux.Dump();
  EXPECT_EQ(tmux.Row(2), kMenuItems);
  // Keys without a meaning here change nothing and leave no characters behind.
  tmux.SendKeys({"F1", "F12", "Home", "PageDown", "Tab", "Up", "Down", "C-a", "M-x"});
  // Left from the first item wraps round to the last. Waiting for that highlight also shows that
  // the keys sent before it have been read, so the row checks below can look at once.
  tmux.SendKeys({"Left"});
  ASSERT_TRUE(tmux.WaitFor([&] { return Highlighted(tmux, "  Выход в DOS  "); })) << tmux.Dump();
  EXPECT_EQ(tmux.Row(2), kMenuItems) << tmux.Dump();
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(tmux.Row(row), "") << "row " << row;

  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowHas(tmux, 13, "Вы хотите закончить работу (Y/N) ?"));
  tmux.SendKeys({"y"});

  // The shell's prompt again, on the normal screen, with the cursor visible; what is typed
  // is echoed, so the terminal's modes are back.
  ASSERT_TRUE(AnyRowReads(tmux, "ct$"));
  EXPECT_EQ(tmux.Query("#{alternate_on} #{cursor_flag}"), "0 1") << tmux.Dump();
  tmux.SendText("echo status=$?");
  tmux.SendKeys({"Enter"});
  // The whole row must match, so the echoed command, which ends in status=$?, cannot be taken for
  // the answer.
  ASSERT_TRUE(AnyRowReads(tmux, "status=0"));
  EXPECT_TRUE(AnyRowReads(tmux, "ct$ echo status=$?"));
}

TEST(TmuxRoads, WindowResizesShowTheNoticeAndBringTheScreenBack) {
  // One row short of the 25 needed, so the notice comes before the title.
  TmuxTerminal tmux(80, 24);
  tmux.Start(std::string("LANG=C.UTF-8 exec ") + CT_PROGRAM);
  ASSERT_TRUE(RowReads(tmux, 1, "Нужен терминал 80 x 25, сейчас 80 x 24"));
  tmux.Resize(80, 25);
  ASSERT_TRUE(RowReads(tmux, 8, kTitleLine));

  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitFor([&] { return Highlighted(tmux, "  Новая задача  "); })) << tmux.Dump();
  tmux.Resize(60, 25);
  ASSERT_TRUE(RowReads(tmux, 1, "Нужен терминал 80 x 25, сейчас 60 x 25"));
  tmux.Resize(120, 40);
  ASSERT_TRUE(RowReads(tmux, 2, kMenuItems));
  EXPECT_EQ(tmux.Row(24), "              C помощью → или ← укажите режим и нажмите <ENTER>");
  // Row 26 is the first below the 25-row screen, and row 40 is the window's last.
  for (int row : {26, 40}) EXPECT_EQ(tmux.Row(row), "") << "row " << row << tmux.Dump();
  tmux.SendKeys({"Right"});
  ASSERT_TRUE(tmux.WaitFor([&] { return Highlighted(tmux, "  Данные  "); })) << tmux.Dump();

  // From "Данные" the first Left reaches "Новая задача" and the second wraps to "Выход в DOS".
  tmux.SendKeys({"Left", "Left", "Enter"});
  ASSERT_TRUE(RowHas(tmux, 13, "Вы хотите закончить работу (Y/N) ?"));
  tmux.SendKeys({"Y"});
  const Exit end = tmux.WaitExit();
  EXPECT_TRUE(end.ended && end.exited) << tmux.Dump();
  EXPECT_EQ(end.code, 0);
}

TEST(TmuxRoads, TheNoticeFitsNarrowWindowsInWholeWords) {
  struct Case {
    int cols, rows;
    std::vector<std::string> lines;
  };
  // A size is kept in one piece: at 20 columns "Нужен терминал 80" would fit with 17, but with the
  // whole "80 x 25," the line would take 23, so the size moves down.
  const Case cases[] = {
      {30, 10, {"Нужен терминал 80 x 25,", "сейчас 30 x 10"}},
      {20, 5, {"Нужен терминал", "80 x 25, сейчас", "20 x 5"}},
  };
  TmuxTerminal tmux(80, 25);
  tmux.Start(std::string("LANG=C.UTF-8 exec ") + CT_PROGRAM);
  ASSERT_TRUE(RowReads(tmux, 8, kTitleLine));
  for (const Case& c : cases) {
    tmux.Resize(c.cols, c.rows);
    EXPECT_TRUE(tmux.WaitFor([&] {
      for (int row = 1; row <= c.rows; ++row) {
        const std::size_t at = static_cast<std::size_t>(row - 1);
        // Rows beyond the expected lines must be blank: with 3 lines in a 5-row window, rows 4 and
        // 5 are compared with "", so remains of an earlier notice fail the try.
        if (tmux.Row(row) != (at < c.lines.size() ? c.lines[at] : "")) return false;
      }
      return true;
    })) << c.cols
        << " x " << c.rows << tmux.Dump();
  }
  tmux.Resize(80, 25);
  ASSERT_TRUE(RowReads(tmux, 8, kTitleLine));
}

TEST(TmuxRoads, KeysTypedUnderTheNoticeDoNothing) {
  TmuxTerminal tmux(80, 25);
  tmux.Start(std::string("LANG=C.UTF-8 exec ") + CT_PROGRAM);
  ASSERT_TRUE(RowReads(tmux, 8, kTitleLine));
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitFor([&] { return Highlighted(tmux, "  Новая задача  "); })) << tmux.Dump();

  tmux.Resize(60, 20);
  ASSERT_TRUE(RowReads(tmux, 1, "Нужен терминал 80 x 25, сейчас 60 x 20"));
  // Acting blind, these would choose "Выход в DOS" and answer its question.
  tmux.SendKeys({"Left", "Enter", "Y"});
  tmux.Resize(80, 25);
  ASSERT_TRUE(RowReads(tmux, 2, kMenuItems));
  EXPECT_TRUE(Highlighted(tmux, "  Новая задача  ")) << tmux.Dump();
  EXPECT_EQ(tmux.Row(13), "") << tmux.Dump();
  // The pane outlives its program, so this flag tells whether the program has ended.
  EXPECT_EQ(tmux.Query("#{pane_dead}"), "0");
  // Keys typed once the screen is back act as always.
  tmux.SendKeys({"Right"});
  EXPECT_TRUE(tmux.WaitFor([&] { return Highlighted(tmux, "  Данные  "); })) << tmux.Dump();
}

}  // namespace
}  // namespace ct::e2e
