#include "passes/maximin.h"

#include "measures/distance.h"

namespace ct {

namespace {

// Half the mean distance over all pairs of prototypes 1..K (K >= 2).
Real HalfMeanDistance(const PrototypeRows& prototypes, int K, int M) {
  Real sum = 0;
  for (int l = 1; l <= K - 1; ++l)
    for (int m = l + 1; m <= K; ++m) sum += Distance(prototypes[l], prototypes[m], M);
  const int pairs = K * (K - 1) / 2;
  return sum / pairs / 2;
}

}  // namespace

MaximinRun ComputeMaximin(const FeatureTable& table, int N, int M) {
  MaximinRun run;
  run.N = N;
  run.M = M;
  Partition& p = run.partition;
  // Every prototype of the run, in the order they were founded; a class is founded only at
  // an object that no prototype yet coincides with, so there are at most N of them.
  PrototypeRows prototypes;
  prototypes.reserve(kMaxClasses);
  p.ClassCount = 1;
  p.ClassOf[1] = 1;
  prototypes.push_back(table[1]);

  const auto [farthest, greatest] = FarthestFromObject1(table, N, M);
  Real threshold = greatest / 2;
  Real next_threshold = threshold;
  int K = 1;
  // When every object coincides with object 1 none lies farther than 0, and the one
  // prototype stays alone: a single class, found final by the first pass.
  if (farthest != 0) {
    K = 2;
    p.ClassCount = 2;
    p.ClassOf[farthest] = 2;
    prototypes.push_back(table[farthest]);
  }

  // As for K-means: room for the passes most runs take, found once.
  run.passes.reserve(kPassesReserved);
  bool final = false;
  while (!final) {
    final = true;
    MaximinPass& pass = run.passes.emplace_back();
    pass.ClassCount = p.ClassCount;
    const std::span<const FeatureVector> pass_prototypes(prototypes.data(),
                                                         static_cast<std::size_t>(p.ClassCount));
    pass.prototypes.reserve(p.ClassCount);
    for (const FeatureVector& prototype : pass_prototypes) pass.prototypes.push_back(prototype);
    pass.threshold = threshold;

    pass.table = NearestPrototypes(table, N, pass_prototypes, M);
    for (int i = 1; i <= N; ++i) p.ClassOf[i] = pass.table.nearest[i];
    pass.members = ClassMembers(p.ClassOf, pass.ClassCount, N);

    // Classes founded during the pass are neither listed nor tested in it.
    pass.classes.reserve(pass.ClassCount);
    for (int k = 1; k <= pass.ClassCount; ++k) {
      MaximinClass cls;
      // The distance of each member to its prototype is in its row of the table already.
      for (int i : pass.members.Of(k)) {
        const Real distance = pass.table.Row(i)[static_cast<std::size_t>(k - 1)];
        // Of equal distances the highest object number is kept.
        if (distance >= cls.distance) {
          cls.distance = distance;
          cls.farthest = i;
        }
      }
      cls.beyond = cls.distance > threshold;
      if (cls.beyond) {
        final = false;
        ++K;
        p.ClassOf[cls.farthest] = K;
        prototypes.push_back(table[cls.farthest]);
        next_threshold = HalfMeanDistance(prototypes, K, M);
      }
      pass.classes.push_back(cls);
    }
    p.ClassCount = K;
    threshold = next_threshold;
    pass.final = final;
  }
  return run;
}

}  // namespace ct
