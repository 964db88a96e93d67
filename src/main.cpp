// Reads the command line, builds the terminal console, runs the main program, and turns
// every way of stopping into its message and exit code, always after the terminal has been
// given back; a stop signal ends the program by that signal, once the console is gone.
// --help, --version and a refused argument never reach the terminal.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "input/fatal_stop.h"
#include "shell/command_line.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"
#include "terminal/terminal.h"
#include "terminal/terminal_signals.h"

namespace {

constexpr int kUsageStatus = 2;

// The answer to --help or --version; a standard output that takes nothing (a full disk, a
// closed pipe) is told, not taken for success.
int Answer(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "cluster-tutor: cannot write the standard output\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const ct::ProgramArguments args =
        ct::ParseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (args.request) {
      case ct::ProgramRequest::kHelp:
        return Answer(ct::kProgramUsage + "\n\n" + ct::kProgramHelp);
      case ct::ProgramRequest::kVersion:
        return Answer(std::string("cluster-tutor ") + CT_VERSION + "\n");
      case ct::ProgramRequest::kRun:
        break;
    }
    ct::TerminalConsole con;
    con.SetLanguage(args.language);
    ct::SharedState state;
    return ct::RunMainProgram(con, state);
  } catch (const ct::ArgumentRefused& e) {
    std::fprintf(stderr, "cluster-tutor: %s\n%s\n", e.message.c_str(), ct::kProgramUsage.c_str());
    return kUsageStatus;
  } catch (const std::bad_alloc&) {
    // Told as what it is, at the start (a limit on memory) as anywhere; the terminal has
    // been given back by then.
    std::fprintf(stderr, "cluster-tutor: not enough memory\n");
    return 1;
  } catch (const ct::TerminalUnavailable& e) {
    std::fprintf(stderr, "cluster-tutor: %s\n", e.what());
    return 1;
  } catch (const ct::FatalStop& e) {
    std::fprintf(stderr, "cluster-tutor: %s\n", e.what());
    return e.Code();
  } catch (const ct::ConsoleClosed& e) {
    if (!e.reason.empty()) std::fprintf(stderr, "cluster-tutor: %s\n", e.reason.c_str());
    if (e.end_signal != 0) ct::EndBySignal(e.end_signal);
    return e.exit_status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cluster-tutor: internal error: %s\n", e.what());
    return 70;
  }
}
