// The pieces of screen that the threshold, maximin and K-means algorithms draw alike: the
// paging rule, the distance table, a prototype in brackets, a member list and the verdict.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "algorithms/pages.h"
#include "measures/types.h"
#include "passes/assignment.h"

namespace ct {

// Where the member lists of every class listing begin, under the objects heading.
constexpr int kMemberColumn = 7;

// A line about to start on row 23 or below would meet the pause prompt on row 24: pause
// first, then go on from row 1 of a cleared screen, without repeating the headings.
void PageIfFull(PageWriter& screen);

// The object, distances and class headings at columns 1, 8 and 70; ends the line.
void WriteDistanceHeading(Screen& screen);
// The class numbers 1..ClassCount from column 8, each in width 3 and two blanks, above the
// six-column distances of the rows below; ends the line.
void WriteClassNumbers(Screen& screen, int ClassCount);
// One object's row: its number at column 1, the distances from column 8 in 5:2 and a
// blank each, then the class at column 70 of the row the cursor has reached, followed by
// `note`; ends the line.
void WriteDistanceRow(Screen& screen, int object, std::span<const Real> distances, int cls,
                      std::string_view note = {});

// The whole distance table of a pass: the heading, the class numbers 1..ClassCount and the rows
// of objects 1..N, paged. Ends with the pause after the last row and a cleared screen.
void WriteDistanceTable(PageWriter& screen, const DistanceTable& table);

// Text::kThresholdLine and the threshold in 5:2; ends the line.
void WriteThresholdLine(Screen& screen, Real threshold);

// "(", features 1..M-1 in 4:2 each followed by ",", feature M in last_width:2, ")".
void WritePrototype(Screen& screen, const FeatureVector& prototype, int M, int last_width = 4);
// The class and prototype headings at columns 1 and 10, then each class number with its prototype
// from column 10 on a line of its own.
void WritePrototypeList(Screen& screen, const PrototypeRows& prototypes, int ClassCount, int M,
                        int last_width = 4);

// The class and objects headings at columns 1 and 7; the caller adds its further headings.
void WriteListingHeading(Screen& screen);
// A class number at column 1 and its members from column 7 (see WriteMembers).
void WriteClassMembers(Screen& screen, int cls, std::span<const int> members, int wrap_after);

// Each member in its shortest form and a blank; once the cursor stands beyond
// `wrap_after` the cursor is placed at column 7 of the next row, which is ignored on the
// window's last row.
void WriteMembers(Screen& screen, std::span<const int> members, int wrap_after);

// What a pass ends with: the final verdict, or `reason` and the verdict that a new pass is
// needed. The screens write these lines; the report program's JSON gives the same.
std::vector<std::string_view> VerdictLines(const TextBook& texts, bool final, Text reason);
// VerdictLines, each line ended.
void WriteVerdict(Screen& screen, bool final, Text reason);

}  // namespace ct
