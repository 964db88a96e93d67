// The task state that the main program owns and hands, piece by piece, to the layers below.
#pragma once

#include "measures/types.h"

namespace ct {

struct SharedState {
  ct::FeatureTable FeatureTable{};
  int ObjectCount = 0;        // N, 2..50 once a new task has set it
  int FeatureCount = 0;       // M, 2..25 once a new task has set it
  ct::Partition Partition{};  // ClassOf and ClassCount of the last classification
  int TaskState = 0;          // 0 no data, 1 data entered, 2 classified
  bool HandEntered = false;   // the table was typed in through the editor for N and M
  bool EscPressed = false;
  int MainMenuItem = 1;
  Real A = 0;  // the coefficient of the potential function
};

}  // namespace ct
