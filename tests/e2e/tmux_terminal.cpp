/*
 * Runs a program in a detached tmux session and lets a test type into it, resize it and read its
 * screen. Start has to come first; after it, keys, resizes and captures each go through Tmux,
 * which runs one tmux client against this object's own server and returns what it printed. The
 * exit code takes another path: the shell around the program writes it to a file, which WaitExit
 * polls. Commands do not wait for the program to react, so callers repeat their reads through
 * WaitFor.
 */
#include "e2e/tmux_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace ct::e2e {

namespace {

// Numbers the terminals within one process; the process id in the socket name keeps test processes
// running at the same time apart.
std::atomic<int> g_servers{0};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
// opens them again: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

}  // namespace

// With process id 4211 the first terminal gets the socket ct-e2e-4211-0 and the file
// ct-e2e-4211-0.status. The file's name is built from socket_, so socket_ must be declared before
// status_file_.
TmuxTerminal::TmuxTerminal(int cols, int rows)
    : socket_("ct-e2e-" + std::to_string(getpid()) + "-" + std::to_string(g_servers++)),
      status_file_(std::filesystem::temp_directory_path() / (socket_ + ".status")),
      cols_(cols),
      rows_(rows) {}

TmuxTerminal::~TmuxTerminal() {
  // A destructor must not throw: a server that cannot even be asked to end is reported and
  // left to its own timeout.
  try {
    if (started_) Tmux({"kill-server"});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tmux kill-server: %s\n", e.what());
  }
  std::remove(status_file_.c_str());
}

std::string TmuxTerminal::Tmux(const std::vector<std::string>& args) const {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    unsetenv("TMUX");  // a test run from inside tmux still talks to its own server only
    // The socket name selects a private server, and /dev/null as the configuration keeps the
    // user's own tmux settings out of the tests.
    std::vector<std::string> all = {CT_TMUX, "-L", socket_, "-f", "/dev/null"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers refer into the strings of "all", which must not change before execv.
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent's copy of the write end must go, or the read below would never see the end of the
  // output.
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(out[0]);
  waitpid(pid, nullptr, 0);
  return text;
}

// The command runs in an inner sh, so an exec in it replaces that shell alone and the outer one
// still records the status. LC_ALL and LC_CTYPE are removed because they would override a LANG set
// by the command, LINES and COLUMNS because they could override the pane's real size.
void TmuxTerminal::Start(const std::string& shell_command) {
  // Set before the call, so the destructor ends the server even if Tmux throws.
  started_ = true;
  // No wait after Esc, and the pane kept after its program ends so that its last screen
  // and status can be read; set before the pane exists, so that no exit comes first.
  Tmux({"start-server",
        ";",
        "set-option",
        "-s",
        "escape-time",
        "0",
        ";",
        "set-option",
        "-g",
        "remain-on-exit",
        "on",
        ";",
        "new-session",
        "-d",
        "-x",
        std::to_string(cols_),
        "-y",
        std::to_string(rows_),
        "-s",
        "t",
        "env -u LC_ALL -u LC_CTYPE -u LINES -u COLUMNS TERM=tmux-256color sh -c " +
            ShellQuoted(shell_command) + "; s=$?; echo $s > " + ShellQuoted(status_file_) +
            "; exit $s"});
}

void TmuxTerminal::SendKeys(const std::vector<std::string>& key_names) {
  for (const std::string& key : key_names) Tmux({"send-keys", "-t", "t", key});
}

void TmuxTerminal::SendText(const std::string& text) {
  // -l types the text as characters, so "Enter" would be five letters and not the key; -- lets the
  // text begin with a dash.
  Tmux({"send-keys", "-t", "t", "-l", "--", text});
}

void TmuxTerminal::Resize(int cols, int rows) {
  cols_ = cols;
  rows_ = rows;
  Tmux({"resize-window", "-t", "t", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

std::vector<std::string> TmuxTerminal::Capture(bool colours) const {
  std::vector<std::string> args = {"capture-pane", "-p", "-t", "t"};
  if (colours) args.push_back("-e");
  return Lines(Tmux(args));
}

std::string TmuxTerminal::Row(int row) const {
  const std::vector<std::string> lines = Capture(false);
  // Rows count from 1. A row outside the capture reads the same as a blank one.
  if (row < 1 || row > static_cast<int>(lines.size())) return "";
  std::string line = lines[static_cast<std::size_t>(row - 1)];
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::vector<std::string> TmuxTerminal::CaptureWithColours() const {
  return Capture(true);
}

std::string TmuxTerminal::Query(const std::string& format) const {
  std::string text = Tmux({"display-message", "-p", "-t", "t", format});
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

Exit TmuxTerminal::WaitExit(int timeout_ms) const {
  Exit result;
  WaitFor(
      [&] {
        std::ifstream file(status_file_);
        int code = -1;
        // The shell creates the file before it writes the number, so an empty file counts as not
        // finished yet and is read again.
        if (!(file >> code)) return false;
        // A program killed by a signal also arrives here as a plain code, the shell's 128 plus the
        // signal number, such as 137 for SIGKILL.
        result = Exit{true, true, code};
        return true;
      },
      timeout_ms);
  return result;
}

bool TmuxTerminal::WaitFor(const std::function<bool()>& done, int timeout_ms) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    // The condition is tried before the clock is looked at, so it runs at least once even with a
    // timeout of 0.
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::string TmuxTerminal::Dump() const {
  std::ostringstream out;
  out << "\n---- tmux pane "
      << Query(
             "#{pane_width} x #{pane_height}, cursor (#{cursor_x}, "
             "#{cursor_y}) visible #{cursor_flag}, alternate "
             "#{alternate_on}, dead #{pane_dead} #{pane_dead_status}")
      << " ----\n";
  int row = 1;
  for (const std::string& line : Capture(false)) {
    out << (row < 10 ? " " : "") << row << "|" << line << "\n";
    ++row;
  }
  return out.str();
}

}  // namespace ct::e2e
