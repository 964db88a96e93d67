// The command line of the report program: the task file, its counts, the algorithm and
// its answers, and what to write.
#pragma once

#include <string>
#include <vector>

#include "texts/texts.h"

namespace ct {

enum class ReportFormat { kText, kJson };

struct ReportOptions {
  std::string file;
  int N = 0;                    // the objects, 2..50
  int M = 0;                    // the features, 2..25
  int algorithm = 1;            // 1..kAlgorithmCount, as in kAlgorithms
  std::vector<int> prototypes;  // K-means: the object of each class's first prototype
  ReportFormat format = ReportFormat::kText;
  std::string plot;  // the SVG to write; empty: none
  int axis_x = 1;    // the features the plot shows, 1..M
  int axis_y = 2;
  // Of the text transcript, the plot's labels and the data file's error lines; the JSON
  // is the same in every language.
  Language language = Language::kRussian;
};

// What the command line asks for beyond a report.
enum class ReportRequest { kReport, kHelp, kVersion };

// A command line that asks for nothing sound: the one line that says why.
struct UsageError {
  std::string message;
};

// Reads the arguments after the program name; throws UsageError. --help and --version end
// the reading where they stand.
ReportRequest ParseReportOptions(const std::vector<std::string>& args, ReportOptions& options);

// The synopsis, and the whole help text that --help prints.
extern const std::string kReportUsage;
extern const std::string kReportHelp;

}  // namespace ct
