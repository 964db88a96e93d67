#include "quality/quality_criterion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/scripted_console.h"
#include "measures/potential_fixture.h"
#include "passes/kmeans.h"
#include "passes/maximin.h"
#include "passes/spectrum.h"
#include "passes/threshold.h"
#include "quality/assess_quality.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::TableOf;
using test::TrimmedRows;

Partition PartitionOf(const std::vector<int>& class_of, int ClassCount) {
  Partition p;
  for (int i = 1; i <= static_cast<int>(class_of.size()); ++i) p.ClassOf[i] = class_of[i - 1];
  p.ClassCount = ClassCount;
  return p;
}

// Objects 1 (0,0), 2 (1,0), 3 (0,2): distances 1, 2 and sqrt 5, so D = (3 + sqrt 5)/3 and
// K(1,2) = 1/(1+A) = 0.63220, K(1,3) = 1/(1+4A) = 0.30056, K(2,3) = 1/(1+5A) = 0.25583.
const std::vector<std::vector<Real>> kThree = {{0, 0}, {1, 0}, {0, 2}};
// The same with a fourth object at (5,5).
const std::vector<std::vector<Real>> kFour = {{0, 0}, {1, 0}, {0, 2}, {5, 5}};
// Two coinciding pairs and a lone object: distances 0, 5, 5, 6, 5, 5, 6, 0, 5, 5; D = 4.2.
const std::vector<std::vector<Real>> kPairs = {{0, 0}, {0, 0}, {3, 4}, {3, 4}, {6, 0}};

struct Case {
  const char* what;
  std::vector<std::vector<Real>> rows;
  std::vector<int> class_of;
  int ClassCount;
  std::vector<int> members;  // n(1..ClassCount)
  std::vector<Real> within;  // W(1..ClassCount)
  Real j1;
  std::optional<Real> j2, difference, ratio;
};

// Worked from the formulas by hand and checked with a separate python computation.
// clang-format off
const Case kCases[] = {
    // J1 = 2 K(1,2) / 3, J2 = (K(1,3) + K(2,3)) / 2.
    {"three objects in two classes", kThree, {1, 1, 2}, 2, {2, 1}, {0.6321970374280711, 0},
     0.4214646916187141, 0.2781915104717413, 0.1432731811469728, 0.204776546993933},
    // J1 = 0, J2 the mean over all three pairs, the ratio -1.
    {"every object its own class", kThree, {1, 2, 3}, 3, {1, 1, 1}, {0, 0, 0},
     0, 0.39619335279051787, -0.39619335279051787, -1.0},
    {"empty classes are skipped", kThree, {1, 1, 4}, 5, {2, 0, 0, 1, 0},
     {0.6321970374280711, 0, 0, 0, 0},
     0.4214646916187141, 0.2781915104717413, 0.1432731811469728, 0.204776546993933},
    // W = 1 for the two coinciding pairs, and J1 = 4/5: the share of objects in them.
    {"coinciding members", kPairs, {1, 1, 2, 2, 3}, 3, {2, 2, 1}, {1, 1, 0},
     0.8, 0.025697146562905324, 0.7743028534370947, 0.9377564845176618},
    // Object 4 lies in class 3 or 0, outside 1..2: it counts only among the N = 4 objects.
    {"a class above ClassCount belongs to no class", kFour, {1, 1, 2, 3}, 2, {2, 1},
     {0.42311911642654115, 0},
     0.21155955821327058, 0.1414392356694541, 0.07012032254381648, 0.19864181906273667},
    {"class 0 belongs to no class", kFour, {1, 1, 2, 0}, 2, {2, 1},
     {0.42311911642654115, 0},
     0.21155955821327058, 0.1414392356694541, 0.07012032254381648, 0.19864181906273667},
    // W(1) = (K12 + K13 + K23) / 3; no pair of objects in different classes.
    {"one class", kThree, {1, 1, 1}, 1, {3}, {0.3961933527905178},
     0.39619335279051776, std::nullopt, std::nullopt, std::nullopt},
    {"one class with members among three", kThree, {2, 2, 2}, 3, {0, 3, 0},
     {0, 0.3961933527905178, 0},
     0.39619335279051776, std::nullopt, std::nullopt, std::nullopt},
};
// clang-format on

void ExpectSameValue(const std::optional<Real>& actual, const std::optional<Real>& expected,
                     const char* what, const char* name) {
  ASSERT_EQ(actual.has_value(), expected.has_value()) << what << ": " << name;
  if (expected) {
    EXPECT_DOUBLE_EQ(*actual, *expected) << what << ": " << name;
  }
}

