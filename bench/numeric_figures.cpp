#include "numeric_figures.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "algorithms/kmeans.h"
#include "algorithms/maximin.h"
#include "algorithms/spectrum.h"
#include "algorithms/threshold.h"
#include "bench_task.h"
#include "measures/potential.h"
#include "quality/quality_criterion.h"

namespace ct::bench {

namespace {

constexpr int N = kObjects;
constexpr int M = kFeatures;

const FeatureTable& Table() {
  static const FeatureTable table = TaskTable();
  return table;
}

// Keeps the result from the optimiser and gives back the passes it took.
template <typename Result>
int Kept(const Result& result, int passes) {
  benchmark::DoNotOptimize(result);
  return passes;
}

template <typename Run>
int Passes(const Run& run) {
  return static_cast<int>(run.passes.size());
}

// `compute` runs once an iteration and returns the passes it made.
template <typename Compute>
void Register(const char* name, Compute compute) {
  benchmark::RegisterBenchmark(name,
                               [compute](benchmark::State& state) {
                                 int passes = 0;
                                 for (auto _ : state) passes = compute();
                                 state.counters["passes"] = passes;
                               })
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(0.1)
      ->Repetitions(7)
      ->ReportAggregatesOnly(true);
}

// Keeps the median of each benchmark's repetitions and prints nothing: the figures go into
// the one table at the end.
class Collector : public benchmark::BenchmarkReporter {
 public:
  explicit Collector(std::map<std::string, NumericFigure>& figures) : figures_(figures) {}
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      NumericFigure& figure = figures_[run.run_name.function_name];
      figure.microseconds = run.GetAdjustedRealTime();
      if (const auto passes = run.counters.find("passes"); passes != run.counters.end())
        figure.passes = static_cast<int>(passes->second.value + 0.5);
    }
  }

 private:
  std::map<std::string, NumericFigure>& figures_;
};

}  // namespace

void RegisterNumericBenchmarks() {
  Register("potentials", [A = ComputePotentialCoefficient(Table(), N, M).A] {
    Real sum = 0;
    for (int a = 1; a <= N; ++a)
      for (int b = a + 1; b <= N; ++b) sum += Potential(Table(), M, A, a, b);
    return Kept(sum, 1);
  });
  // The threshold algorithm places every object once: one pass.
  Register("threshold", [] { return Kept(ComputeThreshold(Table(), N, M), 1); });
  Register("maximin", [] {
    const MaximinRun run = ComputeMaximin(Table(), N, M);
    return Kept(run, Passes(run));
  });
  Register("kmeans", [answers = TaskKMeansAnswers()] {
    const KMeansRun run = ComputeKMeans(Table(), N, M, answers);
    return Kept(run, Passes(run));
  });
  Register("spectrum", [] { return Kept(ComputeSpectrum(Table(), N, M), 1); });
  // The partition assessed is the K-means one: five classes of the task.
  Register("quality", [partition = ComputeKMeans(Table(), N, M, TaskKMeansAnswers()).partition] {
    return Kept(ComputeQuality(Table(), N, M, partition), 1);
  });
}

std::map<std::string, NumericFigure> RunNumericBenchmarks() {
  std::map<std::string, NumericFigure> figures;
  Collector collector(figures);
  benchmark::RunSpecifiedBenchmarks(&collector);
  return figures;
}

}  // namespace ct::bench
