/*
 * Picks the book of texts for a language; any value other than English gets the Russian one.
 */
#include "console/texts.h"

#include "console/texts_en.h"
#include "console/texts_ru.h"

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

}  // namespace ct
