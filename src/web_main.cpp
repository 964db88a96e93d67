// The program in a web page: the same main program on the web console, in the language the
// page asks for with --lang (from its ?lang= parameter; Russian by default). However it ends,
// the last screen stays standing and the page shows the message that the terminal program
// writes to standard error (for a fatal stop), with a button that starts the program again.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "console/fatal_stop.h"
#include "console/web_console.h"
#include "shell/command_line.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"

int main(int argc, char** argv) {
  ct::WebConsole con;
  ct::SharedState state;
  int status = 0;
  std::string message;
  try {
    const ct::ProgramArguments args =
        ct::ParseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    con.SetLanguage(args.language);
    status = ct::RunMainProgram(con, state);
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
