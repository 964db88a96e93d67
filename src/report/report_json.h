// The run as data, for checking answers and for other programs: the task, every pass, the
// partition and the quality figures (null where a figure has no value).
#pragma once

#include <string>

#include "report/report_run.h"

namespace ct {

std::string ReportJson(const ReportRun& run);

}  // namespace ct
