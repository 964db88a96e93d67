#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "algorithms/algorithm_table.h"
#include "algorithms/spectrum_pages.h"
#include "console/scripted_console.h"
#include "measures/distance.h"
#include "measures/potential_fixture.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::TableOf;
using test::TrimmedRows;

const std::string kPausePrompt = test::PausePromptRow();

// The 25 trimmed rows of a screen whose text starts at the top and ends with the pause prompt.
std::vector<std::string> ScreenWithPause(std::vector<std::string> rows) {
  rows.resize(25);
  rows[23] = kPausePrompt;
  return rows;
}

// The run's one page, at its pause prompt: the pages of the one ordering.
Screen PageAtPause(const FeatureTable& table, int N) {
  const PageList list = SpectrumPages(ComputeSpectrum(table, N, 2), Screen{});
  EXPECT_EQ(list.pages.size(), 1u);
  if (list.pages.empty()) return Screen{};
  EXPECT_EQ(list.pages[0].shows, (PageShows{PageKind::kSequence, 1}));
  EXPECT_FALSE(list.pages[0].screen.CursorVisible()) << "the pause prompt hides the cursor";
  return list.pages[0].screen;
}

struct Case {
  const char* what;
  std::vector<std::vector<Real>> rows;
  int N;
  std::vector<int> sequence;
  std::vector<Real> values;  // V(1..N)
  std::vector<Real> drops;   // D(2..N-1)
  std::vector<int> class_of;
  int ClassCount;
  Real a;
  std::vector<std::string> screen;  // rows from row 1 on, before the pause prompt
};

