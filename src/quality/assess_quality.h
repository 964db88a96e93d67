// The quality criterion as the program runs it, on the console.
#pragma once

#include "console/console.h"
#include "measures/types.h"
#include "quality/quality_criterion.h"

namespace ct {

// Computes, then shows the page (QualityPages) with its pause; the screen is left as it is.
// Returns what it showed.
QualityAssessment AssessQuality(Console& con, const FeatureTable& table, int N, int M,
                                const Partition& partition);

}  // namespace ct
