// Up to kMenuCapacity items side by side in a frame across the screen; Right and Left move
// the highlight, Enter chooses. There is no way out without choosing.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/console.h"

namespace ct {

// The most items either menu holds: the texts are passed in an array of this size, so a
// menu built from a longer table fails to compile where it is filled (each caller checks its
// table against it).
inline constexpr std::size_t kMenuCapacity = Awaiting::kMaxItems;
using MenuItems = std::array<std::string_view, kMenuCapacity>;

// Returns the item 1..count (count <= kMenuCapacity) on which Enter was pressed; opens on
// `current`.
int BarMenu(Console& con, int row, int count, const MenuItems& items, int current);

}  // namespace ct
