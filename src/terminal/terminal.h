// The console shown in a real terminal through ncursesw. Only the terminal backend's own
// files (terminal_backend.h, terminal_session.cpp, terminal_output.cpp, terminal_input.cpp)
// include curses.
#pragma once

#include <memory>
#include <stdexcept>

#include "console/console.h"

namespace ct {

// The program cannot run here (no terminal, no usable TERM, no UTF-8 locale); the message is
// one line for standard error, and nothing has been drawn.
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TerminalConsole final : public Console {
 public:
  TerminalConsole();            // throws TerminalUnavailable
  ~TerminalConsole() override;  // restores the terminal
  void Restore();               // safe to call more than once

  int ReadKey() override;
  bool KeyWaiting() override;
  void Sound(int hertz) override;
  void NoSound() override;
  void Delay(int milliseconds) override;
  void KeepResponsive() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ct
