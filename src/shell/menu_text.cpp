#include "shell/menu_text.h"

#include "console/utf8.h"

namespace ct {

std::u32string MenuItemText(std::string_view item) {
  std::u32string text = DecodeUtf8(item);
  if (text.size() > kMaxItemLength) text.resize(kMaxItemLength);
  return text;
}

}  // namespace ct
