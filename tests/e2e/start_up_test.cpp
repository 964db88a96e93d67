// The program where it cannot run: one line on standard error, a non-zero exit, nothing
// drawn, and no waiting.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "comma_locale.h"
#include "e2e/vterm_terminal.h"

namespace ct::e2e {
namespace {

TEST(StartUp, TerminalTypesThatCannotShowTheScreenAreRefusedInOneLine) {
  struct Case {
    const char* name;
    const char* term;  // nullptr: TERM unset
    const char* message;
  };
  const Case cases[] = {
      {"unset", nullptr, "TERM is not set; it must name the terminal (e.g. xterm-256color)"},
      {"empty", "", "TERM is not set; it must name the terminal (e.g. xterm-256color)"},
      {"dumb", "dumb", "TERM=dumb cannot place the cursor; a full-screen terminal is needed"},
      {"unknown", "no-such-terminal",
       "TERM=no-such-terminal names no terminal known here: install ncurses-term (more terminal "
       "descriptions) or set a known TERM, e.g. xterm-256color"},
      // A name that would retitle the window and ring, quoted without doing either.
      {"escapes", "\x1b]0;x\x07y\u200B",
       "TERM=<U+001B>]0;x<U+0007>y<U+200B> names no terminal known here: install ncurses-term "
       "(more terminal descriptions) or set a known TERM, e.g. xterm-256color"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VtermTerminal term;
    if (c.term == nullptr) {
      term.UnsetEnv("TERM");
    } else {
      term.SetEnv("TERM", c.term);
    }
    term.Start(CT_PROGRAM);
    const Exit end = term.WaitExit();
    ASSERT_TRUE(end.ended) << term.Dump();
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 1);
    // Exactly the one line (the terminal turns its newline into CR LF), and no escape
    // sequence: nothing was drawn.
    EXPECT_EQ(term.Output(), std::string("cluster-tutor: ") + c.message + "\r\n");
  }
}

// Under a limit on memory too low to start, the start says so in one line, whatever step
// ran short (the locale, the terminal's description, curses), and draws nothing: from the
// lowest limit the program itself can be loaded with up to the first it starts with.
TEST(StartUp, TooLittleMemoryIsToldAsSuch) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer needs far more address space";
  constexpr long kStepKib = 32;
  int told = 0;
  for (long limit = 2048; limit <= 65536; limit += kStepKib) {
    SCOPED_TRACE(std::to_string(limit) + " KiB");
    VtermTerminal term;
    term.LimitMemory(limit);
    term.Start(CT_PROGRAM);
    // A whole line, or the start of the screen.
    ASSERT_TRUE(term.WaitFor([&] {
      const std::string& out = term.Output();
      return out.find('\n') != std::string::npos || out.find('\x1b') != std::string::npos;
    })) << term.Dump();
    if (term.Output().find('\x1b') != std::string::npos) {
      EXPECT_GT(told, 0) << "the program started at the first limit that let it be loaded";
      return;
    }
    const Exit end = term.WaitExit();
    ASSERT_TRUE(end.ended) << term.Dump();
    // Too little to load the program's libraries, or to set up the C++ library before the
    // program's first line: nothing of the program's own has run.
    if (end.exited && end.code == 127) continue;
    if (!end.exited && end.code == SIGABRT && told == 0) continue;
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 1);
    EXPECT_EQ(term.Output(), "cluster-tutor: not enough memory\r\n");
    ++told;
  }
  ADD_FAILURE() << "the program did not start with 64 MiB";
}

// A locale of another character set than UTF-8 (built for the tests with the Russian
// classroom's others) is refused in one line that names it and the way out, with nothing
// drawn; without a locale of the user's own, or in C or POSIX, the program starts as ever.
TEST(LocaleStartUp, AnotherCharacterSetIsRefusedInOneLine) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> env;
    const char* charset;  // nullptr: the program starts
  };
  const Case cases[] = {
      {"LANG KOI8-R", {{"LANG", "ru_RU.KOI8-R"}}, "KOI8-R"},
      {"LC_ALL CP1251", {{"LC_ALL", "ru_RU.CP1251"}}, "CP1251"},
      {"LC_CTYPE KOI8-R", {{"LANG", "ru_RU.UTF-8"}, {"LC_CTYPE", "ru_RU.KOI8-R"}}, "KOI8-R"},
      {"LANG ru_RU.UTF-8", {{"LANG", "ru_RU.UTF-8"}}, nullptr},
      {"LANG unset", {{"LANG", nullptr}}, nullptr},
      {"LANG C", {{"LANG", "C"}}, nullptr},
      {"LC_ALL POSIX", {{"LC_ALL", "POSIX"}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VtermTerminal term;
    term.SetEnv("LOCPATH", test::kCommaLocaleFolder);
    for (const auto& [name, value] : c.env) {
      if (value == nullptr) {
        term.UnsetEnv(name);
      } else {
        term.SetEnv(name, value);
      }
    }
    term.Start(CT_PROGRAM);
    if (c.charset == nullptr) {
      EXPECT_TRUE(term.WaitForText(8, 28, "АЛГОРИТМЫ КЛАССИФИКАЦИИ")) << term.Dump();
      continue;
    }
    const Exit end = term.WaitExit();
    ASSERT_TRUE(end.ended) << term.Dump();
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 1);
    EXPECT_EQ(term.Output(), std::string("cluster-tutor: the locale's character set is ") +
                                 c.charset +
                                 ", not UTF-8: use a UTF-8 locale such as ru_RU.UTF-8 and a "
                                 "UTF-8 terminal\r\n");
  }
}

