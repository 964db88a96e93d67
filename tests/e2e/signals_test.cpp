// Signals in a real terminal (a pseudo-terminal read back by libvterm): every signal whose
// default action ends the program, sent at the main menu, gives the terminal back and then
// ends it by that same signal; a signal ignored at start stays ignored; and a read of a
// data file that would take hours or never end stands on the screen while it goes on and
// ends within 0.2 s of Ctrl-C, SIGTERM, SIGHUP or a closed terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/vterm_steps.h"
#include "e2e/vterm_terminal.h"
#include "expected_rows.h"

namespace ct::e2e {
namespace {

const std::string kOpened = "Файл существует и нормально открыт";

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

// Killed by `sig`; or, for the signals the sanitizer keeps, its report on the normal screen
// and its status.
void ExpectEndedBy(const VtermTerminal& term, const Exit& end, int sig) {
  if (SanitizerReports(sig)) {
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 1);
    const std::string& out = term.Output();
    const std::size_t report = out.find("AddressSanitizer");
    ASSERT_NE(report, std::string::npos) << term.Dump();
    EXPECT_LT(out.rfind("\x1b[?1049l", report), report) << "the report on the normal screen";
  } else {
    EXPECT_FALSE(end.exited) << "exit status " << end.code;
    EXPECT_EQ(end.code, sig);
  }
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
  ExpectEndedBy(term, end, stop.sig);
}

INSTANTIATE_TEST_SUITE_P(Signals, AtTheMainMenu, testing::ValuesIn(EndingSignals()), StopName);

// A fault of the program's own, not a signal sent: the handler gives the terminal back and
// the fault, met again, ends the program by its signal. A stack that has run out leaves the
// handler no room but the alternate stack.
TEST(Signals, AFaultOfTheProgramsOwnGivesTheTerminalBackFirst) {
  for (const char* way : {"fault", "overflow"}) {
    SCOPED_TRACE(way);
    VtermTerminal term;
    term.Start(CT_PROBE, way);
    ASSERT_TRUE(term.WaitForText(1, 1, std::string("probe: any key ") + way + "s")) << term.Dump();
    term.Send("k");
    const Exit end = term.WaitExit();
    ASSERT_TRUE(end.ended) << term.Dump();
    EXPECT_EQ(term.NotGivenBack(), "") << term.Dump();
    ExpectEndedBy(term, end, SIGSEGV);
  }
}

// Work that never reaches a wait never acts on a recorded signal; a second one ends the
// program at once, as a crash signal does.
TEST(Signals, ASecondSignalEndsWorkThatNeverWaits) {
  VtermTerminal term;
  term.Start(CT_PROBE, "spin");
  ASSERT_TRUE(term.WaitForText(1, 1, "probe: any key spins")) << term.Dump();
  term.Send("k");
  ASSERT_TRUE(term.WaitForText(1, 1, "probe: any key spins, spinning")) << term.Dump();
  term.Signal(SIGTERM);
  ASSERT_FALSE(term.WaitExit(100).ended) << term.Dump();
  term.Signal(SIGTERM);
  const Exit end = term.WaitExit();
  ASSERT_TRUE(end.ended) << term.Dump();
  EXPECT_EQ(term.NotGivenBack(), "") << term.Dump();
  EXPECT_FALSE(end.exited);
  EXPECT_EQ(end.code, SIGTERM);
}

// Stopped from outside (kill -STOP, not Ctrl-Z, which curses answers itself) and taken back
// by a shell, which writes over the screen and puts its own modes on the terminal: when the
// program goes on it takes its own modes again and paints its screen afresh, so that the
// next key moves the menu and nothing is echoed.
TEST(Signals, AStopFromOutsideThenContinueTakesTheModesBackAndRepaints) {
  VtermTerminal term;
  StartAtMenu(term);
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<std::string> menu = test::MenuRows();
  term.Signal(SIGSTOP);
  ASSERT_TRUE(term.WaitStopped()) << term.Dump();
  termios cooked = term.TtyModes();
  cooked.c_lflag |= ECHO | ICANON;
  term.SetTtyModes(cooked);
  term.ShowWrittenElsewhere("\r\n[1]+  Stopped                 cluster-tutor\r\n$ fg\r\n");
  term.Signal(SIGCONT);
  const auto shows_menu = [&] {
    for (int row = 1; row <= 25; ++row)
      if (term.Shown().RowText(row) != menu[static_cast<std::size_t>(row - 1)]) return false;
    return true;
  };
  ASSERT_TRUE(term.WaitFor(shows_menu)) << term.Dump();
  const termios modes = term.TtyModes();
  EXPECT_EQ(modes.c_lflag & (ECHO | ICANON), 0u);
  term.Press(Key::kRight);
  ASSERT_TRUE(term.WaitFor([&] { return Highlighted(term, 21); })) << term.Dump();
  EXPECT_FALSE(Highlighted(term, 5));
  EXPECT_TRUE(shows_menu()) << term.Dump();
}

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

// A folder of the test's own under the temporary folder, removed at the end, holding a
// sparse file of 8 GiB: the blanks of a data file that never comes to its numbers.
struct SparseFile {
  std::filesystem::path folder;
  std::filesystem::path path;
  SparseFile() {
    std::string name = (std::filesystem::temp_directory_path() / "ct-signals-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) return;
    folder = name;
    path = folder / "sparse-8G";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0 || ftruncate(fd, off_t{8} << 30) != 0) path.clear();
    if (fd >= 0) close(fd);
  }
  ~SparseFile() {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
};

enum class Huge { kSparse, kPagemap };

struct ReadCase {
  Huge file;
  const char* how;  // "CtrlC", "SIGTERM", "SIGHUP", "Closed", "ClosedUnderNohup"
  Exit end;
};

std::string ReadCaseName(const testing::TestParamInfo<ReadCase>& info) {
  return std::string(info.param.file == Huge::kSparse ? "Sparse8G_" : "ProcPagemap_") +
         info.param.how;
}

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << (c.file == Huge::kSparse ? "8 GiB sparse file, " : "/proc/self/pagemap, ") << c.how;
}

class DuringALongRead : public testing::TestWithParam<ReadCase> {};

TEST_P(DuringALongRead, TheOpenedLineStandsAndAStopEndsTheReadAtOnce) {
  const ReadCase& c = GetParam();
  const SparseFile sparse;
  std::string name = "/proc/self/pagemap";
  if (c.file == Huge::kSparse) {
    ASSERT_FALSE(sparse.path.empty()) << "no sparse file could be made";
    name = sparse.path.string();
  } else if (access(name.c_str(), R_OK) != 0) {
    GTEST_SKIP() << name << " cannot be read here";
  }

  VtermTerminal term;
  const std::string how = c.how;
  if (how == "ClosedUnderNohup") term.IgnoreSignal(SIGHUP);
  StartAtMenu(term);
  ASSERT_FALSE(HasFatalFailure());
  ToFileNamePrompt(term);
  ASSERT_FALSE(HasFatalFailure());
  term.Send(name + "\r");

  // The line stands while the read goes on: the program is still at it a while later, and
  // the pause that follows the read is not there yet.
  ASSERT_TRUE(term.WaitForText(11, 6, kOpened)) << term.Dump();
  ASSERT_FALSE(term.WaitExit(300).ended) << term.Dump();
  EXPECT_EQ(term.Text(19, 24, 40), std::string(40, ' ')) << term.Dump();
  EXPECT_EQ(term.Text(6, 11, 34), kOpened);

  const auto sent = std::chrono::steady_clock::now();
  if (how == "CtrlC") {
    term.Send("\x03");
  } else if (how == "SIGTERM") {
    term.Signal(SIGTERM);
  } else if (how == "SIGHUP") {
    term.Signal(SIGHUP);
  } else {
    term.Hangup();
  }
  const Exit end = term.WaitExit();
  const auto took = std::chrono::steady_clock::now() - sent;
  ASSERT_TRUE(end.ended) << term.Dump();
  EXPECT_LT(took, std::chrono::milliseconds(200))
      << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
  EXPECT_EQ(end.exited, c.end.exited);
  EXPECT_EQ(end.code, c.end.code);
  if (how.rfind("Closed", 0) != 0) {
    EXPECT_EQ(term.NotGivenBack(), "") << term.Dump();
  }
}

std::vector<ReadCase> ReadCases() {
  std::vector<ReadCase> cases;
  for (Huge file : {Huge::kSparse, Huge::kPagemap}) {
    cases.push_back({file, "CtrlC", {true, false, SIGINT}});
    cases.push_back({file, "SIGTERM", {true, false, SIGTERM}});
    cases.push_back({file, "SIGHUP", {true, false, SIGHUP}});
    // As a hangup anywhere else: by its signal, or under nohup by the end of the input.
    cases.push_back({file, "Closed", {true, false, SIGHUP}});
    cases.push_back({file, "ClosedUnderNohup", {true, true, 1}});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Signals, DuringALongRead, testing::ValuesIn(ReadCases()), ReadCaseName);

}  // namespace
}  // namespace ct::e2e
