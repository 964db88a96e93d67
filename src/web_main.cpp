// The program in a web page: the same main program on the web console. A fatal stop leaves
// the last screen standing and writes its message where the terminal program writes it, to
// standard error (the page's console).
#include <cstdio>
#include <exception>

#include "console/fatal_stop.h"
#include "console/web_console.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"

int main() {
  ct::WebConsole con;
  ct::SharedState state;
  int status = 0;
  try {
    status = ct::RunMainProgram(con, state);
  } catch (const ct::FatalStop& e) {
    std::fprintf(stderr, "cluster-tutor: %s\n", e.what());
    status = e.Code();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cluster-tutor: internal error: %s\n", e.what());
    status = 70;
  }
  con.Present();
  return status;
}
