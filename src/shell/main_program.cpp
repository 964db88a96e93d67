/*
 * Resets the shared state, shows the title and then loops over the main menu, handing each choice
 * to a procedure that works on the same state. TaskState is the gate between them: without data
 * there is no solution, and without a classification no quality screen. The loop compares that
 * state before and after each choice to report a lost partition, and ends only by a confirmed
 * exit.
 */
#include "shell/main_program.h"

#include "console/screen_primitives.h"
#include "shell/bar_menu.h"
#include "shell/menu_items.h"

namespace ct {

namespace {

// The order fixes the numbers in RunMainProgram's switch: a moved item needs its case moved too.
MenuItems MainMenu(const TextBook& texts) {
  return {texts[Text::kMenuNewTask], texts[Text::kMenuData], texts[Text::kMenuSolution],
          texts[Text::kMenuQuality], texts[Text::kMenuExit]};
}

// Blanks columns 14 to 65 of row 24 in the current colours.
void EraseHintLine(Console& con) {
  con.MoveCursor(14, 24);
  con.Write(std::string(52, ' '));
}

// True when the user confirms the end of the work.
bool AskExit(Console& con) {
  SetCursorVisible(con, false);
  SetColors(con, kWhite, kBlack);
  con.MoveCursor(13, 13);
  con.Write(con.Texts()[Text::kExitQuestion]);
  DrawFrame(con, 19, 11, 60, 15);
  EraseHintLine(con);
  const int key = ReadYesNoKey(con);
  SetCursorVisible(con, true);
  return IsYes(key);
}

}  // namespace

void ShowMessageBox(Console& con, Text message) {
  SetColors(con, kWhite, kBlack);
  con.MoveCursor(13, 13);
  con.Write(con.Texts()[message]);
  DrawFrame(con, 19, 11, 60, 15);
  EraseHintLine(con);
  Pause(con);
}

int RunMainProgram(Console& con, SharedState& state, const ProgramEvents& events) {
  state.TaskState = TaskState::kNoData;
  SetColors(con, kWhite, kBlack);
  ShowTitle(con);
  state.HandEntered = false;
  state.FeatureTable = FeatureTable{};
  state.MainMenuItem = 1;

  for (;;) {
    SetColors(con, kWhite, kBlack);
    con.ClearWindow();
    const int item = BarMenu(con, 2, 5, MainMenu(con.Texts()), state.MainMenuItem);
    // BarMenu may return with the highlight colours still set.
    SetColors(con, kWhite, kBlack);
    // Stored before the choice runs, so the menu reopens on the item last used, also after a
    // refusal.
    state.MainMenuItem = item;
    // Taken before the switch, since the procedures called there may change the state.
    const bool was_classified = state.TaskState == TaskState::kClassified;
    switch (item) {
      case 1:
        RunNewTask(con, state);
        break;
      case 2:
        RunData(con, state);
        break;
      case 3:
        if (state.TaskState == TaskState::kNoData) {
          ShowMessageBox(con, Text::kNoDataMessage);
        } else {
          RunSolution(con, state, events);
        }
        break;
      case 4:
        if (state.TaskState == TaskState::kClassified) {
          RunQuality(con, state);
        } else {
          ShowMessageBox(con, Text::kChooseAlgorithmMessage);
        }
        break;
      // Item 5, as BarMenu returns 1 to 5; any answer but yes leads back to the menu.
      default:
        if (AskExit(con)) {
          con.ClearWindow();
          return 0;
        }
        break;
    }
    // Fires only on the step out of kClassified: classifying the same data again stays silent
    // here, and so does new data when there was no partition to lose.
    if (was_classified && state.TaskState != TaskState::kClassified && events.unclassified)
      events.unclassified();
  }
}

}  // namespace ct
