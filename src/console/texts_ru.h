// The Russian edition of the book of texts.
#pragma once

#include "console/texts.h"

namespace ct {

const TextBook& RussianTexts();

}  // namespace ct
