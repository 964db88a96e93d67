// The terminal console's input: the terminal's keys turned into the two-code form, and the
// end of input (a hangup, a closed terminal) turned into the end of the program.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "terminal/terminal_backend.h"

namespace ct {

static_assert(curses_key::kDown == KEY_DOWN && curses_key::kUp == KEY_UP &&
              curses_key::kLeft == KEY_LEFT && curses_key::kRight == KEY_RIGHT &&
              curses_key::kHome == KEY_HOME && curses_key::kBackspace == KEY_BACKSPACE &&
              curses_key::kF0 == KEY_F0 && curses_key::kDelete == KEY_DC &&
              curses_key::kInsert == KEY_IC && curses_key::kShiftDown == KEY_SF &&
              curses_key::kShiftUp == KEY_SR && curses_key::kPageDown == KEY_NPAGE &&
              curses_key::kPageUp == KEY_PPAGE && curses_key::kEnter == KEY_ENTER &&
              curses_key::kKeypadUpperLeft == KEY_A1 && curses_key::kKeypadUpperRight == KEY_A3 &&
              curses_key::kKeypadCentre == KEY_B2 && curses_key::kKeypadLowerLeft == KEY_C1 &&
              curses_key::kKeypadLowerRight == KEY_C3 && curses_key::kBackTab == KEY_BTAB &&
              curses_key::kEnd == KEY_END && curses_key::kFind == KEY_FIND &&
              curses_key::kShiftDelete == KEY_SDC && curses_key::kSelect == KEY_SELECT &&
              curses_key::kShiftEnd == KEY_SEND && curses_key::kShiftHome == KEY_SHOME &&
              curses_key::kShiftInsert == KEY_SIC && curses_key::kShiftLeft == KEY_SLEFT &&
              curses_key::kShiftPageDown == KEY_SNEXT &&
              curses_key::kShiftPageUp == KEY_SPREVIOUS && curses_key::kShiftRight == KEY_SRIGHT &&
              curses_key::kResize == KEY_RESIZE);

namespace {

constexpr int kHangupSignalWaitMs = 100;
// How long a key wait sleeps before it looks at the flags again. A signal normally ends
// the sleep at once; this only bounds the case of one arriving just before it began.
constexpr int kWaitSliceMs = 200;

}  // namespace

// Keys with modifiers that curses knows only by extended names get numbers of their own when
// the terminal is opened; each is recorded as the plain key with its modifiers.
void TerminalConsole::Impl::LearnModifiedKeys() {
  for (const ModifiedKeyName& name : ModifiedKeyNames()) {
    const char* sequence = tigetstr(name.name.c_str());
    if (!StringCapability(sequence) || *sequence == 0) continue;
    const int number = key_defined(sequence);
    if (number > 0) modified_keys[number] = RawKey{RawKey::kKeyNumber, name.key, name.modifiers};
  }
}

RawKey TerminalConsole::Impl::ReadNow(int wait_ms) {
  if (!ahead.empty()) {
    const RawKey key = ahead.front();
    ahead.pop_front();
    return key;
  }
  wtimeout(stdscr, wait_ms);
  errno = 0;
  // Bytes, not characters: the decoding of UTF-8 is ours, so that an invalid byte takes
  // nothing with it.
  const int ch = wgetch(stdscr);
  if (ch == ERR) return {};
  if (ch == KEY_RESIZE) {
    g_resized = 1;
    return {};
  }
  if (ch >= 0 && ch <= 0xFF) return {RawKey::kByte, ch};
  if (const auto it = modified_keys.find(ch); it != modified_keys.end()) return it->second;
  return {RawKey::kKeyNumber, ch};
}

void TerminalConsole::Impl::EndOfInput() {
  // A closed terminal also sends its hangup signal, which may arrive a moment after the end
  // of input is seen: wait for it, so that the program ends as a hangup does.
  if (SignalCaught(SIGHUP))
    for (int waited = 0; waited < kHangupSignalWaitMs && RecordedStopSignal() == 0; ++waited)
      napms(1);
  ServiceEvents();
  Restore();
  throw ConsoleClosed{1, "the terminal has closed (end of input)"};
}

RawKey TerminalConsole::Impl::WaitForKey() {
  for (;;) {
    ServiceEvents();
    if (!Active()) throw ConsoleClosed{1, "the terminal has already been given back"};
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
    // no key yet.
    int available = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &available) != 0 || available == 0) {
      struct pollfd again = {STDIN_FILENO, POLLIN, 0};
      if (poll(&again, 1, 0) > 0 && g_resized == 0) EndOfInput();
    }
  }
}

void TerminalConsole::Impl::Decode(RawKey first) {
  const auto next = [this](bool wait) { return ReadNow(wait ? escape_delay_ms : 0); };
  const DecodedKey key = DecodeKey(first, next);
  ahead.insert(ahead.begin(), key.unread.begin(), key.unread.end());
  // A key typed while the notice stands in place of the screen was typed blind: dropped.
  if (!ScreenFits(term_cols, term_rows)) return;
  for (int code : key.codes) pending.push_back(code);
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

}  // namespace ct
