// The pages of the maximin algorithm: its run (passes/maximin.h) drawn as the screens a student
// reads, each up to its pause, on a screen that no key reaches.
#pragma once

#include "algorithms/pages.h"
#include "passes/maximin.h"

namespace ct {

// Each pass: the prototypes, threshold and distance table, paged; the class listing with
// the farthest members, paged; the verdict. The run leaves the screen cleared.
PageList MaximinPages(const MaximinRun& run, const Screen& start);

}  // namespace ct
