/*
 * Draws the parts of a page that several algorithms share, writing each one at the screen's
 * current cursor. The functions keep no state of their own: the position lives in the screen, so
 * the order of calls decides the layout. A listing heading, a single prototype and a member list
 * leave their line open for the caller. The distance table and the paging rule take a PageWriter
 * because they pause.
 */
#include "algorithms/algorithm_screen.h"

namespace ct {

namespace {

constexpr int kDistanceColumn = 8;
constexpr int kClassColumn = 70;
constexpr int kPrototypeColumn = 10;
constexpr int kLastFreeRow = 22;

}  // namespace

void PageIfFull(PageWriter& screen) {
  // The test looks at where the next line would start: a cursor on row 22 passes, one on row 23
  // pauses.
  if (screen.CursorRow() <= kLastFreeRow) return;
  screen.Pause();
  screen.ClearWindow();
}

void WriteDistanceHeading(Screen& screen) {
  const TextBook& texts = screen.Texts();
  screen.Write(texts[Text::kObjectHeading]);
  screen.MoveCursor(kDistanceColumn, screen.CursorRow());
  screen.Write(texts[Text::kDistancesHeading]);
  screen.MoveCursor(kClassColumn, screen.CursorRow());
  screen.Write(texts[Text::kClassHeading]);
  screen.EndLine();
}

void WriteClassNumbers(Screen& screen, int ClassCount) {
  screen.MoveCursor(kDistanceColumn, screen.CursorRow());
  for (int k = 1; k <= ClassCount; ++k) {
    screen.WriteInt(k, 3);
    screen.Write("  ");
  }
  screen.EndLine();
}

void WriteDistanceRow(Screen& screen, int object, std::span<const Real> distances, int cls,
                      std::string_view note) {
  screen.WriteInt(object);
  screen.MoveCursor(kDistanceColumn, screen.CursorRow());
  // Each distance takes six columns while its value fits in five, so ten leave the cursor at 8 +
  // 60 = 68 and an eleventh takes it to 74, past the class column.
  for (Real d : distances) {
    screen.WriteFixed(d, 5, 2);
    screen.Write(" ");
  }
  // Many prototypes reach column 70 or wrap to the next row; the class then stands at
  // column 70 of the row the distances ended on, over whatever is there.
  screen.MoveCursor(kClassColumn, screen.CursorRow());
  screen.WriteInt(cls);
  screen.Write(note);
  screen.EndLine();
}

void WriteDistanceTable(PageWriter& screen, const DistanceTable& table) {
  WriteDistanceHeading(screen);
  WriteClassNumbers(screen, table.ClassCount);
  for (int i = 1; i <= table.N; ++i) {
    // Checking before a row rather than after it avoids a double pause at the end: when the last
    // object fills row 22, only the pause after the loop runs.
    PageIfFull(screen);
    WriteDistanceRow(screen, i, table.Row(i), table.nearest[i]);
  }
  screen.Pause();
  screen.ClearWindow();
}

void WriteThresholdLine(Screen& screen, Real threshold) {
  screen.Write(screen.Texts()[Text::kThresholdLine]);
  screen.WriteFixed(threshold, 5, 2);
  screen.EndLine();
}

void WritePrototype(Screen& screen, const FeatureVector& prototype, int M, int last_width) {
  screen.Write("(");
  // Stops before M because the last feature has its own width and no comma. M must be at least 1,
  // as feature M is written regardless.
  for (int k = 1; k < M; ++k) {
    screen.WriteFixed(prototype[k], 4, 2);
    screen.Write(",");
  }
  screen.WriteFixed(prototype[M], last_width, 2);
  screen.Write(")");
}

void WritePrototypeList(Screen& screen, const PrototypeRows& prototypes, int ClassCount, int M,
                        int last_width) {
  screen.Write(screen.Texts()[Text::kClassHeading]);
  screen.MoveCursor(kPrototypeColumn, screen.CursorRow());
  screen.Write(screen.Texts()[Text::kPrototypeHeading]);
  screen.EndLine();
  for (int k = 1; k <= ClassCount; ++k) {
    screen.WriteInt(k);
    screen.MoveCursor(kPrototypeColumn, screen.CursorRow());
    WritePrototype(screen, prototypes[k], M, last_width);
    screen.EndLine();
  }
}

void WriteListingHeading(Screen& screen) {
  screen.Write(screen.Texts()[Text::kClassHeading]);
  screen.MoveCursor(kMemberColumn, screen.CursorRow());
  screen.Write(screen.Texts()[Text::kObjectsHeading]);
}

void WriteClassMembers(Screen& screen, int cls, std::span<const int> members, int wrap_after) {
  screen.WriteInt(cls);
  screen.MoveCursor(kMemberColumn, screen.CursorRow());
  WriteMembers(screen, members, wrap_after);
}

// With wrap_after 20, two-digit members take the cursor from 7 to 10, 13, 16, 19 and 22, so the
// sixth starts on the next row. The last member is tested too, so the cursor may already stand on
// a fresh row on return.
void WriteMembers(Screen& screen, std::span<const int> members, int wrap_after) {
  for (int i : members) {
    screen.WriteInt(i);
    screen.Write(" ");
    // On the window's last row the row below lies outside it: the cursor stays, and the
    // list runs on along the row, reaching the next one only by the wrap at the right edge.
    if (screen.CursorColumn() > wrap_after)
      screen.MoveCursor(kMemberColumn, screen.CursorRow() + 1);
  }
}

// The views own no characters, so the texts behind them must outlive the result.
std::vector<std::string_view> VerdictLines(const TextBook& texts, bool final, Text reason) {
  if (final) return {texts[Text::kFinalVerdict]};
  return {texts[reason], texts[Text::kNewPassVerdict]};
}

void WriteVerdict(Screen& screen, bool final, Text reason) {
  for (std::string_view line : VerdictLines(screen.Texts(), final, reason)) {
    screen.Write(line);
    screen.EndLine();
  }
}

}  // namespace ct
