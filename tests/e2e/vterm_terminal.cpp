/*
 * Runs a program as the child of a pseudo-terminal and turns its output into a screen that can be
 * queried. Start forks the child and keeps the master descriptor; Pump carries what the child
 * wrote from there into output_ and libvterm. Pump runs only within the waits, Send and
 * ShowWrittenElsewhere, so the readers show the picture as of the last of these. Keys go the other
 * way: libvterm encodes them and its output callback writes the bytes to the master. Environment,
 * ignored signal and limits must be set before Start, which applies them between fork and exec.
 * Positions count from 1 here and from 0 in libvterm.
 */
#include "e2e/vterm_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/utf8.h"

extern char** environ;

namespace ct::e2e {

namespace {

// ANSI order (black, red, green, yellow, blue, magenta, cyan, white) to the PC palette.
constexpr int kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Variables of the test's own environment that would change what the program sees.
constexpr const char* kClearedVariables[] = {"TERM",    "LANG",     "LANGUAGE", "LINES",
                                             "COLUMNS", "LC_ALL",   "LC_CTYPE", "LC_NUMERIC",
                                             "LOCPATH", "ESCDELAY", "TMUX"};

// Gives -1 for the terminal's default colour and -2 for one outside the sixteen (RGB, or an index
// above 15). Otherwise the low three bits go through the table and bit 3, the bright half, is
// kept: index 1 becomes 4, index 9 becomes 4 + 8 = 12. Bold sets the same bit for a foreground, so
// bold index 3 becomes 6 | 8 = 14.
int PcColour(const VTermColor& colour, bool bold, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour))
    return -1;
  if (!VTERM_COLOR_IS_INDEXED(&colour) || colour.indexed.idx > 15) return -2;
  const int index = colour.indexed.idx;
  int pc = kAnsiToPc[index & 7] + (index & 8);
  if (foreground && bold) pc |= 8;
  return pc;
}

// Both -1 and -2 come out as '-', so a row of digits does not tell a default colour from one
// outside the palette.
char HexDigit(int colour) {
  return colour < 0 ? '-' : "0123456789ABCDEF"[colour];
}

// A steady clock, so that setting the system time during a test neither shortens nor stretches a
// deadline.
long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// libvterm takes plain C function pointers, hence static functions; `user` is the VtermTerminal
// that the constructor registered. Being a friend of the class, the struct can change its private
// state.
struct VtermCallbacks {
  static int TermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* term = static_cast<VtermTerminal*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) term->cursor_visible_ = value->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) term->alternate_screen_ = value->boolean != 0;
    return 1;
  }
  static int Bell(void* user) {
    ++static_cast<VtermTerminal*>(user)->bells_;
    return 1;
  }
  // Answers the terminal gives (to a status query, say) go back to the program.
  static void Output(const char* bytes, size_t length, void* user) {
    auto* term = static_cast<VtermTerminal*>(user);
    // Before Start and after Hangup there is no master to write to, and the bytes are dropped.
    if (term->master_ >= 0) {
      [[maybe_unused]] const ssize_t written = write(term->master_, bytes, length);
    }
  }
};

namespace {
// By member: libvterm's releases add callbacks to the struct (0.3 has sb_clear and more), and
// every one not set here stays empty whichever release the test is built against.
VTermScreenCallbacks ScreenCallbacks() {
  VTermScreenCallbacks callbacks{};
  callbacks.settermprop = VtermCallbacks::TermProp;
  callbacks.bell = VtermCallbacks::Bell;
  return callbacks;
}
// libvterm keeps the pointer to this table and does not copy it, so the table must outlive the
// terminals that use it.
const VTermScreenCallbacks kScreenCallbacks = ScreenCallbacks();
}  // namespace

