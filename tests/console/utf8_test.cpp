/*
 * Feeds Printable a table of UTF-8 strings and compares each whole result, so both what must be
 * replaced by a <U+XXXX> mark and what must pass unchanged are pinned down.
 */
#include "console/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace ct {
namespace {

TEST(Printable, NamesEachCharacterThatShowsNothingByItsCodePoint) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string text;
    std::string shown;
  };
  // The BOM literal is split before "1" because a hex escape takes every hex digit that follows
  // it. The NUL is appended to a std::string, since one inside a plain literal would end the text
  // there. In the malformed row, FF and the unfinished C3 each give one U+FFFD.
  const Case cases[] = {
      {"plain text stays", "abc 1.5 «Класс» é 😀", "abc 1.5 «Класс» é 😀"},
      {"C0 controls, a NUL among them", "a\tb\x1b[31m\n"s + '\0',
       "a<U+0009>b<U+001B>[31m<U+000A><U+0000>"},
      {"DEL and a C1 control", "\x7F\xC2\x9B", "<U+007F><U+009B>"},
      {"the byte-order mark",
       "\xEF\xBB\xBF"
       "1",
       "<U+FEFF>1"},
      {"zero width: space, joiners, word joiner", "1\u200B\u200C\u200D\u20602",
       "1<U+200B><U+200C><U+200D><U+2060>2"},
      {"blanks that are no U+0020", "\u00A0\u2007\u202F\u3000", "<U+00A0><U+2007><U+202F><U+3000>"},
      {"writing direction", "\u200Fab\u202Ecd\u2066", "<U+200F>ab<U+202E>cd<U+2066>"},
      {"line and paragraph separators", "a\u2028b\u2029", "a<U+2028>b<U+2029>"},
      {"soft hyphen, variation selector", "x\u00ADy\uFE0F", "x<U+00AD>y<U+FE0F>"},
      {"private use and tags", "\uE000\U000E0041\U0010FFFD", "<U+E000><U+E0041><U+10FFFD>"},
      {"no characters", "\uFDD0\uFFFE\U0001FFFF", "<U+FDD0><U+FFFE><U+1FFFF>"},
      {"malformed bytes stay the replacement mark", "1\xFF\xC3", "1\uFFFD\uFFFD"},
      {"the replacement mark itself stays", "\uFFFD", "\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.what;
}

}  // namespace
}  // namespace ct