TEST(QualityCriterion, ComputesClassTablesAndCriteria) {
  for (const Case& c : kCases) {
    const int N = static_cast<int>(c.class_of.size());
    const QualityAssessment q =
        ComputeQuality(TableOf(c.rows), N, 2, PartitionOf(c.class_of, c.ClassCount));
    EXPECT_EQ(q.ClassCount, c.ClassCount) << c.what;
    for (int k = 1; k <= c.ClassCount; ++k) {
      EXPECT_EQ(q.members[k], c.members[k - 1]) << c.what << " n(" << k << ")";
      EXPECT_DOUBLE_EQ(q.within_class[k], c.within[k - 1]) << c.what << " W(" << k << ")";
    }
    EXPECT_DOUBLE_EQ(q.J1, c.j1) << c.what;
    ExpectSameValue(q.J2, c.j2, c.what, "J2");
    ExpectSameValue(q.difference, c.difference, c.what, "J1-J2");
    ExpectSameValue(q.ratio, c.ratio, c.what, "(J1-J2)/(J1+J2)");
  }
}

const std::string kPausePrompt = test::PausePromptRow();

TEST(QualityCriterion, Screens) {
  struct ScreenCase {
    const char* what;
    std::vector<int> class_of;
    int ClassCount;
    std::vector<std::string> rows;  // rows 4, 6, 8 and 10
  };
  const ScreenCase cases[] = {
      {"three objects in two classes",
       {1, 1, 2},
       2,
       {"Средняя мера близости между векторами внутри класса J1=0.42146",
        "Мера близости между классами J2=0.27819", "Критерий качества J=J1-J2=0.143",
        "Критерий качества J=(J1-J2)/(J1+J2)=0.205"}},
      // Negative values widen their 5:3 fields.
      {"every object its own class",
       {1, 2, 3},
       3,
       {"Средняя мера близости между векторами внутри класса J1=0.00000",
        "Мера близости между классами J2=0.39619", "Критерий качества J=J1-J2=-0.396",
        "Критерий качества J=(J1-J2)/(J1+J2)=-1.000"}},
      {"one class",
       {1, 1, 1},
       1,
       {"Средняя мера близости между векторами внутри класса J1=0.39619",
        "Мера близости между классами J2 не определена: меньше двух непустых классов",
        "Критерий качества J=J1-J2 не определён",
        "Критерий качества J=(J1-J2)/(J1+J2) не определён"}},
  };
  for (const ScreenCase& c : cases) {
    ScriptedConsole con{13};
    con.Write("left over from the menu");
    const QualityAssessment q =
        AssessQuality(con, TableOf(kThree), 3, 2, PartitionOf(c.class_of, c.ClassCount));
    EXPECT_EQ(con.KeysRead(), 1u) << c.what;
    EXPECT_DOUBLE_EQ(q.coefficient.A, 0.58178533083331) << c.what;
    // Rows 3, 5, 7 and 9 are empty; the screen stays as it is after the key.
    std::vector<std::string> expected(25);
    expected[0] = "Ср.расстояние :  1.75";
    expected[1] = "A= 0.58 P=   2";
    for (int k = 0; k < 4; ++k) expected[3 + 2 * k] = c.rows[k];
    expected[23] = kPausePrompt;
    EXPECT_EQ(TrimmedRows(con), expected) << c.what << Dump(con);
  }
}

