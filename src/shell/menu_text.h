// What the two menus share: item texts cut to 22 characters (counted as characters, not
// bytes), and the hint line on row 24 that names the two arrows that move the highlight.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace ct {

constexpr std::size_t kMaxItemLength = 22;

// Where the hint line of either menu begins; the main program erases it from there.
constexpr int kMenuHintColumn = 14;
constexpr int kMenuHintRow = 24;

std::u32string MenuItemText(std::string_view item);
void WriteMenuText(Console& con, const std::u32string& text);
// The hint at column 14 of row 24: kMenuHintBefore, the forward arrow, kMenuHintBetween,
// the back arrow and kMenuHintAfter.
void WriteMenuHint(Console& con, char32_t forward, char32_t back);

}  // namespace ct
