// Up to five items side by side in a frame across the screen; Right and Left move the
// highlight, Enter chooses. There is no way out without choosing.
#pragma once

#include <array>
#include <string_view>

#include "console/console.h"

namespace ct {

using MenuItems = std::array<std::string_view, 5>;

// Returns the item 1..count on which Enter was pressed; opens on `current`.
int BarMenu(Console& con, int row, int count, const MenuItems& items, int current);

}  // namespace ct
