// A task enters the real program in tmux: the example files through the menus, a data file
// that stops the program, and a table typed in by hand and reopened through "Данные".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/tmux_steps.h"
#include "e2e/tmux_terminal.h"
#include "expected_rows.h"

namespace ct::e2e {
namespace {

const std::string kPausePrompt = test::PausePromptRow();

// The folder above the examples, so that the names typed carry a folder: "examples/...".
const std::filesystem::path kAboveExamples = std::filesystem::path(CT_EXAMPLES_DIR).parent_path();

std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

// A row inside the new-task frame: its sides at columns 5 and 75, the text from column 6.
std::string FrameRow(const std::string& text) {
  return test::Trimmed(test::FrameSide(5, 75, text));
}

// Past the title screen, then "Новая задача" with the two counts typed; the question about
// the data's source waits on row 8.
void NewTask(TmuxTerminal& tmux, const std::string& n, const std::string& m) {
  ASSERT_TRUE(RowHas(tmux, 2, "Новая задача"));
  TypeNewTaskCounts(tmux, n, m);
}

void StartAtTitle(TmuxTerminal& tmux, const std::string& folder_and_program) {
  tmux.Start(folder_and_program);
  ASSERT_TRUE(RowHas(tmux, 8, "АЛГОРИТМЫ КЛАССИФИКАЦИИ"));
  tmux.SendKeys({"Enter"});
}

// From main-menu item `from` to "Выход в DOS" and out with Y; the shell around the program
// then prints its exit status.
void ExitWithYes(TmuxTerminal& tmux, int from) {
  ASSERT_TRUE(RowHas(tmux, 2, "Выход в DOS"));
  for (int item = from; item >= 1; --item) tmux.SendKeys({"Left"});
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(RowHas(tmux, 13, "закончить работу"));
  tmux.SendText("y");
  EXPECT_TRUE(AnyRowReads(tmux, "status=0"));
}

// The program started in `folder`; when it ends, the shell prints its status and stays.
std::string InFolder(const std::filesystem::path& folder) {
  return "cd " + Quoted(folder) + " && env LANG=C.UTF-8 " + CT_PROGRAM +
         "; echo status=$?; exec cat";
}

TEST(TaskRoad, LoadsEachExampleFileThroughTheMenus) {
  TmuxTerminal tmux(80, 25);
  StartAtTitle(tmux, InFolder(kAboveExamples));
  struct Example {
    std::string file, n, m;
  };
  const Example examples[] = {{"examples/threshold-4x2.txt", "4", "2"},
                              {"examples/objects-5x2.txt", "5", "2"},
                              {"examples/iris-45x4.txt", "45", "4"}};
  for (const Example& example : examples) {
    NewTask(tmux, example.n, example.m);
    tmux.SendText("y");
    ASSERT_TRUE(RowReads(tmux, 9, FrameRow("Файл для ввода существует (Y/N) ?")));
    tmux.SendText("Y");
    ASSERT_TRUE(RowHas(tmux, 10, "Введите имя файла :"));
    tmux.SendText(example.file);
    tmux.SendKeys({"Enter"});
    EXPECT_TRUE(RowReads(tmux, 10, FrameRow("Введите имя файла : " + example.file)));
    EXPECT_TRUE(RowReads(tmux, 11, FrameRow("Файл существует и нормально открыт")));
    EXPECT_TRUE(RowReads(tmux, 24, kPausePrompt));
    tmux.SendKeys({"Enter"});
  }
  ExitWithYes(tmux, 1);
}

TEST(TaskRoad, ADecimalCommaEndsTheProgramWith106AndOneLineOnStandardError) {
  // The shell around the program keeps its standard error, its exit code and the terminal's
  // modes before and after it in files of a folder of the test's own, then stays.
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("ct-task-e2e-" + std::to_string(::getpid()));
  std::filesystem::create_directories(out);
  TmuxTerminal tmux(80, 25);
  StartAtTitle(tmux, "cd " + Quoted(CT_TEST_DATA_DIR) + " && stty -g > " + Quoted(out / "before") +
                         " && env LANG=C.UTF-8 " + CT_PROGRAM + " 2> " + Quoted(out / "stderr") +
                         "; echo $? > " + Quoted(out / "code") + "; stty -g > " +
                         Quoted(out / "after") + "; echo ct-done; exec cat");
  NewTask(tmux, "3", "2");
  tmux.SendText("YY");
  ASSERT_TRUE(RowHas(tmux, 10, "Введите имя файла :"));
  tmux.SendText("decimal-comma.txt");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(AnyRowReads(tmux, "ct-done"));

  auto read = [&](const char* name) {
    std::ifstream file(out / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  };
  EXPECT_EQ(read("code"), "106\n");
  EXPECT_EQ(read("stderr"),
            "cluster-tutor: неверный числовой формат в файле «decimal-comma.txt», объект 2, "
            "признак 1: «1,5»\n");
  EXPECT_FALSE(read("before").empty());
  EXPECT_EQ(read("after"), read("before")) << "the terminal's modes are given back";
  EXPECT_EQ(tmux.Query("#{alternate_on}"), "0") << tmux.Dump();
  EXPECT_EQ(tmux.Query("#{cursor_flag}"), "1");
  std::filesystem::remove_all(out);
}

TEST(TaskRoad, ATableTypedInByHandReopensThroughTheDataItem) {
  TmuxTerminal tmux(80, 25);
  StartAtTitle(tmux, InFolder(kAboveExamples));
  NewTask(tmux, "3", "2");
  tmux.SendText("n");
  ASSERT_TRUE(RowReads(tmux, 24, "Окончание ввода - ESC"));
  for (const char* value : {"1", "2", "3.5", "4.25", "5", "6"}) {
    tmux.SendText(value);
    tmux.SendKeys({"Enter"});
  }
  EXPECT_TRUE(RowReads(tmux, 10, "К    3   │ 5     │ 6"));
  tmux.SendKeys({"Escape"});

  // "Данные", the item after the one last chosen.
  ASSERT_TRUE(RowHas(tmux, 2, "Новая задача"));
  tmux.SendKeys({"Right", "Enter"});
  EXPECT_TRUE(RowReads(tmux, 6, "О    1   │ 1.00  │ 2.00"));
  EXPECT_TRUE(RowReads(tmux, 8, "Ъ    2   │ 3.50  │ 4.25"));
  EXPECT_TRUE(RowReads(tmux, 10, "К    3   │ 5.00  │ 6.00"));
  tmux.SendKeys({"Escape"});
  ExitWithYes(tmux, 2);
}

}  // namespace
}  // namespace ct::e2e
