// The English edition of the book of texts.
#pragma once

#include "texts/texts.h"

namespace ct {

const TextBook& EnglishTexts();

}  // namespace ct
