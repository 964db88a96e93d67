// The file branch of a new task: asks whether a data file exists, reads its name and fills
// rows 1..N, columns 1..M of the table from it, object after object.
#pragma once

#include "console/console.h"
#include "measures/types.h"

namespace ct {

// Reports every outcome on the screen below the new-task questions (rows 9-11) and ends with
// the pause prompt; the caller learns nothing of it. A value that is not a number, or one
// outside the range of a Real, throws FatalStop with kInvalidNumericFormat; a failure of the
// file while it is read throws FatalStop with kReadFailure. Cells after the end of the text
// become 0. Between the chunks of the read the console keeps responsive, and what it throws
// then (ConsoleClosed, on a stop signal) ends the read.
void LoadDataFile(Console& con, int N, int M, FeatureTable& table);

}  // namespace ct
