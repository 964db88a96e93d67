// UTF-8 to code points and back; malformed input decodes to U+FFFD, never to a stray byte.
#pragma once

#include <string>
#include <string_view>

namespace ct {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t ch);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace ct
