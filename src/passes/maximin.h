// The maximin algorithm: prototype 1 is object 1, prototype 2 the object farthest from it;
// each pass places every object at its nearest prototype, then founds a new class at the
// farthest member of each class that lies beyond the threshold, half the mean distance
// between the prototypes. A pass that founds no class is final.
#pragma once

#include <vector>

#include "measures/types.h"
#include "passes/assignment.h"

namespace ct {

// One class of a pass's listing: its farthest member from the prototype.
struct MaximinClass {
  int farthest = 0;
  Real distance = 0;
  bool beyond = false;  // farther than the pass's threshold: founds a new class
  friend bool operator==(const MaximinClass&, const MaximinClass&) = default;
};

struct MaximinPass {
  int ClassCount = 0;          // prototypes at the start of the pass
  PrototypeRows prototypes;    // 1..ClassCount, as they stand at the start of the pass
  Real threshold = 0;          // the threshold every test of the pass uses
  DistanceTable table;         // objects 1..N
  ClassMembers members;        // classes 1..ClassCount, as the table placed the objects
  Rows<MaximinClass> classes;  // classes 1..ClassCount
  bool final = false;
};

struct MaximinRun {
  int N = 0;
  int M = 0;
  std::vector<MaximinPass> passes;
  Partition partition;
};

MaximinRun ComputeMaximin(const FeatureTable& table, int N, int M);

}  // namespace ct
