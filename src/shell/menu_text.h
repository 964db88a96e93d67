// Menu item texts are cut to 22 characters, counted as characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace ct {

constexpr std::size_t kMaxItemLength = 22;

std::u32string MenuItemText(std::string_view item);

}  // namespace ct
