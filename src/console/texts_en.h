// The English edition of the book of texts.
#pragma once

#include "console/texts.h"

namespace ct {

const TextBook& EnglishTexts();

}  // namespace ct
