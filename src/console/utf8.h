// UTF-8 to code points and back; malformed input decodes to U+FFFD, never to a stray byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ct {

// What the first byte of a UTF-8 character says: how many continuation bytes follow, the
// bits of the code point it carries, and the smallest code point of that length (a smaller
// one is an overlong form). Nothing for a byte that cannot begin a character of several.
struct Utf8Lead {
  int extra;
  char32_t bits;
  char32_t min;
};
std::optional<Utf8Lead> ReadUtf8Lead(unsigned char byte);

constexpr bool IsContinuationByte(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// A code point that UTF-8 may carry: no surrogate, nothing beyond U+10FFFF.
constexpr bool IsScalarValue(char32_t ch) {
  return ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF);
}

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t ch);
std::string EncodeUtf8(std::u32string_view text);

// A character with no glyph: the C0 and C1 control codes and DEL.
constexpr bool IsControlCharacter(char32_t ch) {
  return ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0);
}

// Text from outside the program made fit for one line of a message: control characters
// become "?" and malformed bytes U+FFFD, so that a quoted name cannot move the cursor or
// recolour the terminal it is shown on.
std::string Printable(std::string_view bytes);

}  // namespace ct
