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

std::string Printable(std::string_view bytes) {
  std::u32string text = DecodeUtf8(bytes);
  for (char32_t& ch : text)
    if (IsControlCharacter(ch)) ch = U'?';
  return EncodeUtf8(text);
}

}  // namespace ct
