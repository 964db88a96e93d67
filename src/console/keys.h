// Key codes in the two-code form of a PC keyboard: a key with a character gives its code,
// any other key gives kExtended and then its scan code.
#pragma once

namespace ct {

constexpr int kExtended = 0;
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

constexpr int kScanShiftTab = 15;
constexpr int kScanF1 = 59;  // F1..F10 are 59..68
constexpr int kScanHome = 71;
constexpr int kScanUp = 72;
constexpr int kScanPageUp = 73;
constexpr int kScanLeft = 75;
constexpr int kScanRight = 77;
constexpr int kScanEnd = 79;
constexpr int kScanDown = 80;
constexpr int kScanPageDown = 81;
constexpr int kScanInsert = 82;
constexpr int kScanDelete = 83;
constexpr int kScanF11 = 133;
constexpr int kScanF12 = 134;

}  // namespace ct
