// The program in a web page: the same main program on the web console, in the language the
// page asks for with --lang (from its ?lang= parameter; Russian by default). However it ends,
// the last screen stays standing and the page shows the message that the terminal program
// writes to standard error (for a fatal stop), with a button that starts the program again.
// Beside the screen the page shows the plot of the last partition.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "input/fatal_stop.h"
#include "plot/svg_plot.h"
#include "quality/quality_criterion.h"
#include "shell/command_line.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"
#include "web/web_console.h"

namespace {

// The plot of each partition beside the screen, from the classification as it was made; gone
// when a new task leaves no partition.
ct::ProgramEvents PlotBesideTheScreen(ct::WebConsole& con, ct::Language language) {
  ct::ProgramEvents events;
  events.classified = [&con, language](const ct::SharedState& state, int algorithm,
                                       ct::AlgorithmResult&& result) {
    const auto run = std::make_shared<const ct::PlottedRun>(
        ct::PlottedRun{language, algorithm, state.ObjectCount, state.FeatureCount,
                       state.FeatureTable, std::move(result), state.Partition,
                       ct::ComputeQuality(state.FeatureTable, state.ObjectCount, state.FeatureCount,
                                          state.Partition)});
    con.ShowPicture([run](int axis_x, int axis_y) { return ct::PlotSvg(*run, axis_x, axis_y); },
                    run->M);
  };
  events.unclassified = [&con] { con.HidePicture(); };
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
