// The terminal console alone, for the ways out that the real program offers no road to: an
// exception that nobody catches, which ends in std::terminate, and a fault of the program's
// own, as the argument says: "fault" (a write to a page that may not be written), or
// "overflow" (a stack that runs out); and "spin", work that never reaches a wait.
#include <sys/mman.h>

#include <string>

#include "terminal/terminal.h"

namespace {

volatile int g_never = -1;
volatile unsigned g_count = 0;

int Deeper(int depth) {
  volatile char frame[4096];
  frame[0] = static_cast<char>(depth);
  if (depth == g_never) return 0;
  return Deeper(depth + 1) + frame[0];
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the exception escaping main is the way out tried.
int main(int argc, char** argv) {
  const std::string way = argc > 1 ? argv[1] : "throw";
  ct::TerminalConsole con;
  con.SetTextColor(14);
  con.SetBackground(1);
  con.Write("probe: any key " + way + "s");
  con.ReadKey();
  if (way == "fault") {
    void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
  } else if (way == "overflow") {
    return Deeper(0);
  } else if (way == "spin") {
    con.Write(", spinning");
    con.KeepResponsive();  // shown, and no stop signal looked at after
    while (g_never < 0) g_count = g_count + 1;
  }
  throw 42;
}
