// The quality of a partition, measured with the potential function: J1, the mean closeness
// of objects within a class; J2, the mean closeness of objects in different classes; and the
// two criteria J1 - J2 and (J1 - J2) / (J1 + J2).
#pragma once

#include <optional>

#include "algorithms/pages.h"
#include "measures/potential.h"
#include "measures/types.h"

namespace ct {

struct QualityAssessment {
  PotentialCoefficient coefficient;
  int ClassCount = 0;
  OneBased<int, kMaxClasses> members{};        // n(c): objects of 1..N in class c
  OneBased<Real, kMaxClasses> within_class{};  // W(c): mean potential over the pairs of class c
  Real J1 = 0;
  // Without two classes that have members there is no pair of objects in different
  // classes: J2 and both criteria then have no value.
  std::optional<Real> J2;
  std::optional<Real> difference;  // J1 - J2
  std::optional<Real> ratio;       // (J1 - J2) / (J1 + J2)
};

// partition.ClassCount is 1..50 (every classification gives that); an object whose class
// lies outside 1..ClassCount belongs to no class and counts only among the N objects.
QualityAssessment ComputeQuality(const FeatureTable& table, int N, int M,
                                 const Partition& partition);
// Rows 1..10 from the top of a cleared screen.
void ShowQuality(Screen& screen, const QualityAssessment& assessment);
// The one page: the screen cleared, then rows 1..10 and the pause prompt; the screen is left
// as it is after the key.
PageList QualityPages(const QualityAssessment& assessment, const Screen& start);

}  // namespace ct
