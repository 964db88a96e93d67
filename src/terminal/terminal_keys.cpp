#include "terminal/terminal_keys.h"

#include <optional>
#include <string_view>

#include "console/keys.h"
#include "console/utf8.h"

namespace ct {

namespace {

// How much of a sequence's parameters counts, and how many bytes a sequence or a string may
// have before the reading of it gives up: far more than any that a terminal sends, few
// enough that input that never ends cannot hold the program in here.
constexpr std::size_t kMaxParameterLength = 32;
constexpr int kMaxSequenceLength = 4096;

constexpr int kBell = 0x07;
constexpr int kCancel = 0x18;  // CAN and SUB abandon a string
constexpr int kSubstitute = 0x1A;

// A key as the terminal gave it, before it becomes PC codes: a character (its code point)
// or a curses key number, with the modifiers held.
struct TermKey {
  bool character;
  int value;
  int modifiers;
};

std::vector<int> CodesOf(const TermKey& key) {
  return PcKeyCodes(key.character, key.value, key.modifiers);
}

// The raw keys of one key, and those read past its end to be handed back.
class Reader {
 public:
  explicit Reader(const NextRawKey& next) : next_(next) {}
  RawKey Read(bool wait) {
    if (back_.empty()) return next_(wait);
    const RawKey key = back_.back();
    back_.pop_back();
    return key;
  }
  void PutBack(RawKey key) {
    if (key.kind != RawKey::kNothing) back_.push_back(key);
  }
  std::vector<RawKey> Unread() const { return {back_.rbegin(), back_.rend()}; }

