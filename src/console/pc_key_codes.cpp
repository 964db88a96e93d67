#include "console/pc_key_codes.h"

#include <optional>
#include <string_view>

#include "console/keys.h"
#include "console/utf8.h"

namespace ct {

namespace {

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

}  // namespace

std::vector<int> PcKeyCodes(bool character, int value, int modifiers) {
  if ((modifiers & kMetaModifier) != 0) modifiers |= kAltModifier;
  return character ? CharacterCodes(value, modifiers) : KeyNumberCodes(value, modifiers);
}

}  // namespace ct
