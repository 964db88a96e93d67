#include "e2e/tmux_steps.h"

namespace ct::e2e {

testing::AssertionResult RowReads(const TmuxTerminal& tmux, int row, const std::string& text) {
  if (tmux.WaitFor([&] { return tmux.Row(row) == text; })) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "row " << row << " is not \"" << text << "\"" << tmux.Dump();
}

testing::AssertionResult RowHas(const TmuxTerminal& tmux, int row, const std::string& text) {
  if (tmux.WaitFor([&] { return tmux.Row(row).find(text) != std::string::npos; }))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "row " << row << " lacks \"" << text << "\"" << tmux.Dump();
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

}  // namespace ct::e2e