VtermTerminal::VtermTerminal(int cols, int rows) : cols_(cols), rows_(rows) {
  vt_ = vterm_new(rows, cols);
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  // libvterm refuses a switch to the alternate screen until it has a second buffer for it;
  // alternate_screen_ would then stay false whatever the program did.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  vterm_output_set_callback(vt_, VtermCallbacks::Output, this);
  vterm_screen_reset(screen_, 1);
  // Defaults only: a later SetEnv or UnsetEnv replaces the entry in the map.
  env_["TERM"] = "xterm-256color";
  env_["LANG"] = "C.UTF-8";
}

// SIGKILL also ends a program that is stopped, and waitpid then leaves no zombie. Once WaitExit
// has reaped the child its number may belong to another process, so reaped_ guards the kill.
// screen_ belongs to vt_ and goes with it.
VtermTerminal::~VtermTerminal() {
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  vterm_free(vt_);
}

// forkpty makes the slave side the child's controlling terminal and its standard input, output and
// error. The parent goes on with the master; the child never returns from this function.
void VtermTerminal::Start(const std::string& program, const std::string& argument) {
  struct winsize size = {};
  size.ws_col = static_cast<unsigned short>(report_no_size_ ? 0 : cols_);
  size.ws_row = static_cast<unsigned short>(report_no_size_ ? 0 : rows_);
  const pid_t pid = forkpty(&master_, nullptr, nullptr, &size);
  if (pid < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (pid == 0) {
    // Clearing comes before env_ is applied, so a variable such as LC_ALL that the test sets
    // itself survives. An entry without a value removes a variable that is not in the cleared list
    // as well.
    for (const char* name : kClearedVariables) unsetenv(name);
    for (const auto& [name, value] : env_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    // The program starts with every signal at its default action and none blocked, whatever
    // the test was started with (a shell's background job ignores SIGINT and SIGQUIT).
    for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Must follow the loop above, which would put the signal back to its default. An ignored
    // signal stays ignored across exec.
    if (ignored_signal_ != 0) signal(ignored_signal_, SIG_IGN);
    // A program ended by a signal that dumps core leaves no core file behind.
    const struct rlimit no_core = {0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    if (memory_limit_kib_ > 0) {
      const rlim_t bytes = static_cast<rlim_t>(memory_limit_kib_) * 1024;
      // Soft and hard limit are equal, so an unprivileged program cannot raise its own limit. A
      // limit of 65536 KiB becomes 67108864 bytes.
      const struct rlimit limit = {bytes, bytes};
      setrlimit(RLIMIT_AS, &limit);
    }
    // An empty argument means none at all: the program then sees its name alone, not an extra
    // empty string.
    if (argument.empty()) {
      execle(program.c_str(), program.c_str(), static_cast<char*>(nullptr), environ);
    } else {
      execle(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr),
             environ);
    }
    // Reached only if exec failed. 127 is the shell's code for a command not found, and WaitExit
    // reports it. _exit skips the exit handlers and the unflushed stream buffers that the fork
    // copied from the test.
    _exit(127);
  }
  pid_ = pid;
  // Pump reads until nothing is left; on a blocking descriptor its last read would hang.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

// Writes everything, in pieces if need be. Any error other than a full queue or an interrupted
// call drops the rest silently.
void VtermTerminal::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        // The program may itself be blocked on output that nobody has read; draining it lets the
        // program go on and take its input.
        Pump(5);
        continue;
      }
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// The bytes leave through VtermCallbacks::Output. They follow the modes libvterm has seen so far,
// so the program's switch of the cursor-key mode must have been pumped before an arrow is pressed.
// The table is indexed by the value of Key: a new key needs its entry at the same place.
void VtermTerminal::Press(Key key) {
  // In the order of Key.
  static const VTermKey kKeys[] = {VTERM_KEY_UP,
                                   VTERM_KEY_DOWN,
                                   VTERM_KEY_LEFT,
                                   VTERM_KEY_RIGHT,
                                   VTERM_KEY_ENTER,
                                   VTERM_KEY_ESCAPE,
                                   VTERM_KEY_BACKSPACE,
                                   VTERM_KEY_DEL,
                                   static_cast<VTermKey>(VTERM_KEY_FUNCTION(1)),
                                   static_cast<VTermKey>(VTERM_KEY_FUNCTION(5)),
                                   static_cast<VTermKey>(VTERM_KEY_FUNCTION(10))};
  vterm_keyboard_key(vt_, kKeys[static_cast<int>(key)], VTERM_MOD_NONE);
}

void VtermTerminal::Signal(int sig) {
  kill(pid_, sig);
}

bool VtermTerminal::WaitStopped(int timeout_ms) {
  const std::string stat_file = "/proc/" + std::to_string(pid_) + "/stat";
  return WaitFor(
      [&] {
        // Opened anew for each try, since the state is read when the file is read. If it cannot be
        // opened the line stays empty and the wait goes on.
        std::ifstream stat(stat_file);
        std::string line;
        std::getline(stat, line);
        // pid (name) state ...: the state stands after the name's closing parenthesis.
        const std::size_t end = line.rfind(')');
        // The last ')' is taken because the name may hold one itself. In "42 (prog) T 1" it is at
        // index 8, so the state is at index 10.
        return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'T';
      },
      timeout_ms);
}

void VtermTerminal::SetTtyModes(const termios& modes) {
  tcsetattr(master_, TCSANOW, &modes);
}

// What the program wrote earlier is shown first, to keep the order on the screen. The bytes bypass
// output_, which holds the program's own output alone.
void VtermTerminal::ShowWrittenElsewhere(std::string_view bytes) {
  Pump(0);
  vterm_input_write(vt_, bytes.data(), bytes.size());
}

// libvterm's grid and the kernel's window size change together, or the program would draw for
// another size than the one shown. The true size is reported here even after ReportNoSize.
void VtermTerminal::Resize(int cols, int rows) {
  cols_ = cols;
  rows_ = rows;
  vterm_set_size(vt_, rows, cols);
  struct winsize size = {};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH to the program
}

// Closing the master makes the kernel send SIGHUP to the child, which leads its own session. The
// -1 turns Pump into a no-op and has WaitExit sleep instead of reading.
void VtermTerminal::Hangup() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

// Waits at most wait_ms for the first bytes, then takes all there is. Feeding libvterm may call
// TermProp, Bell or Output at once, so the flags and the bell count are up to date on return.
void VtermTerminal::Pump(int wait_ms) {
  if (master_ < 0) return;
  struct pollfd input = {master_, POLLIN, 0};
  if (poll(&input, 1, wait_ms) <= 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return;  // drained (EAGAIN), or the program's side is closed (EIO)
    output_.append(buffer, static_cast<std::size_t>(got));
    vterm_input_write(vt_, buffer, static_cast<std::size_t>(got));
  }
}

// The condition is tested right after a pump and before the deadline, so it is tested at least
// once even with a timeout of 0. Pump(20) returns early when output arrives, which keeps the wait
// short.
bool VtermTerminal::WaitFor(const std::function<bool()>& done, int timeout_ms) {
  const long long deadline = NowMs() + timeout_ms;
  for (;;) {
    Pump(0);
    if (done()) return true;
    if (NowMs() > deadline) return false;
    Pump(20);
  }
}

// The length counts characters, not bytes: "АЛГОРИТМЫ" is 18 bytes but 9 cells. The row comes
// first here, while Text takes the column first.
bool VtermTerminal::WaitForText(int row, int col, const std::string& utf8, int timeout_ms) {
  const int length = static_cast<int>(DecodeUtf8(utf8).size());
  return WaitFor([&] { return Text(col, row, length) == utf8; }, timeout_ms);
}

// For a program never started, or still running at the deadline, the result keeps ended = false; a
// running one is left alone and can be waited for again.
Exit VtermTerminal::WaitExit(int timeout_ms) {
  Exit result;
  if (pid_ <= 0) return result;
  const long long deadline = NowMs() + timeout_ms;
  int status = 0;
  while (!reaped_) {
    // Output has to be drained while waiting, as a program blocked on a full pseudo-terminal would
    // never exit. Without a master, poll on no descriptors is a plain sleep of 10 ms.
    if (master_ >= 0) {
      Pump(10);
    } else {
      poll(nullptr, 0, 10);
    }
    const pid_t got = waitpid(pid_, &status, WNOHANG);
    if (got == pid_) {
      reaped_ = true;
    } else if (NowMs() > deadline) {
      return result;
    }
  }
  Pump(0);  // what the program wrote last
  result.ended = true;
  result.exited = WIFEXITED(status);
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
  return result;
}

std::string VtermTerminal::CellText(int col, int row) const {
  VTermScreenCell cell;
  const VTermPos pos = {row - 1, col - 1};
  // Outside the screen the text is empty, while a blank cell gives " ", so that later characters
  // of a row keep their columns.
  if (vterm_screen_get_cell(screen_, pos, &cell) == 0) return "";
  std::string text;
  if (cell.chars[0] == 0) return cell.width == 0 ? "" : " ";  // blank, or right half of wide
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
    AppendUtf8(text, static_cast<char32_t>(cell.chars[i]));
  return text;
}

std::string VtermTerminal::RowText(int row) const {
  return Text(1, row, cols_);
}

// Cut at the right edge: Text(78, 1, 5) on 80 columns reads three cells.
std::string VtermTerminal::Text(int col, int row, int length) const {
  std::string text;
  for (int c = col; c < col + length && c <= cols_; ++c) text += CellText(c, row);
  return text;
}

// Reverse video is not applied: a reversed cell reports its own two colours, and Reverse tells
// that they are swapped.
int VtermTerminal::Foreground(int col, int row) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
  return PcColour(cell.fg, cell.attrs.bold != 0, true);
}

int VtermTerminal::Background(int col, int row) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
  return PcColour(cell.bg, false, false);
}

