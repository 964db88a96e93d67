// One run of the report program as data: the task, the chosen algorithm's result with every
// pass, the screens the student sees, the final partition and its quality. The algorithm
// runs as the interactive program runs it, on a console with no terminal.
#pragma once

#include <vector>

#include "algorithms/algorithm_table.h"
#include "measures/types.h"
#include "quality/quality_criterion.h"
#include "report/report_options.h"
#include "report/transcript_console.h"

namespace ct {

struct ReportRun {
  Language language = Language::kRussian;  // of the screens and of every text written
  int algorithm = 1;                       // 1..kAlgorithmCount
  int N = 0;
  int M = 0;
  FeatureTable table{};
  AlgorithmResult passes;
  Partition partition;
  QualityAssessment quality;
  std::vector<Screen> screens;  // each screen of the algorithm, then the quality screen
};

ReportRun ComputeReport(const ReportOptions& options, const FeatureTable& table);

}  // namespace ct
