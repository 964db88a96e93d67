#include "console/number_forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "console/decimal_text.h"

namespace ct {

namespace {

// The characters from `first` to `last`, right-aligned in `width`; a wider text stays whole.
std::string Aligned(const char* first, const char* last, int width) {
  const auto length = static_cast<int>(last - first);
  std::string text(static_cast<std::size_t>(width > length ? width - length : 0), ' ');
  text.append(first, last);
  return text;
}

}  // namespace

// Written in the C locale whatever the user's: the user's numeric settings (a decimal comma
// under ru_RU.UTF-8) must never reach a screen, nor the editor's texts that are read back as
// numbers. The digits are those of printf's "%.*f" in the C locale.
std::string FixedForm(Real value, int width, int decimals) {
  // Every value that reaches a screen is finite; should one not be, it must not print as
  // "nan" or "inf", so it shows as a row of question marks in its field instead.
  if (!std::isfinite(value))
    return std::string(static_cast<std::size_t>(width > 1 ? width : 1), '?');
  // The screens use at most 5 decimals.
  const std::string digits = FixedDigits(value, decimals);
  return Aligned(digits.data(), digits.data() + digits.size(), width);
}

std::string IntForm(long long value, int width) {
  char buffer[24];  // 20 characters hold any long long
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Aligned(buffer, written.ptr, width);
}

}  // namespace ct
