// What the terminal's keys become in the two-code form. Curses reports a key either as a
// character or as one of its own key numbers; the numbers are repeated here so that the
// translation can be tested without a terminal (terminal.cpp checks them against curses).
#pragma once

#include <functional>
#include <vector>

namespace ct {

namespace curses_key {
constexpr int kDown = 0402;
constexpr int kUp = 0403;
constexpr int kLeft = 0404;
constexpr int kRight = 0405;
constexpr int kBackspace = 0407;
constexpr int kF0 = 0410;  // function key n is kF0 + n
constexpr int kDelete = 0512;
constexpr int kEnter = 0527;
constexpr int kResize = 0632;
}  // namespace curses_key

// One read from the terminal: nothing arrived in time, a character (its code point), or a
// key that curses decoded into one of its key numbers.
struct RawKey {
  enum Kind { kNothing, kCharacter, kKeyNumber };
  Kind kind = kNothing;
  int value = 0;
};

// The codes one key gives: none (the key is dropped), one code, or kExtended and a scan code.
std::vector<int> TranslateKey(RawKey key);

// Reads the next raw key; `rest_of_sequence` is false for the look right after an Esc (only
// what has already arrived counts) and true for the bytes of a sequence that has begun.
using NextRawKey = std::function<RawKey(bool rest_of_sequence)>;

// The codes of the key that begins with `first`. An Esc followed at once by '[' or 'O' is
// an escape sequence that curses did not know: all of it is dropped, so no part of it
// reaches a screen as typed characters. An Esc with nothing after it is the Esc key.
std::vector<int> DecodeKey(RawKey first, const NextRawKey& next);

}  // namespace ct
