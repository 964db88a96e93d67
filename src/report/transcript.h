// The run as the student sees it: every screen of the algorithm, then the quality screen,
// drawn by the interactive program's own procedures on a console with no terminal.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"
#include "measures/types.h"
#include "report/report_options.h"

namespace ct {

// Each screen at the moment its pause prompt appears, without the prompt.
std::vector<Screen> TranscriptScreens(const ReportOptions& options, const FeatureTable& table);

// A screen as the text writes it: its rows from row 1, trailing blanks and trailing empty
// rows removed.
std::vector<std::string> TranscriptRows(const Screen& screen);

// The line that stands between two screens of the text.
extern const char* const kScreenSeparator;

// The rows of each screen, one a line, with kScreenSeparator on a line between screens.
std::string TranscriptText(const std::vector<Screen>& screens);

}  // namespace ct
