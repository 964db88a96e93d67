// The run as the student sees it: every screen of the algorithm, then the quality screen,
// drawn by the interactive program's own procedures on a console with no terminal.
#pragma once

#include <string>
#include <vector>

#include "measures/types.h"
#include "report/report_options.h"
#include "report/transcript_console.h"

namespace ct {

// Each screen at the moment its pause prompt appears, without the prompt.
std::vector<ScreenRows> TranscriptScreens(const ReportOptions& options, const FeatureTable& table);

// The line that stands between two screens of the text.
extern const char* const kScreenSeparator;

// The rows of each screen, one a line, with kScreenSeparator on a line between screens.
std::string TranscriptText(const std::vector<ScreenRows>& screens);

}  // namespace ct
