#include "texts/texts.h"

#include "texts/texts_en.h"
#include "texts/texts_ru.h"

namespace ct {

const TextBook& TextsOf(Language language) {
  switch (language) {
    case Language::kRussian:
      break;
    case Language::kEnglish:
      return EnglishTexts();
  }
  return RussianTexts();
}

std::string_view LanguageCode(Language language) {
  switch (language) {
    case Language::kRussian:
      break;
    case Language::kEnglish:
      return "en";
  }
  return "ru";
}

std::optional<Language> LanguageOfCode(std::string_view code) {
  for (Language language : kLanguages)
    if (LanguageCode(language) == code) return language;
  return std::nullopt;
}

}  // namespace ct
