#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "algorithms/algorithm_table.h"
#include "algorithms/algorithm_test_util.h"
#include "algorithms/threshold_pages.h"

namespace ct {
namespace {

using test::ExpectPages;
using test::ExpectScreen;
using test::kDistanceHeading;
using test::PartitionOf;
using test::Row;
using test::TableOf;
using test::WithRows;

struct StepCase {
  std::vector<Real> distances;
  int cls;
  bool founded;
};

std::vector<Real> DistancesOf(const ThresholdRun& run, int i) {
  const std::span<const Real> d = run.Distances(i);
  return {d.begin(), d.end()};
}

void ExpectSteps(const ThresholdRun& run, const std::vector<StepCase>& steps, int ClassCount) {
  ASSERT_EQ(run.N, static_cast<int>(steps.size()));
  std::vector<int> classes;
  for (int i = 1; i <= run.N; ++i) {
    const StepCase& want = steps[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(DistancesOf(run, i), want.distances) << "object " << i;
    EXPECT_EQ(run.steps[i].cls, want.cls) << "object " << i;
    EXPECT_EQ(run.steps[i].founded, want.founded) << "object " << i;
    classes.push_back(want.cls);
  }
  EXPECT_EQ(run.partition, PartitionOf(classes, ClassCount));
}

TEST(ComputeThreshold, StepsThresholdAndClasses) {
  struct Case {
    const char* name;
    FeatureTable table;
    int N;
    Real threshold;
    std::vector<StepCase> steps;
    int ClassCount;
  } cases[] = {
      {"worked example",
       TableOf({{0, 0}, {1, 0}, {10, 0}, {6, 0}}),
       4,
       5,
       {{{0}, 1, false}, {{1}, 1, false}, {{10}, 2, true}, {{6, 4}, 2, false}},
       2},
      // Object 3 lies at 5 from both prototypes and joins the lower class; object 2 at 8
      // and object 4 at 12 are not below the threshold 6 and found classes.
      {"tie below the threshold",
       TableOf({{0, 0}, {8, 0}, {4, 3}, {-12, 0}}),
       4,
       6,
       {{{0}, 1, false}, {{8}, 2, true}, {{5, 5}, 1, false}, {{12, 20}, 3, true}},
       3},
      // Threshold 2; object 3 lies exactly at 2 from prototype 1: that founds a class.
      {"distance equal to the threshold",
       TableOf({{0, 0}, {4, 0}, {2, 0}}),
       3,
       2,
       {{{0}, 1, false}, {{4}, 2, true}, {{2, 2}, 3, true}},
       3},
      // Threshold 0: nothing is below it, object 1 founds class 2 and class 1 stays empty.
      {"all objects equal",
       TableOf({{2, 2}, {2, 2}, {2, 2}}),
       3,
       0,
       {{{0}, 2, true}, {{0, 0}, 3, true}, {{0, 0, 0}, 4, true}},
       4},
      {"two objects", TableOf({{1, 1}, {4, 5}}), 2, 2.5, {{{0}, 1, false}, {{5}, 2, true}}, 2},
      {"two equal objects",
       TableOf({{1, 1}, {1, 1}}),
       2,
       0,
       {{{0}, 2, true}, {{0, 0}, 3, true}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ThresholdRun run = ComputeThreshold(c.table, c.N, 2);
    EXPECT_EQ(run.threshold, c.threshold);
    ExpectSteps(run, c.steps, c.ClassCount);
  }
}

TEST(ComputeThreshold, FiftyEqualObjectsMakeNoFiftyFirstClass) {
  FeatureTable table{};
  for (int i = 1; i <= 50; ++i) table[i][1] = table[i][2] = 3;
  const ThresholdRun run = ComputeThreshold(table, 50, 2);
  EXPECT_EQ(run.partition.ClassCount, 50);
  for (int i = 1; i <= 49; ++i) {
    EXPECT_EQ(run.steps[i].cls, i + 1) << "object " << i;
    EXPECT_TRUE(run.steps[i].founded) << "object " << i;
    EXPECT_EQ(DistancesOf(run, i), std::vector<Real>(static_cast<std::size_t>(i), 0.0));
  }
  // With all fifty classes in use the last object joins its nearest, the lowest of equals.
  EXPECT_EQ(DistancesOf(run, 50), std::vector<Real>(50, 0.0));
  EXPECT_EQ(run.steps[50].cls, 1);
  EXPECT_FALSE(run.steps[50].founded);
  EXPECT_EQ(run.partition.ClassOf[50], 1);
}

TEST(ComputeThreshold, DistancesAbove1Point7E38) {
  // Object 2 lies sqrt(2) * 1.7E38 from object 1, object 3 twice that from object 2.
  const Real v = 1.7e38;
  const Real near = std::sqrt(2 * v * v), far = std::sqrt(2 * (2 * v) * (2 * v));
  const ThresholdRun run = ComputeThreshold(TableOf({{0, 0}, {v, v}, {-v, -v}}), 3, 2);
  EXPECT_EQ(run.threshold, near / 2);
  ExpectSteps(run, {{{0}, 1, false}, {{near}, 2, true}, {{near, far}, 3, true}}, 3);
}

TEST(ComputeThreshold, OnlyTheFirstMFeaturesCount) {
  // Feature 3 would make object 2 the farthest; with M = 2 object 3 is.
  const ThresholdRun run = ComputeThreshold(TableOf({{0, 0, 0}, {1, 0, 99}, {6, 8, 0}}), 3, 2);
  EXPECT_EQ(run.threshold, 5);
  ExpectSteps(run, {{{0}, 1, false}, {{1}, 1, false}, {{10}, 2, true}}, 2);
}

TEST(ThresholdPages, WorkedExampleStepsThenListing) {
  const ThresholdRun run = ComputeThreshold(TableOf({{0, 0}, {1, 0}, {10, 0}, {6, 0}}), 4, 2);
  const std::string threshold_line = "Пороговое расстояние:  5.00";
  // The listing's pause is the last.
  ExpectPages(
      ThresholdPages(run, Screen{}), 2,
      {{0,
        {threshold_line, "", kDistanceHeading, "", Row({{1, "1"}, {8, " 0.00"}, {70, "1"}}),
         Row({{1, "2"}, {8, " 1.00"}, {70, "1"}}), Row({{1, "3"}, {8, "10.00"}, {70, "2 новый"}}),
         Row({{1, "4"}, {8, " 6.00  4.00"}, {70, "2"}})}},
       {1, {"Класс Объекты", "1     1 2", "2     3 4", "", threshold_line}}});
}

TEST(ThresholdPages, StepListPagesAtTheNineteenthObjectThenEveryTwentySecond) {
  // Object 2 founds class 2; every other object coincides with object 1.
  FeatureTable table{};
  table[2][1] = 2;
  const ThresholdRun run = ComputeThreshold(table, 41, 2);
  auto object_row = [](int i) {
    if (i == 1) return Row({{1, "1"}, {8, " 0.00"}, {70, "1"}});
    if (i == 2) return Row({{1, "2"}, {8, " 2.00"}, {70, "2 новый"}});
    return Row({{1, std::to_string(i)}, {8, " 0.00  2.00"}, {70, "1"}});
  };
  ExpectPages(
      ThresholdPages(run, Screen{}), 4,
      {{0, WithRows({"Пороговое расстояние:  1.00", "", kDistanceHeading, ""}, 1, 18, object_row)},
       {1, WithRows({}, 19, 40, object_row)},
       {2, WithRows({}, 41, 41, object_row)},  // then the empty line and the pause
       // The listing is not paged: class 1's members run on to the next row.
       {3,
        {"Класс Объекты",
         "1     1 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 2",
         "9 30 31 32 33 34 35 36 37 38 39 40 41", "2     2", "", "Пороговое расстояние:  1.00"}}});
}

TEST(ThresholdAlgorithm, ReturnsThePartitionAndPrototypesOnAClearedScreen) {
  ScriptedConsole con;
  con.AddKeys({'a', 'b'});
  const FeatureTable table = TableOf({{0, 0}, {1, 0}, {10, 0}, {6, 0}});
  const std::optional<AlgorithmResult> result =
      RunAlgorithm(con, AlgorithmAt(*AlgorithmNamed("threshold")), table, 4, 2);
  ASSERT_TRUE(result.has_value());
  const ThresholdRun& run = std::get<ThresholdRun>(*result);
  EXPECT_EQ(run.partition, PartitionOf({1, 1, 2, 2}, 2));
  // Object 1 is the first prototype, object 3 founded class 2.
  EXPECT_EQ(run.prototypes[1], table[1]);
  EXPECT_EQ(run.prototypes[2], table[3]);
  EXPECT_EQ(con.KeysLeft(), 0u);
  ExpectScreen(con, {});
}

}  // namespace
}  // namespace ct
