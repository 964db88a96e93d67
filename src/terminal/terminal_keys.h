// What the terminal's bytes and curses' key numbers become in the two-code form of a PC
// keyboard. Curses reports a key either as bytes of its character or as one of its own key
// numbers (console/pc_key_codes.h, where they become PC codes).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/pc_key_codes.h"

namespace ct {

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
