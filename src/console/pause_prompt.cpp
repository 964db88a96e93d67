/*
 * Places the pause prompt and reports its cells in screen coordinates.
 */
#include "console/pause_prompt.h"

namespace ct {

PromptPlace WritePausePrompt(Screen& screen) {
  screen.HideCursor();
  screen.MoveCursor(kPausePromptColumn, kPausePromptRow);
  PromptPlace prompt{screen.ScreenCursorColumn(), screen.ScreenCursorRow(), 0};
  screen.Write(screen.Texts()[Text::kPausePrompt]);
  // The cursor's travel gives the length, so the prompt must not wrap.
  prompt.length = screen.ScreenCursorColumn() - prompt.col;
  return prompt;
}

}  // namespace ct
