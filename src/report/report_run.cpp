#include "report/report_run.h"

namespace ct {

namespace {

// The partition each algorithm's run ends with.
Partition FinalPartition(const SpectrumRun& run) {
  return run.Classes;
}
template <typename Run>
Partition FinalPartition(const Run& run) {
  return run.partition;
}

}  // namespace

PrototypeTable ThresholdPrototypes(const ThresholdRun& run, const FeatureTable& table) {
  PrototypeTable prototypes{};
  prototypes[1] = table[1];
  for (int i = 1; i <= run.object_count; ++i)
    if (run.steps[i].founded) prototypes[run.steps[i].cls] = table[i];
  return prototypes;
}

KMeansAnswers KMeansAnswersOf(const ReportOptions& options) {
  KMeansAnswers answers;
  for (int object : options.prototypes) answers.objects[++answers.class_count] = object;
  return answers;
}

ReportRun ComputeReport(const ReportOptions& options, const FeatureTable& table) {
  ReportRun run;
  run.algorithm = options.algorithm;
  run.N = options.objects;
  run.M = options.features;
  run.table = table;
  const int N = run.N;
  const int M = run.M;
  switch (options.algorithm) {
    case ReportAlgorithm::kThreshold:
      run.passes = ComputeThreshold(table, N, M);
      break;
    case ReportAlgorithm::kMaximin:
      run.passes = ComputeMaximin(table, N, M);
      break;
    case ReportAlgorithm::kKMeans:
      run.answers = KMeansAnswersOf(options);
      run.passes = ComputeKMeans(table, N, M, run.answers);
      break;
    case ReportAlgorithm::kSpectrum:
      run.passes = ComputeSpectrum(table, N, M);
      break;
  }
  run.partition = std::visit([](const auto& r) { return FinalPartition(r); }, run.passes);
  run.quality = ComputeQuality(table, N, M, run.partition);
  return run;
}

}  // namespace ct
