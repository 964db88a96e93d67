// The command line of the report program: the task file, its counts, the algorithm and
// its answers, and what to write.
#pragma once

#include <string>
#include <vector>

namespace ct {

enum class ReportAlgorithm { kThreshold, kMaximin, kKMeans, kSpectrum };
enum class ReportFormat { kText, kJson };

struct ReportOptions {
  std::string file;
  int objects = 0;   // N, 2..50
  int features = 0;  // M, 2..25
  ReportAlgorithm algorithm = ReportAlgorithm::kThreshold;
  std::vector<int> prototypes;  // K-means: the object of each class's first prototype
  ReportFormat format = ReportFormat::kText;
  std::string plot;  // the SVG to write; empty: none
  int axis_x = 1;    // the features the plot shows, 1..M
  int axis_y = 2;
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
extern const char* const kReportUsage;
extern const char* const kReportHelp;

// The lowercase name of the algorithm on the command line and in the JSON.
const char* AlgorithmName(ReportAlgorithm algorithm);
// Its title in the interactive program's algorithm menu, without the surrounding blanks.
const char* AlgorithmTitle(ReportAlgorithm algorithm);

}  // namespace ct
