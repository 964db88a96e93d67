#include "console/terminal_keys.h"

#include <optional>
#include <string_view>

#include "console/keys.h"
#include "console/utf8.h"

namespace ct {

namespace {

constexpr int kMaxSequenceLength = 32;

// A key as the terminal gave it, before it becomes PC codes: a character (its code point)
// or a curses key number, with the modifiers held.
struct TermKey {
  bool character;
  int value;
  int modifiers;
};

// The scan codes of a key without a character, alone and with Shift, Ctrl or Alt. As on a
// PC, Alt wins over Ctrl and Ctrl over Shift, and Shift changes no grey key.
struct ScanCodes {
  int plain, shift, ctrl, alt;
};

struct ScanKey {
  int key;
  ScanCodes scans;
};

constexpr ScanKey kScanKeys[] = {
    {curses_key::kUp, {kScanUp, kScanUp, 141, 152}},
    {curses_key::kDown, {kScanDown, kScanDown, 145, 160}},
    {curses_key::kLeft, {kScanLeft, kScanLeft, 115, 155}},
    {curses_key::kRight, {kScanRight, kScanRight, 116, 157}},
    {curses_key::kHome, {kScanHome, kScanHome, 119, 151}},
    {curses_key::kEnd, {kScanEnd, kScanEnd, 117, 159}},
    {curses_key::kPageUp, {kScanPageUp, kScanPageUp, 132, 153}},
    {curses_key::kPageDown, {kScanPageDown, kScanPageDown, 118, 161}},
    {curses_key::kInsert, {kScanInsert, kScanInsert, 146, 162}},
    {curses_key::kDelete, {kScanDelete, kScanDelete, 147, 163}},
    {curses_key::kKeypadCentre, {76, 76, 143, 76}},
    {curses_key::kF0 + 11, {kScanF11, 135, 137, 139}},
    {curses_key::kF0 + 12, {kScanF12, 136, 138, 140}},
};

// Keys that curses reports under a number of their own: the same key, or it with Shift.
struct KeyAlias {
  int number;
  int key;
  int modifiers;
};

constexpr KeyAlias kAliases[] = {
    {curses_key::kKeypadUpperLeft, curses_key::kHome, 0},
    {curses_key::kKeypadUpperRight, curses_key::kPageUp, 0},
    {curses_key::kKeypadLowerLeft, curses_key::kEnd, 0},
    {curses_key::kKeypadLowerRight, curses_key::kPageDown, 0},
    {curses_key::kFind, curses_key::kHome, 0},
    {curses_key::kSelect, curses_key::kEnd, 0},
    {curses_key::kShiftUp, curses_key::kUp, kShiftModifier},
    {curses_key::kShiftDown, curses_key::kDown, kShiftModifier},
    {curses_key::kShiftLeft, curses_key::kLeft, kShiftModifier},
    {curses_key::kShiftRight, curses_key::kRight, kShiftModifier},
    {curses_key::kShiftHome, curses_key::kHome, kShiftModifier},
    {curses_key::kShiftEnd, curses_key::kEnd, kShiftModifier},
    {curses_key::kShiftPageUp, curses_key::kPageUp, kShiftModifier},
    {curses_key::kShiftPageDown, curses_key::kPageDown, kShiftModifier},
    {curses_key::kShiftInsert, curses_key::kInsert, kShiftModifier},
    {curses_key::kShiftDelete, curses_key::kDelete, kShiftModifier},
};

// Function keys beyond F12 are F1..F12 with modifiers, twelve at a time, as xterm and the
// terminals that follow it number them: Shift, Ctrl, Ctrl-Shift, Alt, Alt-Shift.
constexpr int kModifiersOfTwelve[] = {0,
                                      kShiftModifier,
                                      kCtrlModifier,
                                      kCtrlModifier | kShiftModifier,
                                      kAltModifier,
                                      kAltModifier | kShiftModifier};
constexpr int kLastFunctionKey = 63;

int ScanFor(const ScanCodes& scans, int modifiers) {
  if ((modifiers & kAltModifier) != 0) return scans.alt;
  if ((modifiers & kCtrlModifier) != 0) return scans.ctrl;
  if ((modifiers & kShiftModifier) != 0) return scans.shift;
  return scans.plain;
}

// The keys of the main block in their rows, unshifted and shifted (US layout), and the
// scan code that Alt gives the first of each row; Alt gives the same code with Shift.
struct AltRow {
  std::u32string_view plain;
  std::u32string_view shifted;
  int first_scan;
};

constexpr AltRow kAltRows[] = {
    {U"1234567890-=", U"!@#$%^&*()_+", 120},
    {U"qwertyuiop[]", U"QWERTYUIOP{}", 16},
    {U"asdfghjkl;'`", U"ASDFGHJKL:\"~", 30},
    {U"\\zxcvbnm,./", U"|ZXCVBNM<>?", 43},
};

// The scan code of Alt with the key of this character, or 0 when a PC has none for it (a
// blank, a letter of another alphabet): such a key gives its character as if Alt were up.
int AltScan(int ch) {
  switch (ch) {
    case kEsc:
      return 1;
    case kBackspace:
    case 0x7F:
      return 14;
    case kTab:
      return 165;
    case '\r':
    case '\n':
      return 28;
    default:
      break;
  }
  if (ch >= 1 && ch <= 26) ch += 'a' - 1;  // Ctrl with Alt: Alt wins
  for (const AltRow& row : kAltRows) {
    for (std::u32string_view keys : {row.plain, row.shifted}) {
      const std::size_t at = keys.find(static_cast<char32_t>(ch));
      if (at != std::u32string_view::npos) return row.first_scan + static_cast<int>(at);
    }
  }
  return 0;
}

// Ctrl with a character, for the terminals that report it as a modifier of the character.
std::optional<std::vector<int>> CtrlCodes(int ch) {
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return std::vector<int>{ch & 0x1F};
  switch (ch) {
    case '@':
    case ' ':
    case '2':
      return std::vector<int>{kExtended, 3};
    case '[':
      return std::vector<int>{kEsc};
    case '\\':
      return std::vector<int>{28};
    case ']':
      return std::vector<int>{29};
    case '^':
    case '6':
      return std::vector<int>{30};
    case '_':
    case '-':
      return std::vector<int>{31};
    case '\r':
      return std::vector<int>{'\n'};
    case kTab:
      return std::vector<int>{kExtended, 148};
    case kBackspace:
    case 0x7F:
      return std::vector<int>{0x7F};
    default:
      return std::nullopt;
  }
}

std::vector<int> CharacterCodes(int ch, int modifiers) {
  if ((modifiers & kAltModifier) != 0)
    if (const int scan = AltScan(ch); scan != 0) return {kExtended, scan};
  if ((modifiers & kCtrlModifier) != 0)
    if (std::optional<std::vector<int>> codes = CtrlCodes(ch)) return *codes;
  if (ch == kTab && (modifiers & kShiftModifier) != 0) return {kExtended, kScanShiftTab};
  if (ch == 0) return {kExtended, 3};  // Ctrl-@, Ctrl-Space
  if (ch == kBackspace || ch == 0x7F) return {kBackspace};
  // A line feed is Ctrl-J, but also how a pasted line and some terminals' Enter end.
  if (ch == '\r' || ch == '\n') return {kEnter};
  if (ch < 0x20) return {ch};
  // C1 control codes come from no key.
  if ((ch >= 0x80 && ch < 0xA0) || ch < 0 || !IsScalarValue(static_cast<char32_t>(ch))) return {};
  return {ch};
}

std::vector<int> KeyNumberCodes(int number, int modifiers) {
  for (const KeyAlias& alias : kAliases) {
    if (alias.number == number) {
      number = alias.key;
      modifiers |= alias.modifiers;
      break;
    }
  }
  int function_key = number - curses_key::kF0;
  if (function_key >= 13 && function_key <= kLastFunctionKey) {
    modifiers |= kModifiersOfTwelve[(function_key - 1) / 12];
    function_key = (function_key - 1) % 12 + 1;
    number = curses_key::kF0 + function_key;
  }
  if (function_key >= 1 && function_key <= 10) {
    const int n = function_key - 1;
    return {kExtended, ScanFor({kScanF1 + n, 84 + n, 94 + n, 104 + n}, modifiers)};
  }
  for (const ScanKey& key : kScanKeys)
    if (key.key == number) return {kExtended, ScanFor(key.scans, modifiers)};
  switch (number) {
    case curses_key::kBackspace:
      return CharacterCodes(kBackspace, modifiers);
    case curses_key::kEnter:
      return CharacterCodes(kEnter, modifiers);
    case curses_key::kBackTab:
      return CharacterCodes(kTab, modifiers | kShiftModifier);
    default:
      return {};  // a resize, the mouse, keys that a PC keyboard does not have
  }
}

std::vector<int> CodesOf(const TermKey& key) {
  int modifiers = key.modifiers;
  if ((modifiers & kMetaModifier) != 0) modifiers |= kAltModifier;
  return key.character ? CharacterCodes(key.value, modifiers)
                       : KeyNumberCodes(key.value, modifiers);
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

// After ESC [: parameters and intermediates, then one final byte. Nothing after the '['
// is Alt with '['; a sequence cut short is dropped, and whatever cut it short is kept.
std::optional<TermKey> ReadControlSequence(Reader& reader) {
  RawKey next = reader.Read(true);
  if (next.kind == RawKey::kNothing) return Character('[', kAltModifier);
  std::string params;
  for (int i = 0; i < kMaxSequenceLength && IsByteIn(next, 0x20, 0x3F); ++i) {
    params.push_back(static_cast<char>(next.value));
    next = reader.Read(true);
  }
  if (!IsByteIn(next, 0x40, 0x7E)) {
    reader.PutBack(next);
    return std::nullopt;
  }
  return ControlSequenceKey(params, next.value);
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
