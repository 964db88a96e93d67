#include "input/number_reader.h"

#include <utility>

#include "console/decimal_text.h"

namespace ct {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Moves `at` past a run of digits; false if there is none.
bool SkipDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at > start;
}

void SkipSign(std::string_view text, std::size_t& at) {
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
}

}  // namespace

ParsedNumber ParseNumberText(std::string_view text) {
  std::size_t at = 0;
  SkipSign(text, at);
  const std::size_t unsigned_start = at;
  if (!SkipDigits(text, at)) return {};
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (!SkipDigits(text, at)) return {};
  }
  bool negative_exponent = false;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    negative_exponent = at < text.size() && text[at] == '-';
    SkipSign(text, at);
    if (!SkipDigits(text, at)) return {};
  }
  if (at != text.size()) return {};

  // The conversion takes no leading "+" and, unlike strtod in the user's locale, does not
  // depend on the locale's decimal point.
  const DecimalValue decimal = ParseDecimal(text.substr(unsigned_start));
  double magnitude = decimal.value;
  if (decimal.status == DecimalStatus::kOutOfRange) {
    // Without an exponent 64 characters cannot leave the range of a double, so the sign of
    // the exponent tells a huge magnitude from one too small to hold.
    if (!negative_exponent) return {NumberStatus::kOutOfRange, 0};
    magnitude = 0;
  } else if (decimal.status != DecimalStatus::kNumber) {
    return {};
  }
  if (magnitude > kRealMax) return {NumberStatus::kOutOfRange, 0};
  const Real value = text[0] == '-' ? -magnitude : magnitude;
  return {NumberStatus::kNumber, value + 0.0};  // + 0.0 turns -0 into 0
}

int NumberReader::NextChar() {
  if (failed_) return kByteReadError;
  if (ended_) return kEndOfBytes;
  const int byte = source_();
  if (byte == kByteReadError) {
    failed_ = true;
  } else if (byte == kEndOfBytes || byte == kTextEndByte) {
    ended_ = true;
    return kEndOfBytes;
  }
  return byte;
}

NumberRead NumberReader::Read() {
  int c = NextChar();
  while (c >= 0 && c <= ' ') c = NextChar();
  if (c == kEndOfBytes) return {ReadOutcome::kEndOfText, 0, {}};
  std::string run;
  while (c > ' ') {
    if (run.size() < kMaxNumberText) run.push_back(static_cast<char>(c));
    c = NextChar();
  }
  if (c == kByteReadError) return {ReadOutcome::kReadFailure, 0, std::move(run)};
  const ParsedNumber parsed = ParseNumberText(run);
  switch (parsed.status) {
    case NumberStatus::kNumber:
      return {ReadOutcome::kNumber, parsed.value, std::move(run)};
    case NumberStatus::kOutOfRange:
      return {ReadOutcome::kOutOfRange, 0, std::move(run)};
    case NumberStatus::kNotANumber:
      break;
  }
  return {ReadOutcome::kNotANumber, 0, std::move(run)};
}

ByteSource StringBytes(std::string bytes) {
  return [bytes = std::move(bytes), at = std::size_t{0}]() mutable {
    if (at >= bytes.size()) return kEndOfBytes;
    return static_cast<int>(static_cast<unsigned char>(bytes[at++]));
  };
}

}  // namespace ct
