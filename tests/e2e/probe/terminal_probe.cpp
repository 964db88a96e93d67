// The terminal console alone, for the one way out that the real program offers no road to:
// an exception that nobody catches, which ends in std::terminate.
#include "console/terminal.h"

int main() {
  ct::TerminalConsole con;
  con.SetTextColor(14);
  con.SetBackground(1);
  con.Write("probe: any key throws");
  con.ReadKey();
  throw 42;
}
