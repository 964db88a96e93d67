/*
 * Looks up one terminal's control strings in the terminal database and keeps only their byte
 * counts. The constructor does the work: it measures the strings, releases the terminal entry,
 * then prices the cheapest cursor move between every two screen cells. The member functions
 * afterwards only look lengths up and need no curses state. A string the terminal lacks counts as
 * kMissing, which is meant to lose wherever the shorter way is picked.
 */
#include "terminal_bound.h"

// Project headers come before curses: term.h defines macros named like ordinary words.
// clang-format off
#include <curses.h>
#include <term.h>
// clang-format on
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace ct::bench {

namespace {

// Sums such as cr + Forward() add this as if it were a length, so it has to lose every comparison
// with a real length, yet not wrap round when a few are added.
constexpr std::size_t kMissing = TerminalStrings::kMissing;
constexpr int kWidth = Screen::kWidth;
constexpr int kCells = Screen::kWidth * Screen::kHeight;

// Null means the terminal lacks the string, -1 that the name is no string capability; both become
// empty, which LengthOf and Filled turn into kMissing.
std::string StringOf(const char* name) {
  const char* value = tigetstr(name);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): curses' own sentinel for "not a string".
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  return value;
}

std::size_t LengthOf(const std::string& value) {
  return value.empty() ? kMissing : value.size();
}

// The length of a parameterised string with its parameters put in.
std::size_t Filled(const std::string& value, int p1, int p2 = 0) {
  if (value.empty()) return kMissing;
  // tiparm returns a buffer it reuses, so the length is taken at once.
  const char* filled = tiparm(value.c_str(), p1, p2);
  return filled == nullptr ? kMissing : std::string(filled).size();
}

// The colour a terminal numbers in ANSI order (red before blue) for a PC colour.
int AnsiColour(int pc_colour) {
  // Bits 0 and 2 change places, green (2) and bright (8) stay: PC blue 1 becomes 4, PC bright red
  // 12 becomes 9.
  return (pc_colour & 8) | ((pc_colour & 1) << 2) | (pc_colour & 2) | ((pc_colour & 4) >> 2);
}

// A move of `count` steps: the parameterised string, or its one-step form that often.
std::size_t Steps(const std::string& many, const std::string& one, int count) {
  // With a 3-byte single step and a 4-byte counted form, one step costs 3 and two cost min(4, 6) =
  // 4.
  const std::size_t repeated =
      one.empty() ? kMissing : one.size() * static_cast<std::size_t>(count);
  return std::min(Filled(many, count), repeated);
}

}  // namespace

TerminalStrings::TerminalStrings(const std::string& term) {
  int status = 0;
  // Given &status, setupterm reports a failure here; with a null pointer it would end the process
  // itself.
  if (setupterm(term.c_str(), STDERR_FILENO, &status) != OK)
    throw std::runtime_error("no terminal description for TERM=" + term);
  const std::string cup = StringOf("cup"), hpa = StringOf("hpa"), vpa = StringOf("vpa"),
                    cuf = StringOf("cuf"), cuf1 = StringOf("cuf1"), cub = StringOf("cub"),
                    cub1 = StringOf("cub1"), cud = StringOf("cud"), cud1 = StringOf("cud1"),
                    cuu = StringOf("cuu"), cuu1 = StringOf("cuu1"), setaf = StringOf("setaf"),
                    setab = StringOf("setab"), rep = StringOf("rep"), ech = StringOf("ech");
  for (int i = 0; i <= kMost; ++i) {
    // The tables count rows and columns from 1, terminfo from 0: row 10, column 5 is asked for as
    // 9, 4. Index 0 is a filler that Cup rejects.
    for (int j = 0; j <= kMost; ++j) cup_[i][j] = i > 0 && j > 0 ? Filled(cup, i - 1, j - 1) : 0;
    hpa_[i] = i > 0 ? Filled(hpa, i - 1) : kMissing;
    vpa_[i] = i > 0 ? Filled(vpa, i - 1) : kMissing;
    forward_[i] = Steps(cuf, cuf1, i);
    back_[i] = Steps(cub, cub1, i);
    down_[i] = Steps(cud, cud1, i);
    up_[i] = Steps(cuu, cuu1, i);
    // rep writes the character itself too: one byte here, which the caller counts as its own.
    const std::size_t whole = Filled(rep, 'x', i);
    // The test keeps a missing rep at kMissing instead of one below it.
    rep_[i] = whole >= kMissing ? kMissing : whole - 1;
    ech_[i] = Filled(ech, i);
  }
  for (int colour = 0; colour < 16; ++colour) {
    setaf_[colour] = Filled(setaf, AnsiColour(colour));
    setab_[colour] = Filled(setab, AnsiColour(colour));
  }
  home = LengthOf(StringOf("home"));
  cr = LengthOf(StringOf("cr"));
  nel = LengthOf(StringOf("nel"));
  clear = LengthOf(StringOf("clear"));
  ed = LengthOf(StringOf("ed"));
  el = LengthOf(StringOf("el"));
  op = LengthOf(StringOf("op"));
  sgr0 = LengthOf(StringOf("sgr0"));
  rev = LengthOf(StringOf("rev"));
  smso = LengthOf(StringOf("smso"));
  rmso = LengthOf(StringOf("rmso"));
  bel = LengthOf(StringOf("bel"));
  civis = LengthOf(StringOf("civis"));
  cnorm = std::min(LengthOf(StringOf("cnorm")), LengthOf(StringOf("cvvis")));
  del_curterm(cur_term);

  std::size_t most = 0;
  for (int row = 1; row <= Screen::kHeight; ++row)
    for (int col = 1; col <= Screen::kWidth; ++col) most = std::max(most, Cup(col, row));
  // Motions are stored in one byte each. WorkOutMotion never returns more than the cursor address
  // of its target, so this check bounds the whole table.
  if (most > 255) throw std::runtime_error("the cursor address of TERM=" + term + " is too long");
  motion_most = most;
  motion_.resize(static_cast<std::size_t>(kCells) * kCells);
  // Cells count from 0 along the rows: at width 80, cell 85 is column 6 of row 2, and Motion gets
  // back to it by (2 - 1) * 80 + 6 - 1.
  for (int from = 0; from < kCells; ++from)
    for (int to = 0; to < kCells; ++to)
      motion_[static_cast<std::size_t>(from) * kCells + static_cast<std::size_t>(to)] =
          static_cast<std::uint8_t>(
              std::min(most, WorkOutMotion(from % kWidth + 1, from / kWidth + 1, to % kWidth + 1,
                                           to / kWidth + 1)));
}

