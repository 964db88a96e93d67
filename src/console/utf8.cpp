#include "console/utf8.h"

namespace ct {

std::optional<Utf8Lead> ReadUtf8Lead(unsigned char byte) {
  if ((byte & 0xE0) == 0xC0) return Utf8Lead{1, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return Utf8Lead{2, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return Utf8Lead{3, byte & 0x07u, 0x10000};
  return std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead_byte = static_cast<unsigned char>(text[i]);
    if (lead_byte < 0x80) {
      out.push_back(lead_byte);
      ++i;
      continue;
    }
    const std::optional<Utf8Lead> lead = ReadUtf8Lead(lead_byte);
    if (!lead) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t ch = lead->bits;
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < lead->extra; ++k, ++j) {
      if (j >= text.size() || !IsContinuationByte(static_cast<unsigned char>(text[j]))) {
        ok = false;
        break;
      }
      ch = (ch << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    if (!ok || ch < lead->min || !IsScalarValue(ch)) {
      out.push_back(U'\uFFFD');
      i = ok ? j : (j > i + 1 ? j : i + 1);
      continue;
    }
    out.push_back(ch);
    i = j;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (!IsScalarValue(ch)) ch = U'\uFFFD';
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t ch : text) AppendUtf8(out, ch);
  return out;
}

bool IsInvisibleCharacter(char32_t ch) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kInvisible[] = {
      {0x00A0, 0x00A0},     // no-break space
      {0x00AD, 0x00AD},     // soft hyphen
      {0x034F, 0x034F},     // combining grapheme joiner
      {0x061C, 0x061C},     // Arabic letter mark
      {0x115F, 0x1160},     // Hangul fillers
      {0x1680, 0x1680},     // Ogham space mark
      {0x17B4, 0x17B5},     // Khmer inherent vowels
      {0x180B, 0x180F},     // Mongolian variation selectors and vowel separator
      {0x2000, 0x200F},     // spaces, zero-width space, joiners, direction marks
      {0x2028, 0x202F},     // line and paragraph separators, direction embeddings, narrow space
      {0x205F, 0x206F},     // mathematical space, word joiner, invisible operators, isolates
      {0x3000, 0x3000},     // ideographic space
      {0x3164, 0x3164},     // Hangul filler
      {0xE000, 0xF8FF},     // private use
      {0xFDD0, 0xFDEF},     // no characters
      {0xFE00, 0xFE0F},     // variation selectors
      {0xFEFF, 0xFEFF},     // byte-order mark, zero-width no-break space
      {0xFFA0, 0xFFA0},     // halfwidth Hangul filler
      {0xFFF0, 0xFFFB},     // unassigned specials, interlinear annotation
      {0x1BCA0, 0x1BCA3},   // shorthand format controls
      {0x1D173, 0x1D17A},   // musical format controls
      {0xE0000, 0xE0FFF},   // tags, variation selectors
      {0xF0000, 0x10FFFF},  // private use
  };
  if (IsControlCharacter(ch) || (ch & 0xFFFE) == 0xFFFE) return true;  // U+xFFFE, U+xFFFF
  for (const Range& r : kInvisible)
    if (ch >= r.first && ch <= r.last) return true;
  return false;
}

std::string Printable(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char32_t ch : DecodeUtf8(bytes)) {
    if (!IsInvisibleCharacter(ch)) {
      AppendUtf8(out, ch);
      continue;
    }
    std::string digits;
    for (char32_t rest = ch; rest != 0 || digits.size() < 4; rest >>= 4)
      digits.insert(digits.begin(), "0123456789ABCDEF"[rest & 0xF]);
    out += "<U+" + digits + ">";
  }
  return out;
}

}  // namespace ct
