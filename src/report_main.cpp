// The report program: one classification of a task file, written down as the screens the
// student sees, or as JSON, and optionally as an SVG plot. It draws with the interactive
// program's own procedures on a console with no terminal, so it needs no terminal itself.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "input/fatal_stop.h"
#include "plot/svg_plot.h"
#include "report/output_file.h"
#include "report/report_json.h"
#include "report/report_options.h"
#include "report/report_run.h"
#include "report/task_file.h"
#include "report/transcript.h"

namespace {

constexpr int kUsageStatus = 2;
constexpr int kOutputStatus = 1;
constexpr int kInternalStatus = 70;

int Usage(const std::string& message) {
  std::fprintf(stderr, "cluster-tutor-report: %s\n%s\n", message.c_str(), ct::kReportUsage.c_str());
  return kUsageStatus;
}

// Everything the program writes on standard output goes through here: a full disk or a
// closed pipe is told, not taken for success.
void PrintToStandardOutput(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout))
    throw ct::OutputFailure{"cannot write the standard output"};
}

int Run(const std::vector<std::string>& args) {
  ct::ReportOptions options;
  switch (ct::ParseReportOptions(args, options)) {
    case ct::ReportRequest::kHelp:
      PrintToStandardOutput(ct::kReportUsage + "\n\n" + ct::kReportHelp);
      return 0;
    case ct::ReportRequest::kVersion:
      PrintToStandardOutput(std::string("cluster-tutor-report ") + CT_VERSION + "\n");
      return 0;
    case ct::ReportRequest::kReport:
      break;
  }
  // The plot replaces whatever its name leads to; never the task it is drawn from.
  if (!options.plot.empty() && ct::SameFile(options.plot, options.file))
    throw ct::UsageError{"--plot names FILE itself"};

  const ct::FeatureTable table =
      ct::ReadTaskFile(ct::TextsOf(options.language), options.file, options.N, options.M);
  const ct::ReportRun run = ct::ComputeReport(options, table);
  const std::string out = options.format == ct::ReportFormat::kJson ? ct::ReportJson(run)
                                                                    : ct::TranscriptText(run.pages);
  if (!options.plot.empty())
    ct::WriteWholeFile(options.plot, ct::PlotSvg(run, options.axis_x, options.axis_y));
  PrintToStandardOutput(out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const ct::UsageError& e) {
    return Usage(e.message);
  } catch (const ct::TaskFileUnopened& e) {
    return Usage(e.message);
  } catch (const ct::FatalStop& e) {
    std::fprintf(stderr, "cluster-tutor-report: %s\n", e.what());
    return e.Code();
  } catch (const ct::OutputFailure& e) {
    std::fprintf(stderr, "cluster-tutor-report: %s\n", e.message.c_str());
    return kOutputStatus;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cluster-tutor-report: internal error: %s\n", e.what());
    return kInternalStatus;
  }
}
