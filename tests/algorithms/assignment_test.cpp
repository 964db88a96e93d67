#include "algorithms/assignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "algorithms/algorithm_test_util.h"

namespace ct {
namespace {

using test::TableOf;

TEST(NearestPrototype, StrictlyNearestWithTheLowestClassOnTies) {
  // Prototypes on the x axis at 0, 4, 8 and 4 again.
  const PrototypeTable prototypes = TableOf({{0, 0}, {4, 0}, {8, 0}, {4, 0}});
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
    FeatureVector object{};
    object[1] = c.x;
    object[2] = c.y;
    const Assignment a = NearestPrototype(object, prototypes, c.ClassCount, 2);
    EXPECT_EQ(a.distances, c.distances) << c.x << "," << c.y;
    EXPECT_EQ(a.nearest, c.nearest) << c.x << "," << c.y;
  }
}

TEST(NearestPrototype, DistancesAbove1Point7E38AreRealDistances) {
  // Values within +-1.7E38 lie up to sqrt(M) * 3.4E38 apart: beyond 1.7E38, still nearest.
  const Real v = 1.7e38;
  const PrototypeTable prototypes = TableOf({{-v, -v}, {v, -v}});
  FeatureVector object{};
  object[1] = v;
  object[2] = v;
  const Assignment a = NearestPrototype(object, prototypes, 2, 2);
  EXPECT_EQ(a.distances, (std::vector<Real>{std::sqrt(2 * (2 * v) * (2 * v)), 2 * v}));
  EXPECT_EQ(a.nearest, 2);
}

TEST(NearestPrototype, DistancesBeyondTheRangeStillGiveAClass) {
  const Real max = std::numeric_limits<Real>::max();
  const PrototypeTable prototypes = TableOf({{-max, -max}, {-max, max}, {max, max}});
  FeatureVector far{};  // beyond the range from prototypes 1 and 2, 0 from prototype 3
  far[1] = max;
  far[2] = max;
  EXPECT_EQ(NearestPrototype(far, prototypes, 3, 2).nearest, 3);
  const Assignment lost = NearestPrototype(far, prototypes, 2, 2);
  ASSERT_TRUE(std::isinf(lost.distances[0]) && std::isinf(lost.distances[1]));
  EXPECT_EQ(lost.nearest, 1);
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

TEST(MembersOf, TheClassInIncreasingOrderUpToN) {
  ClassList class_of{};
  const int classes[] = {2, 1, 2, 3, 2, 2};
  for (int i = 1; i <= 6; ++i) class_of[i] = classes[i - 1];
  EXPECT_EQ(MembersOf(class_of, 2, 6), (std::vector<int>{1, 3, 5, 6}));
  EXPECT_EQ(MembersOf(class_of, 2, 4), (std::vector<int>{1, 3}));
  EXPECT_EQ(MembersOf(class_of, 4, 6), std::vector<int>{});
}

}  // namespace
}  // namespace ct
