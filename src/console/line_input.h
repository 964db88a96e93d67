// One line of text typed at the cursor: each character is echoed, Backspace erases the last
// one, Esc erases the whole line and Enter ends it.
#pragma once

#include <cstddef>
#include <string>

#include "console/console.h"

namespace ct {

constexpr std::size_t kMaxLineLength = 126;

// Returns the line as UTF-8, each character exactly as typed. Keys that give no character
// (control codes, and both codes of an extended key) are ignored, and so is every
// character after the first max_length.
std::string ReadLine(Console& con, std::size_t max_length = kMaxLineLength);

}  // namespace ct
