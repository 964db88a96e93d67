// The two lines that open the Spectrum and the quality screens: the mean distance of the
// task, and the coefficient A with the exponent P of the potential function.
#pragma once

#include "console/screen.h"
#include "measures/potential.h"

namespace ct {

// Written at the cursor, each line ended: the mean distance label and D as 5:2, then the
// coefficient label, A as 4:2, the power label and 2 in a field of 3.
void WritePotentialHeader(Screen& screen, const PotentialCoefficient& coefficient);

}  // namespace ct
