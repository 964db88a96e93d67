/*
 * Measures the numeric figures in stages: it builds the tasks and registers each computation under
 * a name, finds how many calls fill a sample, then times the entries in rotating rounds. Before a
 * pass algorithm and its plain loop are registered, CheckSame compares their results, so that
 * their ratio sets equal work side by side. An entry holds what to run and its batch, while its
 * samples collect in the returned map under the same name. SpreadOf and RatioOfRounds turn samples
 * into the reported numbers.
 */
#include "numeric_figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>

#include "bench_task.h"
#include "measures/potential.h"
#include "passes/kmeans.h"
#include "passes/maximin.h"
#include "passes/spectrum.h"
#include "passes/threshold.h"
#include "plain_loops.h"
#include "quality/quality_criterion.h"

namespace ct::bench {

namespace {

constexpr int N = kObjects;
constexpr int M = kFeatures;
// A sample times this long a batch of computations, so that the clock's own cost vanishes.
constexpr double kSampleSeconds = 0.002;

using Clock = std::chrono::steady_clock;

struct Entry {
  std::string name;
  std::function<void()> compute;
  long batch = 1;
};

double SecondsOf(const std::function<void()>& compute, long batch) {
  const Clock::time_point start = Clock::now();
  for (long i = 0; i < batch; ++i) compute();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

template <typename Result>
void Keep(const Result& result) {
  // Makes the result count as used; otherwise the optimiser could drop a computation whose result
  // is thrown away.
  benchmark::DoNotOptimize(result);
  benchmark::ClobberMemory();
}

// Classes are compared by number, object by object, so the same grouping numbered in another order
// is refused too.
void CheckSame(const char* what, const Partition& real, int real_passes, const PlainRun& plain) {
  if (real.ClassCount != plain.partition.ClassCount || real_passes != plain.passes)
    throw std::logic_error(std::string("the plain loop of ") + what + " does other work");
  for (int i = 1; i <= N; ++i)
    if (real.ClassOf[i] != plain.partition.ClassOf[i])
      throw std::logic_error(std::string("the plain loop of ") + what + " does other work");
}

}  // namespace

// Takes a copy, so sorting leaves the caller's samples in round order, which RatioOfRounds needs
// to pair them. An even count averages the two middle values: 1, 2, 4, 9 give a median of 3. No
// values give zeros.
Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  const double median =
      values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {values.front(), median, values.back()};
}

double RatioOfRounds(const NumericFigure& figure, const NumericFigure& yardstick) {
  std::vector<double> ratios;
  for (std::size_t r = 0; r < figure.microseconds.size() && r < yardstick.microseconds.size(); ++r)
    ratios.push_back(figure.microseconds[r] / yardstick.microseconds[r]);
  return SpreadOf(ratios).median;
}

std::map<std::string, NumericFigure> MeasureNumerics(int rounds) {
  std::map<std::string, NumericFigure> figures;
  std::vector<Entry> entries;
  const auto add = [&](const std::string& name, int passes, std::function<void()> compute) {
    // The passes are recorded now and the samples are appended later under the same name, so a
    // name may be added once.
    figures[name].passes = passes;
    entries.push_back({name, std::move(compute)});
  };

  // Static, so the computations below can use these tasks without capturing them.
  static const FeatureTable table = TaskTable();
  static const PlainTask plain(table, N, M);
  const Real A = ComputePotentialCoefficient(table, N, M).A;
  add("potentials", 1, [A] {
    Real sum = 0;
    for (int a = 1; a <= N; ++a)
      for (int b = a + 1; b <= N; ++b) sum += Potential(table, M, A, a, b);
    Keep(sum);
  });
  add("potentials plain", 1, [A] { Keep(PlainPotentialSum(plain, A)); });
  add("spectrum", 1, [] { Keep(ComputeSpectrum(table, N, M)); });
  // The partition assessed is the K-means one: five classes of the task.
  static const Partition partition = ComputeKMeans(table, N, M, TaskKMeansAnswers()).partition;
  add("quality", 1, [] { Keep(ComputeQuality(table, N, M, partition)); });

  static const FeatureTable seven = TaskTable(kSevenPassTask);
  static const PlainTask plain_seven(seven, N, M);
  for (const auto& [suffix, t, p] :
       {std::tuple{"/task", &table, &plain}, std::tuple{"/7 passes", &seven, &plain_seven}}) {
    // Both references lead to static tasks, so the entries can go on using them after this loop.
    // answers ends with each turn of the loop and is therefore copied into the K-means entries.
    const FeatureTable& data = *t;
    const PlainTask& plain_data = *p;
    const KMeansAnswers answers = TaskKMeansAnswers();
    const ThresholdRun threshold = ComputeThreshold(data, N, M);
    CheckSame("threshold", threshold.partition, 1, PlainThreshold(plain_data));
    const MaximinRun maximin = ComputeMaximin(data, N, M);
    const int maximin_passes = static_cast<int>(maximin.passes.size());
    CheckSame("maximin", maximin.partition, maximin_passes, PlainMaximin(plain_data));
    const KMeansRun kmeans = ComputeKMeans(data, N, M, answers);
    const int kmeans_passes = static_cast<int>(kmeans.passes.size());
    CheckSame("K-means", kmeans.partition, kmeans_passes, PlainKMeans(plain_data, answers));
    // Holds the data to the "/7 passes" key, under which its figures are stored and looked up.
    if (t == &seven && kmeans_passes != 7)
      throw std::logic_error("the wider task no longer takes K-means 7 passes");

    const std::string s = suffix;
    add("threshold" + s, 1, [&data] { Keep(ComputeThreshold(data, N, M)); });
    add("threshold plain" + s, 1, [&plain_data] { Keep(PlainThreshold(plain_data)); });
    add("maximin" + s, maximin_passes, [&data] { Keep(ComputeMaximin(data, N, M)); });
    add("maximin plain" + s, maximin_passes, [&plain_data] { Keep(PlainMaximin(plain_data)); });
    add("kmeans" + s, kmeans_passes,
        [&data, answers] { Keep(ComputeKMeans(data, N, M, answers)); });
    add("kmeans plain" + s, kmeans_passes,
        [&plain_data, answers] { Keep(PlainKMeans(plain_data, answers)); });
  }

  // Batches long enough for a sample, found once, on warm code and caches.
  for (Entry& entry : entries) {
    while (SecondsOf(entry.compute, entry.batch) < kSampleSeconds) entry.batch *= 2;
  }
  for (int round = 0; round < rounds; ++round) {
    // Each round starts at another figure, so that none is always first after a pause.
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // With the 16 entries added above, round 3 runs entries 3 to 15 and then 0 to 2.
      const Entry& entry = entries[(i + static_cast<std::size_t>(round)) % entries.size()];
      const double seconds = SecondsOf(entry.compute, entry.batch);
      // A sample is the mean time of one computation: a batch of 8 that takes 0.0024 s gives 300
      // us.
      figures[entry.name].microseconds.push_back(seconds * 1e6 / static_cast<double>(entry.batch));
    }
  }
  return figures;
}

}  // namespace ct::bench
