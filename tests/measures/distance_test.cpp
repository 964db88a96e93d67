#include "measures/distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "algorithms/algorithm_test_util.h"

namespace ct {
namespace {

using test::TableOf;

FeatureVector Vec(std::initializer_list<Real> values) {
  FeatureVector v{};
  int k = 0;
  for (Real x : values) v[++k] = x;
  return v;
}

TEST(Distance, EuclideanOverTheFirstMFeatures) {
  const Real big = 1e200;
  struct Case {
    FeatureVector a, b;
    int M;
    Real expected;
  } cases[] = {
      {Vec({1.5, -2, 7}), Vec({1.5, -2, 7}), 3, 0},     // equal vectors
      {Vec({0, 0}), Vec({3, 4}), 2, 5},                 // 3-4-5
      {Vec({0, 0, 100, -7}), Vec({3, 4, 0, 9}), 2, 5},  // features beyond M ignored
      {Vec({1, 2, 3}), Vec({4, 6, 15}), 3, 13},         // sqrt(9 + 16 + 144)
      {Vec({1, 1}), Vec({9, 9}), 0, 0},                 // M of 0: no features
      {Vec({1, 1}), Vec({9, 9}), -1, 0},
      // Squares beyond the range of Real: still the distance, 5e200.
      {Vec({3 * big, 4 * big}), Vec({0, 0}), 2, 5 * big},
      {Vec({-1.5e308, 0}), Vec({0, 0.5e308}), 2, std::hypot(1.5e308, 0.5e308)},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Distance(c.a, c.b, c.M), c.expected) << "M = " << c.M;
    EXPECT_DOUBLE_EQ(Distance(c.b, c.a, c.M), c.expected) << "symmetric, M = " << c.M;
  }
  // A distance beyond the range itself is infinite, never a smaller number.
  const Real max = std::numeric_limits<Real>::max();
  EXPECT_TRUE(std::isinf(Distance(Vec({max, max}), Vec({-max, -max}), 2)));
}

TEST(ClassCentroid, SumOfTheClassOverTheCount) {
  const FeatureTable table = TableOf({{1, 2, 50}, {7, 7, 7}, {3, 6, 90}, {-4, 10, 1}});
  ClassList class_of{};
  for (int i : {1, 3}) class_of[i] = 2;
  class_of[2] = 1;
  class_of[4] = 1;
  struct Case {
    int cls, count, M;
    FeatureVector expected;
  } cases[] = {
      {2, 2, 2, Vec({2, 4})},  // members 1 and 3; feature 3 beyond M ignored
      {2, 2, 3, Vec({2, 4, 70})}, {1, 2, 2, Vec({1.5, 8.5})},  // members 2 and 4
      {2, 1, 2, Vec({4, 8})},  // a count other than the members: sum over it
      {3, 1, 2, Vec({})},      // no members: the zero vector
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassCentroid(table, class_of, c.cls, c.count, 4, c.M), c.expected)
        << "class " << c.cls << ", count " << c.count << ", M " << c.M;

  // Objects beyond N never count.
  EXPECT_EQ(ClassCentroid(table, class_of, 1, 1, 3, 2), Vec({7, 7}));
}

TEST(ClassCentroid, MeanOfValuesWhoseSumLeavesTheRange) {
  const FeatureTable table = TableOf({{1.5e308, 1}, {1.5e308, 3}});
  ClassList class_of{};
  class_of[1] = class_of[2] = 1;
  EXPECT_EQ(ClassCentroid(table, class_of, 1, 2, 2, 2), Vec({1.5e308, 2}));
}

}  // namespace
}  // namespace ct
