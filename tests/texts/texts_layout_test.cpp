// The layout that every book keeps with the Russian one: the main menu's items as long in
// all as the Russian ones, so that they fill the bar as those do; every item of the
// algorithm menu as wide as its window; the title's lines centred on one column; and the
// punctuation of the language: no blank before a colon where the language writes none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "console/utf8.h"
#include "texts/texts.h"

namespace ct {
namespace {

std::size_t Length(Language language, Text name) {
  return DecodeUtf8(TextsOf(language)[name]).size();
}

TEST(TextsLayout, MenusAndTitleStandAsTheRussianOnes) {
  for (Language language : kLanguages) {
    SCOPED_TRACE(std::string(LanguageCode(language)));
    std::size_t bar = 0, russian_bar = 0;
    for (Text item : {Text::kMenuNewTask, Text::kMenuData, Text::kMenuSolution, Text::kMenuQuality,
                      Text::kMenuExit}) {
      bar += Length(language, item);
      russian_bar += Length(Language::kRussian, item);
    }
    EXPECT_EQ(bar, russian_bar);
    std::size_t window = 0;
    const Text algorithms[] = {Text::kThresholdMenuItem, Text::kMaximinMenuItem,
                               Text::kKMeansMenuItem, Text::kSpectrumMenuItem};
    for (Text item : algorithms) window = std::max(window, Length(Language::kRussian, item));
    for (Text item : algorithms)
      EXPECT_EQ(Length(language, item), window) << TextsOf(language)[item];
    // The title's lines stand at columns 28, 33 and 28, where the Russian ones are not
    // centred on one column; another language's are: twice the centre of each one's words.
    if (language == Language::kRussian) continue;
    const auto centre = [&](Text line, int column) {
      const std::u32string text = DecodeUtf8(TextsOf(language)[line]);
      return 2 * column +
             static_cast<int>(text.find_first_not_of(U' ') + text.find_last_not_of(U' '));
    };
    const int first = centre(Text::kTitleLine1, 28);
    EXPECT_LE(std::abs(centre(Text::kTitleLine2, 33) - first), 1);
    EXPECT_LE(std::abs(centre(Text::kTitleLine3, 28) - first), 1);
  }
}

TEST(TextsLayout, EnglishWritesNoBlankBeforeAColonAndOneVerbForItsPrompts) {
  const TextBook& english = TextsOf(Language::kEnglish);
  for (std::size_t k = 0; k < kTextCount; ++k) {
    const std::string_view text = english[static_cast<Text>(k)];
    EXPECT_EQ(text.find(" :"), std::string_view::npos) << text;
  }
  const auto verb = [&](Text name) {
    const std::string_view text = english[name];
    return text.substr(0, text.find(' '));
  };
  for (Text prompt : {Text::kFeatureCountPrompt, Text::kClassCountPrompt,
                      Text::kPrototypeObjectsPrompt, Text::kFileNamePrompt})
    EXPECT_EQ(verb(prompt), verb(Text::kObjectCountPrompt)) << english[prompt];
}

}  // namespace
}  // namespace ct
