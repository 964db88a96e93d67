#include "measures/potential.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithms/potential_header.h"
#include "console/scripted_console.h"
#include "measures/potential_fixture.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::RowTrimmed;
using test::TableOf;

// The expected figures were worked out by hand (D is the mean of the pair distances, A a
// third of it) and checked with a separate python computation of the same formulas.
TEST(PotentialCoefficient, MeanDistanceAndTheTwoHeaderLines) {
  struct Case {
    const char* what;
    std::vector<std::vector<Real>> rows;
    int N, M;
    Real mean_distance, a;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {"all objects coincide",
       {{0, 0}, {0, 0}, {0, 0}},
       3,
       2,
       0,
       0,
       "Ср.расстояние :  0.00",
       "A= 0.00 P=   2"},
      {"D = 3.2",
       {{0, 0}, {3.2, 0}},
       2,
       2,
       3.2,
       1.0666666666666667,
       "Ср.расстояние :  3.20",
       "A= 1.07 P=   2"},
      {"D of 100 or more widens its field",
       {{0, 0}, {123.456, 0}},
       2,
       2,
       123.456,
       41.152,
       "Ср.расстояние : 123.46",
       "A= 41.15 P=   2"},
      // One pair: D is its distance. A is D times the constant one third, which for 5 is
      // one unit in the last place below 5/3.
      {"N = 2, rows beyond N and features beyond M ignored",
       {{0, 0, 9}, {3, 4, -9}, {100, 100}},
       2,
       2,
       5,
       1.6666666666666665,
       "Ср.расстояние :  5.00",
       "A= 1.67 P=   2"},
      // Pairs 1-2, 1-3, 2-3 at distances 1, 1 and sqrt 2.
      {"three pairs",
       {{0, 0}, {1, 0}, {0, 1}},
       3,
       2,
       1.1380711874576983,
       0.3793570624858994,
       "Ср.расстояние :  1.14",
       "A= 0.38 P=   2"},
  };
  for (const Case& c : cases) {
    const PotentialCoefficient coefficient = ComputePotentialCoefficient(TableOf(c.rows), c.N, c.M);
    EXPECT_DOUBLE_EQ(coefficient.mean_distance, c.mean_distance) << c.what;
    EXPECT_EQ(coefficient.A, c.a) << c.what;

    ScriptedConsole con;
    WritePotentialHeader(con, coefficient);
    EXPECT_EQ(RowTrimmed(con, 1), c.line1) << c.what << Dump(con);
    EXPECT_EQ(RowTrimmed(con, 2), c.line2) << c.what << Dump(con);
    EXPECT_EQ(con.CursorColumn(), 1) << c.what;
    EXPECT_EQ(con.CursorRow(), 3) << c.what;
  }
}

TEST(Potential, ValuesOfPairs) {
  struct Case {
    const char* what;
    std::vector<std::vector<Real>> rows;
    int M;
    Real a;
    int x, y;
    Real expected;
  };
  const Case cases[] = {
      {"coinciding objects, whatever A", {{2, 5}, {2, 5}}, 2, 7.5, 1, 2, 1},
      {"an object with itself", {{2, 5}, {8, 1}}, 2, 7.5, 2, 2, 1},
      {"A = 0", {{0, 0}, {30, 40}}, 2, 0, 1, 2, 1},
      // d = 5: exp(2 ln 5) is 24.999999999999996, so K is 0.023437500000000007 and not the
      // 0.0234375 that a plain square with A = 5/3 would give.
      {"the power as exp(2 ln d)",
       {{0, 0}, {3, 4}},
       2,
       1.6666666666666665,
       1,
       2,
       0.023437500000000007},
      {"features beyond M ignored",
       {{0, 0, 50}, {3, 4, -50}},
       2,
       1.6666666666666665,
       2,
       1,
       0.023437500000000007},
      // d = 1: the power is exactly 1, so K = 1 / (1 + A).
      {"unit distance", {{0, 0}, {0, 1}}, 2, 3, 1, 2, 0.25},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Potential(TableOf(c.rows), c.M, c.a, c.x, c.y), c.expected) << c.what;
  }
}

