#include "console/number_forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

// Written with to_chars, which knows no locale: the user's numeric settings (a decimal
// comma under ru_RU.UTF-8) must never reach a screen, nor the editor's texts that are
// read back as numbers. The digits are those of printf's "%.*f" in the C locale.
std::string FixedForm(Real value, int width, int decimals) {
  // Every value that reaches a screen is finite; should one not be, it must not print as
  // "nan" or "inf", so it shows as a row of question marks in its field instead.
  if (!std::isfinite(value))
    return std::string(static_cast<std::size_t>(width > 1 ? width : 1), '?');
  // The screens use at most 5 decimals; a finite double has at most 309 digits before the
  // point, and a sign.
  constexpr int kMaxDecimals = 80;
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  char buffer[311 + kMaxDecimals];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return Aligned(buffer, written.ptr, width);
}

std::string IntForm(long long value, int width) {
  char buffer[24];  // 20 characters hold any long long
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Aligned(buffer, written.ptr, width);
}

}  // namespace ct
