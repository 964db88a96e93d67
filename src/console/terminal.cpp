// The terminal backend: the model is copied into curses whenever the program waits, keys
// are turned into the two-code form, and the terminal is given back on every way out.
#include "console/terminal.h"

// Project headers come before curses: term.h defines macros named like ordinary words.
#include "console/terminal_cell.h"
#include "console/terminal_keys.h"
#include "console/utf8.h"

// clang-format off
#include <curses.h>
#include <term.h>
// clang-format on
#include <langinfo.h>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <exception>
#include <string>

namespace ct {

static_assert(curses_key::kDown == KEY_DOWN && curses_key::kUp == KEY_UP &&
              curses_key::kLeft == KEY_LEFT && curses_key::kRight == KEY_RIGHT &&
              curses_key::kBackspace == KEY_BACKSPACE && curses_key::kF0 == KEY_F0 &&
              curses_key::kDelete == KEY_DC && curses_key::kEnter == KEY_ENTER &&
              curses_key::kResize == KEY_RESIZE);

namespace {

// A signal handler may do no more than set a flag, and the terminate handler is called with
// no context at all: these few statics exist for them and are the console's only
// process-wide state. Only one terminal console can be open at a time.
volatile std::sig_atomic_t g_stop_signal = 0;
volatile std::sig_atomic_t g_resized = 0;
TerminalConsole* g_open_console = nullptr;
std::terminate_handler g_previous_terminate = nullptr;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kStopSignalCount = sizeof(kStopSignals) / sizeof(kStopSignals[0]);
constexpr int kEscapeDelayMs = 25;
// How long a key wait sleeps before it looks at the flags again. A signal normally ends
// the sleep at once; this only bounds the case of one arriving just before it began.
constexpr int kWaitSliceMs = 200;
constexpr int kPitClock = 1193180;  // the PC timer that KIOCSOUND divides

extern "C" void OnStopSignal(int sig) {
  if (g_stop_signal == 0) g_stop_signal = sig;
}

extern "C" void OnResize(int) {
  g_resized = 1;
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

// Curses shows nothing but blanks for non-ASCII characters unless the character type is
// UTF-8, so a C or POSIX environment gets a UTF-8 character type of its own.
void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (LocaleIsUtf8()) return;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
    if (std::setlocale(LC_CTYPE, name) != nullptr && LocaleIsUtf8()) return;
  throw TerminalUnavailable("no UTF-8 locale is available (C.UTF-8 is not installed)");
}

// Looked up before curses starts, so that an unusable TERM is reported by us and nothing
// is sent to the terminal.
void CheckTerminalType(const char* term) {
  int status = 0;
  if (setupterm(term, STDOUT_FILENO, &status) != OK) {
    if (status < 0) throw TerminalUnavailable("no terminal description database was found");
    throw TerminalUnavailable(std::string("TERM=") + term + " names no terminal known here");
  }
  const char* cup = tigetstr("cup");
  const bool addressable = cup != nullptr && cup != reinterpret_cast<char*>(-1) && *cup != 0;
  const bool hard_copy_terminal = tigetflag("hc") > 0;
  del_curterm(cur_term);
  if (!addressable || hard_copy_terminal)
    throw TerminalUnavailable(std::string("TERM=") + term +
                              " cannot place the cursor; a full-screen terminal is needed");
}

}  // namespace

struct TerminalConsole::Impl {
  explicit Impl(const Console& model) : model(model) {}
  ~Impl() { Close(); }

  void Open();
  void Restore();
  void Close();
  void ServiceEvents();
  void Show();
  RawKey ReadNow(int wait_ms);
  RawKey WaitForKey();
  void Decode(RawKey first);
  bool Active() const { return active; }
  void StartTone(int hertz);
  void StopTone();

 private:
  void InstallSignalHandlers();
  void RemoveSignalHandlers();
  void HandleResize();
  void CopyModel();
  void DrawSizeNotice();
  int PairOf(const CellLook& look);
  void SetCursor(bool visible);
  [[noreturn]] void EndOfInput();

