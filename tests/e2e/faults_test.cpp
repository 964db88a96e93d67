// Terminal faults in tmux, with a shell around the program: a stop signal in each kind of
// wait (the main menu, the feature table editor, an algorithm's pause, the file-name prompt)
// ends it by that signal (the shell's status is 128 + the signal) and leaves a terminal the
// shell can go on using; a resize in the
// middle of an algorithm's screen shows the notice and then the same screen; a standard
// input that is no terminal gets one line and nothing drawn.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/tmux_steps.h"
#include "e2e/tmux_terminal.h"
#include "expected_rows.h"

namespace ct::e2e {
namespace {

const std::string kPausePrompt = test::PausePromptRow();

// A file of the test's own under the temporary folder, removed at the end.
struct ScratchFile {
  std::filesystem::path path;
  explicit ScratchFile(const std::string& what)
      : path(std::filesystem::temp_directory_path() /
             ("ct-faults-" + std::to_string(getpid()) + "-" + what)) {}
  ~ScratchFile() { std::filesystem::remove(path); }
  std::string Text() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// A shell at its prompt in the examples folder; the program started from it writes its
// process number into `pid_file` first.
void StartProgramFromShell(TmuxTerminal& tmux, const ScratchFile& pid_file) {
  tmux.Start("cd '" + kExamples.string() + "' && PS1='ct$ ' exec sh");
  ASSERT_TRUE(AnyRowReads(tmux, "ct$"));
  tmux.SendText("sh -c 'echo $$ > " + pid_file.path.string() + "; exec env LANG=C.UTF-8 " +
                CT_PROGRAM + "'");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowHas(tmux, 8, "АЛГОРИТМЫ КЛАССИФИКАЦИИ"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowHas(tmux, 24, "укажите режим и нажмите <ENTER>"));
}

// From the main menu: the 5 x 2 example loaded, then the threshold algorithm up to its first
// pause, under the distances of the objects to the prototypes.
void ToThresholdPause(TmuxTerminal& tmux) {
  LoadFiveByTwo(tmux);
  if (testing::Test::HasFatalFailure()) return;
  tmux.SendKeys({"Right", "Right", "Enter"});
  ASSERT_TRUE(RowHas(tmux, 5, "Пороговый алгоритм"));
  tmux.SendKeys({"Enter"});
  // The greatest distance from object 1 is that of (9, 1): 9.06, halved 4.53.
  ASSERT_TRUE(RowHas(tmux, 1, "Пороговое расстояние:  4.53"));
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Row(24) == kPausePrompt; })) << tmux.Dump();
}

enum class Wait { kMainMenu, kEditor, kAlgorithmPause, kFileName };

struct FaultCase {
  Wait wait;
  int sig;
};

std::string CaseName(const testing::TestParamInfo<FaultCase>& info) {
  static const char* const kWaits[] = {"MainMenu", "Editor", "AlgorithmPause", "FileName"};
  return std::string(kWaits[static_cast<int>(info.param.wait)]) + "_" +
         sigabbrev_np(info.param.sig);
}

class StopSignal : public testing::TestWithParam<FaultCase> {};

