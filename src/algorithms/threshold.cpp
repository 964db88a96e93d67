#include "algorithms/threshold.h"

#include <utility>

#include "algorithms/algorithm_screen.h"
#include "algorithms/assignment.h"
#include "console/screen_primitives.h"

namespace ct {

ThresholdRun ComputeThreshold(const FeatureTable& table, int N, int M) {
  ThresholdRun run;
  run.object_count = N;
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

void ShowThreshold(Console& con, const ThresholdRun& run) {
  const int N = run.object_count;
  con.ClearWindow();
  WriteThresholdLine(con, run.threshold);
  con.EndLine();
  WriteDistanceHeading(con);
  con.EndLine();
  for (int i = 1; i <= N; ++i) {
    PageIfFull(con);
    const ThresholdStep& step = run.steps[i];
    WriteDistanceRow(con, i, step.distances, step.cls,
                     step.founded ? con.Texts()[Text::kNewClassNote] : "");
  }
  con.EndLine();
  Pause(con);
  con.ClearWindow();

  WriteListingHeading(con);
  con.EndLine();
  for (int c = 1; c <= run.partition.ClassCount; ++c) {
    // The listing is not paged and its rows wrap where the screen ends.
    WriteClassMembers(con, c, MembersOf(run.partition.ClassOf, c, N), Console::kWidth);
    con.EndLine();
  }
  con.EndLine();
  WriteThresholdLine(con, run.threshold);
  Pause(con);
}

std::optional<ThresholdRun> ThresholdAlgorithm(Console& con, const FeatureTable& table, int N,
                                               int M) {
  ThresholdRun run = ComputeThreshold(table, N, M);
  ShowThreshold(con, run);
  con.ClearWindow();
  return run;
}

}  // namespace ct