// An irregular table: K is symmetric to the last bit, and the table of pairwise potentials
// holds exactly what Potential gives for each pair.
TEST(Potential, SymmetricAndTabulatedExactly) {
  const FeatureTable table =
      TableOf({{0.3, -1.7, 2}, {4.1, 0.2, -3}, {-2.5, 5.5, 0}, {0.3, -1.7, 2}});
  const Real a = 0.37;
  const PotentialTable k(table, 4, 3, a);
  EXPECT_EQ(k.ObjectCount(), 4);
  for (int x = 1; x <= 4; ++x) {
    for (int y = 1; y <= 4; ++y) {
      EXPECT_EQ(Potential(table, 3, a, x, y), Potential(table, 3, a, y, x)) << x << "," << y;
      EXPECT_EQ(k(x, y), Potential(table, 3, a, x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(k(1, 4), 1) << "objects 1 and 4 coincide";
}

// Objects 1 (0,0), 2 (1,0), 3 (0,1), 4 (3,4): 2 and 3 lie at the same distance from 1, and
// 3 is nearer to 4 than 2 is. A is that of the table.
TEST(Potential, MeanPotentialAndNextElement) {
  const FeatureTable table = TableOf({{0, 0}, {1, 0}, {0, 1}, {3, 4}});
  const PotentialCoefficient coefficient = ComputePotentialCoefficient(table, 4, 2);
  ASSERT_EQ(coefficient.A, 0.9516105669162199);
  const PotentialTable k(table, 4, 2, coefficient.A);
  const Real k12 = 0.512397307614562;  // K(1,2) = K(1,3)

  auto list = [](std::vector<int> slots) {
    MembershipList l{};
    for (int i = 1; i <= static_cast<int>(slots.size()); ++i) l[i] = slots[i - 1];
    return l;
  };

  // Empty slots anywhere among 1..N; the mean is over the filled ones.
  EXPECT_DOUBLE_EQ(MeanPotential(k, 4, list({0, 2, 0, 1})), 0.045129008793702435);
  EXPECT_DOUBLE_EQ(MeanPotential(k, 1, list({1})), 1);

  struct Case {
    const char* what;
    std::vector<int> placed, available;
    int object;
    Real mean;
  };
  const Case cases[] = {
      {"tie between 2 and 3: the lower number", {1}, {0, 2, 3, 4}, 2, k12},
      {"2 placed: 3", {1}, {0, 0, 3, 4}, 3, k12},
      {"nearer to 4 wins over the lower number", {1, 4}, {0, 2, 3, 0}, 3, 0.28377878895877506},
      {"object 1 is never a candidate", {2}, {1, 0, 0, 4}, 4, 0.0499196011419299},
  };
  for (const Case& c : cases) {
    const BestElement best = NextElement(k, list(c.placed), list(c.available));
    EXPECT_EQ(best.Object, c.object) << c.what;
    EXPECT_DOUBLE_EQ(best.MeanPotential, c.mean) << c.what;
  }
}

// With N = 3 a slot beyond 3 is not looked at, whatever it holds.
TEST(Potential, ASlotBeyondNIsIgnored) {
  const FeatureTable table = TableOf({{0, 0}, {1, 0}, {0, 1}, {3, 4}});
  const PotentialCoefficient coefficient = ComputePotentialCoefficient(table, 3, 2);
  const PotentialTable k(table, 3, 2, coefficient.A);
  MembershipList placed{};
  placed[1] = 1;
  placed[4] = 2;
  EXPECT_DOUBLE_EQ(MeanPotential(k, 3, placed), 0.7249754448625391);  // K(3, 1) alone
}

}  // namespace
}  // namespace ct
