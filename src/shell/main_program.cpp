/*
 * Runs the session as a loop: clear the window, let BarMenu return an item, run its branch, then
 * report changes of the task through the optional events. The branches communicate through
 * SharedState, whose TaskState decides whether the solution and the quality criterion run or a
 * framed message appears instead. Only a confirmed exit question leaves the loop.
 */
#include "shell/main_program.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "console/screen_primitives.h"
#include "shell/bar_menu.h"
#include "shell/menu_items.h"
#include "shell/menu_text.h"

namespace ct {

namespace {

// The items of the main menu, numbered as the bar menu numbers them, and their texts in that
// order.
enum class MainMenuChoice { kNewTask = 1, kData, kSolution, kQuality, kExit };
// Entry k belongs to the choice numbered k + 1. The assertions below check the number of entries,
// not their order, so a new item must take the same place in both lists.
constexpr Text kMainMenuTexts[] = {Text::kMenuNewTask, Text::kMenuData, Text::kMenuSolution,
                                   Text::kMenuQuality, Text::kMenuExit};
constexpr int kMainMenuItemCount = static_cast<int>(std::size(kMainMenuTexts));
static_assert(std::size(kMainMenuTexts) <= kMenuCapacity, "the bar menu holds the main menu");
static_assert(kMainMenuItemCount == static_cast<int>(MainMenuChoice::kExit),
              "one text for each item of the main menu");

// The framed message and the exit question: the text from column 13 of row 13, whose blanks
// the frame's sides stand on, and under it the main menu's hint line erased.
constexpr int kMessageColumn = 13;
constexpr int kMessageRow = 13;
constexpr int kMessageFrameLeft = 19;
constexpr int kMessageFrameTop = 11;
constexpr int kMessageFrameRight = 60;
constexpr int kMessageFrameBottom = 15;
// From kMenuHintColumn, 14, the blanks cover columns 14 to 65.
constexpr int kHintLineErased = 52;

// Entries past the last text stay empty views; BarMenu reads only the first count of them.
MenuItems MainMenu(const TextBook& texts) {
  MenuItems items{};
  for (std::size_t k = 0; k < std::size(kMainMenuTexts); ++k) items[k] = texts[kMainMenuTexts[k]];
  return items;
}

void ShowFramedText(Console& con, Text text) {
  SetColors(con, kWhite, kBlack);
  con.MoveCursor(kMessageColumn, kMessageRow);
  con.Write(con.Texts()[text]);
  // Drawn after the text, which starts left of the frame: the other order would let the text's
  // blanks overwrite the sides.
  DrawFrame(con, kMessageFrameLeft, kMessageFrameTop, kMessageFrameRight, kMessageFrameBottom);
  con.MoveCursor(kMenuHintColumn, kMenuHintRow);
  con.Write(std::string(kHintLineErased, ' '));
}

// True when the user confirms the end of the work.
bool AskExit(Console& con) {
  SetCursorVisible(con, false);
  ShowFramedText(con, Text::kExitQuestion);
  const int key = ReadYesNoKey(con);
  SetCursorVisible(con, true);
  return IsYes(key);
}

}  // namespace

void ShowMessageBox(Console& con, Text message) {
  ShowFramedText(con, message);
  Pause(con);
}

int RunMainProgram(Console& con, SharedState& state, const ProgramEvents& events) {
  // The counts and the partition are not reset here; under kNoData neither the solution nor the
  // quality branch gets to read them.
  state.TaskState = TaskState::kNoData;
  SetColors(con, kWhite, kBlack);
  ShowTitle(con);
  state.HandEntered = false;
  state.FeatureTable = FeatureTable{};
  state.MainMenuItem = static_cast<int>(MainMenuChoice::kNewTask);

  for (;;) {
    SetColors(con, kWhite, kBlack);
    con.ClearWindow();
    // Opens on the item chosen last. BarMenu returns only 1..count, so the cast to MainMenuChoice
    // below always names an enumerator.
    const int item =
        BarMenu(con, kMainMenuRow, kMainMenuItemCount, MainMenu(con.Texts()), state.MainMenuItem);
    SetColors(con, kWhite, kBlack);
    state.MainMenuItem = item;
    // Taken before the branch runs, because the branch may change TaskState.
    const bool was_classified = state.TaskState == TaskState::kClassified;
    switch (static_cast<MainMenuChoice>(item)) {
      case MainMenuChoice::kNewTask:
        RunNewTask(con, state);
        // Sent however RunNewTask returned, so after a cancelled prompt the listener may get an
        // unchanged state.
        if (events.task_taken) events.task_taken(state);
        break;
      case MainMenuChoice::kData:
        RunData(con, state);
        if (events.task_taken) events.task_taken(state);
        break;
      case MainMenuChoice::kSolution:
        if (state.TaskState == TaskState::kNoData) {
          ShowMessageBox(con, Text::kNoDataMessage);
        } else {
          RunSolution(con, state, events);
        }
        break;
      case MainMenuChoice::kQuality:
        if (state.TaskState == TaskState::kClassified) {
          RunQuality(con, state);
        } else {
          ShowMessageBox(con, Text::kChooseAlgorithmMessage);
        }
        break;
      case MainMenuChoice::kExit:
        if (AskExit(con)) {
          con.ClearWindow();
          return 0;
        }
        break;
    }
    // Holds when a new task or an edit of the data took kClassified back to kDataEntered, and
    // comes after task_taken. A solution left at a prompt keeps kClassified and so sends nothing
    // here.
    if (was_classified && state.TaskState != TaskState::kClassified && events.unclassified)
      events.unclassified();
  }
}

}  // namespace ct
