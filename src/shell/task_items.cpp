#include "shell/menu_items.h"

namespace ct {

// A task cannot be entered yet: the item returns to the menu.
void RunNewTask(Console&, SharedState&) {}

// The editor opens only on a table typed in for the current counts.
void RunData(Console&, SharedState&) {}

}  // namespace ct
