#include "algorithms/maximin_pages.h"

#include "algorithms/algorithm_screen.h"

namespace ct {

namespace {

// The class listing: the farthest member and its distance stand at their columns of the row
// where the member list ended; the list wraps back to kMemberColumn once the cursor stands
// beyond kMembersWrapAfter.
constexpr int kFarthestColumn = 45;
constexpr int kFarthestDistanceColumn = 60;
constexpr int kMembersWrapAfter = 43;

}  // namespace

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
    WriteDistanceTable(screen, pass.table);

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
      WriteClassMembers(screen, k, pass.members.Of(k), kMembersWrapAfter);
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
