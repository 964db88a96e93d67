// Every figure of every pass, bit for bit, against the computations as they stood before
// their passes were laid out in flat tables (pass_oracle.h), on 3,000 random tasks: small
// and large, on a coarse grid (so that distances tie and objects coincide), spread over
// many magnitudes, and near the largest values the reader takes, where sums overflow.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "passes/kmeans.h"
#include "passes/maximin.h"
#include "passes/pass_oracle.h"
#include "passes/spectrum.h"
#include "passes/threshold.h"
#include "quality/quality_criterion.h"

namespace ct {
namespace {

// One failing task ends the run, so this is the most that are drawn. Kinds follow the task number
// modulo 4, which gives 750 tasks of each.
constexpr int kTasks = 3000;

// The same bits: 0 and -0 differ, and so would two NaNs of other payloads.
bool Same(Real a, Real b) {
  // Two NaNs with the same bits count as equal here, though == would tell them apart, so a figure
  // that is undefined in the same way on both sides passes.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameList(std::span<const Real> a, const std::vector<Real>& b) {
  if (a.size() != b.size()) return false;
  // The lengths are known to agree by now, so b[k] stays in range.
  for (std::size_t k = 0; k < a.size(); ++k)
    if (!Same(a[k], b[k])) return false;
  return true;
}

bool SameInts(std::span<const int> a, const std::vector<int>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// Takes in the whole array, not just features 1..M. The components past M must agree too, so code
// that leaves anything there that the oracle does not will fail.
bool SameVector(const FeatureVector& a, const FeatureVector& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Both must be empty or both hold the same bits. The value is read only once a is known to hold
// one, and by then b does too.
bool SameOptional(const std::optional<Real>& a, const std::optional<Real>& b) {
  return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}

// One input for all the algorithms. Objects and features count from 1, rows past N and columns
// past M stay zero, and kind only labels the failure messages.
struct Task {
  FeatureTable table{};
  int N = 0;
  int M = 0;
  std::string kind;
};

// Everything comes from the one generator, so an added or removed draw changes this task and those
// after it. About one task in five also has rows overwritten by object 1: starting at object 2,
// each step ahead is drawn anew from 1 to 4, so the copies lie scattered among other objects.
Task RandomTask(std::mt19937& random, int number) {
  const auto draw = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Task t;
  // At least two objects: the mean distance divides by the number of pairs, and K-means draws its
  // class count from 2..N.
  t.N = draw(2, kMaxObjects);
  t.M = draw(1, kMaxFeatures);
  const int kind = number % 4;
  for (int i = 1; i <= t.N; ++i) {
    for (int k = 1; k <= t.M; ++k) {
      Real v = 0;
      switch (kind) {
        case 0:  // a coarse grid: ties and coinciding objects
          v = draw(0, 3);
          t.kind = "grid";
          break;
        case 1:  // plain values
          v = std::uniform_real_distribution<Real>(-10, 10)(random);
          t.kind = "uniform";
          break;
        case 2:  // many magnitudes
          v = std::ldexp(std::uniform_real_distribution<Real>(-1, 1)(random), draw(-30, 30));
          t.kind = "magnitudes";
          break;
        default:  // near the largest values read, where squares and sums overflow
          // Gives 0, half or the whole of 1.7e38 with either sign. A negative sign times 0 gives
          // -0, which the bitwise comparison keeps apart from 0.
          v = (draw(0, 1) ? 1 : -1) * 1.7e38 * draw(0, 2) / 2;
          t.kind = "huge";
          break;
      }
      t.table[i][k] = v;
    }
  }
  // Now and then a block of copies of object 1.
  if (draw(0, 4) == 0)
    for (int i = 2; i <= t.N; i += draw(1, 4)) t.table[i] = t.table[1];
  return t;
}

// Follows the single run object by object. The list of distances grows with the classes founded so
// far, so SameList also checks, by its length, that both sides had the same number of prototypes
// when the object came up.
void ExpectThreshold(const Task& t) {
  const ThresholdRun run = ComputeThreshold(t.table, t.N, t.M);
  const oracle::OldThresholdRun old = oracle::OldThreshold(t.table, t.N, t.M);
  EXPECT_TRUE(Same(run.threshold, old.threshold));
  for (int i = 1; i <= t.N; ++i) {
    const oracle::OldThresholdStep& step = old.steps[static_cast<std::size_t>(i - 1)];
    EXPECT_TRUE(SameList(run.Distances(i), step.distances)) << "object " << i;
    EXPECT_EQ(run.steps[i].cls, step.cls) << "object " << i;
    EXPECT_EQ(run.steps[i].founded, step.founded) << "object " << i;
  }
  EXPECT_EQ(run.partition, old.partition);
  // An ASSERT leaves only this helper, and it does so before the loop could index prototypes that
  // one side lacks.
  ASSERT_EQ(run.prototypes.size(), old.partition.ClassCount);
  for (int c = 1; c <= run.prototypes.size(); ++c)
    EXPECT_TRUE(SameVector(run.prototypes[c], old.prototypes[c])) << "prototype " << c;
}

// Shared by maximin and K-means. The oracle's rows count from 0 and the table's objects from 1,
// hence i - 1; rows must hold at least N entries.
void ExpectTable(const DistanceTable& table, const std::vector<oracle::OldAssignment>& rows,
                 int N) {
  for (int i = 1; i <= N; ++i) {
    const oracle::OldAssignment& row = rows[static_cast<std::size_t>(i - 1)];
    EXPECT_TRUE(SameList(table.Row(i), row.distances)) << "object " << i;
    EXPECT_EQ(table.nearest[i], row.nearest) << "object " << i;
  }
}

// Compares pass by pass, so the trace names the first pass that went astray. The pass count and
// each ClassCount are asserted first because the indexing below relies on them.
void ExpectMaximin(const Task& t) {
  const MaximinRun run = ComputeMaximin(t.table, t.N, t.M);
  const oracle::OldMaximinRun old = oracle::OldMaximin(t.table, t.N, t.M);
  ASSERT_EQ(run.passes.size(), old.passes.size());
  for (std::size_t p = 0; p < old.passes.size(); ++p) {
    SCOPED_TRACE("pass " + std::to_string(p + 1));
    const MaximinPass& pass = run.passes[p];
    const oracle::OldMaximinPass& want = old.passes[p];
    ASSERT_EQ(pass.ClassCount, want.ClassCount);
    EXPECT_TRUE(Same(pass.threshold, want.threshold));
    for (int k = 1; k <= want.ClassCount; ++k) {
      EXPECT_TRUE(SameVector(pass.prototypes[k], want.prototypes[k])) << "prototype " << k;
      const oracle::OldMaximinClass& cls = want.classes[static_cast<std::size_t>(k - 1)];
      EXPECT_TRUE(SameInts(pass.members.Of(k), cls.members)) << "class " << k;
      // Ties matter here: the oracle keeps the last of equally distant members, so a change to the
      // first would show on the grid tasks.
      EXPECT_EQ(pass.classes[k].farthest, cls.farthest) << "class " << k;
      EXPECT_TRUE(Same(pass.classes[k].distance, cls.distance)) << "class " << k;
      EXPECT_EQ(pass.classes[k].beyond, cls.beyond) << "class " << k;
    }
    ExpectTable(pass.table, want.rows, t.N);
    EXPECT_EQ(pass.final, want.final);
  }
  EXPECT_EQ(run.partition, old.partition);
}

// Draws from the same generator as the tasks, so its draws also shape the tasks that follow.
void ExpectKMeans(const Task& t, std::mt19937& random) {
  const int count = std::uniform_int_distribution<int>(2, t.N)(random);
  std::vector<int> objects;
  // Objects are drawn with repeats. Two classes started from one object have equal prototypes,
  // ties go to the lower class, and the higher one is left empty, which exercises the dropping of
  // classes.
  for (int k = 1; k <= count; ++k)
    objects.push_back(std::uniform_int_distribution<int>(1, t.N)(random));
  const KMeansRun run = ComputeKMeans(t.table, t.N, t.M, KMeansAnswersOf(objects));
  const oracle::OldKMeansRun old = oracle::OldKMeans(t.table, t.N, t.M, count, objects);
  for (int k = 1; k <= count; ++k)
    EXPECT_TRUE(SameVector(run.initial[k], old.initial[k])) << "initial " << k;
  ASSERT_EQ(run.passes.size(), old.passes.size());
  for (std::size_t p = 0; p < old.passes.size(); ++p) {
    SCOPED_TRACE("pass " + std::to_string(p + 1));
    const KMeansPass& pass = run.passes[p];
    const oracle::OldKMeansPass& want = old.passes[p];
    ASSERT_EQ(pass.ClassCount, want.ClassCount);
    ExpectTable(pass.table, want.rows, t.N);
    EXPECT_EQ(pass.dropped, want.dropped);
    // Members and prototypes are numbered after the empty classes are gone, so their loop runs to
    // the kept count, while the distance table above still has a column for each class the pass
    // began with.
    ASSERT_EQ(pass.KeptClassCount(), static_cast<int>(want.members.size()));
    for (int k = 1; k <= pass.KeptClassCount(); ++k) {
      EXPECT_TRUE(SameInts(pass.members.Of(k), want.members[static_cast<std::size_t>(k - 1)]))
          << "class " << k;
      EXPECT_TRUE(SameVector(pass.prototypes[k], want.prototypes[k])) << "prototype " << k;
    }
    EXPECT_EQ(pass.final, want.final);
  }
  EXPECT_EQ(run.partition, old.partition);
}

void ExpectSpectrum(const Task& t) {
  const SpectrumRun run = ComputeSpectrum(t.table, t.N, t.M);
  const oracle::OldSpectrumRun old = oracle::OldSpectrum(t.table, t.N, t.M);
  EXPECT_TRUE(Same(run.coefficient.mean_distance, old.mean_distance));
  EXPECT_TRUE(Same(run.coefficient.A, old.A));
  EXPECT_EQ(run.sequence, old.sequence);
  // Whole arrays are compared, so the places past N count as well and must hold what the oracle
  // leaves there, which is zero.
  EXPECT_EQ(std::memcmp(&run.values, &old.values, sizeof old.values), 0);
  EXPECT_EQ(std::memcmp(&run.drops, &old.drops, sizeof old.drops), 0);
  EXPECT_EQ(run.partition, old.partition);
}

// The partition is an argument because the criterion judges any grouping, not just the result of
// one algorithm. J2, the difference and the ratio may be absent, as when one class holds all the
// objects, and then both sides must lack them.
void ExpectQuality(const Task& t, const Partition& partition) {
  const QualityAssessment q = ComputeQuality(t.table, t.N, t.M, partition);
  const oracle::OldQuality old = oracle::OldQualityOf(t.table, t.N, t.M, partition);
  EXPECT_TRUE(Same(q.coefficient.mean_distance, old.mean_distance));
  EXPECT_TRUE(Same(q.coefficient.A, old.A));
  EXPECT_EQ(q.members, old.members);
  EXPECT_EQ(std::memcmp(&q.within_class, &old.within_class, sizeof old.within_class), 0);
  EXPECT_TRUE(Same(q.J1, old.J1));
  EXPECT_TRUE(SameOptional(q.J2, old.J2));
  EXPECT_TRUE(SameOptional(q.difference, old.difference));
  EXPECT_TRUE(SameOptional(q.ratio, old.ratio));
}

// Each task runs through both sets of computations in turn. The fixed seed repeats the same tasks
// on every run of one build, so a task number in a failure message can be found again.
TEST(PassIdentity, EveryFigureOfEveryPassAsBeforeBitForBit) {
  std::mt19937 random(24);
  for (int number = 0; number < kTasks; ++number) {
    const Task t = RandomTask(random, number);
    SCOPED_TRACE("task " + std::to_string(number) + " (" + t.kind + ", N " + std::to_string(t.N) +
                 ", M " + std::to_string(t.M) + ")");
    ExpectThreshold(t);
    ExpectMaximin(t);
    ExpectKMeans(t, random);
    ExpectSpectrum(t);
    // The quality of Spectrum's partition, and of one with empty classes and objects of
    // no class among them.
    ExpectQuality(t, ComputeSpectrum(t.table, t.N, t.M).partition);
    Partition odd;
    odd.ClassCount = std::uniform_int_distribution<int>(1, std::min(t.N, 8))(random);
    // With ClassCount 3, say, the draws run from 0 to 4, and both 0 and 4 lie outside the classes
    // 1..3.
    for (int i = 1; i <= t.N; ++i)
      odd.ClassOf[i] = std::uniform_int_distribution<int>(0, odd.ClassCount + 1)(random);
    ExpectQuality(t, odd);
    // A failed ASSERT in a helper returns only from that helper, so the loop has to stop itself.
    // Without this, one fault could be reported for thousands of tasks.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace ct
