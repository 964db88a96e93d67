// The terminal console's session: the terminal is taken for curses, and given back on every
// way out. Each step of the set-up pushes its own undo; giving the terminal back, and
// closing, run them backwards.
#include <langinfo.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "terminal/terminal_backend.h"

namespace ct {

volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_continued = 0;

namespace {

// The terminate handler is called with no context at all: these statics exist for it and,
// with the resize flag and those of the ending signals (terminal_signals.cpp), are the
// console's only process-wide state. Only one terminal console can be open at a time.
TerminalConsole* g_open_console = nullptr;
std::terminate_handler g_previous_terminate = nullptr;

extern "C" void OnResize(int) {
  g_resized = 1;
}

extern "C" void OnContinue(int) {
  g_continued = 1;
}

// What endwin would send to leave the full-screen state, for the crash path to write from
// inside a signal handler: plain colours and attributes, the cursor shown, the keypad
// back in its normal mode, the normal screen.
std::string* g_collected = nullptr;

int Collect(int byte) {
  g_collected->push_back(static_cast<char>(byte));
  return byte;
}

std::string LeavingSequences() {
  std::string bytes;
  g_collected = &bytes;
  for (const char* capability : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
    const char* text = tigetstr(capability);
    if (StringCapability(text)) tputs(text, 1, Collect);
  }
  g_collected = nullptr;
  return bytes;
}

void OnTerminate() {
  if (g_open_console != nullptr) g_open_console->Restore();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// A start that fails for want of memory (a limit on the address space, say) is told as that,
// not as the failure it looks like: a locale or a terminal description that could not be
// loaded is there all the same. The C library does not always leave ENOMEM behind (it looks
// for the locale elsewhere after the mapping failed), and curses, short of memory while it
// reads a terminal description, ends the process with a message of its own; so the memory
// is tried before each of those steps, and after a failure. Without half a mebibyte to spare,
// far more than any of them takes, the program could not run anyway.
constexpr std::size_t kMemoryToSpare = std::size_t{1} << 19;

void NeedMemoryToSpare() {
  void* spare =
      mmap(nullptr, kMemoryToSpare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (spare == MAP_FAILED) throw std::bad_alloc();
  munmap(spare, kMemoryToSpare);
}

void FailedForWantOfMemory(int error) {
  if (error == ENOMEM) throw std::bad_alloc();
  NeedMemoryToSpare();
}

// Curses shows nothing but blanks for non-ASCII characters unless the character type is
// UTF-8, so a C or POSIX environment gets a UTF-8 character type of its own. A locale of
// another character set (KOI8-R, CP1251) is refused: its terminal would show the screens'
// UTF-8 as other characters, and no character set but UTF-8 holds all that they show. Only
// the character type follows the user's settings: the rest stays "C", so that no decimal
// comma, grouping or translated text of the C library can depend on them.
void UseUtf8Locale() {
  errno = 0;
  const char* chosen = std::setlocale(LC_CTYPE, "");
  if (chosen == nullptr) FailedForWantOfMemory(errno);
  if (LocaleIsUtf8()) return;
  if (chosen != nullptr && std::strcmp(chosen, "C") != 0 && std::strcmp(chosen, "POSIX") != 0) {
    const char* codeset = nl_langinfo(CODESET);
    throw TerminalUnavailable(std::string("the locale's character set is ") +
                              Printable(codeset != nullptr ? codeset : "") +
                              ", not UTF-8: use a UTF-8 locale such as ru_RU.UTF-8 and a UTF-8 "
                              "terminal");
  }
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    errno = 0;
    if (std::setlocale(LC_CTYPE, name) != nullptr && LocaleIsUtf8()) return;
    FailedForWantOfMemory(errno);
  }
  throw TerminalUnavailable("no UTF-8 locale is available (C.UTF-8 is not installed)");
}

// Looked up before curses starts, so that an unusable TERM is reported by us and nothing
// is sent to the terminal.
void CheckTerminalType(const char* term) {
  int status = 0;
  NeedMemoryToSpare();
  errno = 0;
  if (setupterm(term, STDOUT_FILENO, &status) != OK) {
    FailedForWantOfMemory(errno);
    if (status < 0) throw TerminalUnavailable("no terminal description database was found");
    throw TerminalUnavailable(std::string("TERM=") + Printable(term) +
                              " names no terminal known here: install ncurses-term (more "
                              "terminal descriptions) or set a known TERM, e.g. xterm-256color");
  }
  const char* cup = tigetstr("cup");
  const bool addressable = StringCapability(cup) && *cup != 0;
  const bool hard_copy_terminal = tigetflag("hc") > 0;
  del_curterm(cur_term);
  if (!addressable || hard_copy_terminal)
    throw TerminalUnavailable(std::string("TERM=") + Printable(term) +
                              " cannot place the cursor; a full-screen terminal is needed");
}

}  // namespace

void TerminalConsole::Impl::Open(TerminalConsole& console) {
  if (g_open_console != nullptr) throw TerminalUnavailable("the terminal is already in use");
  // An exception that nobody catches still gives the terminal back.
  g_open_console = &console;
  g_previous_terminate = std::set_terminate(OnTerminate);
  session_undo.Push([] {
    std::set_terminate(g_previous_terminate);
    g_previous_terminate = nullptr;
    g_open_console = nullptr;
  });

  if (isatty(STDIN_FILENO) == 0) throw TerminalUnavailable("standard input is not a terminal");
  if (isatty(STDOUT_FILENO) == 0) throw TerminalUnavailable("standard output is not a terminal");
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == 0)
    throw TerminalUnavailable("TERM is not set; it must name the terminal (e.g. xterm-256color)");
  CheckTerminalType(term);
  UseUtf8Locale();

