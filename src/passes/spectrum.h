// The Spectrum algorithm: the objects ordered into one sequence by the potential function,
// starting from object 1, each next element the object with the highest mean potential to
// those already placed; a new class begins wherever the potential value drops by half or
// more from one element to the next.
#pragma once

#include "measures/potential.h"
#include "measures/types.h"

namespace ct {

using RealList = OneBased<Real, kMaxObjects>;

struct SpectrumRun {
  int N = 0;
  PotentialCoefficient coefficient;
  MembershipList sequence{};  // S(k): the object placed k-th
  RealList values{};          // V(k): 1 for S(1), then the mean potential S(k) was chosen with
  RealList drops{};           // D(k) = (V(k) - V(k+1)) / V(k) for k = 1..N-1; D(1) is 0
  Partition partition{};      // ClassOf(1..N) and ClassCount
};

// N is 2..50.
SpectrumRun ComputeSpectrum(const FeatureTable& table, int N, int M);

}  // namespace ct
