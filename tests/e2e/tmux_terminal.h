// A tmux server of the test's own for end-to-end tests that need real key names, window
// resizes or a shell around the program. Each instance starts its server on a private
// socket (tmux -L with a unique name), so tests running in parallel never meet, and kills
// the server when it goes.
//
// Use:
//   TmuxTerminal tmux(80, 25);
//   tmux.Start("exec env LANG=C.UTF-8 " + std::string(CT_PROGRAM));
//   ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Row(8).find("АЛГОРИТМЫ") != npos; }))
//       << tmux.Dump();
//   tmux.SendKeys({"Right", "Enter"});  // tmux key names
//   tmux.SendText("examples/objects-5x2.txt");  // literal text
//   tmux.Resize(80, 24);
//   tmux.Query("#{cursor_flag}");  // any tmux format about the pane
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "e2e/vterm_terminal.h"

namespace ct::e2e {

class TmuxTerminal {
 public:
  TmuxTerminal(int cols, int rows);
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  // Runs the shell command (sh -c) in the one pane, TERM naming tmux's own terminal type.
  void Start(const std::string& shell_command);
  void SendKeys(const std::vector<std::string>& key_names);
  void SendText(const std::string& text);
  void Resize(int cols, int rows);

  // The pane's rows from 1, without colours, trailing blanks removed.
  std::string Row(int row) const;
  // The pane as tmux captures it, with the colour escapes it uses (capture-pane -e).
  std::vector<std::string> CaptureWithColours() const;
  std::string Query(const std::string& format) const;
  // Waits until the command has ended; its status as the shell reports it (128 + n after
  // signal n). The status is written to a file of this instance, as tmux itself does not
  // always learn it.
  Exit WaitExit(int timeout_ms = kTimeoutMs) const;
  bool WaitFor(const std::function<bool()>& done, int timeout_ms = kTimeoutMs) const;
  std::string Dump() const;

 private:
  // Runs tmux with these arguments on this server; its standard output.
  std::string Tmux(const std::vector<std::string>& args) const;
  std::vector<std::string> Capture(bool colours) const;

  std::string socket_;
  std::string status_file_;
  int cols_;
  int rows_;
  bool started_ = false;
};

}  // namespace ct::e2e
