// An integer typed at the cursor, insisting on a value within [min, max]. Esc abandons the
// field and sets esc_pressed; the field never clears that flag, its callers do.
#pragma once

#include "console/console.h"

namespace ct {

// On return either esc_pressed is true or min <= value <= max; the cursor stands at column 1
// of the row below the field.
void ReadIntField(Console& con, int min, int max, int& value, bool& esc_pressed);

}  // namespace ct
