#include "input/data_file_loader.h"

#include <string>

#include "console/line_input.h"
#include "console/screen_primitives.h"
#include "input/data_file.h"

namespace ct {

void LoadDataFile(Console& con, int n, int m, FeatureTable& table) {
  const TextBook& texts = con.Texts();
  con.MoveCursor(6, 9);
  con.Write(texts[Text::kFileExistsQuestion]);
  if (!IsYes(ReadYesNoKey(con))) {
    con.MoveCursor(6, 11);
    con.Write(texts[Text::kCreateFileHint]);
    Pause(con);
    return;
  }

  con.MoveCursor(6, 10);
  con.Write(texts[Text::kFileNamePrompt]);
  // The whole name is opened, however long: a shortened one could name another file.
  const std::string name = ReadLine(con);
  DataFile file;
  // An empty name opens nothing; it never stands for the standard input.
  if (name.empty() || !file.Open(name)) {
    con.MoveCursor(6, 11);
    con.Write(std::string(texts[Text::kNoFileBefore]) + name +
              std::string(texts[Text::kNoFileAfter]));
    Pause(con);
    return;
  }
  con.MoveCursor(6, 11);
  con.Write(texts[Text::kFileOpened]);
  // The line is on the screen before the first value is read, and a stop signal or a
  // hangup ends a read of any length within a few milliseconds.
  file.BeforeEachRead([&con] { con.KeepResponsive(); });
  ReadDataValues(texts, file, name, n, m, table);
  Pause(con);
}

}  // namespace ct
