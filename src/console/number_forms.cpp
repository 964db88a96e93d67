#include "console/number_forms.h"

#include <cmath>
#include <cstdio>

namespace ct {

std::string FixedForm(Real value, int width, int decimals) {
  // Every value that reaches a screen is finite; should one not be, it must not print as
  // "nan" or "inf", so it shows as a row of question marks in its field instead.
  if (!std::isfinite(value))
    return std::string(static_cast<std::size_t>(width > 1 ? width : 1), '?');
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  return buffer;
}

std::string IntForm(long long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*lld", width, value);
  return buffer;
}

}  // namespace ct
