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

// A character that a terminal shows as nothing, or as a blank that is none: the control
// codes, every space but U+0020, the characters of zero width (the byte-order mark, the
// zero-width space and joiners, the marks and embeddings of writing direction, variation
// selectors, ...), the private-use characters and the code points that are no characters.
bool IsInvisibleCharacter(char32_t ch);

// Text from outside the program made fit for one line of a message: each invisible
// character is named by its code point, as "<U+FEFF>", and malformed bytes become U+FFFD,
// so that a quoted name or value cannot move the cursor or recolour the terminal it is
// shown on, and shows what it holds: «<U+FEFF>1» is no "1".
std::string Printable(std::string_view bytes);

}  // namespace ct
