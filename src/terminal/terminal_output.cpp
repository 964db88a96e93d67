// The terminal console's output: the model is copied into curses whenever the program waits,
// never half-drawn, with a notice in its place on a terminal too small for it; and the tone.
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "terminal/terminal_backend.h"

namespace ct {

namespace {

constexpr int kPitClock = 1193180;  // the PC timer that KIOCSOUND divides
// How many steps of long work go by between two looks at whether the terminal has hung up
// (a data file's read takes a step for each 4 KiB).
constexpr int kStepsPerHangupCheck = 256;

}  // namespace

void TerminalConsole::Impl::HandleResize() {
  const bool fitted = ScreenFits(term_cols, term_rows);
  struct winsize size = {};
  const bool measured =
      ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0;
  // Curses takes the size from LINES and COLUMNS where they are set; otherwise, on a
  // terminal that reports none, from the terminal's description, which is no measure.
  size_known = measured || (std::getenv("LINES") != nullptr && std::getenv("COLUMNS") != nullptr);
  if (measured && (size.ws_col != term_cols || size.ws_row != term_rows)) {
    // Not resizeterm: it also queues a KEY_RESIZE, which the next read takes for a second
    // resize and so clears and paints the whole screen once more. The clear below is the
    // one repaint a resize needs.
    resize_term(size.ws_row, size.ws_col);
  }
  term_cols = COLS;
  term_rows = LINES;
  if (!fitted && ScreenFits(term_cols, term_rows)) {
    // Keys typed while the notice stood and not read yet were typed blind as well.
    flushinp();
    ahead.clear();
  }
  // The terminal may have moved or dropped what it showed: paint everything afresh.
  clearok(curscr, TRUE);
  layout_changed = true;
}

int TerminalConsole::Impl::PairOf(const CellLook& look) {
  if (depth == ColourDepth::kNone) return 0;
  if (blank_look && look.fg == blank_look->fg && look.bg == blank_look->bg) return 0;
  const auto [pair, fresh] = pairs.PairFor(look.fg, look.bg);
  if (fresh) init_pair(static_cast<short>(pair), look.fg, look.bg);
  return pair;
}

cchar_t TerminalConsole::Impl::CursesCell(const Cell& cell) {
  const int width = wcwidth(static_cast<wchar_t>(cell.ch));
  const CellLook look = LookOf(cell, depth, width);
  const wchar_t text[] = {static_cast<wchar_t>(look.ch), 0};
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.reverse) attrs |= A_REVERSE;
  cchar_t shown;
  setcchar(&shown, text, attrs, static_cast<short>(PairOf(look)), nullptr);
  return shown;
}

void TerminalConsole::Impl::CopyModel() {
  cchar_t row_cells[Screen::kWidth];
  for (int row = 1; row <= Screen::kHeight; ++row) {
    for (int col = 1; col <= Screen::kWidth; ++col)
      row_cells[col - 1] = CursesCell(model.CellAt(col, row));
    mvwadd_wchnstr(stdscr, row - 1, 0, row_cells, Screen::kWidth);
  }
  model_copied = true;
  copied_revision = model.Revision();
}

// The notice in light grey on black, the model's own colours, cell by cell like the model.
void TerminalConsole::Impl::DrawSizeNotice() {
  werase(stdscr);
  int row = 0;
  const std::vector<std::string> notice =
      size_known ? SizeNoticeLines(model.Texts(), term_cols, term_rows)
                 : UnknownSizeNoticeLines(model.Texts(), term_cols, term_rows);
  for (const std::string& line : notice) {
    std::vector<cchar_t> cells;
    Cell cell;
    for (const char32_t ch : DecodeUtf8(line)) {
      cell.ch = ch;
      cells.push_back(CursesCell(cell));
    }
    mvwadd_wchnstr(stdscr, row++, 0, cells.data(), static_cast<int>(cells.size()));
  }
}

void TerminalConsole::Impl::SetCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (wanted == cursor_state) return;
  curs_set(wanted);
  cursor_state = wanted;
}

void TerminalConsole::Impl::Show() {
  if (!Active()) return;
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
  shown_cursor_col = model.ScreenCursorColumn();
  shown_cursor_row = model.ScreenCursorRow();
  wrefresh(stdscr);
}

bool TerminalConsole::Impl::ShownAsItStands() const {
  if (layout_changed) return false;
  if (!ScreenFits(term_cols, term_rows)) return true;  // the notice stands
  return model_copied && copied_revision == model.Revision() &&
         cursor_state == (model.CursorVisible() ? 1 : 0) &&
         shown_cursor_col == model.ScreenCursorColumn() &&
         shown_cursor_row == model.ScreenCursorRow();
}

// Called thousands of times a second: the screen goes out only when it changed, and the
// terminal is asked whether it has hung up only now and then. A hangup under nohup brings
// no signal, and the work must not run on for nobody.
void TerminalConsole::Impl::KeepResponsive() {
  ServiceEvents();
  if (!Active()) return;
  if (!ShownAsItStands()) Show();
  if (++steps_since_hangup_check < kStepsPerHangupCheck) return;
  steps_since_hangup_check = 0;
  struct pollfd input = {STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) EndOfInput();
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

void TerminalConsole::Sound(int hertz) {
  impl_->ServiceEvents();
  impl_->Show();
  impl_->StartTone(hertz);
}

void TerminalConsole::NoSound() {
  impl_->StopTone();
}

void TerminalConsole::KeepResponsive() {
  impl_->KeepResponsive();
}

void TerminalConsole::Delay(int milliseconds) {
  impl_->ServiceEvents();
  impl_->Show();
  if (milliseconds > 0) napms(milliseconds);
  impl_->ServiceEvents();
}

}  // namespace ct