 public:
  std::deque<int> pending;  // the second code of a key, and keys read ahead by KeyWaiting
  int escape_delay_ms = kEscapeDelayMs;

 private:
  const Console& model;
  SCREEN* screen = nullptr;
  bool active = false;  // curses owns the terminal
  bool handlers_installed = false;
  struct sigaction previous_actions[kStopSignalCount] = {};
  bool caught[kStopSignalCount] = {};
  struct sigaction previous_resize_action = {};
  ColourDepth depth = ColourDepth::kNone;
  PairTable pairs{0};
  int blank_pair = 0;
  int term_cols = 0;
  int term_rows = 0;
  bool layout_changed = true;  // everything must be drawn again
  bool model_copied = false;
  std::uint64_t copied_revision = 0;
  int cursor_state = -1;  // what curs_set last asked for
  bool tone_refused = false;
  bool tone_on = false;
};

void TerminalConsole::Impl::Open() {
  if (g_open_console != nullptr) throw TerminalUnavailable("the terminal is already in use");
  if (isatty(STDIN_FILENO) == 0) throw TerminalUnavailable("standard input is not a terminal");
  if (isatty(STDOUT_FILENO) == 0) throw TerminalUnavailable("standard output is not a terminal");
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == 0)
    throw TerminalUnavailable("TERM is not set; it must name the terminal (e.g. xterm-256color)");
  CheckTerminalType(term);
  UseUtf8Locale();

  // Before curses starts, so that it leaves these signals to us.
  InstallSignalHandlers();
  screen = newterm(term, stdout, stdin);
  if (screen == nullptr) {
    RemoveSignalHandlers();
    throw TerminalUnavailable(std::string("the terminal TERM=") + term + " cannot be opened");
  }
  set_term(screen);
  active = true;

  // cbreak keeps the terminal's signal keys, so Ctrl-C still stops the program.
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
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
  }
  // Light grey on black, the model's own blank, fills whatever lies outside the screen.
  blank_pair = PairOf(LookOf(Cell{}, depth, 1));
  cchar_t blank;
  const wchar_t space[] = {L' ', 0};
  setcchar(&blank, space, A_NORMAL, static_cast<short>(blank_pair), nullptr);
  wbkgrndset(stdscr, &blank);

  term_cols = COLS;
  term_rows = LINES;
  HandleResize();
}

void TerminalConsole::Impl::InstallSignalHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a wait for a key must end when a signal comes
  for (int i = 0; i < kStopSignalCount; ++i) {
    sigaction(kStopSignals[i], nullptr, &previous_actions[i]);
    // A signal ignored by whoever started us (nohup, say) stays ignored.
    caught[i] = previous_actions[i].sa_handler != SIG_IGN;
    if (caught[i]) sigaction(kStopSignals[i], &action, nullptr);
  }
  action.sa_handler = OnResize;
  sigaction(SIGWINCH, &action, &previous_resize_action);
  handlers_installed = true;
}

void TerminalConsole::Impl::RemoveSignalHandlers() {
  if (!handlers_installed) return;
  for (int i = 0; i < kStopSignalCount; ++i)
    if (caught[i]) sigaction(kStopSignals[i], &previous_actions[i], nullptr);
  sigaction(SIGWINCH, &previous_resize_action, nullptr);
  handlers_installed = false;
}

void TerminalConsole::Impl::Restore() {
  if (!active) return;
  active = false;
  StopTone();
  curs_set(1);
  endwin();
}

void TerminalConsole::Impl::Close() {
  Restore();
  if (screen != nullptr) {
    delscreen(screen);
    screen = nullptr;
  }
  RemoveSignalHandlers();
}

void TerminalConsole::Impl::ServiceEvents() {
  if (g_stop_signal != 0) {
    const int sig = g_stop_signal;
    Restore();
    throw ConsoleClosed{128 + sig, ""};
  }
  if (g_resized != 0) {
    g_resized = 0;
    if (active) HandleResize();
  }
}

