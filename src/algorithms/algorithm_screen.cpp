/*
 * Draws the shared screen pieces at the console's current cursor, reaching fixed columns by moving
 * along the row the cursor is on. WriteDistanceTable is built from the smaller pieces and is the
 * one that pages by itself; the prototype and member lists leave paging to their caller.
 */
#include "algorithms/algorithm_screen.h"

#include "console/screen_primitives.h"

namespace ct {

namespace {

constexpr int kDistanceColumn = 8;
constexpr int kClassColumn = 70;
constexpr int kMemberColumn = 7;
constexpr int kPrototypeColumn = 10;
constexpr int kLastFreeRow = 22;

}  // namespace

// Has to be called before a line is written: it looks at where the cursor stands, not at how many
// rows the line will take.
void PageIfFull(Console& con) {
  if (con.CursorRow() <= kLastFreeRow) return;
  Pause(con);
  con.ClearWindow();
}

void WriteDistanceHeading(Console& con) {
  const TextBook& texts = con.Texts();
  con.Write(texts[Text::kObjectHeading]);
  con.MoveCursor(kDistanceColumn, con.CursorRow());
  con.Write(texts[Text::kDistancesHeading]);
  con.MoveCursor(kClassColumn, con.CursorRow());
  con.Write(texts[Text::kClassHeading]);
  con.EndLine();
}

void WriteClassNumbers(Console& con, int count) {
  con.MoveCursor(kDistanceColumn, con.CursorRow());
  for (int k = 1; k <= count; ++k) {
    con.WriteInt(k, 3);
    con.Write("  ");
  }
  con.EndLine();
}

void WriteDistanceRow(Console& con, int object, const std::vector<Real>& distances, int cls,
                      std::string_view note) {
  con.WriteInt(object);
  con.MoveCursor(kDistanceColumn, con.CursorRow());
  // A distance that fits its width takes six columns, so ten of them leave the cursor at column 68
  // and an eleventh takes it to 74, past the class column.
  for (Real d : distances) {
    con.WriteFixed(d, 5, 2);
    con.Write(" ");
  }
  // Many prototypes reach column 70 or wrap to the next row; the class then stands at
  // column 70 of the row the distances ended on, over whatever is there.
  con.MoveCursor(kClassColumn, con.CursorRow());
  con.WriteInt(cls);
  con.Write(note);
  con.EndLine();
}

void WriteDistanceTable(Console& con, int count, const OneBased<Assignment, kMaxObjects>& rows,
                        int N) {
  WriteDistanceHeading(con);
  WriteClassNumbers(con, count);
  for (int i = 1; i <= N; ++i) {
    // With the heading on row 1 and no row wrapping, objects 1 to 20 fill rows 3 to 22 and object
    // 21 causes the first pause. Exactly 20 objects therefore meet only the pause after the loop.
    PageIfFull(con);
    WriteDistanceRow(con, i, rows[i].distances, rows[i].nearest);
  }
  Pause(con);
  con.ClearWindow();
}

void WriteThresholdLine(Console& con, Real threshold) {
  con.Write(con.Texts()[Text::kThresholdLine]);
  con.WriteFixed(threshold, 5, 2);
  con.EndLine();
}

// M must be at least 1, because the last feature is written outside the loop. Features 1.5, 2 and
// 0.25 give (1.50,2.00,0.25).
void WritePrototype(Console& con, const FeatureVector& prototype, int M, int last_width) {
  con.Write("(");
  for (int k = 1; k < M; ++k) {
    con.WriteFixed(prototype[k], 4, 2);
    con.Write(",");
  }
  con.WriteFixed(prototype[M], last_width, 2);
  con.Write(")");
}

void WritePrototypeList(Console& con, const PrototypeTable& prototypes, int count, int M,
                        int last_width) {
  con.Write(con.Texts()[Text::kClassHeading]);
  con.MoveCursor(kPrototypeColumn, con.CursorRow());
  con.Write(con.Texts()[Text::kPrototypeHeading]);
  con.EndLine();
  for (int k = 1; k <= count; ++k) {
    con.WriteInt(k);
    con.MoveCursor(kPrototypeColumn, con.CursorRow());
    WritePrototype(con, prototypes[k], M, last_width);
    con.EndLine();
  }
}

void WriteListingHeading(Console& con) {
  con.Write(con.Texts()[Text::kClassHeading]);
  con.MoveCursor(kMemberColumn, con.CursorRow());
  con.Write(con.Texts()[Text::kObjectsHeading]);
}

// The line is left open, so the caller ends it or adds to it.
void WriteClassMembers(Console& con, int cls, const std::vector<int>& members, int wrap_after) {
  con.WriteInt(cls);
  con.MoveCursor(kMemberColumn, con.CursorRow());
  WriteMembers(con, members, wrap_after);
}

void WriteMembers(Console& con, const std::vector<int>& members, int wrap_after) {
  for (int i : members) {
    con.WriteInt(i);
    // The check follows the last member too, so the cursor may already stand on a fresh row when
    // the list ends.
    con.Write(" ");
    // On the window's last row the row below lies outside it: the cursor stays, and the
    // list runs on along the row, reaching the next one only by the wrap at the right edge.
    if (con.CursorColumn() > wrap_after) con.MoveCursor(kMemberColumn, con.CursorRow() + 1);
  }
}

// The views own no text, so what they point to must outlive the vector. When `final` is true,
// `reason` is ignored.
std::vector<std::string_view> VerdictLines(const TextBook& texts, bool final, Text reason) {
  if (final) return {texts[Text::kFinalVerdict]};
  return {texts[reason], texts[Text::kNewPassVerdict]};
}

void WriteVerdict(Console& con, bool final, Text reason) {
  for (std::string_view line : VerdictLines(con.Texts(), final, reason)) {
    con.Write(line);
    con.EndLine();
  }
}

}  // namespace ct
