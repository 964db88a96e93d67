// Reading the numbers of a data file's text, one at a time, from any source of bytes, so
// that the syntax can be tried on plain strings without a file or a screen.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "measures/types.h"

namespace ct {

// The largest magnitude of a Real: the figures of the system were laid out for a 48-bit real
// whose largest value is 2^126 x (2 - 2^-39), about 1.7014118346E38. Refusing anything larger
// keeps every square and sum of the algorithms finite in double precision.
constexpr Real kRealMax = 0x1.FFFFFFFFFEp126;

// At most this many characters of one run take part in a number; the rest are skipped.
constexpr std::size_t kMaxNumberText = 64;

// Ctrl-Z ends the text of a data file even when more bytes follow it.
constexpr int kTextEndByte = 26;

enum class NumberStatus { kNumber, kNotANumber, kOutOfRange };

struct ParsedNumber {
  NumberStatus status = NumberStatus::kNotANumber;
  Real value = 0;
};

// A whole text as a number: an optional sign, digits with an optional decimal point followed
// by more digits, and an optional exponent of "E" or "e", an optional sign and digits.
// Nothing else may stand in the text. A magnitude above kRealMax is out of range; one too
// small for a double reads as 0, and so does a negative zero.
ParsedNumber ParseNumberText(std::string_view text);

// The next byte of a source: 0..255, kEndOfBytes at its physical end, kByteReadError when
// reading failed.
constexpr int kEndOfBytes = -1;
constexpr int kByteReadError = -2;
using ByteSource = std::function<int()>;

enum class ReadOutcome {
  kNumber,       // value holds it
  kEndOfText,    // the text ended before a number began: value is 0
  kNotANumber,   // text holds the characters that were used
  kOutOfRange,   // text holds the characters that were used
  kReadFailure,  // the source failed
};

struct NumberRead {
  ReadOutcome outcome = ReadOutcome::kEndOfText;
  Real value = 0;
  std::string text;
};

// Characters with codes up to 32 separate the numbers; each number is one run of characters
// above 32. Once the text has ended (Ctrl-Z, the physical end) or the source has failed, every
// later read says so again.
class NumberReader {
 public:
  explicit NumberReader(ByteSource source) : source_(std::move(source)) {}
  NumberRead Read();

 private:
  int NextChar();
  ByteSource source_;
  bool ended_ = false;
  bool failed_ = false;
};

// A source over the bytes of a string (of its own copy).
ByteSource StringBytes(std::string bytes);

}  // namespace ct