struct Finished {
  std::string out, err;
  bool ended = false;  // within the timeout
  int status = 0;      // as waitpid gives it
};

// Runs the program with the arguments, standard input from /dev/null and its output into
// pipes (standard output into `out_file` where one is named): no terminal anywhere. A run
// must be over well within the timeout, not waiting for keys.
Finished RunWithoutTerminal(const std::vector<std::string>& args, const char* out_file = nullptr) {
  int out[2], err[2];
  Finished run;
  if (pipe(out) != 0 || pipe(err) != 0) return run;
  std::vector<char*> argv{const_cast<char*>(CT_PROGRAM)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const auto started = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    dup2(out_file != nullptr ? open(out_file, O_WRONLY) : out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    execv(CT_PROGRAM, argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  pid_t reaped = 0;
  while ((reaped = waitpid(pid, &run.status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - started < std::chrono::milliseconds(kTimeoutMs))
    poll(nullptr, 0, 10);
  if (reaped == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &run.status, 0);
  }
  run.ended = reaped != 0;
  auto drain = [](int fd) {
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(got));
    close(fd);
    return text;
  };
  run.out = drain(out[0]);
  run.err = drain(err[0]);
  return run;
}

TEST(StartUp, InputThatIsNoTerminalIsRefusedAtOnce) {
  const Finished run = RunWithoutTerminal({});
  ASSERT_TRUE(run.ended) << "the program was still running";
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "cluster-tutor: standard input is not a terminal\n");
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
}

// --help and --version answer on standard output with no terminal at all; any other
// argument is refused on standard error before the terminal is looked at.
TEST(StartUp, ArgumentsAreAnsweredOrRefusedWithoutATerminal) {
  const std::string usage = "usage: cluster-tutor [--lang ru|en] [--help | --version]\n";
  const std::string version = std::string("cluster-tutor ") + CT_VERSION + "\n";
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string out_start;  // what standard output begins with
    std::string err;
  };
  const Case cases[] = {
      {{"--help"}, 0, usage + "\nTeaches classification", ""},
      {{"-h"}, 0, usage + "\nTeaches classification", ""},
      {{"--version"}, 0, version, ""},
      // They end the reading where they stand.
      {{"--version", "--bogus"}, 0, version, ""},
      {{"--bogus"}, 2, "", "cluster-tutor: unknown option '--bogus'\n" + usage},
      {{"--bogus", "--help"}, 2, "", "cluster-tutor: unknown option '--bogus'\n" + usage},
      {{"examples/objects-5x2.txt"},
       2,
       "",
       "cluster-tutor: unexpected argument 'examples/objects-5x2.txt'\n" + usage},
      {{"-"}, 2, "", "cluster-tutor: unexpected argument '-'\n" + usage},
      // The language is read in either form, and before --help as any option is.
      {{"--lang", "en", "--help"}, 0, usage + "\nTeaches classification", ""},
      {{"--lang=ru", "--version"}, 0, version, ""},
      {{"--lang"}, 2, "", "cluster-tutor: --lang needs a value\n" + usage},
      {{"--lang", "de"}, 2, "", "cluster-tutor: --lang must be ru or en, not 'de'\n" + usage},
      {{"--lang="}, 2, "", "cluster-tutor: --lang must be ru or en, not ''\n" + usage},
      {{"--lang", "EN"}, 2, "", "cluster-tutor: --lang must be ru or en, not 'EN'\n" + usage},
      {{"--lang", "en", "--lang=ru"}, 2, "", "cluster-tutor: --lang is given twice\n" + usage},
      {{"--language", "en"}, 2, "", "cluster-tutor: unknown option '--language'\n" + usage},
      // A name that would move the cursor is shown harmless.
      {{"\x1b[2J"}, 2, "", "cluster-tutor: unexpected argument '<U+001B>[2J'\n" + usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
    const Finished run = RunWithoutTerminal(c.args);
    ASSERT_TRUE(run.ended) << "the program was still running";
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), c.code);
    EXPECT_EQ(run.out.substr(0, c.out_start.size()), c.out_start);
    if (c.out_start.empty()) {
      EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(run.err, c.err);
  }
}

// An answer that cannot be written (a full disk) is told, and is no success.
TEST(StartUp, AnAnswerThatCannotBeWrittenIsTold) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  for (const char* flag : {"--help", "--version"}) {
    SCOPED_TRACE(flag);
    const Finished run = RunWithoutTerminal({flag}, "/dev/full");
    ASSERT_TRUE(run.ended) << "the program was still running";
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_EQ(run.err, "cluster-tutor: cannot write the standard output\n");
  }
}

// In a terminal, --version writes its line and nothing else: no escape sequence at all.
TEST(StartUp, VersionInATerminalDrawsNothing) {
  VtermTerminal term;
  term.Start(CT_PROGRAM, "--version");
  const Exit end = term.WaitExit();
  ASSERT_TRUE(end.ended) << term.Dump();
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.code, 0);
  EXPECT_EQ(term.Output(), std::string("cluster-tutor ") + CT_VERSION + "\r\n");
}

}  // namespace
}  // namespace ct::e2e
