#include "shell/menu_items.h"

namespace ct {

// Reached only after a classification, which no road gives yet.
void RunQuality(Console&, SharedState&) {}

}  // namespace ct
