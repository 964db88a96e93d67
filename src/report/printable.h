// Text from outside the program made fit for one line of a message.
#pragma once

#include <string>
#include <string_view>

namespace ct {

// Control characters become "?" and malformed bytes U+FFFD, so that a name or an argument
// quoted in a message cannot move the cursor or recolour the terminal it is shown on.
std::string Printable(std::string_view bytes);

}  // namespace ct
