/*
 * Draws a finished run as a single page, top to bottom. Pause stores the screen as that page under
 * the kind and pass set by Shows, so both Shows and all the writing must come before it; the
 * clearing afterwards affects only the screen the run leaves.
 */
#include "algorithms/spectrum_pages.h"

#include "algorithms/algorithm_screen.h"
#include "algorithms/potential_header.h"

namespace ct {

PageList SpectrumPages(const SpectrumRun& run, const Screen& start) {
  const int N = run.N;
  PageWriter screen(start);
  screen.Shows(PageKind::kSequence, 1);
  screen.ClearWindow();
  WritePotentialHeader(screen, run.coefficient);

  screen.Write(screen.Texts()[Text::kSequenceHeading]);
  screen.EndLine();
  for (int position = 1; position <= N; ++position) {
    screen.WriteInt(run.sequence[position], 2);
    screen.Write("  ");
  }
  screen.EndLine();
  screen.EndLine();

  screen.Write(screen.Texts()[Text::kPotentialValuesHeading]);
  screen.EndLine();
  for (int position = 1; position <= N; ++position) {
    screen.WriteFixed(run.values[position], 7, 5);
    screen.Write(" ");
  }
  screen.EndLine();
  screen.EndLine();

  // D(1) is 0 by construction and is not shown.
  screen.Write(screen.Texts()[Text::kDropsHeading]);
  screen.EndLine();
  // With N = 5 this writes drops 2, 3 and 4; with N below 3 the row stays empty.
  for (int position = 2; position <= N - 1; ++position) {
    screen.WriteFixed(run.drops[position], 7, 5);
    screen.Write(" ");
  }
  screen.EndLine();

  screen.EndLine();
  WriteListingHeading(screen);
  screen.EndLine();
  for (int c = 1; c <= run.partition.ClassCount; ++c) {
    screen.WriteInt(c);
    screen.MoveCursor(kMemberColumn, screen.CursorRow());
    // Scanning by object number lists members in increasing order, whatever their places in the
    // sequence.
    for (int i = 1; i <= N; ++i) {
      if (run.partition.ClassOf[i] != c) continue;
      screen.WriteInt(i);
      screen.Write(" ");
    }
    screen.EndLine();
  }
  screen.Pause();
  screen.ClearWindow();
  return screen.Finish();
}
}  // namespace ct
