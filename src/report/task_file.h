// A task's values read from a data file by name, with the number reader of the interactive
// program: the same syntax and range, and the same fatal stops.
#pragma once

#include <string>

#include "measures/types.h"
#include "texts/texts.h"

namespace ct {

// The file could not be opened: the one line that says why.
struct TaskFileUnopened {
  std::string message;
};

// Rows 1..N, columns 1..M in object order, 0 after the end of the text; the rest of the
// table is 0. Only a regular file is opened. A value that is not a number or lies outside
// the range of a Real throws FatalStop with kInvalidNumericFormat, a failed read or close
// FatalStop with kReadFailure; both messages, in `texts`, name the file and the position.
FeatureTable ReadTaskFile(const TextBook& texts, const std::string& name, int N, int M);

}  // namespace ct
