#include "texts/texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/scripted_console.h"
#include "console/utf8.h"

namespace ct {
namespace {

// Every book names each text once, in the order of the names, and leaves none empty: a
// screen that looked up a missing text would write nothing where its words belong.
TEST(Texts, EveryBookHoldsEveryTextAndNoneIsEmpty) {
  for (Language language : kLanguages) {
    const TextBook& book = TextsOf(language);
    ASSERT_TRUE(NamesEveryTextInOrder(book.Entries())) << static_cast<int>(language);
    for (std::size_t k = 0; k < kTextCount; ++k) {
      const Text name = static_cast<Text>(k);
      EXPECT_FALSE(book[name].empty())
          << "text " << k << " of language " << static_cast<int>(language);
    }
  }
}

// The check that every book must pass at compile time: a table that misses a text, names
// one twice or out of order, or has one text too many, fails it.
TEST(Texts, TheCheckOfABookFindsAMissingOrMisplacedText) {
  std::array<TextEntry, kTextCount + 1> entries{};
  for (std::size_t k = 0; k < kTextCount; ++k) entries[k] = {static_cast<Text>(k), "x"};
  const std::span<const TextEntry> whole(entries.data(), kTextCount);
  EXPECT_TRUE(NamesEveryTextInOrder(whole));
  EXPECT_FALSE(NamesEveryTextInOrder(whole.first(kTextCount - 1)));  // the last one missing
  entries[kTextCount] = {Text::kPausePrompt, "x"};
  EXPECT_FALSE(NamesEveryTextInOrder(entries));  // one too many
  std::swap(entries[3], entries[4]);
  EXPECT_FALSE(NamesEveryTextInOrder(whole));  // two out of order
  entries[4] = entries[3];
  EXPECT_FALSE(NamesEveryTextInOrder(whole));  // one twice, its neighbour missing
}

// Each language has a book of its own and a name on the command line that leads back to it;
// the English book holds no Cyrillic letter, so no Russian text was left in it untranslated
// (the Latin-only texts, "A= " and the like, are the same in both).
TEST(Texts, EachLanguageHasItsOwnBookAndName) {
  ASSERT_EQ(std::size(kLanguages), 2u);
  EXPECT_NE(&TextsOf(Language::kRussian), &TextsOf(Language::kEnglish));
  for (Language language : kLanguages) EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
  EXPECT_EQ(LanguageCode(Language::kRussian), "ru");
  EXPECT_EQ(LanguageCode(Language::kEnglish), "en");
  for (const char* code : {"", "EN", "en ", "english", "de"})
    EXPECT_EQ(LanguageOfCode(code), std::nullopt) << code;

  int cyrillic_in_russian = 0;
  for (std::size_t k = 0; k < kTextCount; ++k) {
    const Text name = static_cast<Text>(k);
    auto cyrillic = [](std::string_view text) {
      for (char32_t ch : DecodeUtf8(text))
        if (ch >= 0x400 && ch < 0x530) return true;
      return false;
    };
    EXPECT_FALSE(cyrillic(TextsOf(Language::kEnglish)[name])) << "English text " << k;
    cyrillic_in_russian += cyrillic(TextsOf(Language::kRussian)[name]) ? 1 : 0;
  }
  EXPECT_GT(cyrillic_in_russian, static_cast<int>(kTextCount) * 3 / 4);
}

// Every book names its language by a code of its own, which leads back to it, and by a name;
// the lists of the usage lines put the codes in the order of kLanguages.
TEST(Texts, EveryBookNamesItsLanguage) {
  for (Language language : kLanguages) {
    const TextBook& book = TextsOf(language);
    EXPECT_EQ(LanguageOfCode(book.Code()), language) << book.Code();
    EXPECT_FALSE(book.Name().empty()) << book.Code();
  }
  std::string codes;
  for (Language language : kLanguages)
    codes += (codes.empty() ? "" : "|") + std::string(LanguageCode(language));
  EXPECT_EQ(LanguageCodes("|", "|"), codes);

  struct Case {
    std::vector<std::string_view> items;
    std::string list;
  };
  const Case cases[] = {
      {{}, ""},
      {{"ru"}, "ru"},
      {{"ru", "en"}, "ru or en"},
      {{"ru", "en", "de"}, "ru, en or de"},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinedList(c.items, ", ", " or "), c.list);
  EXPECT_EQ(OptionLine("  --lang ru|en", 16, "the language"), "  --lang ru|en  the language");
  EXPECT_EQ(OptionLine("  --lang ru|en|de", 16, "x"), "  --lang ru|en|de  x");
}

// A console writes in the book of its language, Russian unless told otherwise.
TEST(Texts, AConsoleWritesInTheBookOfItsLanguage) {
  ScriptedConsole con;
  EXPECT_EQ(&con.Texts(), &TextsOf(Language::kRussian));
  for (Language language : kLanguages) {
    con.SetLanguage(language);
    EXPECT_EQ(&con.Texts(), &TextsOf(language));
  }
}

}  // namespace
}  // namespace ct
