// A real terminal for end-to-end tests: the program runs in a pseudo-terminal, and what it
// writes is fed into libvterm, so a test reads back the cells (text and PC colours), the
// cursor and the terminal modes exactly as a terminal emulator would show them.
//
// Use:
//   VtermTerminal term;                        // 80 x 25, TERM=xterm-256color, LANG=C.UTF-8
//   term.SetEnv("LC_ALL", "C");                // before Start; UnsetEnv("TERM") likewise
//   term.Start(CT_PROGRAM);
//   ASSERT_TRUE(term.WaitForText(8, 28, "АЛГОРИТМЫ")) << term.Dump();
//   term.Press(Key::kRight);                   // a key, encoded as the terminal's modes say
//   term.Send("й");                            // or the bytes themselves
//   ASSERT_TRUE(term.WaitFor([&] { return term.Background(21, 2) == 7; })) << term.Dump();
//   const Exit end = term.WaitExit();          // drains the output, reaps the program
//   EXPECT_TRUE(end.exited && end.code == 0);
// Waits poll the screen until it shows what is expected or the timeout (a few seconds, as
// a sanitizer build is slow) passes; nothing sleeps for a fixed time.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.h"

struct VTerm;
struct VTermScreen;

namespace ct::e2e {

constexpr int kTimeoutMs = 10000;

// Whether the tests and the program run under the address sanitizer, which slows them and
// needs far more address space.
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

// Keys that the terminal encodes itself: an arrow is ESC O C or ESC [ C as the program has
// set the cursor-key mode, just as a terminal emulator does it.
enum class Key { kUp, kDown, kLeft, kRight, kEnter, kEsc, kBackspace, kDelete, kF1, kF5, kF10 };

struct Exit {
  bool ended = false;   // the program has ended within the timeout
  bool exited = false;  // by returning from main or exit(), not killed by a signal
  int code = -1;        // exit code, or the number of the signal that killed it
};

class VtermTerminal {
 public:
  explicit VtermTerminal(int cols = 80, int rows = 25);
  ~VtermTerminal();
  VtermTerminal(const VtermTerminal&) = delete;
  VtermTerminal& operator=(const VtermTerminal&) = delete;

  void SetEnv(const std::string& name, const std::string& value) { env_[name] = value; }
  void UnsetEnv(const std::string& name) { env_[name] = std::nullopt; }
  // The program starts with this signal ignored, as nohup would start it.
  void IgnoreSignal(int sig) { ignored_signal_ = sig; }
  // The pseudo-terminal tells the program a size of 0 x 0, as a serial console does.
  void ReportNoSize() { report_no_size_ = true; }
  // The program starts with at most this much address space.
  void LimitMemory(long kibibytes) { memory_limit_kib_ = kibibytes; }
  void Start(const std::string& program, const std::string& argument = "");

  void Send(std::string_view bytes);
  void Press(Key key);
  void Signal(int sig);
  // Waits until the program is stopped (by SIGSTOP, say).
  bool WaitStopped(int timeout_ms = kTimeoutMs);
  // Sets the terminal's modes, as a shell does when it takes the terminal back.
  void SetTtyModes(const termios& modes);
  // Shows bytes as if another program (a shell) had written them to the terminal.
  void ShowWrittenElsewhere(std::string_view bytes);
  // Gives the terminal a new size; the program hears of it by SIGWINCH, as from a window.
  void Resize(int cols, int rows);
  // Closes the terminal's side of the pseudo-terminal, as when its window is closed; the
  // screen can no longer be read afterwards.
  void Hangup();

  bool WaitFor(const std::function<bool()>& done, int timeout_ms = kTimeoutMs);
  // Waits until the text stands at (col, row).
  bool WaitForText(int row, int col, const std::string& utf8, int timeout_ms = kTimeoutMs);
  Exit WaitExit(int timeout_ms = kTimeoutMs);

  // --- the screen, positions from (1, 1) ---
  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  std::string RowText(int row) const;  // the whole row, one character per cell
  std::string Text(int col, int row, int length) const;
  // PC palette numbers (0..15; bold on a base colour counts as its bright half), or -1
  // when the cell shows the terminal's default colour.
  int Foreground(int col, int row) const;
  int Background(int col, int row) const;
  // One hexadecimal digit per cell from `col` for `length` cells, '-' for a default colour.
  std::string RowForeground(int row, int col = 1, int length = -1) const;
  std::string RowBackground(int row, int col = 1, int length = -1) const;
  // The whole row's foreground as it shows: a digit as above where a cell holds a character,
  // a blank where it holds none. A blank shows its background alone, and libvterm's releases
  // disagree on the foreground of a cell never written (0.1 keeps the pen's bold, 0.3 not).
  std::string RowInk(int row) const;
  bool Reverse(int col, int row) const;
  // The top left 80 x 25 cells as a screen of the program's own model, with the cursor and
  // whether it shows: so the terminal's picture compares with the model's directly. The
  // terminal's default colours read as the model's blank (light grey on black; Foreground and
  // Background tell them apart), and a cell the model could not hold as one character (a
  // combining sequence, the right half of a wide one) as U+FFFD, which no screen shows.
  Screen Shown() const;
  int CursorColumn() const;
  int CursorRow() const;
  bool CursorVisible() const { return cursor_visible_; }
  bool AlternateScreen() const { return alternate_screen_; }
  // No colour or attribute left set for what is written next.
  bool PenIsPlain() const;
  // What is written next is drawn in: PC palette numbers as above, and reversed or not.
  int PenForeground() const;
  int PenBackground() const;
  bool PenReverse() const;
  int Bells() const { return bells_; }
  const std::string& Output() const { return output_; }  // every byte the program wrote
  termios TtyModes() const;                              // the modes of the terminal now
  // What the program has left of its own on the terminal: the alternate screen, a hidden
  // cursor, a colour or attribute set, echo or line editing off; empty when all is back.
  std::string NotGivenBack() const;
  std::string Dump() const;

 private:
  void Pump(int wait_ms);
  std::string CellText(int col, int row) const;
  friend struct VtermCallbacks;

  int cols_;
  int rows_;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_ = -1;
  pid_t pid_ = -1;
  bool reaped_ = false;
  int ignored_signal_ = 0;
  bool report_no_size_ = false;
  long memory_limit_kib_ = 0;
  std::map<std::string, std::optional<std::string>> env_;
  std::string output_;
  bool cursor_visible_ = true;
  bool alternate_screen_ = false;
  int bells_ = 0;
};

}  // namespace ct::e2e
