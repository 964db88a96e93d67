#include "passes/kmeans.h"

#include <cmath>

#include "measures/distance.h"

namespace ct {

namespace {

// A prototype moves only when its centroid differs by more than this in some feature.
constexpr Real kTolerance = 0.01;

bool DiffersBeyondTolerance(const FeatureVector& a, const FeatureVector& b, int M) {
  for (int j = 1; j <= M; ++j)
    if (std::fabs(a[j] - b[j]) > kTolerance) return true;
  return false;
}

}  // namespace

KMeansAnswers KMeansAnswersOf(const std::vector<int>& objects) {
  KMeansAnswers answers;
  for (int object : objects) answers.objects[++answers.ClassCount] = object;
  return answers;
}

KMeansRun ComputeKMeans(const FeatureTable& table, int N, int M, const KMeansAnswers& answers) {
  KMeansRun run;
  run.N = N;
  run.M = M;
  run.answers = answers;
  Partition& p = run.partition;
  p.ClassCount = answers.ClassCount;
  run.initial.reserve(p.ClassCount);
  for (int k = 1; k <= p.ClassCount; ++k) {
    p.ClassOf[answers.objects[k]] = k;
    run.initial.push_back(table[answers.objects[k]]);
  }
  // The prototypes as they move: classes 1..ClassCount from slot 0.
  std::vector<FeatureVector> prototypes(run.initial.begin(), run.initial.end());

  // Room for the passes most runs take, found once, so that the passes kept so far are not
  // moved whenever the list grows.
  run.passes.reserve(kPassesReserved);
  bool final = false;
  while (!final) {
    final = true;
    KMeansPass& pass = run.passes.emplace_back();
    pass.ClassCount = p.ClassCount;
    pass.table =
        NearestPrototypes(table, N, {prototypes.data(), static_cast<std::size_t>(p.ClassCount)}, M);

    // One sweep over the objects counts each class and sums its members' features, each
    // class's sums in increasing object number: the very additions ClassCentroid makes.
    int member_count[kMaxClasses] = {};
    Real sums[kMaxClasses][kMaxFeatures];
    for (int k = 0; k < p.ClassCount; ++k)
      for (int j = 0; j < M; ++j) sums[k][j] = 0;
    for (int i = 1; i <= N; ++i) {
      const int c = pass.table.nearest[i] - 1;
      p.ClassOf[i] = c + 1;
      ++member_count[c];
      const Real* x = &table[i][1];
      for (int j = 0; j < M; ++j) sums[c][j] += x[j];
    }

    // Classes without members go; the later ones move down, keeping their order,
    // prototypes, members and sums.
    OneBased<int, kMaxClasses> renumbered{};
    int kept = 0;
    for (int k = 1; k <= p.ClassCount; ++k) {
      if (member_count[k - 1] == 0) {
        pass.dropped.push_back(k);
        continue;
      }
      ++kept;
      renumbered[k] = kept;
      if (kept != k) {
        prototypes[kept - 1] = prototypes[k - 1];
        member_count[kept - 1] = member_count[k - 1];
        for (int j = 0; j < M; ++j) sums[kept - 1][j] = sums[k - 1][j];
      }
    }
    if (!pass.dropped.empty())
      for (int i = 1; i <= N; ++i) p.ClassOf[i] = renumbered[p.ClassOf[i]];
    p.ClassCount = kept;

    for (int k = 1; k <= p.ClassCount; ++k) {
      const int count = member_count[k - 1];
      FeatureVector centroid;
      bool overflowed = false;
      for (int j = 1; j <= M; ++j) {
        overflowed = overflowed || std::isinf(sums[k - 1][j - 1]);
        centroid[j] = sums[k - 1][j - 1] / count;
      }
      // A sum that overflowed although every value is finite: ClassCentroid takes that
      // feature's mean from the shares instead.
      if (overflowed) centroid = ClassCentroid(table, p.ClassOf, k, count, N, M);
      if (DiffersBeyondTolerance(centroid, prototypes[k - 1], M)) {
        for (int j = 1; j <= M; ++j) prototypes[k - 1][j] = centroid[j];
        final = false;
      }
    }

    pass.members = ClassMembers(p.ClassOf, p.ClassCount, N);
    pass.prototypes.reserve(p.ClassCount);
    for (int k = 1; k <= p.ClassCount; ++k) pass.prototypes.push_back(prototypes[k - 1]);
    pass.final = final;
  }
  return run;
}

}  // namespace ct
