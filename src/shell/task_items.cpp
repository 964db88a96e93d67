#include <optional>

#include "console/keys.h"
#include "console/screen_primitives.h"
#include "input/data_file_loader.h"
#include "input/feature_table_editor.h"
#include "input/int_field.h"
#include "shell/menu_items.h"

namespace ct {

namespace {

// The on-screen table fits the screen only up to these counts; larger tasks come from a file.
constexpr int kMaxHandObjects = 9;
constexpr int kMaxHandFeatures = 8;
// A task has at least two objects and two features.
constexpr int kMinCount = 2;

// The new task's screen: a frame from (5, 5) to (75, 20), inside it the two count prompts and
// the question of the source from column 6, one a row; the data file loader goes on below.
constexpr int kFrameLeft = 5;
constexpr int kFrameTop = 5;
constexpr int kFrameRight = 75;
constexpr int kFrameBottom = 20;
constexpr int kTextColumn = 6;
constexpr int kObjectCountRow = 6;
constexpr int kFeatureCountRow = 7;
constexpr int kSourceRow = 8;

// A count prompt: the text, the upper limit in its shortest form, and the field after it.
// Nothing when the user left the field with Esc.
std::optional<int> AskCount(Console& con, int row, Text prompt, int max) {
  con.MoveCursor(kTextColumn, row);
  con.Write(con.Texts()[prompt]);
  con.WriteInt(max);
  con.Write(con.Texts()[Text::kRangeAfter]);
  return ReadIntField(con, kMinCount, max);
}

}  // namespace

void RunNewTask(Console& con, SharedState& state) {
  con.ClearWindow();
  DrawFrame(con, kFrameLeft, kFrameTop, kFrameRight, kFrameBottom);
  // The counts as typed are kept apart, so that a cancelled prompt never touches N and M.
  const std::optional<int> typed_N =
      AskCount(con, kObjectCountRow, Text::kObjectCountPrompt, kMaxObjects);
  if (!typed_N) return;
  const std::optional<int> typed_M =
      AskCount(con, kFeatureCountRow, Text::kFeatureCountPrompt, kMaxFeatures);
  if (!typed_M) return;
  state.ObjectCount = *typed_N;
  state.FeatureCount = *typed_M;
  state.HandEntered = false;
  // A partition made before describes other data now, so it may no longer be assessed.
  if (state.TaskState == TaskState::kClassified) state.TaskState = TaskState::kDataEntered;

  con.MoveCursor(kTextColumn, kSourceRow);
  con.Write(con.Texts()[Text::kFromFileQuestion]);
  const int key = ReadYesNoKey(con);
  if (key == kEsc) return;
  state.FeatureTable = FeatureTable{};
  if (IsYes(key)) {
    LoadDataFile(con, state.ObjectCount, state.FeatureCount, state.FeatureTable);
  } else if (state.ObjectCount > kMaxHandObjects || state.FeatureCount > kMaxHandFeatures) {
    con.MoveCursor(kTextColumn, kSourceRow);  // over the question, which is as long
    con.Write(con.Texts()[Text::kFileNeeded]);
    Pause(con);
    return;
  } else {
    EditFeatureTable(con, state.ObjectCount, state.FeatureCount, state.FeatureTable);
    state.HandEntered = true;
  }
  state.TaskState = TaskState::kDataEntered;
}

void RunData(Console& con, SharedState& state) {
  if (!state.HandEntered) return;
  state.TaskState = TaskState::kDataEntered;  // a classification made before no longer counts
  EditFeatureTable(con, state.ObjectCount, state.FeatureCount, state.FeatureTable);
}

}  // namespace ct
