// The maximin, K-means and threshold algorithms in a real terminal: the 5 x 2 example set is
// loaded from its file through the menus, classified by maximin, then by K-means with 2
// classes from objects 1 and 3, to "Классификация окончательная", then by the threshold
// algorithm to its classes. The figures were worked out with a separate python computation
// of the algorithms.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/tmux_steps.h"
#include "e2e/tmux_terminal.h"
#include "expected_rows.h"

namespace ct::e2e {
namespace {

const std::string kPausePrompt = test::PausePromptRow();

using test::Trimmed;

// Wait until `row` contains `text`, then type `typed` and send the `keys`.
struct Step {
  int row;
  std::string text;
  std::string typed;
  std::vector<std::string> keys;
};

void Follow(TmuxTerminal& tmux, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    ASSERT_TRUE(RowHas(tmux, s.row, s.text));
    if (!s.typed.empty()) tmux.SendText(s.typed);
    if (!s.keys.empty()) tmux.SendKeys(s.keys);
  }
}

// Waits for a screen at the pause prompt, compares rows 1.. with `rows`, then goes on.
void ExpectPausedScreen(TmuxTerminal& tmux, const std::vector<std::string>& rows) {
  ASSERT_TRUE(tmux.WaitFor([&] {
    return tmux.Row(24) == kPausePrompt && tmux.Row(1) == Trimmed(rows[0]);
  })) << tmux.Dump();
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row)
    EXPECT_EQ(tmux.Row(row), Trimmed(rows[static_cast<std::size_t>(row - 1)]))
        << "row " << row << tmux.Dump();
  tmux.SendKeys({"Enter"});
}

TEST(DistanceRoad, MaximinThenKMeansThenThresholdOnTheExampleFile) {
  TmuxTerminal tmux(80, 25);
  tmux.Start("cd '" + kExamples.string() + "' && exec env LANG=C.UTF-8 " + std::string(CT_PROGRAM));
  Follow(tmux, {{8, "АЛГОРИТМЫ", "", {"Enter"}}, {2, "Новая задача", "", {}}});
  ASSERT_NO_FATAL_FAILURE(LoadFiveByTwo(tmux));
  tmux.SendKeys({"Right", "Right", "Enter"});
  Follow(tmux, {{8, "Алгоритм Спектр", "", {"Down", "Enter"}}});

  for (const std::vector<std::string>& screen : test::MaximinFiveByTwoScreens())
    ExpectPausedScreen(tmux, screen);

  // The main menu reopens on "  Решение  "; the third algorithm.
  Follow(tmux, {{2, "Решение", "", {"Enter"}},
                {7, "Алгоритм К средних", "", {"Down", "Down", "Enter"}},
                {1, "Введите количество классов (2 -5):", "2", {"Enter"}},
                {3, "Класс 1:", "1", {"Enter"}},
                {4, "Класс 2:", "3", {"Enter"}}});
  for (const std::vector<std::string>& screen : test::KMeansFiveByTwoScreens())
    ExpectPausedScreen(tmux, screen);

  // Then the first algorithm.
  Follow(tmux, {{2, "Решение", "", {"Enter"}}, {5, "Пороговый алгоритм", "", {"Enter"}}});
  for (const std::vector<std::string>& screen : test::ThresholdFiveByTwoScreens())
    ExpectPausedScreen(tmux, screen);

  Follow(tmux,
         {{2, "Выход в DOS", "", {"Right", "Right", "Enter"}}, {13, "закончить работу", "Y", {}}});
  const Exit end = tmux.WaitExit();
  ASSERT_TRUE(end.ended) << tmux.Dump();
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.code, 0);
}

}  // namespace
}  // namespace ct::e2e