 private:
  const NextRawKey& next_;
  std::vector<RawKey> back_;  // the next to be read last
};

bool IsByte(RawKey key, int byte) {
  return key.kind == RawKey::kByte && key.value == byte;
}

bool IsByteIn(RawKey key, int low, int high) {
  return key.kind == RawKey::kByte && key.value >= low && key.value <= high;
}

TermKey Named(int key, int modifiers = 0) {
  return {false, key, modifiers};
}

TermKey Character(int ch, int modifiers = 0) {
  return {true, ch, modifiers};
}

// The character whose UTF-8 begins with `lead`. A byte that cannot begin one, or a
// character cut short, is dropped; what cut it short is kept for the next key.
std::optional<TermKey> ReadCharacter(int lead, Reader& reader) {
  if (lead < 0x80) return Character(lead);
  const std::optional<Utf8Lead> form = ReadUtf8Lead(static_cast<unsigned char>(lead));
  if (!form) return std::nullopt;
  char32_t ch = form->bits;
  for (int k = 0; k < form->extra; ++k) {
    const RawKey next = reader.Read(true);
    if (next.kind != RawKey::kByte || !IsContinuationByte(static_cast<unsigned char>(next.value))) {
      reader.PutBack(next);
      return std::nullopt;
    }
    ch = (ch << 6) | (static_cast<char32_t>(next.value) & 0x3F);
  }
  if (ch < form->min || !IsScalarValue(ch)) return std::nullopt;
  return Character(static_cast<int>(ch));
}

// The numbers of a sequence's parameters, "1;5" as {1, 5}; an empty one is 0, and of a
// parameter with parts ("97:65") the first part counts.
std::optional<std::vector<int>> Parameters(std::string_view text) {
  std::vector<int> numbers(1, 0);
  bool in_part = false;
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(0);
      in_part = false;
    } else if (c == ':') {
      in_part = true;
    } else if (c >= '0' && c <= '9') {
      if (!in_part && numbers.back() < 0x110000) numbers.back() = numbers.back() * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

// The key of a control sequence ESC [ params final, in the forms of xterm and of the
// terminals that follow it; nothing for any other sequence.
std::optional<TermKey> ControlSequenceKey(std::string_view params, int final_byte) {
  const std::optional<std::vector<int>> numbers = Parameters(params);
  if (!numbers) return std::nullopt;  // private markers, intermediates: reports, not keys
  const auto number = [&](std::size_t i) { return i < numbers->size() ? (*numbers)[i] : 0; };
  const int modifiers = number(1) >= 2 ? (number(1) - 1) & 0x0F : 0;
  // Keys told by the final byte: ESC [ 1 ; modifiers A and the like.
  static constexpr struct {
    char final_byte;
    int key;
  } kLetterKeys[] = {
      {'A', curses_key::kUp},           {'B', curses_key::kDown},   {'C', curses_key::kRight},
      {'D', curses_key::kLeft},         {'H', curses_key::kHome},   {'F', curses_key::kEnd},
      {'E', curses_key::kKeypadCentre}, {'P', curses_key::kF0 + 1}, {'Q', curses_key::kF0 + 2},
      {'R', curses_key::kF0 + 3},       {'S', curses_key::kF0 + 4}, {'Z', curses_key::kBackTab},
  };
  for (const auto& letter : kLetterKeys)
    if (letter.final_byte == final_byte) return Named(letter.key, modifiers);
  // A character with modifiers: ESC [ code ; modifiers u
  if (final_byte == 'u') return Character(number(0), modifiers);
  if (final_byte != '~') return std::nullopt;
  static constexpr struct {
    int number;
    int key;
  } kTildeKeys[] = {
      {1, curses_key::kHome},     {2, curses_key::kInsert},   {3, curses_key::kDelete},
      {4, curses_key::kEnd},      {5, curses_key::kPageUp},   {6, curses_key::kPageDown},
      {7, curses_key::kHome},     {8, curses_key::kEnd},      {11, curses_key::kF0 + 1},
      {12, curses_key::kF0 + 2},  {13, curses_key::kF0 + 3},  {14, curses_key::kF0 + 4},
      {15, curses_key::kF0 + 5},  {17, curses_key::kF0 + 6},  {18, curses_key::kF0 + 7},
      {19, curses_key::kF0 + 8},  {20, curses_key::kF0 + 9},  {21, curses_key::kF0 + 10},
      {23, curses_key::kF0 + 11}, {24, curses_key::kF0 + 12},
  };
  // xterm's other keys with modifiers: ESC [ 27 ; modifiers ; code ~
  if (number(0) == 27 && numbers->size() == 3) return Character(number(2), modifiers);
  for (const auto& tilde : kTildeKeys)
    if (tilde.number == number(0)) return Named(tilde.key, modifiers);
  return std::nullopt;
}

// Reads `count` more bytes of a report whose length is fixed; what is no byte ends it and
// is kept.
void SkipBytes(Reader& reader, int count) {
  for (int k = 0; k < count; ++k) {
    const RawKey next = reader.Read(true);
    if (next.kind != RawKey::kByte) {
      reader.PutBack(next);
      return;
    }
  }
}

// After ESC [: parameters and intermediates, then one final byte. Nothing after the '['
// is Alt with '['; a sequence cut short is dropped, and whatever cut it short is kept. A
// sequence too long for any key is dropped whole, and so are the two whose final byte is
// followed by more: the mouse report of the X10 form, ESC [ M and three bytes, and the
// Linux console's function keys, ESC [ [ and a letter, which no key here stands for.
std::optional<TermKey> ReadControlSequence(Reader& reader) {
  RawKey next = reader.Read(true);
  if (next.kind == RawKey::kNothing) return Character('[', kAltModifier);
  std::string params;
  bool too_long = false;
  for (int i = 0; IsByteIn(next, 0x20, 0x3F); ++i) {
    if (i == kMaxSequenceLength) return std::nullopt;
    if (params.size() < kMaxParameterLength) {
      params.push_back(static_cast<char>(next.value));
    } else {
      too_long = true;
    }
    next = reader.Read(true);
  }
  if (!IsByteIn(next, 0x40, 0x7E)) {
    reader.PutBack(next);
    return std::nullopt;
  }
  if (params.empty() && next.value == 'M') SkipBytes(reader, 3);
  if (params.empty() && next.value == '[') SkipBytes(reader, 1);
  if (too_long) return std::nullopt;
  return ControlSequenceKey(params, next.value);
}

// After ESC and the introducer of a control string (']' OSC, 'P' DCS, '_' APC, '^' PM,
// 'X' SOS): the string up to its terminator, BEL or ESC \, dropped whole; CAN and SUB
// abandon it. Nothing after the introducer is Alt with that key. Another Esc ends the
// string too and begins the next key, and so does a key that curses decoded; a string cut
// short, or too long, is dropped.
std::optional<TermKey> ReadControlString(int introducer, Reader& reader) {
  RawKey next = reader.Read(true);
  if (next.kind == RawKey::kNothing) return Character(introducer, kAltModifier);
  for (int i = 0; i < kMaxSequenceLength; ++i, next = reader.Read(true)) {
    if (next.kind == RawKey::kNothing) break;
    if (next.kind == RawKey::kKeyNumber) {
      reader.PutBack(next);
      break;
    }
    if (next.value == kBell || next.value == kCancel || next.value == kSubstitute) break;
    if (next.value == kEsc) {
      const RawKey after = reader.Read(true);
      if (IsByte(after, '\\')) break;
      reader.PutBack(after);
      reader.PutBack(next);
      break;
    }
  }
  return std::nullopt;
}

bool IsStringIntroducer(RawKey key) {
  return IsByte(key, ']') || IsByte(key, 'P') || IsByte(key, '_') || IsByte(key, '^') ||
         IsByte(key, 'X');
}

// After ESC and an intermediate byte (' ' to '/'): more intermediates, then a final byte, as
// in ESC # 8 or ESC ( B; such a sequence is dropped whole. Nothing after the first is Alt
// with that key, and so is what something else follows, which is kept.
std::optional<TermKey> ReadEscapeSequence(int intermediate, Reader& reader) {
  RawKey next = reader.Read(true);
  int count = 1;
  for (; count < kMaxSequenceLength && IsByteIn(next, 0x20, 0x2F); ++count)
    next = reader.Read(true);
  if (IsByteIn(next, 0x30, 0x7E)) return std::nullopt;
  reader.PutBack(next);
  if (count > 1) return std::nullopt;
  return Character(intermediate, kAltModifier);
}

// After ESC O: exactly one more byte, a cursor, function or keypad key in application mode.
// Nothing after the 'O' is Alt with 'O'.
std::optional<TermKey> ReadSingleShift(Reader& reader) {
  const RawKey next = reader.Read(true);
  if (next.kind == RawKey::kNothing) return Character('O', kAltModifier);
  if (next.kind != RawKey::kByte) {
    reader.PutBack(next);
    return std::nullopt;
  }
  constexpr std::string_view kKeypad = "*+,-./0123456789";  // ESC O j .. ESC O y
  const int byte = next.value;
  if (byte >= 'j' && byte <= 'y') return Character(kKeypad[static_cast<std::size_t>(byte - 'j')]);
  switch (byte) {
    case 'M':
      return Character(kEnter);
    case 'X':
      return Character('=');
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'H':
    case 'F':
    case 'E':
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return ControlSequenceKey("", byte);
    default:
      return std::nullopt;
  }
}

std::optional<TermKey> WithAlt(std::optional<TermKey> key) {
  if (key) key->modifiers |= kAltModifier;
  return key;
}

// What arrived together with an Esc decides what it was.
std::optional<TermKey> ReadAfterEsc(Reader& reader) {
  const RawKey after = reader.Read(false);
  if (after.kind == RawKey::kNothing) return Character(kEsc);
  if (after.kind == RawKey::kKeyNumber) return Named(after.value, after.modifiers | kAltModifier);
  if (IsByte(after, '[')) return ReadControlSequence(reader);
  if (IsByte(after, 'O')) return ReadSingleShift(reader);
  if (IsStringIntroducer(after)) return ReadControlString(after.value, reader);
  if (IsByteIn(after, 0x20, 0x2F)) return ReadEscapeSequence(after.value, reader);
  if (IsByte(after, kEsc)) {
    // Alt with a key that sends a sequence (ESC ESC [ A), or Esc pressed twice in a row:
    // then each is an Esc of its own.
    const RawKey third = reader.Read(false);
    if (IsByte(third, '[')) return WithAlt(ReadControlSequence(reader));
    if (IsByte(third, 'O')) return WithAlt(ReadSingleShift(reader));
    if (third.kind == RawKey::kKeyNumber) return Named(third.value, third.modifiers | kAltModifier);
    reader.PutBack(third);
    reader.PutBack(after);
    return Character(kEsc);
  }
  const std::optional<TermKey> key = ReadCharacter(after.value, reader);
  if (!key) return Character(kEsc);  // an invalid byte after it is dropped; the Esc stands
  return WithAlt(key);
}

}  // namespace

DecodedKey DecodeKey(RawKey first, const NextRawKey& next) {
  Reader reader(next);
  std::optional<TermKey> key;
  switch (first.kind) {
    case RawKey::kNothing:
      break;
    case RawKey::kKeyNumber:
      key = Named(first.value, first.modifiers);
      break;
    case RawKey::kByte:
      key = first.value == kEsc ? ReadAfterEsc(reader) : ReadCharacter(first.value, reader);
      break;
  }
  DecodedKey decoded;
  if (key) decoded.codes = CodesOf(*key);
  decoded.unread = reader.Unread();
  return decoded;
}

std::vector<ModifiedKeyName> ModifiedKeyNames() {
  static constexpr struct {
    const char* stem;
    int key;
  } kStems[] = {
      {"kUP", curses_key::kUp},      {"kDN", curses_key::kDown},   {"kLFT", curses_key::kLeft},
      {"kRIT", curses_key::kRight},  {"kHOM", curses_key::kHome},  {"kEND", curses_key::kEnd},
      {"kIC", curses_key::kInsert},  {"kDC", curses_key::kDelete}, {"kNXT", curses_key::kPageDown},
      {"kPRV", curses_key::kPageUp},
  };
  std::vector<ModifiedKeyName> names;
  for (const auto& stem : kStems) {
    // The stem alone is the key with Shift; a digit n after it, the modifiers n - 1.
    names.push_back({stem.stem, stem.key, kShiftModifier});
    for (int n = 3; n <= 8; ++n)
      names.push_back({std::string(stem.stem) + std::to_string(n), stem.key, n - 1});
  }
  return names;
}

}  // namespace ct
