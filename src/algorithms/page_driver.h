// The one way the pages of a run reach the console, for every algorithm and the quality
// criterion alike.
#pragma once

#include "algorithms/pages.h"
#include "console/console.h"

namespace ct {

// Each page in turn: the console shows it, the backend learns which page and that its pause
// stands, and one
// key is read to go on; at the end the console shows the screen the run leaves.
void ShowPages(Console& con, const PageList& list);

}  // namespace ct
