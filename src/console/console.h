// The model of the 80 x 25 colour text console that every screen draws into, and the
// keyboard, tone and clock that a backend supplies. Screens never see the terminal: they
// write cells here and read key codes, and a backend shows the model whenever they wait.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/texts.h"
#include "measures/types.h"

namespace ct {

struct Cell {
  char32_t ch = U' ';
  std::uint8_t fg = 7;  // text colour 0..15
  std::uint8_t bg = 0;  // background colour 0..7
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Thrown by a backend when the program must end without going on: the terminal went away,
// or a signal asked the program to stop. main() turns it into the exit status, or, when
// `end_signal` is set, ends by that signal once the terminal is given back.
struct ConsoleClosed {
  int exit_status;
  std::string reason;
  int end_signal = 0;
};

class Console {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 25;

  Console();
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // --- output; positions are relative to the text window, from (1, 1) ---
  void ClearWindow();                 // in the current background; cursor to (1, 1)
  void MoveCursor(int col, int row);  // outside the window: ignored
  int CursorColumn() const { return cur_col_ - win_x1_ + 1; }
  int CursorRow() const { return cur_row_ - win_y1_ + 1; }
  void Write(std::string_view utf8);  // wraps at the window's right edge, scrolls at its bottom
  void Write(char32_t ch);
  void EndLine();
  void WriteFixed(Real value, int width, int decimals);  // the w:d form
  void WriteInt(long long value, int width = 0);         // width 0: the shortest form
  void SetTextColor(int colour);                         // 0..15
  void SetBackground(int colour);                        // 0..7, higher numbers modulo 8
  void SetWindow(int x1, int y1, int x2, int y2);        // absolute; invalid rectangles ignored
  void HideCursor();
  void ShowCursor();

  // --- what a backend or a test reads; absolute screen positions from (1, 1) ---
  const Cell& CellAt(int col, int row) const;
  int ScreenCursorColumn() const { return cur_col_; }
  int ScreenCursorRow() const { return cur_row_; }
  bool CursorVisible() const { return (cursor_shape_ & kCursorOff) == 0; }
  int TextColor() const { return fg_; }
  int Background() const { return bg_; }
  // Bumped on every change of a cell, so a backend can tell that nothing needs sending.
  std::uint64_t Revision() const { return revision_; }

  // --- the language of the screens: every text a screen writes comes from its book ---
  const TextBook& Texts() const { return TextsOf(language_); }
  void SetLanguage(Language language) { language_ = language; }

  // --- input, tone and clock, supplied by a backend ---
  // One key code: a character's code (its Unicode code point), or kExtended then a scan code.
  virtual int ReadKey() = 0;
  virtual bool KeyWaiting() = 0;
  virtual void Sound(int hertz) = 0;
  virtual void NoSound() = 0;
  virtual void Delay(int milliseconds) = 0;
  // Called by long work between its steps, often (a data file's read, chunk after chunk): a
  // backend shows the model if it changed, and throws ConsoleClosed when the program has
  // been asked to stop. A backend with no screen of its own and nothing that can stop it
  // has nothing to do here.
  virtual void KeepResponsive() {}

 private:
  static constexpr std::uint16_t kCursorOff = 0x2000;  // start-line bit that hides the cursor
  void Put(char32_t ch);
  void NextRow();
  void ScrollWindowUp();
  Cell& At(int col, int row) { return cells_[row - 1][col - 1]; }

  Cell cells_[kHeight][kWidth];
  int win_x1_ = 1, win_y1_ = 1, win_x2_ = kWidth, win_y2_ = kHeight;
  int cur_col_ = 1, cur_row_ = 1;
  int fg_ = 7, bg_ = 0;
  std::uint16_t cursor_shape_ = 0x0607;  // a normal underline cursor
  std::uint16_t saved_cursor_shape_ = 0;
  std::uint64_t revision_ = 0;
  Language language_ = Language::kRussian;
};

}  // namespace ct
