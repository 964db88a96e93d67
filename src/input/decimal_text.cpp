#include "input/decimal_text.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>

namespace ct {

namespace {

// Only digits, a point, an exponent's letter and its sign, beginning with a digit: both
// conversions take more than that (from_chars ".5", "inf" and "nan"; strtod also blanks, a
// sign and hexadecimal), and what they take beyond it they must not take differently.
bool HasDecimalCharacters(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
      return false;
  return true;
}

}  // namespace

#if defined(__cpp_lib_to_chars)
DecimalValue ParseDecimalByFromChars(std::string_view text) {
  if (!HasDecimalCharacters(text)) return {};
  const char* first = text.data();
  const char* last = first + text.size();
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (end != last || error == std::errc::invalid_argument) return {};
  if (error == std::errc::result_out_of_range) return {DecimalStatus::kOutOfRange, 0};
  if (error != std::errc{}) return {};
  return {DecimalStatus::kNumber, value};
}
#endif

DecimalValue ParseDecimalByStrtod(std::string_view text) {
  // strtod reads the decimal point of the current locale: the "C" locale is asked for by
  // name, so that a decimal comma of the user's own never counts.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  if (!HasDecimalCharacters(text)) return {};
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = strtod_l(copy.c_str(), &end, c_locale);
  const int error = errno;
  if (end != copy.c_str() + copy.size()) return {};
  // strtod also reports a result below the normal range as out of range; from_chars, like the
  // reader, only one that became infinite or zero.
  if (std::isinf(value) || (error == ERANGE && value == 0)) return {DecimalStatus::kOutOfRange, 0};
  return {DecimalStatus::kNumber, value};
}

DecimalValue ParseDecimal(std::string_view text) {
#if defined(__cpp_lib_to_chars)
  return ParseDecimalByFromChars(text);
#else
  return ParseDecimalByStrtod(text);
#endif
}

}  // namespace ct
