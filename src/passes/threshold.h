// The threshold algorithm: one pass over the objects; an object joins the class of its
// nearest prototype when that prototype is nearer than the threshold, and otherwise founds
// a new class with itself as prototype. The threshold is half the greatest distance from
// object 1 to any other object.
#pragma once

#include <span>
#include <vector>

#include "measures/types.h"
#include "passes/assignment.h"

namespace ct {

// One object's step: the class it got, whether it founded that class, and where its
// distances to the prototypes that existed when it was placed stand in the run's list.
struct ThresholdStep {
  int first = 0;  // the first distance's place in ThresholdRun::distances
  int count = 0;  // the prototypes there were
  int cls = 0;
  bool founded = false;
  friend bool operator==(const ThresholdStep&, const ThresholdStep&) = default;
};

struct ThresholdRun {
  int N = 0;
  Real threshold = 0;
  std::vector<Real> distances;                 // every step's distances, step after step
  OneBased<ThresholdStep, kMaxObjects> steps;  // objects 1..N
  Partition partition;
  PrototypeRows prototypes;  // object 1, then the object that founded each later class
  // Object i's distances to the prototypes 1..steps[i].count.
  std::span<const Real> Distances(int i) const {
    const ThresholdStep& step = steps[i];
    return {distances.data() + step.first, static_cast<std::size_t>(step.count)};
  }
};

ThresholdRun ComputeThreshold(const FeatureTable& table, int N, int M);

}  // namespace ct
