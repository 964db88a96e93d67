#include "passes/threshold.h"

#include <algorithm>

#include "measures/distance.h"

namespace ct {

ThresholdRun ComputeThreshold(const FeatureTable& table, int N, int M) {
  ThresholdRun run;
  run.N = N;
  Partition& p = run.partition;
  // Room for every prototype and every distance there can be, found once: object i meets at
  // most i prototypes (and never more than 50), so nothing moves as the run grows.
  run.prototypes.reserve(std::min(N, kMaxClasses));
  run.distances.reserve(static_cast<std::size_t>(N * (N + 1) / 2));
  p.ClassCount = 1;
  p.ClassOf[1] = 1;
  run.prototypes.push_back(table[1]);
  const FeatureVector* prototypes[kMaxClasses] = {&table[1]};

  run.threshold = FarthestFromObject1(table, N, M).distance / 2;

  for (int i = 1; i <= N; ++i) {
    ThresholdStep& step = run.steps[i];
    step.first = static_cast<int>(run.distances.size());
    step.count = p.ClassCount;
    Real row[kMaxClasses];
    const std::span<Real> distances(row, static_cast<std::size_t>(p.ClassCount));
    Distances(table[i], {prototypes, distances.size()}, M, distances);
    run.distances.insert(run.distances.end(), distances.begin(), distances.end());
    const int nearest = NearestOf(distances);
    const bool near_enough = distances[static_cast<std::size_t>(nearest - 1)] < run.threshold;
    // Only 50 classes can be held. Fifty classes exist before the last object of a
    // 50-object task only when all its objects coincide; that object then joins its
    // nearest class instead of founding a 51st.
    if (near_enough || p.ClassCount == kMaxClasses) {
      step.cls = nearest;
    } else {
      prototypes[p.ClassCount] = &table[i];
      ++p.ClassCount;
      run.prototypes.push_back(table[i]);
      step.cls = p.ClassCount;
      step.founded = true;
    }
    p.ClassOf[i] = step.cls;
  }
  return run;
}

}  // namespace ct
