// The Russian edition of the book of texts.
#pragma once

#include "texts/texts.h"

namespace ct {

const TextBook& RussianTexts();

}  // namespace ct
