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
      {"unknown", "no-such-terminal", "TERM=no-such-terminal names no terminal known here"},
      // A name that would retitle the window and ring, quoted without doing either.
      {"escapes", "\x1b]0;x\x07y\u200B",
       "TERM=<U+001B>]0;x<U+0007>y<U+200B> names no terminal known here"},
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

// Runs the program with standard input from /dev/null and its output into pipes.
TEST(StartUp, InputThatIsNoTerminalIsRefusedAtOnce) {
  int out[2], err[2];
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(pipe(err), 0);
  const auto started = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    execl(CT_PROGRAM, CT_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  // Bounded: the program must be gone well within the timeout, not waiting for keys.
  int status = 0;
  pid_t reaped = 0;
  while ((reaped = waitpid(pid, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - started < std::chrono::milliseconds(kTimeoutMs))
    poll(nullptr, 0, 10);
  if (reaped == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "the program was still running";
  }
  auto drain = [](int fd) {
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(got));
    close(fd);
    return text;
  };
  EXPECT_EQ(drain(out[0]), "");
  EXPECT_EQ(drain(err[0]), "cluster-tutor: standard input is not a terminal\n");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace ct::e2e
