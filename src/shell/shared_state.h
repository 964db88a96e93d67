// The task state that the main program owns and hands, piece by piece, to the layers below.
#pragma once

#include "measures/types.h"

namespace ct {

// How far the task has come; the main menu offers the solution from kDataEntered on and the
// quality criterion only at kClassified.
enum class TaskState {
  kNoData,       // no counts and values yet
  kDataEntered,  // a table stands, but no classification of it
  kClassified,   // Partition classifies the table as it stands
};

struct SharedState {
  ct::FeatureTable FeatureTable{};
  int ObjectCount = 0;        // N, 2..50 once a new task has set it
  int FeatureCount = 0;       // M, 2..25 once a new task has set it
  ct::Partition Partition{};  // ClassOf and ClassCount of the last classification
  ct::TaskState TaskState = ct::TaskState::kNoData;
  bool HandEntered = false;  // the table was typed in through the editor for N and M
  int MainMenuItem = 1;
};

}  // namespace ct
