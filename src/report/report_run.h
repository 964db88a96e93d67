// One run of the report program as data: the task, the chosen algorithm's result with every
// pass, the screens the student sees, the final partition and its quality. The algorithm
// runs as the interactive program runs it, on a console with no terminal.
#pragma once

#include <vector>

#include "algorithms/algorithm_table.h"
#include "plot/svg_plot.h"
#include "report/report_options.h"
#include "report/transcript_console.h"

namespace ct {

// The language is that of the screens too.
struct ReportRun : PlottedRun {
  std::vector<Screen> screens;  // each screen of the algorithm, then the quality screen
};

ReportRun ComputeReport(const ReportOptions& options, const FeatureTable& table);

}  // namespace ct
