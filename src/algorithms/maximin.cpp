#include "algorithms/maximin.h"

#include "algorithms/algorithm_screen.h"
#include "measures/distance.h"

namespace ct {

namespace {

// The class listing: the farthest member and its distance stand at their columns of the row
// where the member list ended; the list wraps back to kMemberColumn once the cursor stands
// beyond kMembersWrapAfter.
constexpr int kFarthestColumn = 45;
constexpr int kFarthestDistanceColumn = 60;
constexpr int kMembersWrapAfter = 43;

// Half the mean distance over all pairs of prototypes 1..K (K >= 2).
Real HalfMeanDistance(const PrototypeTable& prototypes, int K, int M) {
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
  PrototypeTable prototypes{};
  p.ClassCount = 1;
  p.ClassOf[1] = 1;
  prototypes[1] = table[1];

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
    prototypes[2] = table[farthest];
  }

  // As for K-means: room for the passes most runs take, found once.
  run.passes.reserve(kPassesReserved);
  bool final = false;
  while (!final) {
    final = true;
    MaximinPass& pass = run.passes.emplace_back();
    pass.ClassCount = p.ClassCount;
    // Only the prototypes of the pass's classes mean anything; the rest stays zero.
    for (int k = 1; k <= p.ClassCount; ++k) pass.prototypes[k] = prototypes[k];
    pass.threshold = threshold;

    for (int i = 1; i <= N; ++i) {
      pass.rows[i] = NearestPrototype(table[i], prototypes, p.ClassCount, M);
      p.ClassOf[i] = pass.rows[i].nearest;
    }

    // Classes founded during the pass are neither listed nor tested in it.
    for (int k = 1; k <= pass.ClassCount; ++k) {
      MaximinClass& cls = pass.classes[k];
      cls.members = MembersOf(p.ClassOf, k, N);
      const std::vector<Real> distances = DistancesToObjects(prototypes[k], table, cls.members, M);
      for (std::size_t j = 0; j < cls.members.size(); ++j) {
        // Of equal distances the highest object number is kept.
        if (distances[j] >= cls.distance) {
          cls.distance = distances[j];
          cls.farthest = cls.members[j];
        }
      }
      cls.beyond = cls.distance > threshold;
      if (cls.beyond) {
        final = false;
        ++K;
        p.ClassOf[cls.farthest] = K;
        prototypes[K] = table[cls.farthest];
        next_threshold = HalfMeanDistance(prototypes, K, M);
      }
    }
    p.ClassCount = K;
    threshold = next_threshold;
    pass.final = final;
  }
  return run;
}

PageList MaximinPages(const MaximinRun& run, const Screen& start) {
  PageWriter screen(start);
  for (std::size_t p = 0; p < run.passes.size(); ++p) {
    const MaximinPass& pass = run.passes[p];
    const int number = static_cast<int>(p) + 1;
    screen.Shows(PageKind::kDistanceTable, number);
    screen.ClearWindow();
    WritePrototypeList(screen, pass.prototypes, pass.ClassCount, run.M);
    WriteThresholdLine(screen, pass.threshold);
    screen.EndLine();
    WriteDistanceTable(screen, pass.ClassCount, pass.rows, run.N);

    screen.Shows(PageKind::kListing, number);
    WriteListingHeading(screen);
    screen.MoveCursor(kFarthestColumn, screen.CursorRow());
    screen.Write(screen.Texts()[Text::kFarthestHeading]);
    screen.MoveCursor(kFarthestDistanceColumn, screen.CursorRow());
    screen.Write(screen.Texts()[Text::kDistanceHeading]);
    screen.EndLine();
    for (int k = 1; k <= pass.ClassCount; ++k) {
      PageIfFull(screen);
      const MaximinClass& cls = pass.classes[k];
      WriteClassMembers(screen, k, cls.members, kMembersWrapAfter);
      screen.MoveCursor(kFarthestColumn, screen.CursorRow());
      screen.WriteInt(cls.farthest);
      screen.MoveCursor(kFarthestDistanceColumn, screen.CursorRow());
      screen.WriteFixed(cls.distance, 5, 2);
      if (cls.beyond) screen.Write(screen.Texts()[Text::kBeyondMark]);
      screen.EndLine();
    }
    WriteVerdict(screen, pass.final, Text::kMaximinReason);
    screen.Pause();
  }
  screen.ClearWindow();
  return screen.Finish();
}

}  // namespace ct
