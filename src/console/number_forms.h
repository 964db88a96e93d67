// The three number forms of the screens. A number wider than its field is written whole.
// They are the same in every locale: always a decimal point, never a grouping mark.
#pragma once

#include <string>

#include "measures/types.h"

namespace ct {

// w:d: fixed point with d decimals, right-aligned in w characters.
std::string FixedForm(Real value, int width, int decimals);
// An integer right-aligned in width characters; width 0 gives the shortest form.
std::string IntForm(long long value, int width = 0);

}  // namespace ct
