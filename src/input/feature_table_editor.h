// The on-screen table of feature values for small tasks (up to 9 objects and 8 features):
// one row per object, one column per feature, free movement between the cells. The cells
// hold the texts the user sees and types; they become numbers only when Esc ends the input.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "measures/types.h"

namespace ct {

// Opens on object 1, feature 1 and returns after Esc, when rows 1..n, columns 1..m of the
// table hold the values of the cell texts (0 for an empty text or one that is not a number).
// Nothing else of the table is written, and the screen is left as it is.
void EditFeatureTable(Console& con, int N, int M, FeatureTable& table);

// Clears the screen and draws the grid for n objects and m features with its headings.
void DrawFeatureGrid(Console& con, int N, int M, std::string_view title,
                     std::string_view column_heading, std::string_view row_heading);

// Writes the value in the 4:2 form where the cell of object i, feature j begins.
void ShowFeatureValue(Console& con, Real value, int i, int j);

// Edits the text of the cell of object k, feature l until a key leaves it, by changing k or l
// (the caller brings them back onto the grid), or Esc sets done.
void EditCell(Console& con, int& k, int& l, std::string& text, bool& done);

}  // namespace ct