// Figures worked out from the formulas and checked with a separate python computation.
const Case kCases[] = {
    // One pair at distance 5; K(1,2) = 1 / (1 + (5/3) 25) = 0.02344.
    {"N = 2",
     {{0, 0}, {3, 4}},
     2,
     {1, 2},
     {1, 0.023437500000000007},
     {},
     {1, 1},
     1,
     1.6666666666666665,
     {"Ср.расстояние :  5.00", "A= 1.67 P=   2", "Последовательность элементов:", " 1   2", "",
      "Значение потенциальной функции:", "1.00000 0.02344", "", "Последовательность дельта :", "",
      "", "Класс Объекты", "1     1 2"}},
    // A = 0: every potential is 1, every drop 0, the ties go by object number.
    {"all objects coincide",
     {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
     4,
     {1, 2, 3, 4},
     {1, 1, 1, 1},
     {0, 0},
     {1, 1, 1, 1},
     1,
     0,
     {"Ср.расстояние :  0.00", "A= 0.00 P=   2", "Последовательность элементов:", " 1   2   3   4",
      "", "Значение потенциальной функции:", "1.00000 1.00000 1.00000 1.00000", "",
      "Последовательность дельта :", "0.00000 0.00000", "", "Класс Объекты", "1     1 2 3 4"}},
    // Points 0, 0, 1, 5, 5 on a line: D = 30/10 = 3, A = 1, and K of a unit distance is
    // exactly 1/2. V(3) = 0.5 after V(2) = 1 is a drop of exactly one half: object 3 opens
    // class 2. Objects 4 and 5 tie (4 first), and 4 opens class 3; V(5) = 0.28394 is a rise
    // from V(4) = (2/26 + 1/17)/3 = 0.04525 (D(4) = -5.275), so 5 stays in class 3.
    {"a drop of one half, a tie and a rise",
     {{0, 0}, {0, 0}, {1, 0}, {5, 0}, {5, 0}},
     5,
     {1, 2, 3, 4, 5},
     {1, 1, 0.5, 0.04524886877828055, 0.2839366515837104},
     {0.5, 0.9095022624434389, -5.274999999999999},
     {1, 1, 2, 3, 3},
     3,
     1,
     {"Ср.расстояние :  3.00", "A= 1.00 P=   2",
      "Последовательность элементов:", " 1   2   3   4   5", "",
      "Значение потенциальной функции:", "1.00000 1.00000 0.50000 0.04525 0.28394", "",
      "Последовательность дельта :", "0.50000 0.90950 -5.27500", "", "Класс Объекты", "1     1 2",
      "2     3", "3     4 5"}},
    // Points 0, 11, 10, 1: the sequence is 1 4 3 2, and class 2 is listed by object number.
    {"members listed by object number",
     {{0, 0}, {11, 0}, {10, 0}, {1, 0}},
     4,
     {1, 4, 3, 2},
     {1, 0.30000000000000004, 0.004765291607396869, 0.10259894569492094},
     {0.9841156946420104, -20.530465320456546},
     {1, 2, 2, 1},
     2,
     2.333333333333333,
     {"Ср.расстояние :  7.00", "A= 2.33 P=   2", "Последовательность элементов:", " 1   4   3   2",
      "", "Значение потенциальной функции:", "1.00000 0.30000 0.00477 0.10260", "",
      "Последовательность дельта :", "0.98412 -20.53047", "", "Класс Объекты", "1     1 4",
      "2     2 3"}},
};

TEST(Spectrum, ComputesSequenceValuesDropsAndClasses) {
  for (const Case& c : kCases) {
    const SpectrumRun run = ComputeSpectrum(TableOf(c.rows), c.N, 2);
    EXPECT_EQ(run.coefficient.A, c.a) << c.what;
    for (int k = 1; k <= c.N; ++k) {
      EXPECT_EQ(run.sequence[k], c.sequence[k - 1]) << c.what << " S(" << k << ")";
      EXPECT_DOUBLE_EQ(run.values[k], c.values[k - 1]) << c.what << " V(" << k << ")";
      EXPECT_EQ(run.partition.ClassOf[k], c.class_of[k - 1]) << c.what << " object " << k;
    }
    EXPECT_EQ(run.drops[1], 0) << c.what;
    for (int k = 2; k <= c.N - 1; ++k) {
      EXPECT_DOUBLE_EQ(run.drops[k], c.drops[k - 2]) << c.what << " D(" << k << ")";
    }
    EXPECT_EQ(run.partition.ClassCount, c.ClassCount) << c.what;
  }
}

TEST(Spectrum, ScreenUpToThePausePrompt) {
  for (const Case& c : kCases) {
    const Screen page = PageAtPause(TableOf(c.rows), c.N);
    EXPECT_EQ(TrimmedRows(page), ScreenWithPause(c.screen)) << c.what << Dump(page);
  }
}

// After the key: the screen is clear, and the run with its coefficient A and its partition
// comes back to the caller.
TEST(Spectrum, LeavesCoefficientAndPartitionAndClearsTheScreen) {
  const Case& c = kCases[2];
  ScriptedConsole con{27};
  con.Write("left over from the menu");
  const std::optional<AlgorithmResult> result =
      RunAlgorithm(con, AlgorithmAt(*AlgorithmNamed("spectrum")), TableOf(c.rows), c.N, 2);
  EXPECT_EQ(con.KeysRead(), 1u);
  EXPECT_EQ(TrimmedRows(con), std::vector<std::string>(25)) << Dump(con);
  ASSERT_TRUE(result.has_value());
  const SpectrumRun& run = std::get<SpectrumRun>(*result);
  EXPECT_EQ(run.coefficient.A, 1);
  Partition expected;
  for (int i = 1; i <= 5; ++i) expected.ClassOf[i] = c.class_of[i - 1];
  expected.ClassCount = 3;
  EXPECT_EQ(run.partition, expected);
}

// 50 objects in five columns 10 apart, shifted a little by i mod 3 and i mod 7. The output
// runs past the bottom row and scrolls: the header and the sequence are gone, the prompt is
// written over the last class row, and no key is read before it. Screen worked out with a
// separate python model of the formulas and of the wrapping, scrolling text screen.
TEST(Spectrum, FiftyObjectsScrollBeforeThePause) {
  FeatureTable table{};
  for (int i = 1; i <= 50; ++i) {
    table[i][1] = (i % 5) * 10 + (i % 3) * 0.5;
    table[i][2] = (i % 7) * 0.25;
  }
  const SpectrumRun run = ComputeSpectrum(table, 50, 2);
  const std::vector<int> sequence = {1,  16, 31, 46, 36, 21, 11, 26, 41, 6,  12, 27, 37,
                                     22, 7,  2,  17, 32, 47, 42, 3,  18, 33, 48, 13, 43,
                                     28, 8,  23, 38, 5,  20, 40, 25, 10, 45, 30, 15, 50,
                                     35, 24, 9,  39, 4,  19, 34, 44, 29, 14, 49};
  for (int k = 1; k <= 50; ++k) EXPECT_EQ(run.sequence[k], sequence[k - 1]) << "S(" << k << ")";
  EXPECT_EQ(run.partition.ClassCount, 6);

  const std::vector<std::string> expected = {
      "",
      "Значение потенциальной функции:",
      "1.00000 0.74447 0.58294 0.47014 0.30990 0.33796 0.23790 0.26280 0.24422 0.14169",
      "0.00201 0.06950 0.02737 0.07547 0.09594 0.08406 0.11317 0.11959 0.11827 0.08616",
      "0.00126 0.03665 0.05414 0.06241 0.05260 0.03183 0.05045 0.04752 0.07104 0.08110",
      "0.00090 0.02488 0.02545 0.04256 0.04826 0.03745 0.04926 0.05177 0.03395 0.04436",
      "0.00070 0.01884 0.02843 0.02517 0.03610 0.03931 0.02236 0.03293 0.03731 0.04067",
      "",
      "",
      "Последовательность дельта :",
      "0.21697 0.19350 0.34083 -0.09054 0.29606 -0.10465 0.07070 0.41983 0.98578 -33.50",
      "427 0.60624 -1.75743 -0.27129 0.12385 -0.34634 -0.05674 0.01107 0.27144 0.98538",
      "-28.08798 -0.47714 -0.15286 0.15718 0.39488 -0.58484 0.05792 -0.49473 -0.14166 0",
      ".98891 -26.66736 -0.02265 -0.67235 -0.13393 0.22387 -0.31519 -0.05107 0.34427 -0",
      ".30660 0.98418 -25.85783 -0.50870 0.11458 -0.43426 -0.08879 0.43117 -0.47272 -0.",
      "13312 -0.08997",
      "",
      "Класс Объекты",
      "1     1 6 11 16 21 26 31 36 41 46",
      "2     12 27",
      "3     2 7 17 22 32 37 42 47",
      "4     3 8 13 18 23 28 33 38 43 48",
      "5     5 10 15 20 25 30 35 40 45 50",
      "6     4 9 14 19 24Для продолжения нажмите любую клавишу...",
      "",
  };
  const Screen page = PageAtPause(table, 50);
  EXPECT_EQ(TrimmedRows(page), expected) << Dump(page);
  EXPECT_DOUBLE_EQ(run.coefficient.A, 5.491853887895592);
}

// The sequence by its definition: each step asks NextElement, which takes every mean
// potential afresh over the sequence so far. The running sums of ComputeSpectrum must give
// the same objects and the same values to the last bit, ties included: on a coarse grid of
// values many candidates share a mean, on a fine one none do.
TEST(Spectrum, RunningSumsGiveNextElementsSequenceBitForBit) {
  std::mt19937 random(15);
  for (int task = 0; task < 3000; ++task) {
    const int N = std::uniform_int_distribution<int>(2, kMaxObjects)(random);
    const int M = std::uniform_int_distribution<int>(1, kMaxFeatures)(random);
    const bool coarse = task % 2 == 0;
    FeatureTable table{};
    for (int i = 1; i <= N; ++i)
      for (int k = 1; k <= M; ++k)
        table[i][k] = coarse ? std::uniform_int_distribution<int>(0, 2)(random)
                             : std::uniform_real_distribution<Real>(-50, 50)(random);
    const SpectrumRun run = ComputeSpectrum(table, N, M);

    // The coefficient as its formula reads: every pair's distance, summed in pair order.
    Real distance_sum = 0;
    for (int i = 1; i <= N; ++i)
      for (int j = i + 1; j <= N; ++j) distance_sum += Distance(table[i], table[j], M);
    const int pairs = N * (N - 1) / 2;
    const Real mean_distance = distance_sum / pairs;
    ASSERT_EQ(run.coefficient.mean_distance, mean_distance) << "task " << task;
    ASSERT_EQ(run.coefficient.A, mean_distance * (1.0 / 3.0)) << "task " << task;

    const PotentialTable k(table, N, M, run.coefficient.A);
    MembershipList sequence{}, available{};
    for (int i = 2; i <= N; ++i) available[i] = i;
    sequence[1] = 1;
    for (int position = 2; position <= N; ++position) {
      const BestElement best = NextElement(k, sequence, available);
      ASSERT_EQ(run.sequence[position], best.Object) << "task " << task << ", element " << position;
      ASSERT_EQ(run.values[position], best.MeanPotential)
          << "task " << task << ", element " << position;
      sequence[position] = best.Object;
      available[best.Object] = 0;
    }
  }
}

}  // namespace
}  // namespace ct
