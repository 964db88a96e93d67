/*
 * Works on decoded characters, so replacing the codes 0x80..0x9F cannot damage a longer UTF-8
 * sequence.
 */
#include "report/printable.h"

#include "console/utf8.h"

namespace ct {

std::string Printable(std::string_view bytes) {
  std::u32string text = DecodeUtf8(bytes);
  for (char32_t& ch : text)
    if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0)) ch = U'?';
  return EncodeUtf8(text);
}

}  // namespace ct