// Both positions must lie on the screen, since they go into the index unchecked.
std::size_t TerminalStrings::Motion(int from_col, int from_row, int to_col, int to_row) const {
  return motion_[static_cast<std::size_t>((from_row - 1) * kWidth + from_col - 1) * kCells +
                 static_cast<std::size_t>((to_row - 1) * kWidth + to_col - 1)];
}

// Takes the least of four routes: the direct address, a vertical move followed by one along the
// row, and the same from home or from the start of the next line. It reads the other length
// tables, home, cr and nel, so the constructor can call it only once those are set.
std::size_t TerminalStrings::WorkOutMotion(int from_col, int from_row, int to_col,
                                           int to_row) const {
  if (from_col == to_col && from_row == to_row) return 0;
  // From column 40 to 3, with Back(37) at 5 bytes, Hpa(3) at 4, cr at 1 and Forward(2) at 4, the
  // result is min(5, 4, 1 + 4) = 4.
  const auto across = [&](int col) {  // along the row from `col`
    if (col == to_col) return std::size_t{0};
    std::size_t bytes = to_col > col ? Forward(to_col - col) : Back(col - to_col);
    bytes = std::min(bytes, Hpa(to_col));
    bytes = std::min(bytes, cr + (to_col == 1 ? 0 : Forward(to_col - 1)));
    return bytes;
  };
  const auto down_to = [&](int row) {  // from column 1 of `row`, down to the target row
    return row == to_row ? std::size_t{0} : row < to_row ? Down(to_row - row) : kMissing;
  };
  std::size_t vertical = from_row == to_row  ? 0
                         : from_row < to_row ? Down(to_row - from_row)
                                             : Up(from_row - to_row);
  vertical = std::min(vertical, Vpa(to_row));
  std::size_t best = Cup(to_col, to_row);
  best = std::min(best, vertical + across(from_col));
  best = std::min(best, home + down_to(1) + across(1));
  // nel goes down a row, so it can only help when the target is below; it leaves the cursor in
  // column 1, hence across(1).
  if (from_row < to_row) best = std::min(best, nel + down_to(from_row + 1) + across(1));
  return best;
}

namespace {
// A count or position outside the table reads as a missing string, not as memory past the array.
std::size_t At(const std::array<std::size_t, 101>& lengths, int i) {
  return i >= 0 && i < static_cast<int>(lengths.size()) ? lengths[static_cast<std::size_t>(i)]
                                                        : kMissing;
}
}  // namespace

std::size_t TerminalStrings::Cup(int col, int row) const {
  return row >= 1 && row <= kMost && col >= 1 && col <= kMost ? cup_[row][col] : kMissing;
}
std::size_t TerminalStrings::Hpa(int col) const {
  return At(hpa_, col);
}
std::size_t TerminalStrings::Vpa(int row) const {
  return At(vpa_, row);
}
std::size_t TerminalStrings::Forward(int cols) const {
  return At(forward_, cols);
}
std::size_t TerminalStrings::Back(int cols) const {
  return At(back_, cols);
}
std::size_t TerminalStrings::Down(int rows) const {
  return At(down_, rows);
}
std::size_t TerminalStrings::Up(int rows) const {
  return At(up_, rows);
}
std::size_t TerminalStrings::RepeatTail(int count) const {
  return At(rep_, count);
}
std::size_t TerminalStrings::Ech(int count) const {
  return At(ech_, count);
}
// Takes the PC colour number; the constructor has already put the ANSI order into the table.
std::size_t TerminalStrings::Setaf(int pc_colour) const {
  return pc_colour >= 0 && pc_colour < 16 ? setaf_[static_cast<std::size_t>(pc_colour)] : kMissing;
}
std::size_t TerminalStrings::Setab(int pc_colour) const {
  return pc_colour >= 0 && pc_colour < 16 ? setab_[static_cast<std::size_t>(pc_colour)] : kMissing;
}

}  // namespace ct::bench