Screen VtermTerminal::Shown() const {
  Screen shown;
  for (int row = 1; row <= rows_ && row <= Screen::kHeight; ++row) {
    for (int col = 1; col <= cols_ && col <= Screen::kWidth; ++col) {
      VTermScreenCell cell;
      if (vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell) == 0) continue;
      char32_t ch = U' ';
      if (cell.chars[0] != 0) {
        // A second code point in the cell is a combining mark, which the model's single character
        // cannot hold.
        ch = cell.chars[1] == 0 ? static_cast<char32_t>(cell.chars[0]) : U'\uFFFD';
      } else if (cell.width == 0) {
        ch = U'\uFFFD';
      }
      // Negative results become 7 on 0, which takes in the -2 of a colour outside the palette as
      // well as the default.
      const int fg = Foreground(col, row);
      const int bg = Background(col, row);
      shown.SetCell(col, row,
                    Cell{ch, static_cast<std::uint8_t>(fg < 0 ? 7 : fg),
                         static_cast<std::uint8_t>(bg < 0 ? 0 : bg)});
    }
  }
  shown.MoveCursor(CursorColumn(), CursorRow());  // beyond the 80 x 25 cells: left at (1, 1)
  if (!cursor_visible_) shown.HideCursor();
  return shown;
}

