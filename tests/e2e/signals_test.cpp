// Signals in a real terminal (a pseudo-terminal read back by libvterm): every signal whose
// default action ends the program, sent at the main menu, gives the terminal back and then
// ends it by that same signal; and a signal ignored at start stays ignored.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/vterm_terminal.h"

namespace ct::e2e {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

void StartAtMenu(VtermTerminal& term) {
  term.Start(CT_PROGRAM);
  ASSERT_TRUE(term.WaitForText(8, 28, "АЛГОРИТМЫ КЛАССИФИКАЦИИ")) << term.Dump();
  term.Send(" ");
  ASSERT_TRUE(term.WaitForText(24, 15, "C помощью → или ← укажите режим")) << term.Dump();
}

bool Highlighted(const VtermTerminal& term, int col) {
  return term.Background(col, 2) == 7;
}

// A way the program is stopped: a signal sent with kill, or bytes typed at the terminal.
struct Stop {
  const char* name;
  int sig;
  const char* typed = nullptr;
};

std::vector<Stop> EndingSignals() {
  return {
      {"SIGHUP", SIGHUP},       {"CtrlC", SIGINT, "\x03"},
      {"SIGINT", SIGINT},       {"CtrlBackslash", SIGQUIT, "\x1c"},
      {"SIGILL", SIGILL},       {"SIGTRAP", SIGTRAP},
      {"SIGABRT", SIGABRT},     {"SIGBUS", SIGBUS},
      {"SIGFPE", SIGFPE},       {"SIGUSR1", SIGUSR1},
      {"SIGSEGV", SIGSEGV},     {"SIGUSR2", SIGUSR2},
      {"SIGPIPE", SIGPIPE},     {"SIGALRM", SIGALRM},
      {"SIGTERM", SIGTERM},     {"SIGSTKFLT", SIGSTKFLT},
      {"SIGXCPU", SIGXCPU},     {"SIGXFSZ", SIGXFSZ},
      {"SIGVTALRM", SIGVTALRM}, {"SIGPROF", SIGPROF},
      {"SIGIO", SIGIO},         {"SIGPWR", SIGPWR},
      {"SIGSYS", SIGSYS},       {"SIGRTMIN", SIGRTMIN},
      {"SIGRTMAX", SIGRTMAX},
  };
}

std::string StopName(const testing::TestParamInfo<Stop>& info) {
  return info.param.name;
}

void PrintTo(const Stop& stop, std::ostream* out) {
  *out << stop.name;
}

void Send(VtermTerminal& term, const Stop& stop) {
  if (stop.typed != nullptr) {
    term.Send(stop.typed);
  } else {
    term.Signal(stop.sig);
  }
}

// The address sanitizer keeps these three for its own report, which it gives after the
// program has handed the terminal back, and then it exits with its status 1.
bool SanitizerReports(int sig) {
  return kAddressSanitizer && (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE);
}

class AtTheMainMenu : public testing::TestWithParam<Stop> {};

TEST_P(AtTheMainMenu, TheTerminalIsGivenBackAndTheProgramEndsByTheSignal) {
  const Stop& stop = GetParam();
  VtermTerminal term;
  StartAtMenu(term);
  ASSERT_FALSE(HasFatalFailure());
  Send(term, stop);
  const Exit end = term.WaitExit();
  ASSERT_TRUE(end.ended) << term.Dump();
  EXPECT_EQ(term.NotGivenBack(), "") << term.Dump();
  if (SanitizerReports(stop.sig)) {
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 1);
    const std::string& out = term.Output();
    const std::size_t report = out.find("AddressSanitizer");
    ASSERT_NE(report, std::string::npos) << term.Dump();
    EXPECT_LT(out.rfind("\x1b[?1049l", report), report) << "the report on the normal screen";
  } else {
    EXPECT_FALSE(end.exited) << "exit status " << end.code;
    EXPECT_EQ(end.code, stop.sig);
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, AtTheMainMenu, testing::ValuesIn(EndingSignals()), StopName);

// Started with the signal ignored (nohup does so for SIGHUP): sent, it changes nothing.
TEST(Signals, ASignalIgnoredAtStartStaysIgnored) {
  for (const int sig : {SIGHUP, SIGTERM, SIGUSR1, SIGPIPE, SIGABRT}) {
    SCOPED_TRACE(sigabbrev_np(sig));
    VtermTerminal term;
    term.IgnoreSignal(sig);
    StartAtMenu(term);
    ASSERT_FALSE(HasFatalFailure());
    term.Signal(sig);
    term.Press(Key::kRight);  // the menu still answers keys
    EXPECT_TRUE(term.WaitFor([&] { return Highlighted(term, 21) && !Highlighted(term, 5); }))
        << term.Dump();
    EXPECT_FALSE(term.WaitExit(100).ended);
  }
}

}  // namespace
}  // namespace ct::e2e
