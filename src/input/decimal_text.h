// One decimal number's text to a double, correctly rounded and whatever the locale: the
// conversion under the number reader. The C++ library's from_chars does it where the library
// has it for doubles; the WebAssembly toolchain's library does not, and there the C library's
// strtod under the "C" locale does the same. Both are built wherever they can be, so that the
// tests hold them to the same bits.
#pragma once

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

}  // namespace ct
