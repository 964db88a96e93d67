// The small operations every screen is drawn with: colours, the beep, the cursor, a frame,
// the title screen and the pause prompt.
#pragma once

#include "console/console.h"

namespace ct {

// The colours the screens use by name, as the console numbers them (text 0-15, background
// 0-7).
constexpr int kBlack = 0;
constexpr int kLightGrey = 7;
constexpr int kWhite = 15;

void SetColors(Screen& screen, int text, int background);
// A 1046 Hz tone for 100 ms, then silence.
void Beep(Console& con);
// Hiding keeps the cursor's shape and showing gives it back, so the two calls come in pairs.
void SetCursorVisible(Console& con, bool visible);
// A single-line box with corners (x1, y1) and (x2, y2); its inside is left untouched and the
// cursor is left just after the bottom-right corner.
void DrawFrame(Console& con, int x1, int y1, int x2, int y2);
// The title screen: waits for any key (a pause with no prompt), then leaves the screen clear.
void ShowTitle(Console& con);
// The prompt at its place (pause_prompt.h); waits for any key and clears nothing. Both waits
// tell the backend that a pause stands (Console::PauseStands).
void Pause(Console& con);

// Reads keys until one of Esc, "N", "Y", "n", "y" arrives and returns it; nothing is echoed.
int ReadYesNoKey(Console& con);
// The upper-case form of a yes/no answer is "Y".
inline bool IsYes(int key) {
  return key == 'Y' || key == 'y';
}

}  // namespace ct