TEST_P(StopSignal, EndsWithItsStatusAndTheShellGoesOn) {
  const FaultCase& c = GetParam();
  TmuxTerminal tmux(80, 25);
  const ScratchFile pid_file("pid-" + std::string(sigabbrev_np(c.sig)));
  StartProgramFromShell(tmux, pid_file);
  ASSERT_FALSE(HasFatalFailure());
  switch (c.wait) {
    case Wait::kMainMenu:
      break;
    case Wait::kEditor:
      TypeNewTaskCounts(tmux, "2", "2");
      ASSERT_FALSE(HasFatalFailure());
      tmux.SendText("n");
      ASSERT_TRUE(RowHas(tmux, 24, "Окончание ввода - ESC"));
      tmux.SendText("12");
      // Typed keys the program has not read yet would go to the shell after it.
      ASSERT_TRUE(RowHas(tmux, 6, "12"));
      break;
    case Wait::kAlgorithmPause:
      ToThresholdPause(tmux);
      break;
    case Wait::kFileName:
      ToFileNamePrompt(tmux);
      tmux.SendText("objects");
      ASSERT_TRUE(RowHas(tmux, 10, "Введите имя файла : objects"));
      break;
  }
  ASSERT_FALSE(HasFatalFailure());

  if (c.sig == SIGINT) {
    tmux.SendKeys({"C-c"});  // from the terminal, as a user stops a program
  } else {
    const pid_t pid = std::stoi(pid_file.Text());
    ASSERT_EQ(kill(pid, c.sig), 0);
  }
  // The shell's prompt on the normal screen, the cursor shown, and typing echoed again.
  ASSERT_TRUE(AnyRowReads(tmux, "ct$"));
  EXPECT_EQ(tmux.Query("#{alternate_on} #{cursor_flag}"), "0 1") << tmux.Dump();
  tmux.SendText("echo status=$?");
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(AnyRowReads(tmux, "ct$ echo status=$?"));
  EXPECT_TRUE(AnyRowReads(tmux, "status=" + std::to_string(128 + c.sig)));
}

std::vector<FaultCase> AllCases() {
  std::vector<FaultCase> cases;
  for (Wait wait : {Wait::kMainMenu, Wait::kEditor, Wait::kAlgorithmPause, Wait::kFileName})
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) cases.push_back({wait, sig});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Faults, StopSignal, testing::ValuesIn(AllCases()), CaseName);

TEST(Faults, AResizeInAnAlgorithmsScreenShowsTheNoticeThenTheSameScreen) {
  TmuxTerminal tmux(80, 25);
  const ScratchFile pid_file("pid-resize");
  StartProgramFromShell(tmux, pid_file);
  ASSERT_FALSE(HasFatalFailure());
  ToThresholdPause(tmux);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::string> before;
  for (int row = 1; row <= 25; ++row) before.push_back(tmux.Row(row));

  tmux.Resize(60, 20);
  ASSERT_TRUE(RowReads(tmux, 1, "Нужен терминал 80 x 25, сейчас 60 x 20"));
  tmux.Resize(80, 25);
  ASSERT_TRUE(tmux.WaitFor([&] {
    for (int row = 1; row <= 25; ++row)
      if (tmux.Row(row) != before[static_cast<std::size_t>(row - 1)]) return false;
    return true;
  })) << tmux.Dump();
  // The pause still waits where it was: a key brings the class listing.
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(RowHas(tmux, 1, "Класс Объекты"));
}

TEST(Faults, InputThatIsNoTerminalGetsOneLineAndNothingDrawn) {
  // Everything the pane's programs write is logged by tmux itself, so that not a byte of
  // drawing can pass unseen, however well a screen might be restored.
  TmuxTerminal tmux(80, 25);
  const ScratchFile log("pane-log");
  tmux.Start(std::string(CT_TMUX) + " pipe-pane -o 'cat >> " + log.path.string() +
             "' && PS1='ct$ ' exec sh");
  ASSERT_TRUE(AnyRowReads(tmux, "ct$"));
  tmux.SendText(std::string("env LANG=C.UTF-8 ") + CT_PROGRAM + " < /dev/null; echo status=$?");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(AnyRowReads(tmux, "status=1"));
  ASSERT_TRUE(tmux.WaitFor([&] {
    return log.Text().find("status=1\r\nct$ ") != std::string::npos;
  })) << log.Text();
  const std::string text = log.Text();
  const std::string typed_end = "status=$?\r\n";
  const std::size_t after_command = text.find(typed_end);
  ASSERT_NE(after_command, std::string::npos) << text;
  EXPECT_EQ(text.substr(after_command + typed_end.size()),
            "cluster-tutor: standard input is not a terminal\r\nstatus=1\r\nct$ ");
  EXPECT_EQ(tmux.Query("#{alternate_on} #{cursor_flag}"), "0 1") << tmux.Dump();
}

}  // namespace
}  // namespace ct::e2e
