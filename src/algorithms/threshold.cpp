#include "algorithms/threshold.h"

#include <utility>

#include "algorithms/algorithm_screen.h"
#include "algorithms/assignment.h"

namespace ct {

ThresholdRun ComputeThreshold(const FeatureTable& table, int N, int M) {
  ThresholdRun run;
  run.N = N;
  Partition& p = run.partition;
  PrototypeTable prototypes{};
  p.ClassCount = 1;
  p.ClassOf[1] = 1;
  prototypes[1] = table[1];

  run.threshold = FarthestFromObject1(table, N, M).distance / 2;

  for (int i = 1; i <= N; ++i) {
    Assignment nearest = NearestPrototype(table[i], prototypes, p.ClassCount, M);
    const bool near_enough = nearest.NearestDistance() < run.threshold;
    ThresholdStep& step = run.steps[i];
    step.distances = std::move(nearest.distances);
    // Only 50 classes can be held. Fifty classes exist before the last object of a
    // 50-object task only when all its objects coincide; that object then joins its
    // nearest class instead of founding a 51st.
    if (near_enough || p.ClassCount == kMaxClasses) {
      step.cls = nearest.nearest;
    } else {
      ++p.ClassCount;
      prototypes[p.ClassCount] = table[i];
      step.cls = p.ClassCount;
      step.founded = true;
    }
    p.ClassOf[i] = step.cls;
  }
  run.prototypes = prototypes;
  return run;
}

PageList ThresholdPages(const ThresholdRun& run, const Screen& start) {
  const int N = run.N;
  PageWriter screen(start);
  screen.Shows(PageKind::kDistanceTable, 1);
  screen.ClearWindow();
  WriteThresholdLine(screen, run.threshold);
  screen.EndLine();
  WriteDistanceHeading(screen);
  screen.EndLine();
  for (int i = 1; i <= N; ++i) {
    PageIfFull(screen);
    const ThresholdStep& step = run.steps[i];
    WriteDistanceRow(screen, i, step.distances, step.cls,
                     step.founded ? screen.Texts()[Text::kNewClassNote] : "");
  }
  screen.EndLine();
  screen.Pause();
  screen.ClearWindow();

  screen.Shows(PageKind::kListing, 1);
  WriteListingHeading(screen);
  screen.EndLine();
  for (int c = 1; c <= run.partition.ClassCount; ++c) {
    // The listing is not paged and its rows wrap where the screen ends.
    WriteClassMembers(screen, c, MembersOf(run.partition.ClassOf, c, N), Screen::kWidth);
    screen.EndLine();
  }
  screen.EndLine();
  WriteThresholdLine(screen, run.threshold);
  screen.Pause();
  screen.ClearWindow();
  return screen.Finish();
}

}  // namespace ct
