// A key in the two-code form of a PC keyboard, from the key as a front end knows it: a
// character with the modifiers held, or a key without one under the number that curses gives
// it. The numbers are repeated here, so that the translation is shared by every backend and
// tested without a terminal (terminal_input.cpp checks them against curses); the web page
// names its keys by the same numbers.
#pragma once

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

// The key's codes: a character gives its code, other keys 0 and their scan code, as on a PC
// (Alt wins over Ctrl and Ctrl over Shift; Meta counts as Alt). None for a key that a PC
// keyboard does not have.
std::vector<int> PcKeyCodes(bool character, int value, int modifiers);

}  // namespace ct
