#include "algorithms/kmeans.h"

#include <cmath>

#include "algorithms/algorithm_screen.h"
#include "measures/distance.h"

namespace ct {

namespace {

// A prototype moves only when its centroid differs by more than this in some feature.
constexpr Real kTolerance = 0.01;

// The class listing: each prototype stands at its column of the row where the member list
// ended; the list wraps back to kMemberColumn once the cursor stands beyond kMembersWrapAfter.
constexpr int kListingPrototypeColumn = 40;
constexpr int kMembersWrapAfter = 38;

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
  PrototypeTable prototypes{};
  p.ClassCount = answers.ClassCount;
  for (int k = 1; k <= p.ClassCount; ++k) {
    p.ClassOf[answers.objects[k]] = k;
    prototypes[k] = table[answers.objects[k]];
  }
  run.initial = prototypes;

  // Room for the passes most runs take, found once: each pass is some 13 KB, and moving all
  // the passes kept so far whenever the list grows cost more than a pass's own arithmetic.
  run.passes.reserve(kPassesReserved);
  bool final = false;
  while (!final) {
    final = true;
    KMeansPass& pass = run.passes.emplace_back();
    pass.ClassCount = p.ClassCount;
    OneBased<int, kMaxClasses> member_count{};
    for (int i = 1; i <= N; ++i) {
      pass.rows[i] = NearestPrototype(table[i], prototypes, p.ClassCount, M);
      p.ClassOf[i] = pass.rows[i].nearest;
      ++member_count[p.ClassOf[i]];
    }

    // Classes without members go; the later ones move down, keeping their order,
    // prototypes and members.
    OneBased<int, kMaxClasses> renumbered{};
    int kept = 0;
    for (int k = 1; k <= p.ClassCount; ++k) {
      if (member_count[k] == 0) {
        pass.dropped.push_back(k);
        continue;
      }
      ++kept;
      renumbered[k] = kept;
      prototypes[kept] = prototypes[k];
      member_count[kept] = member_count[k];
    }
    for (int i = 1; i <= N; ++i) p.ClassOf[i] = renumbered[p.ClassOf[i]];
    p.ClassCount = kept;

    for (int k = 1; k <= p.ClassCount; ++k) {
      const FeatureVector centroid = ClassCentroid(table, p.ClassOf, k, member_count[k], N, M);
      if (DiffersBeyondTolerance(centroid, prototypes[k], M)) {
        for (int j = 1; j <= M; ++j) prototypes[k][j] = centroid[j];
        final = false;
      }
    }

    for (int k = 1; k <= p.ClassCount; ++k) pass.members[k] = MembersOf(p.ClassOf, k, N);
    // Only the kept classes' prototypes mean anything; the rest of the table stays zero.
    for (int k = 1; k <= p.ClassCount; ++k) pass.prototypes[k] = prototypes[k];
    pass.final = final;
  }
  return run;
}

PageList KMeansPages(const KMeansRun& run, const Screen& start) {
  const int M = run.M;
  PageWriter screen(start);
  screen.Shows(PageKind::kInitialPrototypes, 0);
  screen.Write(screen.Texts()[Text::kInitialPrototypes]);
  screen.EndLine();
  // The last feature of the first prototypes takes one column more.
  WritePrototypeList(screen, run.initial, run.answers.ClassCount, M, 5);
  screen.Pause();
  screen.ClearWindow();

  for (std::size_t p = 0; p < run.passes.size(); ++p) {
    const KMeansPass& pass = run.passes[p];
    const int number = static_cast<int>(p) + 1;
    screen.Shows(PageKind::kDistanceTable, number);
    WriteDistanceTable(screen, pass.ClassCount, pass.rows, run.N);

    screen.Shows(PageKind::kListing, number);
    WriteListingHeading(screen);
    screen.MoveCursor(kListingPrototypeColumn, screen.CursorRow());
    screen.Write(screen.Texts()[Text::kPrototypeHeading]);
    screen.EndLine();
    for (int k = 1; k <= pass.KeptClassCount(); ++k) {
      WriteClassMembers(screen, k, pass.members[k], kMembersWrapAfter);
      screen.MoveCursor(kListingPrototypeColumn, screen.CursorRow());
      WritePrototype(screen, pass.prototypes[k], M);
      screen.EndLine();
    }
    WriteVerdict(screen, pass.final, Text::kKMeansReason);
    screen.Pause();
    screen.ClearWindow();
  }
  return screen.Finish();
}

}  // namespace ct
