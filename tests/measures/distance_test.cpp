#include "measures/distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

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

TEST(Distances, EachRowGivesTheNumberDistanceGives) {
  // Rows of everyday values, some whose squares leave the range of Real (the scaled road),
  // and coinciding ones; taken in counts that fill no block, one block and several blocks
  // of sums worked side by side.
  FeatureTable table{};
  for (int i = 1; i <= 20; ++i)
    for (int k = 1; k <= kMaxFeatures; ++k)
      table[i][k] = i % 7 == 0 ? 1e300 / (k + i) : i % 5 == 0 ? 0.25 : (i * 37 % 11) - k / 3.0;
  const FeatureVector a = table[5];
  for (int count : {0, 1, 3, 8, 9, 16, 20}) {
    const FeatureVector* rows[20];
    for (int r = 0; r < count; ++r) rows[r] = &table[r + 1];
    for (int M : {0, 1, 7, kMaxFeatures}) {
      std::vector<Real> out(static_cast<std::size_t>(count), -1);
      Distances(a, {rows, out.size()}, M, out);
      for (int r = 0; r < count; ++r) {
        // The plain sum in feature order, as the formula reads; where it overflows, the
        // scaled road of Distance, which its own cases above check.
        Real sum = 0;
        for (int k = 1; k <= M; ++k) sum += (a[k] - table[r + 1][k]) * (a[k] - table[r + 1][k]);
        const Real expected =
            std::isinf(std::sqrt(sum)) ? Distance(a, table[r + 1], M) : std::sqrt(sum);
        EXPECT_EQ(out[r], expected) << "row " << r + 1 << " of " << count << ", M " << M;
      }
    }
  }

  const FeatureVector origin{};
  const FeatureVector three_four = Vec({3, 4});
  const FeatureVector* rows[] = {&three_four, &origin};
  Real out[2];
  Distances(origin, rows, 2, out);
  EXPECT_EQ(out[0], 5);
  EXPECT_EQ(out[1], 0);
  EXPECT_THROW(Distances(origin, rows, kMaxFeatures + 1, out), std::out_of_range);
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
