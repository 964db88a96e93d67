// Decimal numbers to and from doubles, correctly rounded and whatever the locale: the
// conversions under the number reader and the fixed form of the screens. The C++ library's
// from_chars and to_chars do them where the library has them for doubles; the WebAssembly
// toolchain's library does not, and there the C library's strtod and snprintf under the "C"
// locale do the same. Both are built wherever they can be, so that the tests hold them to the
// same bits and the same digits.
#pragma once

#include <string>
#include <string_view>
#include <version>  // __cpp_lib_to_chars

namespace ct {

enum class DecimalStatus {
  kNumber,
  kOutOfRange,  // the magnitude rounds to infinity, or a non-zero text rounds to zero
  kInvalid,     // the text, or a part of it, is not a decimal number
};

struct DecimalValue {
  DecimalStatus status = DecimalStatus::kInvalid;
  double value = 0;  // the number when status is kNumber
};

// An unsigned decimal: digits with an optional fraction and exponent, the whole text.
DecimalValue ParseDecimal(std::string_view text);

// The two ways ParseDecimal may take: from_chars exists only where the library has it.
constexpr bool kHasDoubleFromChars =
#if defined(__cpp_lib_to_chars)
    true;
DecimalValue ParseDecimalByFromChars(std::string_view text);
#else
    false;
#endif
DecimalValue ParseDecimalByStrtod(std::string_view text);

// A finite value with `decimals` digits after the point (0..80), rounded as the exact binary
// value lies: the digits of printf's "%.*f" in the C locale.
std::string FixedDigits(double value, int decimals);
#if defined(__cpp_lib_to_chars)
std::string FixedDigitsByToChars(double value, int decimals);
#endif
std::string FixedDigitsBySnprintf(double value, int decimals);

// A finite value in `digits` significant digits (1..17), as printf's "%.*g" writes it in the
// C locale: fixed or with an exponent, trailing zeros dropped. The plot's tick labels.
std::string SignificantDigits(double value, int digits);
#if defined(__cpp_lib_to_chars)
std::string SignificantDigitsByToChars(double value, int digits);
#endif
std::string SignificantDigitsBySnprintf(double value, int digits);

// The shortest text that reads back as the same finite double, in whichever of the fixed and
// the exponent form is shorter (the fixed on a tie): to_chars' form with no format given,
// 9 rather than 9.0, 1e+05 rather than 100000. The JSON of a run, and a task in a link.
std::string ShortestDigits(double value);
#if defined(__cpp_lib_to_chars)
std::string ShortestDigitsByToChars(double value);
#endif
std::string ShortestDigitsBySnprintf(double value);

}  // namespace ct
