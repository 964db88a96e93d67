// The keys of a PC keyboard as tmux sends them to the program, decoded by curses and by the
// program: each ends a pause, a two-code key leaves no character behind, and an Alt key is
// one key that no field takes for Esc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/tmux_steps.h"
#include "e2e/tmux_terminal.h"
#include "expected_rows.h"

namespace ct::e2e {
namespace {

const std::string kMenuHint = "              C помощью → или ← укажите режим и нажмите <ENTER>";
const std::string kPausePrompt = test::PausePromptRow();

// The program started in the examples folder, past its title screen with `key`.
void StartAtMenu(TmuxTerminal& tmux, const char* key = "Enter") {
  tmux.Start("cd '" + kExamples.string() + "' && LANG=C.UTF-8 exec " + CT_PROGRAM);
  ASSERT_TRUE(RowHas(tmux, 8, "АЛГОРИТМЫ КЛАССИФИКАЦИИ"));
  tmux.SendKeys({key});
  ASSERT_TRUE(RowReads(tmux, 24, kMenuHint));
}

TEST(TmuxKeys, EveryKeyEndsAPauseAndTheMenuIgnoresWhatFollows) {
  TmuxTerminal tmux(80, 25);
  StartAtMenu(tmux, "Home");  // the title screen ends on any key
  ASSERT_FALSE(HasFatalFailure());
  tmux.SendKeys({"Right", "Right"});
  ASSERT_TRUE(tmux.WaitFor([&] { return Highlighted(tmux, "  Решение  "); })) << tmux.Dump();
  // "Решение" without data: a box and the pause prompt. After each key the menu is back on
  // the same item, with no box: the second code of a two-code key moved nothing, and no part
  // of a key came as an Enter that opened the box again.
  // Ctrl-letters that the terminal keeps in other modes (flow control, line editing) too.
  for (const char* key :
       {"Tab", "BTab", "Home",    "End",      "PPage", "NPage",  "IC",    "DC",
        "F1",  "F11",  "F12",     "S-F3",     "C-F5",  "C-a",    "C-d",   "C-o",
        "C-q", "C-r",  "C-s",     "C-u",      "C-v",   "C-w",    "C-y",   "C-Space",
        "M-a", "M-5",  "M-Enter", "M-BSpace", "M-Up",  "C-Left", "Escape"}) {
    SCOPED_TRACE(key);
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(RowHas(tmux, 13, "Данные не были введены"));
    ASSERT_TRUE(RowReads(tmux, 24, kPausePrompt));
    tmux.SendKeys({key});
    ASSERT_TRUE(RowReads(tmux, 24, kMenuHint));
    EXPECT_TRUE(RowReads(tmux, 13, ""));
    EXPECT_TRUE(Highlighted(tmux, "  Решение  ")) << tmux.Dump();
  }
}

TEST(TmuxKeys, TwoCodeKeysTypeNothingIntoTheFileName) {
  TmuxTerminal tmux(80, 25);
  StartAtMenu(tmux);
  ASSERT_FALSE(HasFatalFailure());
  ToFileNamePrompt(tmux);
  ASSERT_FALSE(HasFatalFailure());
  tmux.SendText("a");
  // Esc would clear the line, as an Alt key once did by arriving as Esc and a character.
  tmux.SendKeys({"Tab", "BTab", "Home", "End", "PPage", "NPage", "IC", "DC", "F1", "F12", "S-F3",
                 "C-a", "C-q", "M-a", "M-5", "M-/", "M-Up", "C-Left", "M-BSpace"});
  tmux.SendText("b");
  EXPECT_TRUE(RowReads(tmux, 10, "    │Введите имя файла : ab" + std::string(47, ' ') + "│"));
}

TEST(TmuxKeys, AltKeysAreNoEscInKMeansOrInTheTable) {
  TmuxTerminal tmux(80, 25);
  StartAtMenu(tmux);
  ASSERT_FALSE(HasFatalFailure());
  LoadFiveByTwo(tmux);
  ASSERT_FALSE(HasFatalFailure());
  tmux.SendKeys({"Right", "Right", "Enter"});
  ASSERT_TRUE(RowHas(tmux, 7, "Алгоритм К средних"));
  tmux.SendKeys({"Down", "Down", "Enter"});
  ASSERT_TRUE(RowReads(tmux, 1, "Введите количество классов (2 -5):"));
  tmux.SendText("2");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowReads(tmux, 3, "Класс 1:"));
  tmux.SendKeys({"M-5", "M-a", "M-Up"});
  tmux.SendText("1");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowReads(tmux, 3, "Класс 1: 1"));
  ASSERT_TRUE(RowReads(tmux, 4, "Класс 2:"));
  tmux.SendKeys({"M-z"});
  tmux.SendText("3");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowReads(tmux, 5, "Исходные прототипы"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowHas(tmux, 1, "Расстояния до прототипов"));

  // The table of a new 2 x 2 task typed by hand: Alt keys between digits end nothing.
  TmuxTerminal table(80, 25);
  StartAtMenu(table);
  ASSERT_FALSE(HasFatalFailure());
  TypeNewTaskCounts(table, "2", "2");
  ASSERT_FALSE(HasFatalFailure());
  table.SendText("n");
  ASSERT_TRUE(RowReads(table, 24, "Окончание ввода - ESC"));
  table.SendText("1");
  table.SendKeys({"M-a", "M-5", "M-Up", "M-q"});
  table.SendText("2");
  ASSERT_TRUE(RowHas(table, 6, "1   │ 12"));
  table.SendKeys({"Escape"});
  EXPECT_TRUE(RowReads(table, 24, kMenuHint));
}

}  // namespace
}  // namespace ct::e2e
