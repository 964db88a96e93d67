// The pause prompt as it is written on a screen: where it stands and what it leaves. Waiting
// for the key is the console's (Pause, in screen_primitives.h); a page of an algorithm is
// written up to its prompt by this alone, on a screen that no key reaches.
#pragma once

#include "console/screen.h"

namespace ct {

// The prompt's place in the text window.
constexpr int kPausePromptColumn = 19;
constexpr int kPausePromptRow = 24;

// Hides the cursor and writes the prompt at its place; the cells it took. A backend learns of
// a pause from that place and never needs to know the prompt's text.
PromptPlace WritePausePrompt(Screen& screen);

}  // namespace ct
