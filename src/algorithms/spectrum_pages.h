// The pages of the Spectrum algorithm: its run (passes/spectrum.h) drawn as the screens a student
// reads, each up to its pause, on a screen that no key reaches.
#pragma once

#include "algorithms/pages.h"
#include "passes/spectrum.h"

namespace ct {

// The one page, of the one ordering (pass 1): header, sequence, values, drops and classes
// from the top of a cleared screen. The output runs on and scrolls; the pause comes at its
// end, and the run leaves the screen cleared.
PageList SpectrumPages(const SpectrumRun& run, const Screen& start);

}  // namespace ct
