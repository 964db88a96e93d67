/*
 * Prepares and writes the menus' item texts and hint line; items are held as decoded characters,
 * so their size serves as a width in columns.
 */
#include "shell/menu_text.h"

#include "console/utf8.h"

namespace ct {

std::u32string MenuItemText(std::string_view item) {
  std::u32string text = DecodeUtf8(item);
  // Cut after decoding, so a multi-byte character is never split.
  if (text.size() > kMaxItemLength) text.resize(kMaxItemLength);
  return text;
}

void WriteMenuText(Console& con, const std::u32string& text) {
  for (char32_t ch : text) con.Write(ch);
}

void WriteMenuHint(Console& con, char32_t forward, char32_t back) {
  const TextBook& texts = con.Texts();
  con.MoveCursor(kMenuHintColumn, kMenuHintRow);
  con.Write(texts[Text::kMenuHintBefore]);
  con.Write(forward);
  con.Write(texts[Text::kMenuHintBetween]);
  con.Write(back);
  con.Write(texts[Text::kMenuHintAfter]);
}

}  // namespace ct
