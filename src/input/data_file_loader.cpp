#include "input/data_file_loader.h"

#include <string>

#include "console/line_input.h"
#include "console/screen_primitives.h"
#include "input/data_file.h"

namespace ct {

namespace {

// The loader's lines stand below the new task's questions, from column 6: the question of
// the file, the name's prompt, and the outcome.
constexpr int kTextColumn = 6;
constexpr int kQuestionRow = 9;
constexpr int kNameRow = 10;
constexpr int kOutcomeRow = 11;

}  // namespace

void LoadDataFile(Console& con, int N, int M, FeatureTable& table) {
  const TextBook& texts = con.Texts();
  con.MoveCursor(kTextColumn, kQuestionRow);
  con.Write(texts[Text::kFileExistsQuestion]);
  if (!IsYes(ReadYesNoKey(con))) {
    con.MoveCursor(kTextColumn, kOutcomeRow);
    con.Write(texts[Text::kCreateFileHint]);
    Pause(con);
    return;
  }

  con.MoveCursor(kTextColumn, kNameRow);
  con.Write(texts[Text::kFileNamePrompt]);
  // The whole name is opened, however long: a shortened one could name another file.
  const std::string name = ReadLine(con);
  DataFile file;
  // An empty name opens nothing; it never stands for the standard input.
  if (name.empty() || !file.Open(name)) {
    con.MoveCursor(kTextColumn, kOutcomeRow);
    con.Write(std::string(texts[Text::kNoFileBefore]) + name +
              std::string(texts[Text::kNoFileAfter]));
    Pause(con);
    return;
  }
  con.MoveCursor(kTextColumn, kOutcomeRow);
  con.Write(texts[Text::kFileOpened]);
  // The line is on the screen before the first value is read, and a stop signal or a
  // hangup ends a read of any length within a few milliseconds.
  file.BeforeEachRead([&con] { con.KeepResponsive(); });
  ReadDataValues(texts, file, name, N, M, table);
  Pause(con);
}

}  // namespace ct