bool VtermTerminal::Reverse(int col, int row) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
  return cell.attrs.reverse != 0;
}

std::string VtermTerminal::RowForeground(int row, int col, int length) const {
  // A negative length means up to the right edge: from column 78 of 80 that is 3 cells.
  if (length < 0) length = cols_ - col + 1;
  std::string digits;
  for (int c = col; c < col + length; ++c) digits.push_back(HexDigit(Foreground(c, row)));
  return digits;
}

std::string VtermTerminal::RowBackground(int row, int col, int length) const {
  if (length < 0) length = cols_ - col + 1;
  std::string digits;
  for (int c = col; c < col + length; ++c) digits.push_back(HexDigit(Background(c, row)));
  return digits;
}

std::string VtermTerminal::RowInk(int row) const {
  std::string digits;
  for (int c = 1; c <= cols_; ++c) {
    // A space the program wrote counts as blank too, since CellText gives " " for both.
    digits.push_back(CellText(c, row) == " " ? ' ' : HexDigit(Foreground(c, row)));
  }
  return digits;
}

int VtermTerminal::CursorColumn() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

int VtermTerminal::CursorRow() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row + 1;
}

// The pen is libvterm's current drawing state, not that of a cell. Only the two colours, bold and
// reverse are looked at.
bool VtermTerminal::PenIsPlain() const {
  VTermState* state = vterm_obtain_state(vt_);
  VTermValue fg, bg, bold, reverse;
  vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &fg);
  vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &bg);
  vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &bold);
  vterm_state_get_penattr(state, VTERM_ATTR_REVERSE, &reverse);
  return VTERM_COLOR_IS_DEFAULT_FG(&fg.color) && VTERM_COLOR_IS_DEFAULT_BG(&bg.color) &&
         bold.boolean == 0 && reverse.boolean == 0;
}

