// The Spectrum algorithm and the quality criterion in a real terminal: the 5 x 2 example set
// is loaded from its file, classified by Spectrum, assessed, and the figures read off the
// pane. Figures worked out with a separate python computation of the formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/tmux_steps.h"
#include "e2e/tmux_terminal.h"
#include "expected_rows.h"

namespace ct::e2e {
namespace {

const std::string kPausePrompt = test::PausePromptRow();

TEST(PotentialRoad, SpectrumThenQualityOnTheExampleFile) {
  TmuxTerminal tmux(80, 25);
  // A shell around the program writes its exit code into the pane and stays there, so the
  // line can be read after the program has gone.
  tmux.Start("sh -c 'cd \"" + kExamples.string() + "\" && env LANG=C.UTF-8 " +
             std::string(CT_PROGRAM) + "; echo \"exit code $?\"; exec sleep 60'");
  ASSERT_TRUE(RowHas(tmux, 8, "АЛГОРИТМЫ"));
  tmux.SendKeys({"Enter"});

  // New task: 5 objects, 2 features, from the file objects-5x2.txt.
  ASSERT_TRUE(RowHas(tmux, 2, "Новая задача"));
  ASSERT_NO_FATAL_FAILURE(LoadFiveByTwo(tmux));

  // Solution, the fourth algorithm.
  tmux.SendKeys({"Right", "Right", "Enter"});
  ASSERT_TRUE(RowHas(tmux, 8, "Алгоритм Спектр"));
  tmux.SendKeys({"Down", "Down", "Down", "Enter"});

  const std::vector<std::string> spectrum = test::SpectrumFiveByTwoRows();
  ASSERT_TRUE(RowReads(tmux, 24, kPausePrompt));
  for (int row = 1; row <= static_cast<int>(spectrum.size()); ++row) {
    EXPECT_TRUE(RowReads(tmux, row, spectrum[row - 1]));
  }
  tmux.SendKeys({"Enter"});

  // Quality of the partition {1 2} {3 4 5}.
  ASSERT_TRUE(RowHas(tmux, 2, "Оценка качества"));
  tmux.SendKeys({"Right", "Enter"});
  ASSERT_TRUE(RowReads(tmux, 24, kPausePrompt));
  const std::vector<std::string> quality = test::SpectrumQualityRows();
  for (int row = 1; row <= static_cast<int>(quality.size()); ++row) {
    EXPECT_TRUE(RowReads(tmux, row, quality[row - 1]));
  }
  tmux.SendKeys({"Enter"});

  // Out through the exit question.
  ASSERT_TRUE(RowHas(tmux, 2, "Выход в DOS"));
  tmux.SendKeys({"Right", "Enter"});
  ASSERT_TRUE(RowHas(tmux, 13, "закончить работу"));
  tmux.SendText("Y");
  EXPECT_TRUE(AnyRowReads(tmux, "exit code 0"));
}

}  // namespace
}  // namespace ct::e2e