// The 5 x 2 example set, (0,0) (0,1) (8,0) (4,6) (9,1), classified by each algorithm and
// assessed. The partitions were worked by hand from the algorithms' rules: threshold 4.53
// and maximin (prototypes 1, 5, then 4) both give {1,2} {3,5} {4}; K-means with prototypes
// 1 and 3 gives {1,2,4} {3,5} (object 4 is equally far from both, the lower class wins);
// Spectrum orders 1 2 4 3 5 and cuts after 2. The criteria were checked in python.
TEST(QualityCriterion, AfterEachAlgorithmOnTheSameData) {
  const FeatureTable table = TableOf({{0, 0}, {0, 1}, {8, 0}, {4, 6}, {9, 1}});
  KMeansAnswers answers;
  answers.ClassCount = 2;
  answers.objects[1] = 1;
  answers.objects[2] = 3;
  struct Case {
    const char* what;
    Partition partition;
    Partition expected;
    Real j1, j2, difference, ratio;
  };
  const Case cases[] = {
      {"threshold", ComputeThreshold(table, 5, 2).partition, PartitionOf({1, 1, 2, 3, 2}, 3),
       0.202620479885804, 0.007987997103282227, 0.19463248278252177, 0.9241436316573698},
      {"maximin", ComputeMaximin(table, 5, 2).partition, PartitionOf({1, 1, 2, 3, 2}, 3),
       0.202620479885804, 0.007987997103282227, 0.19463248278252177, 0.9241436316573698},
      {"K-means", ComputeKMeans(table, 5, 2, answers).partition, PartitionOf({1, 1, 2, 1, 2}, 2),
       0.14310106197449743, 0.007299923867018249, 0.13580113810747918, 0.9029271806142214},
      {"Spectrum", ComputeSpectrum(table, 5, 2).partition, PartitionOf({1, 1, 2, 2, 2}, 2),
       0.16847090287011066, 0.007633697561815975, 0.16083720530829468, 0.9133049614479913},
  };
  for (const Case& c : cases) {
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(c.partition.ClassOf[i], c.expected.ClassOf[i]) << c.what << " object " << i;
    }
    ASSERT_EQ(c.partition.ClassCount, c.expected.ClassCount) << c.what;
    const QualityAssessment q = ComputeQuality(table, 5, 2, c.partition);
    EXPECT_DOUBLE_EQ(q.coefficient.A, 2.1476084533321114) << c.what;
    EXPECT_DOUBLE_EQ(q.J1, c.j1) << c.what;
    ExpectSameValue(q.J2, c.j2, c.what, "J2");
    ExpectSameValue(q.difference, c.difference, c.what, "J1-J2");
    ExpectSameValue(q.ratio, c.ratio, c.what, "(J1-J2)/(J1+J2)");
  }
}

// The sums by their formulas: each class's pairs found by scanning all objects, i then j in
// increasing order. The class member lists of ComputeQuality must give the same figures to
// the last bit, on random partitions with empty classes and objects outside 1..ClassCount among
// them.
TEST(QualityCriterion, MemberListsGiveTheScannedSumsBitForBit) {
  std::mt19937 random(15);
  for (int task = 0; task < 2000; ++task) {
    const int N = std::uniform_int_distribution<int>(2, kMaxObjects)(random);
    const int M = std::uniform_int_distribution<int>(1, kMaxFeatures)(random);
    FeatureTable table{};
    for (int i = 1; i <= N; ++i)
      for (int k = 1; k <= M; ++k)
        table[i][k] = std::uniform_real_distribution<Real>(-9, 9)(random);
    Partition p;
    p.ClassCount = std::uniform_int_distribution<int>(1, std::min(N, 8))(random);
    for (int i = 1; i <= N; ++i)
      p.ClassOf[i] = std::uniform_int_distribution<int>(0, p.ClassCount + 1)(random);
    const QualityAssessment q = ComputeQuality(table, N, M, p);

    const PotentialTable k(table, N, M, q.coefficient.A);
    const int ClassCount = p.ClassCount;
    Real j1_sum = 0;
    OneBased<int, kMaxClasses> n{};
    for (int c = 1; c <= ClassCount; ++c) {
      Real sum = 0;
      for (int i = 1; i <= N; ++i) {
        if (p.ClassOf[i] != c) continue;
        ++n[c];
        for (int j = i + 1; j <= N; ++j)
          if (p.ClassOf[j] == c) sum += k(i, j);
      }
      const Real within = n[c] > 1 ? (Real{2} / n[c]) / (n[c] - 1) * sum : 0;
      ASSERT_EQ(q.members[c], n[c]) << "task " << task << ", class " << c;
      ASSERT_EQ(q.within_class[c], within) << "task " << task << ", class " << c;
      j1_sum += n[c] * within;
    }
    ASSERT_EQ(q.J1, j1_sum / N) << "task " << task;
    Real j2_sum = 0;
    int weight = 0;
    for (int c = 1; c <= ClassCount; ++c) {
      for (int d = c + 1; d <= ClassCount; ++d) {
        if (n[c] * n[d] == 0) continue;
        Real sum = 0;
        for (int i = 1; i <= N; ++i)
          for (int j = 1; j <= N; ++j)
            if (p.ClassOf[i] == c && p.ClassOf[j] == d) sum += k(i, j);
        j2_sum += n[c] * n[d] * (sum / (n[c] * n[d]));
        weight += n[c] * n[d];
      }
    }
    ASSERT_EQ(q.J2.has_value(), weight > 0) << "task " << task;
    if (weight > 0) {
      ASSERT_EQ(*q.J2, j2_sum / weight) << "task " << task;
    }
  }
}

}  // namespace
}  // namespace ct