void TerminalConsole::Impl::HandleResize() {
  struct winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      (size.ws_col != term_cols || size.ws_row != term_rows)) {
    // Not resizeterm: it also queues a KEY_RESIZE, which the next read takes for a second
    // resize and so clears and paints the whole screen once more. The clear below is the
    // one repaint a resize needs.
    resize_term(size.ws_row, size.ws_col);
  }
  term_cols = COLS;
  term_rows = LINES;
  // The terminal may have moved or dropped what it showed: paint everything afresh.
  clearok(curscr, TRUE);
  layout_changed = true;
}

int TerminalConsole::Impl::PairOf(const CellLook& look) {
  if (depth == ColourDepth::kNone) return 0;
  const auto [pair, fresh] = pairs.PairFor(look.fg, look.bg);
  if (fresh) init_pair(static_cast<short>(pair), look.fg, look.bg);
  return pair;
}

void TerminalConsole::Impl::CopyModel() {
  cchar_t row_cells[Console::kWidth];
  for (int row = 1; row <= Console::kHeight; ++row) {
    for (int col = 1; col <= Console::kWidth; ++col) {
      const Cell& cell = model.CellAt(col, row);
      const int width = wcwidth(static_cast<wchar_t>(cell.ch));
      const CellLook look = LookOf(cell, depth, width);
      const wchar_t text[] = {static_cast<wchar_t>(look.ch), 0};
      attr_t attrs = A_NORMAL;
      if (look.bold) attrs |= A_BOLD;
      if (look.reverse) attrs |= A_REVERSE;
      setcchar(&row_cells[col - 1], text, attrs, static_cast<short>(PairOf(look)), nullptr);
    }
    mvwadd_wchnstr(stdscr, row - 1, 0, row_cells, Console::kWidth);
  }
  model_copied = true;
  copied_revision = model.Revision();
}

void TerminalConsole::Impl::DrawSizeNotice() {
  werase(stdscr);
  std::u32string text = DecodeUtf8(SizeNotice(term_cols, term_rows));
  // The last column is left alone: writing there may scroll some terminals.
  const std::size_t room = term_cols > 1 ? static_cast<std::size_t>(term_cols - 1) : 0;
  if (text.size() > room) text.resize(room);
  const std::wstring wide(text.begin(), text.end());
  wattr_set(stdscr, A_NORMAL, static_cast<short>(blank_pair), nullptr);
  mvwaddnwstr(stdscr, 0, 0, wide.c_str(), static_cast<int>(wide.size()));
}

void TerminalConsole::Impl::SetCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (wanted == cursor_state) return;
  curs_set(wanted);
  cursor_state = wanted;
}

void TerminalConsole::Impl::Show() {
  if (!active) return;
  if (ScreenFits(term_cols, term_rows)) {
    if (layout_changed) werase(stdscr);
    if (layout_changed || !model_copied || copied_revision != model.Revision()) CopyModel();
    SetCursor(model.CursorVisible());
    wmove(stdscr, model.ScreenCursorRow() - 1, model.ScreenCursorColumn() - 1);
  } else {
    if (layout_changed) DrawSizeNotice();
    SetCursor(false);
  }
  layout_changed = false;
  wrefresh(stdscr);
}

RawKey TerminalConsole::Impl::ReadNow(int wait_ms) {
  wtimeout(stdscr, wait_ms);
  wint_t ch = 0;
  errno = 0;
  const int result = wget_wch(stdscr, &ch);
  if (result == OK) return {RawKey::kCharacter, static_cast<int>(ch)};
  if (result == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      g_resized = 1;
      return {};
    }
    return {RawKey::kKeyNumber, static_cast<int>(ch)};
  }
  return {};
}

