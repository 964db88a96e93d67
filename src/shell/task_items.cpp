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

// A count prompt: the text, the upper limit in its shortest form, and the field after it.
// Nothing when the user left the field with Esc.
std::optional<int> AskCount(Console& con, int row, Text prompt, int max) {
  con.MoveCursor(6, row);
  con.Write(con.Texts()[prompt]);
  con.WriteInt(max);
  con.Write(con.Texts()[Text::kRangeAfter]);
  return ReadIntField(con, 2, max);
}

}  // namespace

void RunNewTask(Console& con, SharedState& state) {
  con.ClearWindow();
  DrawFrame(con, 5, 5, 75, 20);
  // The counts as typed are kept apart, so that a cancelled prompt never touches N and M.
  const std::optional<int> typed_n = AskCount(con, 6, Text::kObjectCountPrompt, kMaxObjects);
  if (!typed_n) return;
  const std::optional<int> typed_m = AskCount(con, 7, Text::kFeatureCountPrompt, kMaxFeatures);
  if (!typed_m) return;
  state.ObjectCount = *typed_n;
  state.FeatureCount = *typed_m;
  state.HandEntered = false;
  // A partition made before describes other data now, so it may no longer be assessed.
  if (state.TaskState == TaskState::kClassified) state.TaskState = TaskState::kDataEntered;

  con.MoveCursor(6, 8);
  con.Write(con.Texts()[Text::kFromFileQuestion]);
  const int key = ReadYesNoKey(con);
  if (key == kEsc) return;
  state.FeatureTable = FeatureTable{};
  if (IsYes(key)) {
    LoadDataFile(con, state.ObjectCount, state.FeatureCount, state.FeatureTable);
  } else if (state.ObjectCount > kMaxHandObjects || state.FeatureCount > kMaxHandFeatures) {
    con.MoveCursor(6, 8);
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
