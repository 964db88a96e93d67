#include "console/screen.h"

#include <algorithm>
#include <stdexcept>

#include "console/number_forms.h"
#include "console/utf8.h"

namespace ct {

Screen::Screen() {
  ClearWindow();
}

void Screen::ClearWindow() {
  const Cell blank{U' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  for (int row = win_y1_; row <= win_y2_; ++row)
    std::fill(&At(win_x1_, row), &At(win_x2_, row) + 1, blank);
  cur_col_ = win_x1_;
  cur_row_ = win_y1_;
  ++revision_;
}

// In a window over columns 10 to 70, column 5 becomes 10 + 5 - 1 = 14, while column 62 would be 71
// and is ignored.
void Screen::MoveCursor(int col, int row) {
  const int abs_col = win_x1_ + col - 1;
  const int abs_row = win_y1_ + row - 1;
  if (col < 1 || row < 1 || abs_col > win_x2_ || abs_row > win_y2_) return;
  cur_col_ = abs_col;
  cur_row_ = abs_row;
}

void Screen::Write(std::string_view utf8) {
  // A byte below 0x80 is a character of its own wherever it stands: no sequence of several
  // bytes takes one in, well-formed or not. So the runs of such bytes (every number, most
  // texts) go straight to the cells, and only the runs between them are decoded.
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      Put(byte);
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) ++end;
    for (char32_t ch : DecodeUtf8(utf8.substr(i, end - i))) Put(ch);
    i = end;
  }
}

void Screen::Write(char32_t ch) {
  Put(ch);
}

void Screen::Put(char32_t ch) {
  // Control characters have no glyph on this screen; they never come from the program's
  // own texts, so one that slips through is shown as a visible mark rather than sent on.
  if (IsControlCharacter(ch)) ch = U'?';
  At(cur_col_, cur_row_) = Cell{ch, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  ++revision_;
  // The wrap comes at once, so filling the window's last cell scrolls it; ReadLine counts on this.
  if (cur_col_ < win_x2_) {
    ++cur_col_;
  } else {
    NextRow();
  }
}

void Screen::EndLine() {
  NextRow();
}

void Screen::NextRow() {
  cur_col_ = win_x1_;
  if (cur_row_ < win_y2_) {
    ++cur_row_;
  } else {
    ScrollWindowUp();
  }
}

void Screen::ScrollWindowUp() {
  for (int row = win_y1_; row < win_y2_; ++row)
    std::copy(&At(win_x1_, row + 1), &At(win_x2_, row + 1) + 1, &At(win_x1_, row));
  const Cell blank{U' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  std::fill(&At(win_x1_, win_y2_), &At(win_x2_, win_y2_) + 1, blank);
  ++revision_;
}

void Screen::WriteFixed(Real value, int width, int decimals) {
  Write(FixedForm(value, width, decimals));
}

void Screen::WriteInt(long long value, int width) {
  Write(IntForm(value, width));
}

void Screen::SetTextColor(int colour) {
  fg_ = colour & 15;
}

void Screen::SetBackground(int colour) {
  bg_ = colour & 7;
}

void Screen::SetWindow(int x1, int y1, int x2, int y2) {
  // At does no checking, so refusing bad rectangles here keeps later drawing inside the array.
  if (x1 < 1 || y1 < 1 || x2 > kWidth || y2 > kHeight || x1 > x2 || y1 > y2) return;
  win_x1_ = x1;
  win_y1_ = y1;
  win_x2_ = x2;
  win_y2_ = y2;
  cur_col_ = x1;
  cur_row_ = y1;
}

void Screen::HideCursor() {
  // Hide and show must alternate, since a second hide would save the already hidden shape.
  saved_cursor_shape_ = cursor_shape_;
  // The low byte survives: 0x0607 becomes 0x2007.
  cursor_shape_ = static_cast<std::uint16_t>(kCursorOff | (cursor_shape_ & 0x00FF));
  ++revision_;
}

void Screen::ShowCursor() {
  cursor_shape_ = saved_cursor_shape_;
  ++revision_;
}

namespace {

void CheckOnScreen(int col, int row) {
  if (col < 1 || col > Screen::kWidth || row < 1 || row > Screen::kHeight)
    throw std::out_of_range("cell outside the screen");
}

}  // namespace

const Cell& Screen::CellAt(int col, int row) const {
  CheckOnScreen(col, row);
  return cells_[row - 1][col - 1];
}

std::span<const Cell, Screen::kWidth> Screen::RowCells(int row) const {
  CheckOnScreen(1, row);
  return std::span<const Cell, kWidth>(cells_[row - 1], kWidth);
}

std::string Screen::RowText(int row) const {
  std::string text;
  text.reserve(kWidth);
  for (const Cell& cell : RowCells(row)) AppendUtf8(text, cell.ch);
  return text;
}

void Screen::SetCell(int col, int row, const Cell& cell) {
  CheckOnScreen(col, row);
  At(col, row) = cell;
  ++revision_;
}

void Screen::ShowScreen(const Screen& picture) {
  const std::uint64_t revision = revision_;
  *this = picture;
  revision_ = revision + 1;
}

}  // namespace ct
