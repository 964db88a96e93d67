// One run of the report program as data: the task, the chosen algorithm's result with every
// pass, the pages the student sees, the final partition and its quality. The algorithm's
// numbers and pages are those of the interactive program, its prompts answered by
// --prototypes; no console is involved.
#pragma once

#include <vector>

#include "algorithms/algorithm_table.h"
#include "algorithms/pages.h"
#include "plot/svg_plot.h"
#include "report/report_options.h"

namespace ct {

// The language is that of the pages too.
struct ReportRun : PlottedRun {
  std::vector<Page> pages;  // each page of the algorithm, then the quality criterion's
};

ReportRun ComputeReport(const ReportOptions& options, const FeatureTable& table);

}  // namespace ct
