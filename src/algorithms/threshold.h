// The threshold algorithm: one pass over the objects; an object joins the class of its
// nearest prototype when that prototype is nearer than the threshold, and otherwise founds
// a new class with itself as prototype. The threshold is half the greatest distance from
// object 1 to any other object.
#pragma once

#include <vector>

#include "algorithms/pages.h"
#include "measures/types.h"

namespace ct {

// One object's step: the distances to the prototypes that existed when it was placed, the
// class it got, and whether it founded that class.
struct ThresholdStep {
  std::vector<Real> distances;
  int cls = 0;
  bool founded = false;
  friend bool operator==(const ThresholdStep&, const ThresholdStep&) = default;
};

struct ThresholdRun {
  int N = 0;
  Real threshold = 0;
  OneBased<ThresholdStep, kMaxObjects> steps;  // objects 1..N
  Partition partition;
  PrototypeTable prototypes{};  // object 1, then the object that founded each later class
};

ThresholdRun ComputeThreshold(const FeatureTable& table, int N, int M);
// The step list, paged, then the class listing, both of the run's one pass; the run leaves
// the screen cleared.
PageList ThresholdPages(const ThresholdRun& run, const Screen& start);

}  // namespace ct
