// The fewest bytes with which a terminal can be taken from one screen to the next: the
// yardstick of the terminal figures. It is worked out from the two screens and the strings
// of the terminal description (terminfo), as the cheapest painting of the screen from top to
// bottom and left to right that any encoder could send with those strings: the characters of
// the cells to change in UTF-8 (a cell changes when its character or a colour does; a blank's
// text colour counts, as the terminal keeps it); the cheapest cursor motion to each run of them
// (cup, hpa, vpa, cuf, cub, cud, cuu, their one-step forms, cr, home, nel); the cheapest change of
// colours before a cell that needs other colours (setaf, setab, op, sgr0, rev, smso,
// rmso); unchanged cells written again wherever that is cheaper than moving past them; blank
// cells erased (clear, ed, el, ech) and characters of one byte repeated (rep, whose %c takes
// one byte) wherever that is cheaper; the cursor shown or hidden and placed as the screen after
// wants it; and the bell (bel) for every tone sounded. Scrolling and inserting or deleting
// characters or lines are not counted: the screens measured here are painted in place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model_screens.h"

namespace ct::bench {

// The lengths of the strings of one terminal description, looked up once.
class TerminalStrings {
 public:
  // Reads the description of `term` from the terminfo database; throws if there is none.
  explicit TerminalStrings(const std::string& term);

  std::size_t Cup(int col, int row) const;  // the absolute address, from (1, 1)
  std::size_t Hpa(int col) const;
  std::size_t Vpa(int row) const;
  std::size_t Forward(int cols) const;  // cuf, or cuf1 that many times
  std::size_t Back(int cols) const;     // cub, or cub1
  std::size_t Down(int rows) const;     // cud, or cud1
  std::size_t Up(int rows) const;       // cuu, or cuu1
  std::size_t Setaf(int pc_colour) const;
  std::size_t Setab(int pc_colour) const;
  std::size_t RepeatTail(int count) const;  // rep of `count` cells, beyond the character itself
  std::size_t Ech(int count) const;
  // The cheapest motion between two cells of the 80 x 25 screen, by any of the strings.
  std::size_t Motion(int from_col, int from_row, int to_col, int to_row) const;
  std::size_t motion_most = 0;  // the dearest motion: the longest cursor address
  std::size_t home = 0, cr = 0, nel = 0, clear = 0, ed = 0, el = 0, op = 0, sgr0 = 0, rev = 0,
              smso = 0, rmso = 0, bel = 0, civis = 0, cnorm = 0;
  static constexpr std::size_t kMissing = 1000000;  // a string the terminal does not have

 private:
  // Every length worked out once: the strings' parameters are filled in by the terminfo
  // library, far too slowly to do it for every move that the search weighs.
  static constexpr int kMost = 100;  // columns, rows and counts up to this
  std::array<std::array<std::size_t, kMost + 1>, kMost + 1> cup_{};
  std::array<std::size_t, kMost + 1> hpa_{}, vpa_{}, forward_{}, back_{}, down_{}, up_{}, rep_{},
      ech_{};
  std::array<std::size_t, 16> setaf_{}, setab_{};
  std::size_t WorkOutMotion(int from_col, int from_row, int to_col, int to_row) const;
  std::vector<std::uint8_t> motion_;  // every motion worked out once
};

// The terminal as the change begins: where its cursor stands and what its pen will draw
// with (PC colours; -1 for the terminal's default colour). An unknown cursor position is
// taken as the one that suits best.
struct TerminalStart {
  std::optional<int> cursor_col, cursor_row;
  bool cursor_visible = true;
  int pen_fg = -1;
  int pen_bg = -1;
  bool pen_reverse = false;
};

// `before` is what the terminal shows, or nothing when its contents are unknown (after a
// resize, say): then every cell must be painted. `bells` tones are sounded on the way.
std::size_t LeastBytes(const TerminalStrings& strings, const std::optional<Screen>& before,
                       const ScreenView& after, const TerminalStart& start, int bells);

}  // namespace ct::bench
