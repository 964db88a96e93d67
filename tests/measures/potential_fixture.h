// Small feature tables for the tests of the potential function and of its users.
#pragma once

#include <vector>

#include "measures/types.h"

namespace ct::test {

// Rows of the table from object 1 on, features from 1 on; every other cell 0.
inline FeatureTable TableOf(const std::vector<std::vector<Real>>& rows) {
  FeatureTable table{};
  for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
    for (int k = 1; k <= static_cast<int>(rows[i - 1].size()); ++k)
      table[i][k] = rows[i - 1][k - 1];
  }
  return table;
}

}  // namespace ct::test
