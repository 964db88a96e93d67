#include "console/texts.h"

#include "console/texts_ru.h"

namespace ct {

const TextBook& TextsOf(Language language) {
  switch (language) {
    case Language::kRussian:
      break;
  }
  return RussianTexts();
}

}  // namespace ct
