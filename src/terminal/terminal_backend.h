// The insides of the terminal console, shared by its three files: the session (taking the
// terminal and giving it back, terminal_session.cpp), the output (the model shown through
// curses, the tone, terminal_output.cpp) and the input (keys, the end of input,
// terminal_input.cpp). These files and this header are the only ones that include curses.
#pragma once

#include <csignal>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>

// Project headers come before curses: term.h defines macros named like ordinary words.
#include "console/screen_primitives.h"
#include "console/utf8.h"
#include "terminal/terminal.h"
#include "terminal/terminal_cell.h"
#include "terminal/terminal_keys.h"
#include "terminal/terminal_signals.h"
#include "terminal/undo_stack.h"

// clang-format off
#include <curses.h>
#include <term.h>
// clang-format on

namespace ct {

// A signal handler may do no more than set a flag: set when the size changes, looked at in
// every wait (terminal_session.cpp).
extern volatile std::sig_atomic_t g_resized;

constexpr int kEscapeDelayMs = 25;

// The blank the program's screens are cleared to: white on black.
constexpr Cell kClearedBlank{U' ', kWhite, kBlack};

// Whether tigetstr found a string capability: it answers a null pointer for one the terminal
// lacks and (char*)-1 for a name that is no string capability.
inline bool StringCapability(const char* text) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the sentinel is curses' own, as documented.
  return text != nullptr && text != reinterpret_cast<char*>(-1);
}

struct TerminalConsole::Impl {
  explicit Impl(const Screen& model) : model(model) {}
  ~Impl() { Close(); }

  void Open(TerminalConsole& console);
  void Restore();
  void Close();
  void ServiceEvents();
  void Show();
  void KeepResponsive();
  RawKey ReadNow(int wait_ms);
  RawKey WaitForKey();
  void Decode(RawKey first);
  // Curses owns the terminal: it has been taken and not given back yet.
  bool Active() const { return !terminal_undo.Empty(); }
  void StartTone(int hertz);
  void StopTone();

 private:
  void InstallSignalHandlers();
  void HandleResize();
  void LearnModifiedKeys();
  void CopyModel();
  void DrawSizeNotice();
  int PairOf(const CellLook& look);
  // A cell of the model as curses shows it.
  cchar_t CursesCell(const Cell& cell);
  void SetCursor(bool visible);
  bool ShownAsItStands() const;
  [[noreturn]] void EndOfInput();

 public:
  std::deque<int> pending;   // the second code of a key, and keys read ahead by KeyWaiting
  std::deque<RawKey> ahead;  // raw keys read past the end of a key: the next key's start
  int escape_delay_ms = kEscapeDelayMs;

 private:
  const Screen& model;  // the screen the console holds, presented as it stands
  // What the console set up for the process (the terminate handler, the signal handlers,
  // the curses screen): taken back when the console closes. Declared before terminal_undo,
  // so that it is destroyed after it.
  UndoStack session_undo;
  // What gives the terminal back (the tone stopped, the cursor shown, curses ended, the
  // crash path disarmed): taken back on every way out, and at the latest when the console
  // closes.
  UndoStack terminal_undo;
  ColourDepth depth = ColourDepth::kNone;
  PairTable pairs{0};
  // The colours of pair 0, once they are those of the cleared blank.
  std::optional<CellLook> blank_look;
  int term_cols = 0;
  int term_rows = 0;
  bool size_known = true;      // the terminal reports its size, or LINES and COLUMNS give it
  bool layout_changed = true;  // everything must be drawn again
  bool model_copied = false;
  std::uint64_t copied_revision = 0;
  int cursor_state = -1;  // what curs_set last asked for
  int shown_cursor_col = 0;
  int shown_cursor_row = 0;
  int steps_since_hangup_check = 0;
  bool tone_refused = false;
  bool tone_on = false;
  std::map<int, RawKey> modified_keys;  // curses' numbers for kUP3, kDC5 ...
};

}  // namespace ct
