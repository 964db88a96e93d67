// Builds the terminal console, runs the main program, and turns every way of stopping into
// its message and exit code, always after the terminal has been given back; a stop signal
// ends the program by that signal, once the console is gone.
#include <cstdio>
#include <exception>

#include "console/fatal_stop.h"
#include "console/terminal.h"
#include "console/terminal_signals.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"

int main() {
  try {
    ct::TerminalConsole con;
    ct::SharedState state;
    return ct::RunMainProgram(con, state);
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
