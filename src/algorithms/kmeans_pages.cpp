#include "algorithms/kmeans_pages.h"

#include "algorithms/algorithm_screen.h"

namespace ct {

namespace {

// The class listing: each prototype stands at its column of the row where the member list
// ended; the list wraps back to kMemberColumn once the cursor stands beyond kMembersWrapAfter.
constexpr int kListingPrototypeColumn = 40;
constexpr int kMembersWrapAfter = 38;

}  // namespace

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
    WriteDistanceTable(screen, pass.table);

    screen.Shows(PageKind::kListing, number);
    WriteListingHeading(screen);
    screen.MoveCursor(kListingPrototypeColumn, screen.CursorRow());
    screen.Write(screen.Texts()[Text::kPrototypeHeading]);
    screen.EndLine();
    for (int k = 1; k <= pass.KeptClassCount(); ++k) {
      WriteClassMembers(screen, k, pass.members.Of(k), kMembersWrapAfter);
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
