#include "console/decimal_text.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace ct {

namespace {

// Only digits, a point, an exponent's letter and its sign, beginning with a digit: both
// conversions take more than that (from_chars ".5", "inf" and "nan"; strtod also blanks, a
// sign and hexadecimal), and what they take beyond it they must not take differently.
constexpr int kMaxDecimals = 80;
// A finite double has at most 309 digits before the point; a sign, the point, the decimals.
constexpr int kFixedBuffer = 312 + kMaxDecimals;
// At most 17 significant digits: a sign, the point, "e-308" and a few to spare.
constexpr int kMaxSignificant = 17;
constexpr int kSignificantBuffer = 32;

// The "C" locale, whatever locale the program runs in.
locale_t CLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c_locale;
}

bool HasDecimalCharacters(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
      return false;
  return true;
}

#if defined(__cpp_lib_to_chars)
// `value` as to_chars writes it in `format` with `precision`, in a buffer of `kSize`.
template <int kSize>
std::string ToCharsDigits(double value, std::chars_format format, int precision) {
  char buffer[kSize];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + kSize, value, format, precision);
  return std::string(buffer, written.ec == std::errc{} ? written.ptr : buffer);
}
#endif

// `value` as printf's `conversion` ("%.*f" or "%.*g") writes it with `precision` in the "C"
// locale, in a buffer of `kSize`.
template <int kSize>
std::string SnprintfDigits(const char* conversion, double value, int precision) {
  char buffer[kSize];
  const locale_t before = uselocale(CLocale());
  const int length = std::snprintf(buffer, kSize, conversion, precision, value);
  uselocale(before);
  return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, kSize - 1)));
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
  if (!HasDecimalCharacters(text)) return {};
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = strtod_l(copy.c_str(), &end, CLocale());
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

#if defined(__cpp_lib_to_chars)
std::string FixedDigitsByToChars(double value, int decimals) {
  return ToCharsDigits<kFixedBuffer>(value, std::chars_format::fixed,
                                     std::clamp(decimals, 0, kMaxDecimals));
}
#endif

std::string FixedDigitsBySnprintf(double value, int decimals) {
  return SnprintfDigits<kFixedBuffer>("%.*f", value, std::clamp(decimals, 0, kMaxDecimals));
}

std::string FixedDigits(double value, int decimals) {
#if defined(__cpp_lib_to_chars)
  return FixedDigitsByToChars(value, decimals);
#else
  return FixedDigitsBySnprintf(value, decimals);
#endif
}

#if defined(__cpp_lib_to_chars)
std::string SignificantDigitsByToChars(double value, int digits) {
  return ToCharsDigits<kSignificantBuffer>(value, std::chars_format::general,
                                           std::clamp(digits, 1, kMaxSignificant));
}
#endif

std::string SignificantDigitsBySnprintf(double value, int digits) {
  return SnprintfDigits<kSignificantBuffer>("%.*g", value, std::clamp(digits, 1, kMaxSignificant));
}

std::string SignificantDigits(double value, int digits) {
#if defined(__cpp_lib_to_chars)
  return SignificantDigitsByToChars(value, digits);
#else
  return SignificantDigitsBySnprintf(value, digits);
#endif
}

#if defined(__cpp_lib_to_chars)
std::string ShortestDigitsByToChars(double value) {
  char buffer[kSignificantBuffer];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ec == std::errc{} ? written.ptr : buffer);
}
#endif

std::string ShortestDigitsBySnprintf(double value) {
  // The fewest significant digits that read back as the value, as "%.*e" writes them.
  std::string exponent_form;
  for (int digits = 1; digits <= kMaxSignificant; ++digits) {
    exponent_form = SnprintfDigits<kSignificantBuffer>("%.*e", value, digits - 1);
    const locale_t before = uselocale(CLocale());
    const double back = std::strtod(exponent_form.c_str(), nullptr);
    uselocale(before);
    if (back == value) break;
  }
  const std::size_t e = exponent_form.find('e');
  if (e == std::string::npos) return exponent_form;
  const bool negative = exponent_form[0] == '-';
  std::string digits;
  for (std::size_t k = negative ? 1 : 0; k < e; ++k)
    if (exponent_form[k] != '.') digits += exponent_form[k];
  const int exponent = std::atoi(exponent_form.c_str() + e + 1);
  const std::string sign = negative ? "-" : "";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  std::string scientific = sign + digits.substr(0, 1);
  if (digits.size() > 1) scientific += "." + digits.substr(1);
  scientific += std::string(exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") +
                std::to_string(magnitude);
  std::string fixed;
  const auto count = static_cast<int>(digits.size());
  if (exponent < 0) {
    fixed = sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (count <= exponent + 1) {
    // A whole number beyond its shortest digits is written exactly, as "%.0f" writes it.
    fixed = SnprintfDigits<kFixedBuffer>("%.*f", value, 0);
  } else {
    fixed = sign + digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
            digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string ShortestDigits(double value) {
#if defined(__cpp_lib_to_chars)
  return ShortestDigitsByToChars(value);
#else
  return ShortestDigitsBySnprintf(value);
#endif
}

}  // namespace ct
