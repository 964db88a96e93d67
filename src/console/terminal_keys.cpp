#include "console/terminal_keys.h"

#include "console/keys.h"

namespace ct {

namespace {

constexpr int kFunctionKeys = 10;  // F1..F10 have scan codes; later ones are dropped
constexpr int kMaxSequenceLength = 32;

std::vector<int> TranslateCharacter(int ch) {
  if (ch == '\r' || ch == '\n') return {kEnter};
  if (ch == 0x7F || ch == 0x08) return {kBackspace};
  if (ch == kEsc) return {kEsc};
  // Other control codes (C0 and C1) have no meaning on any screen.
  if (ch < 0x20 || (ch >= 0x80 && ch < 0xA0)) return {};
  if (ch > 0x10FFFF) return {};
  return {ch};
}

std::vector<int> TranslateKeyNumber(int number) {
  switch (number) {
    case curses_key::kUp:
      return {kExtended, kScanUp};
    case curses_key::kDown:
      return {kExtended, kScanDown};
    case curses_key::kLeft:
      return {kExtended, kScanLeft};
    case curses_key::kRight:
      return {kExtended, kScanRight};
    case curses_key::kDelete:
      return {kExtended, kScanDelete};
    case curses_key::kEnter:
      return {kEnter};
    case curses_key::kBackspace:
      return {kBackspace};
    default:
      break;
  }
  const int function_key = number - curses_key::kF0;
  if (function_key >= 1 && function_key <= kFunctionKeys)
    return {kExtended, kScanF1 + function_key - 1};
  return {};
}

bool IsCharacter(RawKey key, int ch) {
  return key.kind == RawKey::kCharacter && key.value == ch;
}

// Parameter and intermediate bytes of a control sequence; anything else ends it.
bool InsideControlSequence(RawKey key) {
  return key.kind == RawKey::kCharacter && key.value >= 0x20 && key.value <= 0x3F;
}

}  // namespace

std::vector<int> TranslateKey(RawKey key) {
  switch (key.kind) {
    case RawKey::kCharacter:
      return TranslateCharacter(key.value);
    case RawKey::kKeyNumber:
      return TranslateKeyNumber(key.value);
    case RawKey::kNothing:
      break;
  }
  return {};
}

std::vector<int> DecodeKey(RawKey first, const NextRawKey& next) {
  if (!IsCharacter(first, kEsc)) return TranslateKey(first);
  const RawKey after = next(false);
  if (after.kind == RawKey::kNothing) return {kEsc};
  if (IsCharacter(after, '[')) {
    // Control sequence: parameters and intermediates, then one final byte.
    for (int i = 0; i < kMaxSequenceLength; ++i)
      if (!InsideControlSequence(next(true))) break;
    return {};
  }
  if (IsCharacter(after, 'O')) {
    next(true);  // single shift: exactly one more byte
    return {};
  }
  std::vector<int> codes = {kEsc};
  for (int code : TranslateKey(after)) codes.push_back(code);
  return codes;
}

}  // namespace ct
