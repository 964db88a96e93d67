#include "report/transcript.h"

#include "report/report_run.h"

namespace ct {

// No screen of the algorithms or of the quality criterion draws a rule of box characters.
const char* const kScreenSeparator =
    "────────────────────────────────────────────────────────────────────────────────";

std::vector<ScreenRows> TranscriptScreens(const ReportOptions& options, const FeatureTable& table) {
  return ComputeReport(options, table).screens;
}

std::string TranscriptText(const std::vector<ScreenRows>& screens) {
  std::string text;
  for (std::size_t s = 0; s < screens.size(); ++s) {
    if (s > 0) text += std::string(kScreenSeparator) + "\n";
    for (const std::string& row : screens[s]) text += row + "\n";
  }
  return text;
}

}  // namespace ct
