// How one cell of the model looks on a terminal: the curses colour numbers, the attributes
// and a glyph that takes exactly one column. Free of curses so that it can be tested alone.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "console/screen.h"

namespace ct {

// What the terminal can show: no colours, the eight base colours (bright ones by bold), or
// sixteen colours and more.
enum class ColourDepth { kNone, kEight, kSixteen };

struct CellLook {
  char32_t ch = U' ';
  short fg = 0;  // curses colour numbers
  short bg = 0;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The curses number of a colour of the PC palette (0..15). The PC counts blue, green,
// cyan, red ... where curses counts red, green, yellow, blue ..., so the bits of red and
// blue change places; 8..15 are the bright halves.
short CursesColour(int pc_colour);

// `width` is the number of columns the terminal gives the cell's character (wcwidth).
// Anything but one column would shift the rest of the row, so it is shown as '?'.
CellLook LookOf(const Cell& cell, ColourDepth depth, int width);

// Colour pairs, handed out as they are first needed: the program uses only a few of the
// 128 combinations, and an eight-colour terminal may offer fewer pairs than that. Pair 0
// is the terminal's own default colours and is never handed out.
class PairTable {
 public:
  explicit PairTable(int pairs_available) : pairs_available_(pairs_available) {}
  // The pair for these curses colours, and whether it is new (to be initialised). When no
  // pair is left, the first pair handed out serves instead.
  std::pair<int, bool> PairFor(short fg, short bg);

 private:
  int pairs_available_;  // numbers 1 .. pairs_available_ - 1 may be used
  std::map<std::pair<short, short>, int> pairs_;
};

// The screen needs 80 x 25; on anything smaller the user is told so instead (the words of
// `texts` before the size needed and the size there is), in whole words on as many rows as
// the notice needs within cols - 1 columns (writing in the last column may scroll some
// terminals) and at most `rows` rows; a word longer than a row is cut.
bool ScreenFits(int cols, int rows);
std::vector<std::string> SizeNoticeLines(const TextBook& texts, int cols, int rows);
// The notice in its place on a terminal that reports no size at all (a serial console): the
// size that curses assumed then was never measured, and the user is told how to give one.
std::vector<std::string> UnknownSizeNoticeLines(const TextBook& texts, int cols, int rows);

}  // namespace ct
