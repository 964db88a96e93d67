// What the terminal's keys become in the two-code form of a PC keyboard. Curses reports a key
// either as bytes of its character or as one of its own key numbers; the numbers are
// repeated here so that the translation can be tested without a terminal (terminal_input.cpp
// checks them against curses).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ct {

namespace curses_key {
constexpr int kDown = 0402;
constexpr int kUp = 0403;
constexpr int kLeft = 0404;
constexpr int kRight = 0405;
constexpr int kHome = 0406;
constexpr int kBackspace = 0407;
constexpr int kF0 = 0410;  // function key n is kF0 + n
constexpr int kDelete = 0512;
constexpr int kInsert = 0513;
constexpr int kShiftDown = 0520;  // "scroll forward"
constexpr int kShiftUp = 0521;    // "scroll backward"
constexpr int kPageDown = 0522;
constexpr int kPageUp = 0523;
constexpr int kEnter = 0527;
constexpr int kKeypadUpperLeft = 0534;
constexpr int kKeypadUpperRight = 0535;
constexpr int kKeypadCentre = 0536;
constexpr int kKeypadLowerLeft = 0537;
constexpr int kKeypadLowerRight = 0540;
constexpr int kBackTab = 0541;
constexpr int kEnd = 0550;
constexpr int kFind = 0552;  // what some terminals call Home
constexpr int kShiftDelete = 0577;
constexpr int kSelect = 0601;  // what some terminals call End
constexpr int kShiftEnd = 0602;
constexpr int kShiftHome = 0607;
constexpr int kShiftInsert = 0610;
constexpr int kShiftLeft = 0611;
constexpr int kShiftPageDown = 0614;
constexpr int kShiftPageUp = 0616;
constexpr int kShiftRight = 0622;
constexpr int kResize = 0632;
}  // namespace curses_key

// Modifier bits as terminals number them in their sequences (the parameter minus one).
constexpr int kShiftModifier = 1;
constexpr int kAltModifier = 2;
constexpr int kCtrlModifier = 4;
constexpr int kMetaModifier = 8;  // counts as Alt

// One read from the terminal: nothing arrived in time, one byte of input, or a key that
// curses decoded into one of its key numbers (a key that curses knows only by an extended
// name such as kUP3 comes as its plain key with the modifiers of that name).
struct RawKey {
  enum Kind { kNothing, kByte, kKeyNumber };
  Kind kind = kNothing;
  int value = 0;
  int modifiers = 0;
  friend bool operator==(const RawKey&, const RawKey&) = default;
};

// Reads the next raw key; `wait` is false where only what has already arrived counts (the
// look right after an Esc) and true for the rest of a character or sequence that has begun.
using NextRawKey = std::function<RawKey(bool wait)>;

struct DecodedKey {
  std::vector<int> codes;      // the key's codes; none when it is dropped
  std::vector<RawKey> unread;  // read past the key's end: the start of the next, in order
};

// The key that begins with `first`, as PC codes: a character gives its code, other keys 0
// and their scan code. An Esc with something arriving together with it is the Alt form of
// that key, or a key's escape sequence, which is decoded here when curses did not know it
// and dropped whole when nobody knows it; an Esc with nothing after it is the Esc key. An
// invalid byte of UTF-8 is dropped alone.
DecodedKey DecodeKey(RawKey first, const NextRawKey& next);

// The extended key names (kUP3, kDC5, ...) whose strings curses may decode into key numbers
// of its own: each with the plain key it modifies and the modifiers the name stands for.
struct ModifiedKeyName {
  std::string name;
  int key;
  int modifiers;
};
std::vector<ModifiedKeyName> ModifiedKeyNames();

}  // namespace ct
