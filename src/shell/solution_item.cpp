#include "shell/menu_items.h"

namespace ct {

// Reached only with data entered, which no road gives yet.
void RunSolution(Console&, SharedState&) {}

}  // namespace ct
