/*
 * Draws and waits through the console's own calls, keeping no state here; positions count from the
 * current text window, and the waits block in ReadKey.
 */
#include "console/screen_primitives.h"

#include "console/keys.h"
#include "console/pause_prompt.h"

namespace ct {

void SetColors(Screen& screen, int text, int background) {
  screen.SetTextColor(text);
  screen.SetBackground(background);
}

void Beep(Console& con) {
  constexpr int kHertz = 1046;
  constexpr int kMilliseconds = 100;
  con.Sound(kHertz);
  // The tone lasts until NoSound, so this delay sets its length.
  con.Delay(kMilliseconds);
  con.NoSound();
}

void SetCursorVisible(Console& con, bool visible) {
  if (visible) {
    con.ShowCursor();
  } else {
    con.HideCursor();
  }
}

// Both corners must lie inside the window: MoveCursor ignores outside positions, and the pieces
// would land wherever the cursor stood.
void DrawFrame(Console& con, int x1, int y1, int x2, int y2) {
  con.MoveCursor(x1, y1);
  con.Write(U'┌');
  // Each write advances the cursor, so x1 = 10, x2 = 70 gives 59 dashes in columns 11 to 69.
  for (int x = x1 + 1; x < x2; ++x) con.Write(U'─');
  con.Write(U'┐');
  for (int y = y1 + 1; y < y2; ++y) {
    con.MoveCursor(x1, y);
    con.Write(U'│');
    con.MoveCursor(x2, y);
    con.Write(U'│');
  }
  con.MoveCursor(x1, y2);
  con.Write(U'└');
  for (int x = x1 + 1; x < x2; ++x) con.Write(U'─');
  con.Write(U'┘');
}

void ShowTitle(Console& con) {
  con.ClearWindow();
  SetCursorVisible(con, false);
  DrawFrame(con, 10, 5, 70, 18);
  const TextBook& texts = con.Texts();
  con.MoveCursor(28, 8);
  con.Write(texts[Text::kTitleLine1]);
  con.MoveCursor(33, 11);
  con.Write(texts[Text::kTitleLine2]);
  con.MoveCursor(28, 15);
  con.Write(texts[Text::kTitleLine3]);
  // Announced before ReadKey, which blocks.
  con.PauseStands(PromptPlace{});
  con.ReadKey();
  SetCursorVisible(con, true);
  con.ClearWindow();
}

void Pause(Console& con) {
  con.PauseStands(WritePausePrompt(con));
  con.ReadKey();
  SetCursorVisible(con, true);
}

int ReadYesNoKey(Console& con) {
  con.Awaits({Awaiting::Kind::kYesNo});
  for (;;) {
    const int key = con.ReadKey();
    // Other codes are dropped; the letter's case is kept, and IsYes accepts both.
    if (key == kEsc || key == 'N' || key == 'Y' || key == 'n' || key == 'y') return key;
  }
}

}  // namespace ct
