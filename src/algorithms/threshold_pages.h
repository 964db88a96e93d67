// The pages of the threshold algorithm: its run (passes/threshold.h) drawn as the screens a student
// reads, each up to its pause, on a screen that no key reaches.
#pragma once

#include "algorithms/pages.h"
#include "passes/threshold.h"

namespace ct {

// The step list, paged, then the class listing, both of the run's one pass; the run leaves
// the screen cleared.
PageList ThresholdPages(const ThresholdRun& run, const Screen& start);

}  // namespace ct
