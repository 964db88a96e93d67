#include "passes/assignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "algorithms/algorithm_test_util.h"

namespace ct {
namespace {

using test::TableOf;

// Objects (x, y) at the nearest of prototypes, row by row of one flat table.
DistanceTable TableAt(const std::vector<std::pair<Real, Real>>& objects,
                      const std::vector<FeatureVector>& prototypes) {
  FeatureTable table{};
  int i = 0;
  for (const auto& [x, y] : objects) {
    table[++i][1] = x;
    table[i][2] = y;
  }
  return NearestPrototypes(table, i, prototypes, 2);
}

std::vector<Real> RowOf(const DistanceTable& t, int i) {
  const std::span<const Real> row = t.Row(i);
  return {row.begin(), row.end()};
}

FeatureVector Point(Real x, Real y) {
  FeatureVector v{};
  v[1] = x;
  v[2] = y;
  return v;
}

TEST(NearestPrototypes, StrictlyNearestWithTheLowestClassOnTies) {
  // Prototypes on the x axis at 0, 4, 8 and 4 again.
  const std::vector<FeatureVector> four = {Point(0, 0), Point(4, 0), Point(8, 0), Point(4, 0)};
  struct Case {
    Real x, y;
    int ClassCount;
    std::vector<Real> distances;
    int nearest;
  } cases[] = {
      {1, 0, 3, {1, 3, 7}, 1},    {2, 0, 3, {2, 2, 6}, 1},  // tie between 1 and 2
      {6, 0, 3, {6, 2, 2}, 2},                              // tie between 2 and 3
      {5, 0, 4, {5, 1, 3, 1}, 2},                           // equal prototypes 2 and 4
      {9, 0, 3, {9, 5, 1}, 3},    {3, 4, 1, {5}, 1},        // a single prototype
  };
  for (const Case& c : cases) {
    const std::vector<FeatureVector> prototypes(four.begin(), four.begin() + c.ClassCount);
    // The object as the second row of its table, after one at the origin: each row stands
    // where it belongs.
    const DistanceTable t = TableAt({{0, 0}, {c.x, c.y}}, prototypes);
    EXPECT_EQ(RowOf(t, 2), c.distances) << c.x << "," << c.y;
    EXPECT_EQ(t.nearest[2], c.nearest) << c.x << "," << c.y;
    EXPECT_EQ(t.nearest[1], 1);
    EXPECT_EQ(t.distances.size(), 2 * prototypes.size());
  }
}

TEST(NearestPrototypes, DistancesAbove1Point7E38AreRealDistances) {
  // Values within +-1.7E38 lie up to sqrt(M) * 3.4E38 apart: beyond 1.7E38, still nearest.
  const Real v = 1.7e38;
  const DistanceTable t = TableAt({{v, v}}, {Point(-v, -v), Point(v, -v)});
  EXPECT_EQ(RowOf(t, 1), (std::vector<Real>{std::sqrt(2 * (2 * v) * (2 * v)), 2 * v}));
  EXPECT_EQ(t.nearest[1], 2);
}

TEST(NearestPrototypes, DistancesBeyondTheRangeStillGiveAClass) {
  const Real max = std::numeric_limits<Real>::max();
  // Beyond the range from prototypes 1 and 2, 0 from prototype 3.
  EXPECT_EQ(
      TableAt({{max, max}}, {Point(-max, -max), Point(-max, max), Point(max, max)}).nearest[1], 3);
  const DistanceTable lost = TableAt({{max, max}}, {Point(-max, -max), Point(-max, max)});
  ASSERT_TRUE(std::isinf(lost.distances[0]) && std::isinf(lost.distances[1]));
  EXPECT_EQ(lost.nearest[1], 1);
}

TEST(FarthestFromObject1, TheFirstOfTheFarthestAndNoneWhenAllCoincide) {
  struct Case {
    FeatureTable table;
    int N;
    int object;
    Real distance;
  } cases[] = {
      // Objects 3 and 4 both lie 10 from object 1: the first of them.
      {TableOf({{0, 0}, {3, 4}, {6, 8}, {0, 10}}), 4, 3, 10},
      {TableOf({{0, 0}, {3, 4}, {6, 8}, {0, 11}}), 4, 4, 11},
      {TableOf({{1, 1}, {1, 1}, {1, 1}}), 3, 0, 0},    // nothing lies beyond 0
      {TableOf({{0, 0}, {3, 4}, {0, 100}}), 2, 2, 5},  // objects beyond N do not count
  };
  for (const Case& c : cases) {
    const Farthest farthest = FarthestFromObject1(c.table, c.N, 2);
    EXPECT_EQ(farthest.object, c.object) << "N " << c.N;
    EXPECT_EQ(farthest.distance, c.distance) << "N " << c.N;
  }
}

TEST(ClassMembers, EachClassInIncreasingOrderUpToNInOneList) {
  ClassList class_of{};
  const int classes[] = {2, 1, 2, 3, 2, 2, 0, 5};
  for (int i = 1; i <= 8; ++i) class_of[i] = classes[i - 1];
  const auto of = [](const ClassMembers& m, int cls) {
    const std::span<const int> members = m.Of(cls);
    return std::vector<int>(members.begin(), members.end());
  };
  const ClassMembers six(class_of, 4, 6);
  EXPECT_EQ(of(six, 1), std::vector<int>{2});
  EXPECT_EQ(of(six, 2), (std::vector<int>{1, 3, 5, 6}));
  EXPECT_EQ(of(six, 3), std::vector<int>{4});
  EXPECT_EQ(of(six, 4), std::vector<int>{});
  EXPECT_THROW(six.Of(5), std::out_of_range);
  const ClassMembers four(class_of, 3, 4);
  EXPECT_EQ(of(four, 2), (std::vector<int>{1, 3}));
  // Objects of no class among 1..ClassCount (0, and 5 beyond 4) belong to none.
  const ClassMembers eight(class_of, 4, 8);
  int listed = 0;
  for (int c = 1; c <= 4; ++c) listed += static_cast<int>(eight.Of(c).size());
  EXPECT_EQ(listed, 6);
  // Fifty classes of one object each.
  ClassList each{};
  for (int i = 1; i <= kMaxObjects; ++i) each[i] = kMaxObjects + 1 - i;
  const ClassMembers fifty(each, kMaxClasses, kMaxObjects);
  for (int c = 1; c <= kMaxClasses; ++c) EXPECT_EQ(of(fifty, c), std::vector<int>{51 - c});
}

}  // namespace
}  // namespace ct