void TerminalConsole::Impl::EndOfInput() {
  ServiceEvents();  // a hangup usually comes with its signal: end as that signal does
  Restore();
  throw ConsoleClosed{1, "the terminal has closed (end of input)"};
}

RawKey TerminalConsole::Impl::WaitForKey() {
  for (;;) {
    ServiceEvents();
    if (!active) throw ConsoleClosed{1, "the terminal has already been given back"};
    Show();
    // Curses may hold bytes of its own that the descriptor no longer shows.
    if (const RawKey key = ReadNow(0); key.kind != RawKey::kNothing) return key;
    if (g_resized != 0) continue;

    struct pollfd input = {STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, kWaitSliceMs);
    if (ready < 0) {
      if (errno == EINTR) continue;
      EndOfInput();
    }
    if (ready == 0) continue;
    if ((input.revents & POLLIN) == 0) EndOfInput();  // hung up, or no longer readable
    // Keys typed before a hangup still count; once they are read, the input has ended.
    const bool hung_up = (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    const RawKey key = ReadNow(escape_delay_ms);
    if (key.kind != RawKey::kNothing) return key;
    if (errno == EINTR) continue;
    if (hung_up || errno == EIO) EndOfInput();
    // Readable with nothing to read is the end of input; otherwise the bytes read were
    // no key (an unfinished or malformed character) and are gone.
    int available = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &available) != 0 || available == 0) {
      struct pollfd again = {STDIN_FILENO, POLLIN, 0};
      if (poll(&again, 1, 0) > 0 && g_resized == 0) EndOfInput();
    }
  }
}

void TerminalConsole::Impl::Decode(RawKey first) {
  const auto next = [this](bool rest_of_sequence) {
    return ReadNow(rest_of_sequence ? escape_delay_ms : 0);
  };
  for (int code : DecodeKey(first, next)) pending.push_back(code);
}

void TerminalConsole::Impl::StartTone(int hertz) {
  // A real tone only on the Linux console; elsewhere the ioctl fails once and from then on
  // the terminal's bell rings instead.
  if (hertz > 0 && !tone_refused) {
    if (ioctl(STDOUT_FILENO, KIOCSOUND, kPitClock / hertz) == 0) {
      tone_on = true;
      return;
    }
    tone_refused = true;
  }
  beep();
}

void TerminalConsole::Impl::StopTone() {
  if (!tone_on) return;
  ioctl(STDOUT_FILENO, KIOCSOUND, 0);
  tone_on = false;
}

TerminalConsole::TerminalConsole() : impl_(std::make_unique<Impl>(*this)) {
  impl_->Open();
  g_open_console = this;
  g_previous_terminate = std::set_terminate(OnTerminate);
}

TerminalConsole::~TerminalConsole() {
  impl_->Close();
  std::set_terminate(g_previous_terminate);
  g_previous_terminate = nullptr;
  g_open_console = nullptr;
}

void TerminalConsole::Restore() {
  impl_->Restore();
}

int TerminalConsole::ReadKey() {
  impl_->ServiceEvents();
  while (impl_->pending.empty()) {
    impl_->Decode(impl_->WaitForKey());
  }
  const int code = impl_->pending.front();
  impl_->pending.pop_front();
  return code;
}

bool TerminalConsole::KeyWaiting() {
  impl_->ServiceEvents();
  while (impl_->pending.empty()) {
    if (!impl_->Active()) return false;
    const RawKey first = impl_->ReadNow(0);
    if (first.kind == RawKey::kNothing) return false;
    impl_->Decode(first);
  }
  return true;
}

void TerminalConsole::Sound(int hertz) {
  impl_->ServiceEvents();
  impl_->Show();
  impl_->StartTone(hertz);
}

void TerminalConsole::NoSound() {
  impl_->StopTone();
}

void TerminalConsole::Delay(int milliseconds) {
  impl_->ServiceEvents();
  impl_->Show();
  if (milliseconds > 0) napms(milliseconds);
  impl_->ServiceEvents();
}

}  // namespace ct
