// The program in a web page: the same main program on the web console, in the language the
// page asks for with --lang (from its ?lang= parameter; Russian by default). However it ends,
// the last screen stays standing and the page shows the message that the terminal program
// writes to standard error (for a fatal stop), with a button that starts the program again.
// Beside the screen the page shows the plot of the pass on display while a run shows its
// pages, and of the last partition once it has ended; it keeps the task for a link and the
// last run for saving, as the report program writes it.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "console/decimal_text.h"
#include "input/fatal_stop.h"
#include "plot/svg_plot.h"
#include "quality/quality_criterion.h"
#include "report/report_json.h"
#include "report/report_run.h"
#include "report/transcript.h"
#include "shell/command_line.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"
#include "web/web_console.h"

namespace {

// How many passes a run's pages number, and whether it has a page of its first prototypes.
struct PassCount {
  int passes = 1;
  bool initial = false;
};
PassCount PassesOf(const ct::AlgorithmResult& result) {
  return std::visit(
      [](const auto& run) {
        using Run = std::decay_t<decltype(run)>;
        if constexpr (std::is_same_v<Run, ct::KMeansRun>)
          return PassCount{static_cast<int>(run.passes.size()), true};
        else if constexpr (std::is_same_v<Run, ct::MaximinRun>)
          return PassCount{static_cast<int>(run.passes.size()), false};
        else
          return PassCount{1, false};
      },
      result);
}

// The stage a request names, when the run has it; the end of the run otherwise (the quality
// criterion's page among them).
ct::PlotStage StageOf(const ct::WebConsole::PictureRequest& request, const PassCount& count) {
  ct::PlotStage stage;
  const auto kind = static_cast<ct::PageKind>(request.kind);
  const bool initial = kind == ct::PageKind::kInitialPrototypes && count.initial;
  const bool of_a_pass = (kind == ct::PageKind::kDistanceTable || kind == ct::PageKind::kListing ||
                          kind == ct::PageKind::kSequence) &&
                         request.pass >= 1 && request.pass <= count.passes;
  if (request.kind >= 0 && (initial || of_a_pass)) {
    stage.final = false;
    stage.page = {kind, request.pass};
  }
  return stage;
}

std::shared_ptr<const ct::PlottedRun> Plotted(const ct::SharedState& state, ct::Language language,
                                              int algorithm, ct::AlgorithmResult result) {
  const ct::Partition partition = ct::FinalPartition(result);
  return std::make_shared<const ct::PlottedRun>(ct::PlottedRun{
      language, algorithm, state.ObjectCount, state.FeatureCount, state.FeatureTable,
      std::move(result), partition,
      ct::ComputeQuality(state.FeatureTable, state.ObjectCount, state.FeatureCount, partition)});
}

void ShowPlot(ct::WebConsole& con, const std::shared_ptr<const ct::PlottedRun>& run, bool passes) {
  const PassCount count = PassesOf(run->passes);
  con.ShowPicture(
      [run, count](const ct::WebConsole::PictureRequest& request) {
        return ct::PlotSvg(*run, request.axis_x, request.axis_y, StageOf(request, count),
                           {request.width, request.height});
      },
      run->M, passes);
}

// The run as the report program writes it for the same task, algorithm and prototypes.
void OfferToSave(ct::WebConsole& con, const ct::PlottedRun& plotted) {
  ct::ReportOptions options;
  options.N = plotted.N;
  options.M = plotted.M;
  options.algorithm = plotted.algorithm;
  options.language = plotted.language;
  if (const auto* kmeans = std::get_if<ct::KMeansRun>(&plotted.passes))
    for (int k = 1; k <= kmeans->answers.ClassCount; ++k)
      options.prototypes.push_back(kmeans->answers.objects[k]);
  const ct::FeatureTable table = plotted.table;
  con.OfferRun(
      [options, table](int axis_x, int axis_y) {
        const ct::ReportRun run = ct::ComputeReport(options, table);
        return std::vector<std::string>{ct::TranscriptText(ct::TranscriptScreens(run.pages)),
                                        ct::ReportJson(run), ct::PlotSvg(run, axis_x, axis_y)};
      },
      std::string(ct::AlgorithmAt(plotted.algorithm).report_name), plotted.M);
}

// The task's values as a data file holds them: a line of M values for each object, each in
// the shortest form that reads back as the same value.
std::string TaskText(const ct::SharedState& state) {
  std::string text;
  for (int i = 1; i <= state.ObjectCount; ++i) {
    for (int j = 1; j <= state.FeatureCount; ++j)
      text += (j > 1 ? " " : "") + ct::ShortestDigits(state.FeatureTable[i][j]);
    text += "\n";
  }
  return text;
}

// The plot beside the screen, from the classification's numbers: the pass of each page as it
// stands, then the final partition; gone when a new run, a new task or new data begins, and
// back as it was when a run is left at its prompts.
ct::ProgramEvents PlotBesideTheScreen(ct::WebConsole& con, ct::Language language) {
  auto last = std::make_shared<std::shared_ptr<const ct::PlottedRun>>();
  ct::ProgramEvents events;
  events.run_begins = [&con] {
    con.HidePicture();
    con.OfferRun(nullptr, "", 0);
  };
  events.computed = [&con, language](const ct::SharedState& state, int algorithm,
                                     const ct::AlgorithmResult& result) {
    ShowPlot(con, Plotted(state, language, algorithm, result), true);
  };
  events.run_left = [&con, last] {
    if (!*last) return;
    ShowPlot(con, *last, false);
    OfferToSave(con, **last);
  };
  events.classified = [&con, language, last](const ct::SharedState& state, int algorithm,
                                             ct::AlgorithmResult&& result) {
    *last = Plotted(state, language, algorithm, std::move(result));
    ShowPlot(con, *last, false);
    OfferToSave(con, **last);
  };
  events.unclassified = [&con, last] {
    last->reset();
    con.HidePicture();
    con.OfferRun(nullptr, "", 0);
  };
  events.task_taken = [&con](const ct::SharedState& state) {
    if (state.TaskState == ct::TaskState::kNoData) {
      con.TaskTaken(0, 0, "");
    } else {
      con.TaskTaken(state.ObjectCount, state.FeatureCount, TaskText(state));
    }
  };
  return events;
}

}  // namespace

int main(int argc, char** argv) {
  ct::WebConsole con;
  ct::SharedState state;
  int status = 0;
  std::string message;
  try {
    const ct::ProgramArguments args =
        ct::ParseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    con.SetLanguage(args.language);
    status = ct::RunMainProgram(con, state, PlotBesideTheScreen(con, args.language));
  } catch (const ct::ArgumentRefused& e) {
    message = "cluster-tutor: " + e.message;
    status = 2;
  } catch (const ct::FatalStop& e) {
    message = std::string("cluster-tutor: ") + e.what();
    status = e.Code();
  } catch (const std::exception& e) {
    message = std::string("cluster-tutor: internal error: ") + e.what();
    status = 70;
  }
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  con.End(status, message);
  return status;
}
