// The pages of the K-means algorithm: its run (passes/kmeans.h) drawn as the screens a student
// reads, each up to its pause, on a screen that no key reaches.
#pragma once

#include "algorithms/pages.h"
#include "passes/kmeans.h"

namespace ct {

// Under the prompts, the first prototypes; then each pass: the distance table, paged, and
// the class listing with the prototypes and the verdict. The run leaves the screen cleared.
PageList KMeansPages(const KMeansRun& run, const Screen& start);

}  // namespace ct
