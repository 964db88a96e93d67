// The 80 x 25 colour text screen that every screen of the program draws into: a plain value
// holding the cells, the colours, the text window and the cursor with its shape, and the rules
// of writing, wrapping, scrolling and clearing. It knows nothing of keys or terminals, so the
// same type serves every backend, the report program, the benchmark and the tests; a copy is
// a picture of the screen as it stood.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "measures/types.h"
#include "texts/texts.h"

namespace ct {

struct Cell {
  char32_t ch = U' ';
  std::uint8_t fg = 7;  // text colour 0..15
  std::uint8_t bg = 0;  // background colour 0..7
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Where a pause's prompt stands: `length` cells of row `row` from column `col` (absolute
// screen positions); a wait with no prompt of its own, the title's, has length 0.
struct PromptPlace {
  int col = 1;
  int row = 1;
  int length = 0;
  friend bool operator==(const PromptPlace&, const PromptPlace&) = default;
};

class Screen {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 25;

  Screen();

  // --- drawing; positions are relative to the text window, from (1, 1) ---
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

  // --- reading; absolute screen positions from (1, 1) ---
  const Cell& CellAt(int col, int row) const;
  // Row 1..25 as 80 characters of UTF-8.
  std::string RowText(int row) const;
  // The 80 cells of row 1..25, columns 1..80 from slot 0.
  std::span<const Cell, kWidth> RowCells(int row) const;
  int ScreenCursorColumn() const { return cur_col_; }
  int ScreenCursorRow() const { return cur_row_; }
  bool CursorVisible() const { return (cursor_shape_ & kCursorOff) == 0; }
  int TextColor() const { return fg_; }
  int Background() const { return bg_; }
  // Bumped on every change of a cell, so a backend can tell that nothing needs sending.
  std::uint64_t Revision() const { return revision_; }

  // One cell set as it is, with no cursor, window or scrolling involved: for a screen filled
  // from elsewhere (the cells a terminal shows) or a picture edited after the fact.
  void SetCell(int col, int row, const Cell& cell);
  // Becomes `picture` whole (cells, window, cursor, colours and language) in one change: the
  // revision moves on from this screen's own, so a backend that saw this screen draws anew.
  void ShowScreen(const Screen& picture);

  // --- the language of the screens: every text a screen writes comes from its book ---
  const TextBook& Texts() const { return TextsOf(language_); }
  void SetLanguage(Language language) { language_ = language; }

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