int VtermTerminal::PenForeground() const {
  VTermValue fg, bold;
  vterm_state_get_penattr(vterm_obtain_state(vt_), VTERM_ATTR_FOREGROUND, &fg);
  vterm_state_get_penattr(vterm_obtain_state(vt_), VTERM_ATTR_BOLD, &bold);
  return PcColour(fg.color, bold.boolean != 0, true);
}

int VtermTerminal::PenBackground() const {
  VTermValue bg;
  vterm_state_get_penattr(vterm_obtain_state(vt_), VTERM_ATTR_BACKGROUND, &bg);
  return PcColour(bg.color, false, false);
}

bool VtermTerminal::PenReverse() const {
  VTermValue reverse;
  vterm_state_get_penattr(vterm_obtain_state(vt_), VTERM_ATTR_REVERSE, &reverse);
  return reverse.boolean != 0;
}

termios VtermTerminal::TtyModes() const {
  // Should the call fail, the modes stay zero, which NotGivenBack reads as echo, line editing and
  // flow control off.
  termios modes = {};
  tcgetattr(master_, &modes);  // a pseudo-terminal's master reports its slave's modes
  return modes;
}

// Builds one readable list for a test's failure message, such as "a hidden cursor, echo off".
std::string VtermTerminal::NotGivenBack() const {
  std::string left;
  const auto note = [&left](bool kept, const char* what) {
    if (kept) left += std::string(left.empty() ? "" : ", ") + what;
  };
  const termios modes = TtyModes();
  note(alternate_screen_, "the alternate screen");
  note(!cursor_visible_, "a hidden cursor");
  note(!PenIsPlain(), "a colour or attribute");
  note((modes.c_lflag & ECHO) == 0, "echo off");
  note((modes.c_lflag & ICANON) == 0, "line editing off");
  note((modes.c_iflag & IXON) == 0, "flow control off");  // the program turns it off
  return left;
}

std::string VtermTerminal::Dump() const {
  std::ostringstream out;
  out << "\n---- screen " << cols_ << " x " << rows_ << ", cursor (" << CursorColumn() << ", "
      << CursorRow() << ")" << (cursor_visible_ ? "" : " hidden")
      << (alternate_screen_ ? ", alternate screen" : "") << " ----\n";
  for (int row = 1; row <= rows_; ++row) {
    out << (row < 10 ? " " : "") << row << "|" << RowText(row) << "|\n";
  }
  out << "---- last output bytes: ";
  // The last 160 bytes at most: with 200 bytes of output the dump starts at index 40.
  const std::size_t from = output_.size() > 160 ? output_.size() - 160 : 0;
  for (std::size_t i = from; i < output_.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(output_[i]);
    // Escape is tested before the other control bytes, which would print it as "^[". A line feed,
    // 0x0a, becomes "^J", as 0x0a + 0x40 is 'J'. Bytes from 0x80 up pass unchanged, so UTF-8 text
    // stays readable.
    if (ch == 0x1b) {
      out << "\\e";
    } else if (ch < 0x20) {
      out << "^" << static_cast<char>(ch + 0x40);
    } else {
      out << static_cast<char>(ch);
    }
  }
  out << "\n";
  return out.str();
}

}  // namespace ct::e2e
