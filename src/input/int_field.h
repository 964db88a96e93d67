// An integer typed at the cursor, insisting on a value within [min, max]. Esc abandons the
// field.
#pragma once

#include <optional>

#include "console/console.h"

namespace ct {

// The value typed, min <= value <= max, or nothing when the field was left by Esc; the
// cursor then stands at column 1 of the row below the field.
std::optional<int> ReadIntField(Console& con, int min, int max);

}  // namespace ct
