/*
 * Checks how raw terminal keys become PC key codes: single keys through TranslateKey, then Esc and
 * what follows it through DecodeKey. Tables of named cases hold the expected codes, an empty list
 * meaning that the key is dropped. Follow plays the terminal: DecodeKey pulls further keys through
 * its reader, and the tests then check how many it took.
 */
#include "console/terminal_keys.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "console/keys.h"

namespace ct {
namespace {

RawKey Char(int ch) {
  return {RawKey::kCharacter, ch};
}
RawKey Number(int number) {
  return {RawKey::kKeyNumber, number};
}

struct KeyCase {
  const char* name;
  RawKey key;
  std::vector<int> codes;
};

TEST(TerminalKeys, EveryFormOfAKeyGivesItsPcCodes) {
  // A two-code key is 0 and then its scan code; F1 to F10 run from 59 to 68, so F5 gives 58 + 5 =
  // 63.
  const KeyCase cases[] = {
      {"up", Number(curses_key::kUp), {0, 72}},
      {"down", Number(curses_key::kDown), {0, 80}},
      {"left", Number(curses_key::kLeft), {0, 75}},
      {"right", Number(curses_key::kRight), {0, 77}},
      {"delete", Number(curses_key::kDelete), {0, 83}},
      {"F1", Number(curses_key::kF0 + 1), {0, 59}},
      {"F5", Number(curses_key::kF0 + 5), {0, 63}},
      {"F10", Number(curses_key::kF0 + 10), {0, 68}},
      {"carriage return", Char('\r'), {13}},
      {"line feed", Char('\n'), {13}},
      {"keypad enter", Number(curses_key::kEnter), {13}},
      {"backspace key", Number(curses_key::kBackspace), {8}},
      {"DEL byte", Char(127), {8}},
      {"Ctrl-H", Char(8), {8}},
      {"Esc", Char(27), {27}},
      {"blank", Char(' '), {32}},
      {"letter", Char('y'), {'y'}},
      {"tilde", Char('~'), {'~'}},
      {"Cyrillic letter", Char(0x0439), {0x0439}},
      {"no-break space", Char(0xA0), {0xA0}},
      {"wide character", Char(0x4E2D), {0x4E2D}},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(TranslateKey(c.key), c.codes) << c.name;
}

TEST(TerminalKeys, KeysWithoutACodeOfTheirOwnAreDropped) {
  // Numbers with a leading 0 are octal: 0406 is 262 and 0522 is 338.
  const KeyCase cases[] = {
      {"F11", Number(curses_key::kF0 + 11), {}},
      {"F0", Number(curses_key::kF0), {}},
      {"resize", Number(curses_key::kResize), {}},
      {"home", Number(0406), {}},
      {"page down", Number(0522), {}},
      {"Ctrl-A", Char(1), {}},
      {"tab", Char(9), {}},
      {"NUL", Char(0), {}},
      {"C1 control", Char(0x85), {}},
      {"beyond Unicode", Char(0x110000), {}},
      {"nothing", RawKey{}, {}},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(TranslateKey(c.key), c.codes) << c.name;
}

// The keys that follow an Esc, as the terminal would deliver them; past the end nothing
// arrives. Records whether each read looked only at what had already arrived.
struct Follow {
  explicit Follow(std::vector<RawKey> after) : keys(std::move(after)) {}
  std::vector<RawKey> keys;
  // Index of the next key and so the count of keys consumed; a read past the end leaves it
  // unchanged.
  std::size_t read = 0;
  std::vector<bool> waited;
  // The reader captures `this`, so the Follow must outlive it and stay in place.
  NextRawKey Reader() {
    return [this](bool rest) {
      waited.push_back(rest);
      return read < keys.size() ? keys[read++] : RawKey{};
    };
  }
};

std::vector<RawKey> Chars(const char* text) {
  std::vector<RawKey> keys;
  // The cast keeps bytes above 127 from turning negative where char is signed.
  for (const char* p = text; *p != 0; ++p) keys.push_back(Char(static_cast<unsigned char>(*p)));
  return keys;
}

TEST(TerminalKeys, UnknownEscapeSequencesVanishWholeAndABareEscStaysEsc) {
  struct Case {
    const char* name;
    std::vector<RawKey> after;
    std::vector<int> codes;
    // Leaves out the Esc itself, which is passed in directly: of "[2~y" the reads take [, 2 and ~,
    // so 3.
    std::size_t consumed;
  };
  const Case cases[] = {
      {"bare Esc", {}, {27}, 0},
      {"F13 as CSI 25~", Chars("[25~"), {}, 4},
      {"Ctrl-F1 as CSI 1;5P", Chars("[1;5P"), {}, 5},
      {"F1 as SS3 P", Chars("OP"), {}, 2},
      {"CSI cut short", Chars("[1;"), {}, 3},
      // Only the sequence goes: the key typed after it is still there.
      {"CSI then a letter", Chars("[2~y"), {}, 3},
      {"Esc then a letter", Chars("x"), {27, 'x'}, 1},
      {"Esc then Esc", {Char(27)}, {27, 27}, 1},
      {"Esc then an arrow", {Number(curses_key::kUp)}, {27, 0, 72}, 1},
  };
  for (const Case& c : cases) {
    Follow follow{c.after};
    EXPECT_EQ(DecodeKey(Char(27), follow.Reader()), c.codes) << c.name;
    EXPECT_EQ(follow.read, c.consumed) << c.name;
    // Must stop the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(follow.waited.empty()) << c.name;
    // The look right after Esc must not wait, or a bare Esc would come late.
    EXPECT_FALSE(follow.waited.front()) << c.name;
  }
}

TEST(TerminalKeys, AnEndlessSequenceIsCutOff) {
  // With the bracket there are 1001 keys and no final letter; the check on `read` bounds the
  // cutoff without fixing its exact place.
  std::vector<RawKey> digits(1000, Char('1'));
  digits.insert(digits.begin(), Char('['));
  Follow follow{digits};
  EXPECT_EQ(DecodeKey(Char(27), follow.Reader()), std::vector<int>{});
  EXPECT_LT(follow.read, 100u);
}

TEST(TerminalKeys, KeysOtherThanEscReadNothingMore) {
  for (RawKey key : {Char('a'), Number(curses_key::kRight), Char(0x0439)}) {
    // Keys are left waiting on purpose: with an empty list `read` would stay 0 even if DecodeKey
    // looked ahead.
    Follow follow{Chars("[A")};
    EXPECT_EQ(DecodeKey(key, follow.Reader()), TranslateKey(key));
    EXPECT_EQ(follow.read, 0u);
  }
}

}  // namespace
}  // namespace ct
