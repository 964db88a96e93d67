/*
 * Turns a finished threshold run into pages through one PageWriter: distance rows in step order,
 * then members class by class, each part opened by Shows and closed by Pause.
 */
#include "algorithms/threshold_pages.h"

#include "algorithms/algorithm_screen.h"

namespace ct {

PageList ThresholdPages(const ThresholdRun& run, const Screen& start) {
  const int N = run.N;
  PageWriter screen(start);
  screen.Shows(PageKind::kDistanceTable, 1);
  screen.ClearWindow();
  WriteThresholdLine(screen, run.threshold);
  screen.EndLine();
  WriteDistanceHeading(screen);
  screen.EndLine();
  // Steps count from 1, so steps[0] is never read here; with N = 0 only the headings appear.
  for (int i = 1; i <= N; ++i) {
    // Checked before the row is written, so the last row is not followed by a needless page break.
    PageIfFull(screen);
    const ThresholdStep& step = run.steps[i];
    WriteDistanceRow(screen, i, run.Distances(i), step.cls,
                     step.founded ? screen.Texts()[Text::kNewClassNote] : "");
  }
  screen.EndLine();
  screen.Pause();
  screen.ClearWindow();

  screen.Shows(PageKind::kListing, 1);
  WriteListingHeading(screen);
  screen.EndLine();
  const ClassMembers members(run.partition.ClassOf, run.partition.ClassCount, N);
  for (int c = 1; c <= run.partition.ClassCount; ++c) {
    // The listing is not paged and its rows wrap where the screen ends.
    WriteClassMembers(screen, c, members.Of(c), Screen::kWidth);
    screen.EndLine();
  }
  screen.EndLine();
  WriteThresholdLine(screen, run.threshold);
  screen.Pause();
  screen.ClearWindow();
  return screen.Finish();
}
}  // namespace ct