  // Before curses starts, so that it leaves these signals to us.
  InstallSignalHandlers();
  // The modes curses will give back at its end; the crash path gives them back itself.
  termios shell_modes = {};
  const bool modes_known = tcgetattr(STDOUT_FILENO, &shell_modes) == 0;
  NeedMemoryToSpare();
  errno = 0;
  SCREEN* screen = newterm(term, stdout, stdin);
  if (screen == nullptr) {
    FailedForWantOfMemory(errno);
    throw TerminalUnavailable(std::string("the terminal TERM=") + Printable(term) +
                              " cannot be opened");
  }
  session_undo.Push([screen] { delscreen(screen); });
  set_term(screen);
  if (modes_known) ArmCrashRestore(STDOUT_FILENO, shell_modes, LeavingSequences());
  // endwin gives the shell's modes back; the crash path stays armed until it has.
  terminal_undo.Push([] {
    endwin();
    DisarmCrashRestore();
  });
  // Whatever the program left on: a tone sounding, the cursor hidden.
  terminal_undo.Push([this] {
    StopTone();
    curs_set(1);
  });

  // cbreak keeps the terminal's signal keys, so Ctrl-C still stops the program.
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  // Ctrl-S and Ctrl-Q are keys here, not flow control, which would freeze the screen until
  // the next Ctrl-Q with nothing to say why; endwin gives the shell's modes back.
  struct termios modes = {};
  if (tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    def_prog_mode();
  }
  LearnModifiedKeys();
  // A mouse report is no key: curses would take its first bytes for one and leave the rest
  // to be typed, where the decoder drops the whole of it.
  keyok(KEY_MOUSE, FALSE);
  scrollok(stdscr, FALSE);
  // A key typed during an update must not cut the update short: never half-drawn.
  typeahead(-1);
  if (std::getenv("ESCDELAY") == nullptr) {
    set_escdelay(kEscapeDelayMs);
  }
  escape_delay_ms = get_escdelay();

  if (has_colors() && start_color() == OK) {
    depth = COLORS >= 16 ? ColourDepth::kSixteen : ColourDepth::kEight;
    pairs = PairTable(COLOR_PAIRS);
    // Curses' own blank, pair 0, becomes the blank the program clears its screens to:
    // white on black. Curses clears to it and ends every update with its pen on it, so a
    // clear leaves the blanks the screens have, the pen needs no change for the cells most
    // common on them, and nothing is sent to put it back after an update that ends on one.
    // Pair 0 is then sent as these colours, never as the terminal's own, so the blanks
    // outside the screen are black as well.
    const CellLook blank = LookOf(kClearedBlank, depth, 1);
    if (assume_default_colors(blank.fg, blank.bg) == OK) {
      blank_look = blank;
    } else {
      // Its colours alone: curses adds the background's attributes to every cell.
      cchar_t background;
      const wchar_t space[] = {L' ', 0};
      setcchar(&background, space, A_NORMAL, static_cast<short>(PairOf(blank)), nullptr);
      wbkgrndset(stdscr, &background);
    }
  }

  term_cols = COLS;
  term_rows = LINES;
  HandleResize();
}

void TerminalConsole::Impl::InstallSignalHandlers() {
  CatchEndingSignals();
  struct sigaction action = {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a wait for a key must end when the size changes
  action.sa_handler = OnResize;
  struct sigaction previous_resize_action = {};
  sigaction(SIGWINCH, &action, &previous_resize_action);
  // However the program was stopped (Ctrl-Z, which curses answers, or kill -STOP, which
  // nobody can), whoever had the terminal meanwhile may have set modes of its own on it and
  // written over the screen.
  action.sa_handler = OnContinue;
  struct sigaction previous_continue_action = {};
  sigaction(SIGCONT, &action, &previous_continue_action);
  session_undo.Push([previous_resize_action, previous_continue_action] {
    ReleaseEndingSignals();
    sigaction(SIGWINCH, &previous_resize_action, nullptr);
    sigaction(SIGCONT, &previous_continue_action, nullptr);
  });
}

void TerminalConsole::Impl::Restore() {
  terminal_undo.Unwind();
}

void TerminalConsole::Impl::Close() {
  Restore();
  session_undo.Unwind();
}

void TerminalConsole::Impl::ServiceEvents() {
  if (const int sig = RecordedStopSignal(); sig != 0) {
    Restore();
    throw ConsoleClosed{128 + sig, "", sig};
  }
  if (g_continued != 0) {
    g_continued = 0;
    if (Active()) {
      // The program's own modes again; the size, which may have changed while it was
      // stopped, is read afresh, and the whole screen painted.
      reset_prog_mode();
      g_resized = 1;
    }
  }
  if (g_resized != 0) {
    g_resized = 0;
    if (Active()) HandleResize();
  }
}

TerminalConsole::TerminalConsole() : impl_(std::make_unique<Impl>(*this)) {
  impl_->Open(*this);
}

TerminalConsole::~TerminalConsole() {
  impl_->Close();
}

void TerminalConsole::Restore() {
  impl_->Restore();
}

}  // namespace ct
