/*
 * Drives the program by sending keys through a TmuxTerminal and polling its rows until the
 * expected text appears. The row checks return a gtest result that carries a dump of the pane on
 * failure. The longer steps build on one another, and each prompt is awaited before its answer is
 * typed, since a key sent early could land on the previous screen.
 */
#include "e2e/tmux_steps.h"

#include <vector>

namespace ct::e2e {

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be local to this file.
const std::filesystem::path kExamples = CT_EXAMPLES_DIR;

testing::AssertionResult RowReads(const TmuxTerminal& tmux, int row, const std::string& text) {
  if (tmux.WaitFor([&] { return tmux.Row(row) == text; })) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "row " << row << " is not \"" << text << "\"" << tmux.Dump();
}

bool Highlighted(const TmuxTerminal& tmux, const std::string& item) {
  const std::vector<std::string> lines = tmux.CaptureWithColours();
  if (lines.size() < 2) return false;
  // The item must follow the colour switch directly, so callers pass it with its leading blanks.
  for (const char* on : {"\x1b[30m\x1b[47m", "\x1b[30;47m"})
    if (lines[1].find(on + item) != std::string::npos) return true;
  return false;
}

testing::AssertionResult RowHas(const TmuxTerminal& tmux, int row, const std::string& text) {
  if (tmux.WaitFor([&] { return tmux.Row(row).find(text) != std::string::npos; }))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "row " << row << " lacks \"" << text << "\"" << tmux.Dump();
}

testing::AssertionResult AnyRowReads(const TmuxTerminal& tmux, const std::string& text) {
  if (tmux.WaitFor([&] {
        for (int row = 1; row <= 25; ++row)
          if (tmux.Row(row) == text) return true;
        return false;
      }))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no row reads \"" << text << "\"" << tmux.Dump();
}

void TypeNewTaskCounts(TmuxTerminal& tmux, const std::string& n, const std::string& m) {
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowHas(tmux, 6, "объектов"));
  tmux.SendText(n);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowHas(tmux, 7, "признаков"));
  tmux.SendText(m);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowHas(tmux, 8, "Данные вводятся из файла (Y/N) ?"));
}

void ToFileNamePrompt(TmuxTerminal& tmux) {
  TypeNewTaskCounts(tmux, "5", "2");
  // A failed ASSERT leaves just the function it stands in, so the caller has to stop here itself
  // or it would go on typing into the wrong screen.
  if (testing::Test::HasFatalFailure()) return;
  tmux.SendText("y");
  ASSERT_TRUE(RowHas(tmux, 9, "Файл для ввода существует (Y/N) ?"));
  tmux.SendText("y");
  ASSERT_TRUE(RowHas(tmux, 10, "Введите имя файла :"));
}

void LoadFiveByTwo(TmuxTerminal& tmux) {
  ToFileNamePrompt(tmux);
  if (testing::Test::HasFatalFailure()) return;
  tmux.SendText("objects-5x2.txt");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowHas(tmux, 11, "Файл существует и нормально открыт"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowHas(tmux, 2, "Решение"));
}

}  // namespace ct::e2e
