/*
 * Runs the maximin classification on small hand-worked point sets, then checks the screens made
 * from its result. The computing tests compare a run pass by pass: threshold, prototypes, distance
 * table, farthest member of each class and verdict, then the closing partition. The page tests
 * feed a computed run to MaximinPages and compare the text at each pause. The last test goes
 * through RunAlgorithm with scripted keys, so it covers computing, paging and the returned result
 * together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "algorithms/algorithm_table.h"
#include "algorithms/algorithm_test_util.h"
#include "algorithms/maximin_pages.h"

namespace ct {
namespace {

using test::ExpectPages;
using test::ExpectScreen;
using test::kDistanceHeading;
using test::OriginAndObjectTwoRow;
using test::PartitionOf;
using test::Root;
using test::Row;
using test::TableOf;
using test::WithRows;

// An object's row of a pass's distance table.
struct RowCase {
  // One distance per prototype, in class order, so the vector grows by one with each class
  // founded.
  std::vector<Real> distances;
  // A class number, not an object number: with prototypes {1, 5}, object 5 has nearest 2. An
  // object equally far from two prototypes takes the lower class.
  int nearest;
};

// A class of a pass's listing.
struct ClassCase {
  // Object numbers in increasing order, whichever object founded the class.
  std::vector<int> members;
  // An object number. Of equally far members the highest counts, so objects 3 and 4 both at 6 give
  // 4; a class of one names its own member at distance 0.
  int farthest;
  Real distance;
  // True only when the distance is strictly greater than the threshold: 5 against 5 is false, 6
  // against 5 is true.
  bool beyond;
};

struct PassCase {
  // Half the mean distance over the pairs of prototypes: two prototypes 5 apart give 2.5, and four
  // prototypes average six distances. A lone prototype has no pairs, and 0 is expected.
  Real threshold;
  std::vector<int> prototype_objects;  // the founding object of each class
  std::vector<RowCase> rows;
  std::vector<ClassCase> classes;
  // True when no class is beyond the threshold. Otherwise each class that is beyond supplies its
  // farthest member as a prototype of the next pass.
  bool final;
};

// rows in a pass must hold N entries and class_of as well, since objects count from 1 while these
// vectors are read at i - 1.
struct RunCase {
  const char* name;
  FeatureTable table;
  int N;
  std::vector<PassCase> passes;
  std::vector<int> class_of;
};

// Object 5 is the farthest from object 1, at the root of 82, so it becomes prototype 2. Object 4
// lies at the root of 52 from object 1 and of 50 from object 5: it joins class 2 first and then
// founds class 3.
const FeatureTable kFive = TableOf({{0, 0}, {0, 1}, {8, 0}, {4, 6}, {9, 1}});

void ExpectRun(const RunCase& c) {
  SCOPED_TRACE(c.name);
  const MaximinRun run = ComputeMaximin(c.table, c.N, 2);
  // Guards the indexing of run.passes below. A failed ASSERT leaves only this function, so the
  // caller's loop still goes on to the next case.
  ASSERT_EQ(run.passes.size(), c.passes.size());
  for (std::size_t p = 0; p < c.passes.size(); ++p) {
    SCOPED_TRACE("pass " + std::to_string(p + 1));
    const PassCase& want = c.passes[p];
    const MaximinPass& got = run.passes[p];
    // The mean adds rounded roots, and the last bits can depend on the order of adding, so a few
    // units in the last place are allowed.
    EXPECT_DOUBLE_EQ(got.threshold, want.threshold);
    // Must hold before the loops below, which use the computed class count to index the expected
    // prototypes and classes.
    ASSERT_EQ(got.ClassCount, static_cast<int>(want.prototype_objects.size()));
    for (int k = 1; k <= got.ClassCount; ++k)
      EXPECT_EQ(got.prototypes[k], c.table[want.prototype_objects[k - 1]]) << "prototype " << k;
    for (int i = 1; i <= c.N; ++i) {
      const std::span<const Real> row = got.table.Row(i);
      // Compared without a tolerance, length included. That works because the cases use small
      // integer coordinates: the squares add up exactly, as 81 + 1 = 82, before the one root is
      // taken.
      EXPECT_EQ(std::vector<Real>(row.begin(), row.end()), want.rows[i - 1].distances)
          << "object " << i;
      EXPECT_EQ(got.table.nearest[i], want.rows[i - 1].nearest) << "object " << i;
    }
    for (int k = 1; k <= got.ClassCount; ++k) {
      const ClassCase& cls = want.classes[k - 1];
      const std::span<const int> members = got.members.Of(k);
      EXPECT_EQ(std::vector<int>(members.begin(), members.end()), cls.members) << "class " << k;
      EXPECT_EQ(got.classes[k], (MaximinClass{cls.farthest, cls.distance, cls.beyond}))
          << "class " << k;
    }
    EXPECT_EQ(got.final, want.final);
  }
  // The last pass has the final number of classes, as the expected prototype list only grows from
  // pass to pass.
  const int ClassCount = static_cast<int>(c.passes.back().prototype_objects.size());
  EXPECT_EQ(run.partition, PartitionOf(c.class_of, ClassCount));
}

TEST(ComputeMaximin, PassesPrototypesThresholdsAndFarthestMembers) {
  // Class numbers follow the order of founding, not the object numbers: prototypes {1, 4, 2, 3}
  // put object 2 in class 3 and object 4 in class 2.
  const RunCase cases[] = {
      {"five objects",
       kFive,
       5,
       {{Root(82) / 2,
         {1, 5},
         {{{0, Root(82)}, 1},
          {{1, 9}, 1},
          {{8, Root(2)}, 2},
          {{Root(52), Root(50)}, 2},
          {{Root(82), 0}, 2}},
         {{{1, 2}, 2, 1, false}, {{3, 4, 5}, 4, Root(50), true}},
         false},
        // Object 4 founded class 3: half the mean of the three prototype distances.
        {(Root(82) + Root(52) + Root(50)) / 3 / 2,
         {1, 5, 4},
         {{{0, Root(82), Root(52)}, 1},
          {{1, 9, Root(41)}, 1},
          {{8, Root(2), Root(52)}, 2},
          {{Root(52), Root(50), 0}, 3},
          {{Root(82), 0, Root(50)}, 2}},
         {{{1, 2}, 2, 1, false}, {{3, 5}, 3, Root(2), false}, {{4}, 4, 0, false}},
         true}},
       {1, 1, 2, 3, 2}},
      {"two objects",
       TableOf({{0, 0}, {3, 4}}),
       2,
       {{2.5, {1, 2}, {{{0, 5}, 1}, {{5, 0}, 2}}, {{{1}, 1, 0, false}, {{2}, 2, 0, false}}, true}},
       {1, 2}},
      // Objects 2 and 3 lie equally far from object 1: the lower one is prototype 2.
      {"equally far from object 1",
       TableOf({{0, 0}, {0, 5}, {5, 0}}),
       3,
       {{2.5,
         {1, 2},
         {{{0, 5}, 1}, {{5, 0}, 2}, {{5, Root(50)}, 1}},
         {{{1, 3}, 3, 5, true}, {{2}, 2, 0, false}},
         false},
        {(5 + 5 + Root(50)) / 3 / 2,
         {1, 2, 3},
         {{{0, 5, 5}, 1}, {{5, 0, Root(50)}, 2}, {{5, Root(50), 0}, 3}},
         {{{1}, 1, 0, false}, {{2}, 2, 0, false}, {{3}, 3, 0, false}},
         true}},
       {1, 2, 3}},
      // Object 3 lies at 5 from both prototypes and joins class 1, where it is the
      // farthest member at exactly the threshold: no marker, no new class.
      {"tie to the lower class, farthest at the threshold",
       TableOf({{0, 0}, {10, 0}, {5, 0}}),
       3,
       {{5,
         {1, 2},
         {{{0, 10}, 1}, {{10, 0}, 2}, {{5, 5}, 1}},
         {{{1, 3}, 3, 5, false}, {{2}, 2, 0, false}},
         true}},
       {1, 2, 1}},
      // Objects 3 and 4 lie at 6 from prototype 1: the higher one founds the new class.
      {"equally far members",
       TableOf({{0, 0}, {10, 0}, {0, 6}, {0, -6}}),
       4,
       {{5,
         {1, 2},
         {{{0, 10}, 1}, {{10, 0}, 2}, {{6, Root(136)}, 1}, {{6, Root(136)}, 1}},
         {{{1, 3, 4}, 4, 6, true}, {{2}, 2, 0, false}},
         false},
        {(10 + 6 + Root(136)) / 3 / 2,
         {1, 2, 4},
         {{{0, 10, 6}, 1},
          {{10, 0, Root(136)}, 2},
          {{6, Root(136), 12}, 1},
          {{6, Root(136), 0}, 3}},
         {{{1, 3}, 3, 6, true}, {{2}, 2, 0, false}, {{4}, 4, 0, false}},
         false},
        {(10 + 6 + 6 + Root(136) + Root(136) + 12) / 6 / 2,
         {1, 2, 4, 3},
         {{{0, 10, 6, 6}, 1},
          {{10, 0, Root(136), Root(136)}, 2},
          {{6, Root(136), 12, 0}, 4},
          {{6, Root(136), 0, 12}, 3}},
         {{{1}, 1, 0, false}, {{2}, 2, 0, false}, {{4}, 4, 0, false}, {{3}, 3, 0, false}},
         true}},
       {1, 2, 4, 3}},
      // Both classes exceed the threshold: each founds a class in listing order, and the
      // next threshold is taken over all four prototypes.
      {"two new classes in one pass",
       TableOf({{0, 0}, {0, 10}, {12, 0}, {12, 10}}),
       4,
       {{Root(244) / 2,
         {1, 4},
         {{{0, Root(244)}, 1}, {{10, 12}, 1}, {{12, 10}, 2}, {{Root(244), 0}, 2}},
         {{{1, 2}, 2, 10, true}, {{3, 4}, 3, 10, true}},
         false},
        {(Root(244) + 10 + 12 + 12 + 10 + Root(244)) / 6 / 2,
         {1, 4, 2, 3},
         {{{0, Root(244), 10, 12}, 1},
          {{10, 12, 0, Root(244)}, 3},
          {{12, 10, Root(244), 0}, 4},
          {{Root(244), 0, 12, 10}, 2}},
         {{{1}, 1, 0, false}, {{4}, 4, 0, false}, {{2}, 2, 0, false}, {{3}, 3, 0, false}},
         true}},
       {1, 3, 4, 2}},
      // No object lies away from object 1: one prototype, one class, the farthest member
      // the highest object at 0.
      {"every object equal to object 1",
       TableOf({{1, 2}, {1, 2}, {1, 2}}),
       3,
       {{0, {1}, {{{0}, 1}, {{0}, 1}, {{0}, 1}}, {{{1, 2, 3}, 3, 0, false}}, true}},
       {1, 1, 1}},
  };
  for (const RunCase& c : cases) ExpectRun(c);
}

// The two pauses of a pass: after the distance table (screen A) and after the verdict.
TEST(MaximinPages, FiveObjectsPassByPass) {
  // The run takes two passes, hence four pages. The first threshold is 9.06 / 2 = 4.53, and object
  // 4 at 7.07 exceeds it and gets the star. The second is (9.06 + 7.21 + 7.07) / 6 = 3.89, above
  // the largest remaining distance of 1.41.
  const MaximinRun run = ComputeMaximin(kFive, 5, 2);
  const std::string listing_heading =
      Row({{1, "Класс"}, {7, "Объекты"}, {45, "Самый дальний"}, {60, "Расстояние"}});
  ExpectPages(
      MaximinPages(run, Screen{}), 4,
      {{0,
        {"Класс    Прототип", "1        (0.00,0.00)", "2        (9.00,1.00)",
         "Пороговое расстояние:  4.53", "", kDistanceHeading, Row({{8, "  1    2"}}),
         Row({{1, "1"}, {8, " 0.00  9.06"}, {70, "1"}}),
         Row({{1, "2"}, {8, " 1.00  9.00"}, {70, "1"}}),
         Row({{1, "3"}, {8, " 8.00  1.41"}, {70, "2"}}),
         Row({{1, "4"}, {8, " 7.21  7.07"}, {70, "2"}}),
         Row({{1, "5"}, {8, " 9.06  0.00"}, {70, "2"}})}},
       {1,
        {listing_heading, Row({{1, "1"}, {7, "1 2"}, {45, "2"}, {60, " 1.00"}}),
         Row({{1, "2"}, {7, "3 4 5"}, {45, "4"}, {60, " 7.07 *"}}),
         "Есть превышение порогового расстояния", "Требуется новая классификация"}},
       {2,
        {"Класс    Прототип", "1        (0.00,0.00)", "2        (9.00,1.00)",
         "3        (4.00,6.00)", "Пороговое расстояние:  3.89", "", kDistanceHeading,
         Row({{8, "  1    2    3"}}), Row({{1, "1"}, {8, " 0.00  9.06  7.21"}, {70, "1"}}),
         Row({{1, "2"}, {8, " 1.00  9.00  6.40"}, {70, "1"}}),
         Row({{1, "3"}, {8, " 8.00  1.41  7.21"}, {70, "2"}}),
         Row({{1, "4"}, {8, " 7.21  7.07  0.00"}, {70, "3"}}),
         Row({{1, "5"}, {8, " 9.06  0.00  7.07"}, {70, "2"}})}},
       {3,
        {listing_heading, Row({{1, "1"}, {7, "1 2"}, {45, "2"}, {60, " 1.00"}}),
         Row({{1, "2"}, {7, "3 5"}, {45, "3"}, {60, " 1.41"}}),
         Row({{1, "3"}, {7, "4"}, {45, "4"}, {60, " 0.00"}}), "Классификация окончательная"}}});
}

TEST(MaximinPages, ScreenAPagesBeforeTheSixteenthObjectWithTwoClasses) {
  // Object 2 is the farthest; the others coincide with object 1, so one pass is final.
  FeatureTable table{};
  // Puts object 2 at (0, 4) and leaves the rest at the origin. The threshold is 4 / 2 = 2 and
  // every member lies at 0 from its prototype, so nothing exceeds it.
  table[2][2] = 4;
  const MaximinRun run = ComputeMaximin(table, 40, 2);
  ASSERT_EQ(run.passes.size(), 1u);
  // Seven lines stand above the first object, and 7 + 15 fills 22 rows. The next page repeats no
  // heading and so takes 22 objects, 16 to 37, leaving three for the last. A third prototype would
  // add a line on top and move these breaks.
  ExpectPages(
      MaximinPages(run, Screen{}), 4,
      {{0, WithRows({"Класс    Прототип", "1        (0.00,0.00)", "2        (0.00,4.00)",
                     "Пороговое расстояние:  2.00", "", kDistanceHeading, Row({{8, "  1    2"}})},
                    1, 15, OriginAndObjectTwoRow)},
       {1, WithRows({}, 16, 37, OriginAndObjectTwoRow)},
       {2, WithRows({}, 38, 40, OriginAndObjectTwoRow)},  // the pause after the last object
       // Class 1's 39 members wrap past column 43 back to column 7; the farthest member,
       // the highest of equals, stands on the row where the list ended.
       {3,
        {Row({{1, "Класс"}, {7, "Объекты"}, {45, "Самый дальний"}, {60, "Расстояние"}}),
         "1     1 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
         "      17 18 19 20 21 22 23 24 25 26 27 28 29",
         Row({{7, "30 31 32 33 34 35 36 37 38 39 40"}, {45, "40"}, {60, " 0.00"}}),
         Row({{1, "2"}, {7, "2"}, {45, "2"}, {60, " 0.00"}}), "Классификация окончательная"}}});
}

TEST(MaximinAlgorithm, ReturnsTheFinalPassPartitionOnAClearedScreen) {
  ScriptedConsole con;
  // One key for each of the four pauses; maximin puts no questions first, unlike k-means. The
  // check that no keys are left shows that all four pauses were reached.
  con.AddKeys({1, 2, 3, 4});
  const std::optional<AlgorithmResult> result =
      RunAlgorithm(con, AlgorithmAt(*AlgorithmNamed("maximin")), kFive, 5, 2);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(std::get<MaximinRun>(*result).partition, PartitionOf({1, 1, 2, 3, 2}, 3));
  EXPECT_EQ(con.KeysLeft(), 0u);
  ExpectScreen(con, {});
}

}  // namespace
}  // namespace ct
