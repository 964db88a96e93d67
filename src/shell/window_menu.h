// Up to five items one below the other in a frame, popped up over the screen; Down and Up
// move the highlight with wrap-around, Enter chooses, Esc leaves.
#pragma once

#include "console/console.h"
#include "shell/bar_menu.h"

namespace ct {

// Item i stands at column x of row y + i, inside a frame from column x - 1 whose top side is
// row y. Returns the item 1..count on which Enter was pressed, or 0 for Esc. Esc clears the
// frame and the Esc hint and leaves the text window at rows 1..24 for good. On return the
// colours are light grey on black and the cursor is visible.
int WindowMenu(Console& con, int x, int y, int count, const MenuItems& items);

}  // namespace ct
