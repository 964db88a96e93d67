/*
 * Checks the decoder that turns raw terminal input, bytes or curses key numbers, into the codes of
 * a PC keyboard: one code for a character, or 0 and a second code for a key without one.
 * ExpectCodes runs a whole input through DecodeAll and compares all codes that come out. Where it
 * matters how the decoder reads, the tests call DecodeKey once with a Follow, which plays the
 * terminal and records the reads. An Esc may be a key, an Alt prefix or the start of a sequence,
 * and many cases pin down which one it is by what follows. Input that is no key must vanish
 * without taking the next key with it.
 */
#include "terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "terminal_input.h"

namespace ct {
namespace {

using test::Bytes;  // octal escapes in the tests' bytes, so that a letter after one stays one
using test::DecodeAll;
using Codes = std::vector<int>;
using Input = std::vector<RawKey>;

// A key as curses reports it, already decoded to a number; the modifiers are given apart, as a sum
// of bits.
RawKey Number(int number, int modifiers = 0) {
  return {RawKey::kKeyNumber, number, modifiers};
}

// Puts a curses key behind raw bytes, for input where curses recognised only the later part.
Input Then(Input keys, RawKey more) {
  keys.push_back(more);
  return keys;
}

struct KeyCase {
  const char* name;
  Input input;
  // The codes of all keys in a row, so {27, 0, 45} is Esc and then Alt-X. An empty list means that
  // the input must give no key.
  Codes codes;
};

void ExpectCodes(const std::vector<KeyCase>& cases) {
  // EXPECT, not ASSERT, so that one wrong case does not hide those after it.
  for (const KeyCase& c : cases) EXPECT_EQ(DecodeAll(c.input), c.codes) << c.name;
}

TEST(TerminalKeys, KeysThatCursesDecodesGiveTheirPcCodes) {
  namespace k = curses_key;
  // Function keys above 12 split by (n - 1) / 12 into a modifier group and by the remainder into a
  // key. F22 gives group 1 and remainder 9, which is shift-F10: 84 + 9 = 93. F37 opens the
  // ctrl-shift group and gives the plain Ctrl code 94, since Ctrl wins over Shift. F0 and F64 lie
  // outside F1 to F63 and give nothing. F11 and F12 have codes apart from the run of F1 to F10 in
  // every group. The leading zero makes 0631 an octal number.
  ExpectCodes({
      {"up", {Number(k::kUp)}, {0, 72}},
      {"down", {Number(k::kDown)}, {0, 80}},
      {"left", {Number(k::kLeft)}, {0, 75}},
      {"right", {Number(k::kRight)}, {0, 77}},
      {"home", {Number(k::kHome)}, {0, 71}},
      {"end", {Number(k::kEnd)}, {0, 79}},
      {"page up", {Number(k::kPageUp)}, {0, 73}},
      {"page down", {Number(k::kPageDown)}, {0, 81}},
      {"insert", {Number(k::kInsert)}, {0, 82}},
      {"delete", {Number(k::kDelete)}, {0, 83}},
      {"F1", {Number(k::kF0 + 1)}, {0, 59}},
      {"F5", {Number(k::kF0 + 5)}, {0, 63}},
      {"F10", {Number(k::kF0 + 10)}, {0, 68}},
      {"F11", {Number(k::kF0 + 11)}, {0, 133}},
      {"F12", {Number(k::kF0 + 12)}, {0, 134}},
      {"shift-tab", {Number(k::kBackTab)}, {0, 15}},
      {"keypad enter", {Number(k::kEnter)}, {13}},
      {"backspace key", {Number(k::kBackspace)}, {8}},
      // Other names of the same keys.
      {"keypad 7 as upper left", {Number(k::kKeypadUpperLeft)}, {0, 71}},
      {"keypad 9 as upper right", {Number(k::kKeypadUpperRight)}, {0, 73}},
      {"keypad 5 as centre", {Number(k::kKeypadCentre)}, {0, 76}},
      {"keypad 1 as lower left", {Number(k::kKeypadLowerLeft)}, {0, 79}},
      {"keypad 3 as lower right", {Number(k::kKeypadLowerRight)}, {0, 81}},
      {"find as home", {Number(k::kFind)}, {0, 71}},
      {"select as end", {Number(k::kSelect)}, {0, 79}},
      // Shift changes no grey key; it does change the function keys.
      {"shift-up", {Number(k::kShiftUp)}, {0, 72}},
      {"shift-down", {Number(k::kShiftDown)}, {0, 80}},
      {"shift-left", {Number(k::kShiftLeft)}, {0, 75}},
      {"shift-right", {Number(k::kShiftRight)}, {0, 77}},
      {"shift-home", {Number(k::kShiftHome)}, {0, 71}},
      {"shift-end", {Number(k::kShiftEnd)}, {0, 79}},
      {"shift-page up", {Number(k::kShiftPageUp)}, {0, 73}},
      {"shift-page down", {Number(k::kShiftPageDown)}, {0, 81}},
      {"shift-insert", {Number(k::kShiftInsert)}, {0, 82}},
      {"shift-delete", {Number(k::kShiftDelete)}, {0, 83}},
      // F13 and on are F1..F12 with modifiers, twelve at a time.
      {"F13 = shift-F1", {Number(k::kF0 + 13)}, {0, 84}},
      {"F22 = shift-F10", {Number(k::kF0 + 22)}, {0, 93}},
      {"F24 = shift-F12", {Number(k::kF0 + 24)}, {0, 136}},
      {"F25 = ctrl-F1", {Number(k::kF0 + 25)}, {0, 94}},
      {"F35 = ctrl-F11", {Number(k::kF0 + 35)}, {0, 137}},
      {"F37 = ctrl-shift-F1", {Number(k::kF0 + 37)}, {0, 94}},
      {"F49 = alt-F1", {Number(k::kF0 + 49)}, {0, 104}},
      {"F60 = alt-F12", {Number(k::kF0 + 60)}, {0, 140}},
      {"F63 = alt-shift-F3", {Number(k::kF0 + 63)}, {0, 106}},
      // Extended names come with their modifiers: Alt wins over Ctrl, Ctrl over Shift.
      {"alt-up", {Number(k::kUp, kAltModifier)}, {0, 152}},
      {"alt-down", {Number(k::kDown, kAltModifier)}, {0, 160}},
      {"alt-left", {Number(k::kLeft, kAltModifier)}, {0, 155}},
      {"alt-right", {Number(k::kRight, kAltModifier)}, {0, 157}},
      {"alt-home", {Number(k::kHome, kAltModifier)}, {0, 151}},
      {"alt-end", {Number(k::kEnd, kAltModifier)}, {0, 159}},
      {"alt-page up", {Number(k::kPageUp, kAltModifier)}, {0, 153}},
      {"alt-page down", {Number(k::kPageDown, kAltModifier)}, {0, 161}},
      {"alt-insert", {Number(k::kInsert, kAltModifier)}, {0, 162}},
      {"alt-delete", {Number(k::kDelete, kAltModifier)}, {0, 163}},
      {"ctrl-up", {Number(k::kUp, kCtrlModifier)}, {0, 141}},
      {"ctrl-down", {Number(k::kDown, kCtrlModifier)}, {0, 145}},
      {"ctrl-left", {Number(k::kLeft, kCtrlModifier)}, {0, 115}},
      {"ctrl-right", {Number(k::kRight, kCtrlModifier)}, {0, 116}},
      {"ctrl-home", {Number(k::kHome, kCtrlModifier)}, {0, 119}},
      {"ctrl-end", {Number(k::kEnd, kCtrlModifier)}, {0, 117}},
      {"ctrl-page up", {Number(k::kPageUp, kCtrlModifier)}, {0, 132}},
      {"ctrl-page down", {Number(k::kPageDown, kCtrlModifier)}, {0, 118}},
      {"ctrl-insert", {Number(k::kInsert, kCtrlModifier)}, {0, 146}},
      {"ctrl-delete", {Number(k::kDelete, kCtrlModifier)}, {0, 147}},
      {"ctrl-alt-delete", {Number(k::kDelete, kCtrlModifier | kAltModifier)}, {0, 163}},
      {"ctrl-shift-left", {Number(k::kLeft, kCtrlModifier | kShiftModifier)}, {0, 115}},
      {"shift-F5 by modifier", {Number(k::kF0 + 5, kShiftModifier)}, {0, 88}},
      {"alt-backspace", {Number(k::kBackspace, kAltModifier)}, {0, 14}},
      {"alt-enter", {Number(k::kEnter, kAltModifier)}, {0, 28}},
      {"alt-shift-tab", {Number(k::kBackTab, kAltModifier)}, {0, 165}},
      // Not keys of a PC keyboard.
      {"resize", {Number(k::kResize)}, {}},
      {"F0", {Number(k::kF0)}, {}},
      {"F64", {Number(k::kF0 + 64)}, {}},
      {"mouse", {Number(0631)}, {}},
  });
}

TEST(TerminalKeys, CharactersAndControlKeys) {
  // Several bytes can mean one key: carriage return and line feed both give 13, DEL and Ctrl-H
  // both give 8. Ctrl-@ cannot give a lone 0, which would read as the first half of a two-code
  // key, so it gives 0 and 3. Its input needs the explicit length 1, because a plain C string
  // would end at the zero byte and be empty. The bytes 302 205 form U+0085, a control character
  // that gives no key.
  ExpectCodes({
      {"letter", Bytes("y"), {'y'}},
      {"blank", Bytes(" "), {' '}},
      {"tilde", Bytes("~"), {'~'}},
      {"Cyrillic letter", Bytes("й"), {0x0439}},
      {"no-break space", Bytes("\302\240"), {0xA0}},
      {"wide character", Bytes("中"), {0x4E2D}},
      {"beyond the first plane", Bytes("\360\237\230\200"), {0x1F600}},
      {"carriage return", Bytes("\r"), {13}},
      {"line feed", Bytes("\n"), {13}},
      {"DEL byte", Bytes("\177"), {8}},
      {"Ctrl-H", Bytes("\010"), {8}},
      {"tab", Bytes("\t"), {9}},
      {"Ctrl-A", Bytes("\001"), {1}},
      {"Ctrl-Q", Bytes("\021"), {17}},
      {"Ctrl-S", Bytes("\023"), {19}},
      {"Ctrl-Z", Bytes("\032"), {26}},
      {"Ctrl-]", Bytes("\035"), {29}},
      {"Ctrl-@ as on a PC", Bytes(std::string_view("\0", 1)), {0, 3}},
      {"C1 control", Bytes("\302\205"), {}},
  });
}

TEST(TerminalKeys, AnInvalidByteOfUtf8IsDroppedAloneAndTheNextKeyStays) {
  // A lead byte promises continuation bytes; when another byte comes instead, the broken part is
  // dropped and that byte starts afresh. So 303 before e leaves e, and 303 before an Esc leaves
  // the Esc. Well-shaped bytes can be invalid too: 300 200 is a two-byte form of zero, 355 240 200
  // encodes the surrogate U+D800, and 364 220 200 200 encodes U+110000, one past the last code
  // point.
  ExpectCodes({
      {"byte FF between letters", Bytes("a\377b"), {'a', 'b'}},
      {"lead byte before a letter", Bytes("\303e"), {'e'}},
      {"lead byte before a Cyrillic letter", Bytes("\320й"), {0x0439}},
      {"stray continuation byte", Bytes("\200x"), {'x'}},
      {"three-byte form cut short", Bytes("\342\202x"), {'x'}},
      {"lead byte at the end", Bytes("a\303"), {'a'}},
      {"overlong form", Bytes("\300\200z"), {'z'}},
      {"surrogate", Bytes("\355\240\200z"), {'z'}},
      {"beyond U+10FFFF", Bytes("\364\220\200\200z"), {'z'}},
      {"lead byte before an Esc", Bytes("\303\033"), {27}},
      {"lead byte before an arrow", Then(Bytes("\303"), Number(curses_key::kUp)), {0, 72}},
  });
}

TEST(TerminalKeys, EscWithACharacterIsTheAltKeyAsOnAPc) {
  // Alt codes follow the position of the key, not the character: Alt-1 is 120 and Alt-5 is 124,
  // and the shifted % gives 124 as well. The bytes [ and O also open sequences, so they count as
  // Alt keys only when nothing follows. When the byte after Esc is invalid, it is dropped and the
  // Esc remains. A curses key after an Esc is that key with Alt, so Esc and up give 152, the same
  // as alt-up by modifier.
  ExpectCodes({
      {"bare Esc", Bytes("\033"), {27}},
      {"Alt-5", Bytes("\0335"), {0, 124}},
      {"Alt-1", Bytes("\0331"), {0, 120}},
      {"Alt-0", Bytes("\0330"), {0, 129}},
      {"Alt-minus", Bytes("\033-"), {0, 130}},
      {"Alt-equals", Bytes("\033="), {0, 131}},
      {"Alt-Q", Bytes("\033q"), {0, 16}},
      {"Alt-P", Bytes("\033p"), {0, 25}},
      {"Alt-[ alone", Bytes("\033["), {0, 26}},
      {"Alt-]", Bytes("\033]"), {0, 27}},
      {"Alt-A", Bytes("\033a"), {0, 30}},
      {"Alt-L", Bytes("\033l"), {0, 38}},
      {"Alt-semicolon", Bytes("\033;"), {0, 39}},
      {"Alt-quote", Bytes("\033'"), {0, 40}},
      {"Alt-backquote", Bytes("\033`"), {0, 41}},
      {"Alt-backslash", Bytes("\033\\"), {0, 43}},
      {"Alt-Z", Bytes("\033z"), {0, 44}},
      {"Alt-M", Bytes("\033m"), {0, 50}},
      {"Alt-comma", Bytes("\033,"), {0, 51}},
      {"Alt-period", Bytes("\033."), {0, 52}},
      {"Alt-slash", Bytes("\033/"), {0, 53}},
      // With Shift the same key: the same code.
      {"Alt-Shift-A", Bytes("\033A"), {0, 30}},
      {"Alt-Shift-5", Bytes("\033%"), {0, 124}},
      {"Alt-Shift-O alone", Bytes("\033O"), {0, 24}},
      {"Alt-question mark", Bytes("\033?"), {0, 53}},
      {"Ctrl-Alt-A", Bytes("\033\001"), {0, 30}},
      {"Alt-Backspace", Bytes("\033\177"), {0, 14}},
      {"Alt-Enter", Bytes("\033\r"), {0, 28}},
      {"Alt-Tab", Bytes("\033\t"), {0, 165}},
      // Keys a PC has no Alt code for give their character.
      {"Alt-space", Bytes("\033 "), {' '}},
      {"Alt with a Cyrillic letter", Bytes("\033й"), {0x0439}},
      {"Esc then an invalid byte", Bytes("\033\377"), {27}},
      // Two Escs together are two Escs, unless a sequence follows them.
      {"Esc then Esc", Bytes("\033\033"), {27, 27}},
      {"Esc then Alt-X", Bytes("\033\033x"), {27, 0, 45}},
      {"Esc then an arrow from curses", Then(Bytes("\033"), Number(curses_key::kUp)), {0, 152}},
      {"Esc then F5 from curses", Then(Bytes("\033"), Number(curses_key::kF0 + 5)), {0, 108}},
  });
}

TEST(TerminalKeys, EscapeSequencesThatCursesDidNotKnow) {
  // The modifier parameter is 1 plus a sum of bits: Shift 1, Alt 2, Ctrl 4, Meta 8. In "1;5D" 5 -
  // 1 = 4, so it is Ctrl-left, 115; in "1;9A" 9 - 1 = 8 is Meta, which is treated as Alt. The
  // numbers before a tilde have gaps: 15 is F5 but 17 is F6, and 21 is F10 but 23 is F11. The form
  // "27;m;c~" has the modifier before the character and "c;mu" has it after. In "97:65;3u" only
  // the 97 before the colon counts, giving Alt-A.
  ExpectCodes({
      {"up", Bytes("\033[A"), {0, 72}},
      {"up in application mode", Bytes("\033OA"), {0, 72}},
      {"right", Bytes("\033[C"), {0, 77}},
      {"home", Bytes("\033[H"), {0, 71}},
      {"end", Bytes("\033OF"), {0, 79}},
      {"home as 1~", Bytes("\033[1~"), {0, 71}},
      {"end as 4~", Bytes("\033[4~"), {0, 79}},
      {"home as 7~", Bytes("\033[7~"), {0, 71}},
      {"end as 8~", Bytes("\033[8~"), {0, 79}},
      {"insert", Bytes("\033[2~"), {0, 82}},
      {"delete", Bytes("\033[3~"), {0, 83}},
      {"page up", Bytes("\033[5~"), {0, 73}},
      {"page down", Bytes("\033[6~"), {0, 81}},
      {"F1", Bytes("\033OP"), {0, 59}},
      {"F4", Bytes("\033OS"), {0, 62}},
      {"F1 as 11~", Bytes("\033[11~"), {0, 59}},
      {"F5", Bytes("\033[15~"), {0, 63}},
      {"F6", Bytes("\033[17~"), {0, 64}},
      {"F10", Bytes("\033[21~"), {0, 68}},
      {"F11", Bytes("\033[23~"), {0, 133}},
      {"F12", Bytes("\033[24~"), {0, 134}},
      {"shift-tab", Bytes("\033[Z"), {0, 15}},
      {"keypad 5", Bytes("\033[E"), {0, 76}},
      {"keypad enter", Bytes("\033OM"), {13}},
      {"keypad 0", Bytes("\033Op"), {'0'}},
      {"keypad plus", Bytes("\033Ok"), {'+'}},
      {"keypad point", Bytes("\033On"), {'.'}},
      // Modifiers as the second parameter.
      {"Alt-up", Bytes("\033[1;3A"), {0, 152}},
      {"Meta-up", Bytes("\033[1;9A"), {0, 152}},
      {"Ctrl-left", Bytes("\033[1;5D"), {0, 115}},
      {"shift-right", Bytes("\033[1;2C"), {0, 77}},
      {"Ctrl-delete", Bytes("\033[3;5~"), {0, 147}},
      {"Alt-page down", Bytes("\033[6;3~"), {0, 161}},
      {"shift-F12", Bytes("\033[24;2~"), {0, 136}},
      {"Ctrl-F1", Bytes("\033[1;5P"), {0, 94}},
      {"Alt-F2", Bytes("\033[1;3Q"), {0, 105}},
      {"Meta-F2", Bytes("\033[1;9Q"), {0, 105}},
      // Alt as an Esc before the key's own sequence.
      {"Esc Esc [ A", Bytes("\033\033[A"), {0, 152}},
      {"Esc Esc O A", Bytes("\033\033OA"), {0, 152}},
      {"Esc Esc [ 3 ~", Bytes("\033\033[3~"), {0, 163}},
      // Other keys with modifiers, as xterm's modifyOtherKeys and the CSI u form give them.
      {"Alt-5 as 27;3;53~", Bytes("\033[27;3;53~"), {0, 124}},
      {"Ctrl-A as 27;5;97~", Bytes("\033[27;5;97~"), {1}},
      {"shift-tab as 27;2;9~", Bytes("\033[27;2;9~"), {0, 15}},
      {"Alt-5 as 53;3u", Bytes("\033[53;3u"), {0, 124}},
      {"Ctrl-A as 97;5u", Bytes("\033[97;5u"), {1}},
      {"Ctrl-tab as 9;5u", Bytes("\033[9;5u"), {0, 148}},
      {"Ctrl-Enter as 13;5u", Bytes("\033[13;5u"), {10}},
      {"Ctrl-2 as 50;5u", Bytes("\033[50;5u"), {0, 3}},
      {"Alt-Backspace as 127;3u", Bytes("\033[127;3u"), {0, 14}},
      {"Esc as 27u", Bytes("\033[27u"), {27}},
      {"a with its parts as 97:65;3u", Bytes("\033[97:65;3u"), {0, 30}},
      {"beyond Unicode as u", Bytes("\033[1114112u"), {}},
  });
}

TEST(TerminalKeys, UnknownSequencesVanishWholeAndTheKeyAfterThemStays) {
  // A sequence is read up to its final byte even when its meaning is unknown; stopping sooner
  // would turn its digits and letters into typed text. An Esc or a curses key in the middle
  // abandons the sequence and is decoded as a key of its own, so "1;" cut off by another sequence
  // still yields up, 72.
  ExpectCodes({
      {"F13 of the Linux console", Bytes("\033[25~"), {}},
      {"unknown tilde key then a letter", Bytes("\033[99~y"), {'y'}},
      {"a report of the terminal", Bytes("\033[?1;2c"), {}},
      {"a mouse report", Bytes("\033[<0;5;5M"), {}},
      {"an intermediate byte", Bytes("\033[1 q"), {}},
      {"unknown single shift", Bytes("\033OZ"), {}},
      {"cut short", Bytes("\033[1;"), {}},
      {"cut short by another sequence", Bytes("\033[1;\033[A"), {0, 72}},
      {"cut short by a key from curses", Then(Bytes("\033[1"), Number(curses_key::kLeft)), {0, 75}},
      {"single shift cut short by a key",
       Then(Bytes("\033O"), Number(curses_key::kRight)),
       {0, 77}},
  });
}

// What the terminal sends of its own, a report or a reply, is no key: each is read to its
// end and dropped whole, and the key after it stays itself.
TEST(TerminalKeys, TheTerminalsOwnStringsAndReportsVanishWhole) {
  // An X10 mouse report has three bytes after its M, here a blank, 1 and 2, so x is the first key.
  // Strings opened by ], P, _, ^ or X run to BEL, to ESC and a backslash, or to CAN or SUB. An Esc
  // with no backslash after it ends the string too, but belongs to the next key: after the title,
  // ESC [ A is still an up arrow. The Linux console's F-key form takes one more byte after its
  // second bracket and gives no key. The same opening bytes with nothing after them remain Alt
  // keys.
  ExpectCodes({
      {"an X10 mouse report", Bytes("\033[M 12x"), {'x'}},
      {"an X10 report cut short", Bytes("\033[M 1"), {}},
      {"an SGR mouse report", Bytes("\033[<0;12;5Mx"), {'x'}},
      {"an SGR release", Bytes("\033[<0;12;5mx"), {'x'}},
      {"a sequence longer than any key's", Bytes("\033[" + std::string(40, '4') + "Ax"), {'x'}},
      {"a long one with a private marker", Bytes("\033[?" + std::string(200, '1') + "cx"), {'x'}},
      {"a colour reply ended by BEL", Bytes("\033]11;rgb:1234/5678/9abc\007x"), {'x'}},
      {"a colour reply ended by ESC \\", Bytes("\033]11;rgb:1234/5678/9abc\033\\x"), {'x'}},
      {"a status reply", Bytes("\033P1$r0m\033\\x"), {'x'}},
      {"an application's string", Bytes("\033_Gi=31;OK\033\\x"), {'x'}},
      {"a privacy message", Bytes("\033^secret\033\\x"), {'x'}},
      {"a string's start", Bytes("\033Xtext\033\\x"), {'x'}},
      {"a string abandoned by CAN", Bytes("\033]0;title\030x"), {'x'}},
      {"a string abandoned by SUB", Bytes("\033]0;title\032x"), {'x'}},
      {"a string cut short", Bytes("\033]0;tit"), {}},
      {"a string ended by the next key's Esc", Bytes("\033]0;title\033[A"), {0, 72}},
      {"a string ended by a key from curses",
       Then(Bytes("\033]0;ti"), Number(curses_key::kUp)),
       {0, 72}},
      {"the screen alignment test", Bytes("\033#8x"), {'x'}},
      {"a character set chosen", Bytes("\033(Bx"), {'x'}},
      {"two intermediates", Bytes("\033 !Fx"), {'x'}},
      {"the Linux console's F1", Bytes("\033[[Ax"), {'x'}},
      {"the Linux console's F5", Bytes("\033[[Ex"), {'x'}},
      // With nothing after them these are Alt keys, as before.
      {"Alt-] alone", Bytes("\033]"), {0, 27}},
      {"Alt-P alone", Bytes("\033P"), {0, 25}},
      {"Alt-X alone", Bytes("\033X"), {0, 45}},
      {"Alt-# alone", Bytes("\033#"), {0, 122}},
      {"Alt-space then Enter", Bytes("\033 \r"), {' ', 13}},
  });
}

// The keys that follow the first, as the terminal would deliver them; past the end nothing
// arrives. Records whether each read waited for its key to arrive.
struct Follow {
  // Takes its own copy of the keys, so the table of cases stays as it was.
  explicit Follow(Input after) : keys(std::move(after)) {}
  Input keys;
  // Counts the keys delivered, not the calls: a read past the end adds to `waited` but not here.
  std::size_t read = 0;
  std::vector<bool> waited;
  // The reader holds a pointer to this object, so the Follow must outlive it and stay where it is
  // while a key is decoded.
  NextRawKey Reader() {
    return [this](bool wait) {
      waited.push_back(wait);
      // A default RawKey stands for "nothing arrived", the answer to a look that finds no input.
      return read < keys.size() ? keys[read++] : RawKey{};
    };
  }
};

TEST(TerminalKeys, TheLookAfterAnEscNeverWaitsAndTheRestOfAKeyDoes) {
  struct Case {
    const char* name;
    Input after;               // what follows the first byte
    // True where the decoder allowed the read to wait for its key, false where it only looked at
    // what was already there. The number of entries is checked too, so an extra read fails the
    // case.
    std::vector<bool> waited;  // for each read
  };
  // After an Esc only what has arrived with it counts, or a bare Esc would come late.
  const Case after_esc[] = {
      {"bare Esc", {}, {false}},
      {"Alt-x", Bytes("x"), {false}},
      {"a sequence", Bytes("[1;5D"), {false, true, true, true, true}},
      {"Esc Esc", Bytes("\033"), {false, false}},
      {"Esc Esc [ A", Bytes("\033[A"), {false, false, true}},
      {"Alt with a Cyrillic letter", Bytes("й"), {false, true}},
  };
  for (const Case& c : after_esc) {
    Follow follow{c.after};
    // The first Esc is passed in directly and so is not among the recorded reads. For "[1;5D"
    // there are five: the look at [ does not wait, while the four bytes after it may, because a
    // sequence has clearly begun. After a second Esc the next look does not wait either, since
    // both may be bare Escs.
    DecodeKey({RawKey::kByte, 27}, follow.Reader());
    EXPECT_EQ(follow.waited, c.waited) << c.name;
  }
  // The rest of a character that has begun may come a moment later.
  Follow follow{Bytes("\271")};
  // D0 and octal 271, which is B9, together make U+0439. No Esc is involved, so waiting for the
  // second byte delays no key.
  EXPECT_EQ(DecodeKey({RawKey::kByte, 0xD0}, follow.Reader()).codes, Codes{0x0439});
  EXPECT_EQ(follow.waited, std::vector<bool>{true});
}

TEST(TerminalKeys, AKeyReadsOnlyItsOwnBytes) {
  struct Case {
    const char* name;
    RawKey first;
    Input after;
    std::size_t read;
    // Keys that were read but belong to a later key; whoever calls DecodeKey has to decode these
    // before reading anything new, or they are lost.
    Input unread;
  };
  // C3 cannot be judged without reading the e, so the e is read and handed back, while x is never
  // touched. After Esc Esc the x must be read to see whether a sequence follows; as none does, the
  // first Esc is the key, and both the second Esc and the x go back to become Alt-X. In "[2~y" the
  // final byte ends the reading, so y is not read and nothing is handed back.
  const Case cases[] = {
      {"a letter", {RawKey::kByte, 'a'}, Bytes("[A"), 0, {}},
      {"a key from curses", Number(curses_key::kRight), Bytes("[A"), 0, {}},
      {"a Cyrillic letter", {RawKey::kByte, 0xD0}, Bytes("\271x"), 1, {}},
      {"a lead byte before a letter", {RawKey::kByte, 0xC3}, Bytes("ex"), 1, Bytes("e")},
      {"Esc Esc then a letter", {RawKey::kByte, 27}, Bytes("\033xy"), 2, Bytes("\033x")},
      {"a sequence then a letter", {RawKey::kByte, 27}, Bytes("[2~y"), 3, {}},
  };
  for (const Case& c : cases) {
    Follow follow{c.after};
    const DecodedKey key = DecodeKey(c.first, follow.Reader());
    EXPECT_EQ(follow.read, c.read) << c.name;
    // The order counts as well: the keys must come back as they arrived.
    EXPECT_EQ(key.unread, c.unread) << c.name;
  }
}

TEST(TerminalKeys, AnEndlessSequenceIsCutOff) {
  // One start for each kind of reading that looks for an end: a control sequence, two kinds of
  // string and an intermediate byte.
  for (const char* start : {"[", "]", "P", "#"}) {
    Follow follow{Bytes(start + std::string(100000, '1'))};
    EXPECT_EQ(DecodeKey({RawKey::kByte, 27}, follow.Reader()).codes, Codes{}) << start;
    // A loose ceiling, not the decoder's exact limit. Without a limit a stream that never ends its
    // sequence would keep the program from seeing another key. The limit cannot be small either,
    // because a sequence with 200 digits has to be read to its end in the test of the terminal's
    // own strings.
    EXPECT_LT(follow.read, 5000u) << start;
  }
}

// The xterm sequence of a key that terminfo names kUP3, kDC5 and so on.
std::string XtermSequence(int key, int modifiers) {
  namespace k = curses_key;
  // Keys with a letter at the end carry a 1 just to fill the first parameter, as the modifier has
  // to be the second. Keys that end in a tilde share that final byte and are told apart by their
  // number.
  static const struct {
    int key;
    const char* number;
    char final_byte;
  } kForms[] = {
      {k::kUp, "1", 'A'},       {k::kDown, "1", 'B'},   {k::kRight, "1", 'C'},
      {k::kLeft, "1", 'D'},     {k::kHome, "1", 'H'},   {k::kEnd, "1", 'F'},
      {k::kInsert, "2", '~'},   {k::kDelete, "3", '~'}, {k::kPageUp, "5", '~'},
      {k::kPageDown, "6", '~'},
  };
  // Builds, for Delete with Ctrl, ESC [ 3 ; 5 ~. Adding 1 gives xterm's parameter only as long as
  // the modifier bits are 1 for Shift, 2 for Alt and 4 for Ctrl.
  for (const auto& form : kForms)
    if (form.key == key)
      return "\033[" + std::string(form.number) + ";" + std::to_string(modifiers + 1) +
             form.final_byte;
  // An empty result marks a key that has no row above. The test below asserts against it, so a new
  // key among the modified names needs a row here as well.
  return "";
}

TEST(TerminalKeys, ExtendedKeyNamesCarryTheModifiersOfTheirSequences) {
  const std::vector<ModifiedKeyName> names = ModifiedKeyNames();
  struct Named {
    const char* name;
    int key;
    int modifiers;
  };
  // The digit of a name less 1 is the sum of its modifiers: kNXT7 has 6, Alt and Ctrl, and kHOM8
  // has 7, all three. kLFT has no digit and stands for Shift alone.
  for (const Named& expected : {Named{"kUP3", curses_key::kUp, kAltModifier},
                                Named{"kLFT", curses_key::kLeft, kShiftModifier},
                                Named{"kDC5", curses_key::kDelete, kCtrlModifier},
                                Named{"kNXT7", curses_key::kPageDown, kAltModifier | kCtrlModifier},
                                Named{"kPRV4", curses_key::kPageUp, kAltModifier | kShiftModifier},
                                Named{"kHOM8", curses_key::kHome, 7}}) {
    bool found = false;
    for (const ModifiedKeyName& name : names) {
      // The search goes on after a match, so if a name were listed twice both entries would be
      // checked.
      if (name.name != expected.name) continue;
      found = true;
      EXPECT_EQ(name.key, expected.key) << expected.name;
      EXPECT_EQ(name.modifiers, expected.modifiers) << expected.name;
    }
    // Without this a name absent from the list would pass unnoticed, as the comparisons above
    // would not run.
    EXPECT_TRUE(found) << expected.name;
  }
  // Whichever way the key arrives, through curses or as its bytes, its codes are the same.
  for (const ModifiedKeyName& name : names) {
    const std::string sequence = XtermSequence(name.key, name.modifiers);
    // Stops the test, because an empty sequence would make the comparison below meaningless.
    ASSERT_FALSE(sequence.empty()) << name.name;
    // Compares the two routes with each other and not with fixed codes, so it covers every name in
    // the list; the right codes themselves are pinned by the tables above.
    EXPECT_EQ(DecodeAll({Number(name.key, name.modifiers)}), DecodeAll(Bytes(sequence)))
        << name.name;
  }
}

}  // namespace
}  // namespace ct
