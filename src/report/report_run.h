// One run of the report program as data: the task, every pass of the chosen algorithm, the
// final partition and its quality, computed by the algorithms' own Compute functions.
#pragma once

#include <variant>

#include "algorithms/kmeans.h"
#include "algorithms/maximin.h"
#include "algorithms/spectrum.h"
#include "algorithms/threshold.h"
#include "measures/types.h"
#include "quality/quality_criterion.h"
#include "report/report_options.h"

namespace ct {

struct ReportRun {
  ReportAlgorithm algorithm = ReportAlgorithm::kThreshold;
  int N = 0;
  int M = 0;
  FeatureTable table{};
  KMeansAnswers answers;  // K-means only
  std::variant<ThresholdRun, MaximinRun, KMeansRun, SpectrumRun> passes;
  Partition partition;
  QualityAssessment quality;
};

// The prototypes of a threshold run: object 1 for class 1, and for every later class the
// object that founded it; classes 1..ClassCount.
PrototypeTable ThresholdPrototypes(const ThresholdRun& run, const FeatureTable& table);

// options.prototypes as the answers to the K-means prompts.
KMeansAnswers KMeansAnswersOf(const ReportOptions& options);

ReportRun ComputeReport(const ReportOptions& options, const FeatureTable& table);

}  // namespace ct
