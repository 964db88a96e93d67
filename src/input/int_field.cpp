#include "input/int_field.h"

#include <climits>
#include <string>

#include "console/keys.h"

namespace ct {

namespace {

constexpr int kFieldWidth = 11;
constexpr std::size_t kMaxDigits = 10;

// The digits as a number; one too large for an int saturates, which no range accepts.
long long DigitsValue(const std::string& digits) {
  long long value = 0;
  for (char digit : digits) {
    value = value * 10 + (digit - '0');
    if (value > INT_MAX) return static_cast<long long>(INT_MAX) + 1;
  }
  return value;
}

}  // namespace

std::optional<int> ReadIntField(Console& con, int min, int max) {
  const int col = con.CursorColumn();
  const int row = con.CursorRow();
  for (;;) {
    std::string digits;
    con.MoveCursor(col, row);
    con.Write(std::string(kFieldWidth, ' '));
    con.MoveCursor(col, row);
    con.Awaits({Awaiting::Kind::kNumber});
    for (;;) {
      const int key = con.ReadKey();
      if (key == kExtended) {
        // Arrows, Delete and function keys have no effect here, neither code of them.
        con.ReadKey();
      } else if (key >= '0' && key <= '9') {
        // The field holds ten digits; more are refused rather than shown and then not read.
        if (digits.size() < kMaxDigits) {
          con.Write(static_cast<char32_t>(key));
          digits.push_back(static_cast<char>(key));
        }
      } else if (key == kBackspace) {
        if (!digits.empty()) {
          const int back = con.CursorColumn() - 1;
          con.MoveCursor(back, con.CursorRow());
          con.Write(U' ');
          con.MoveCursor(back, con.CursorRow());
          digits.pop_back();
        }
      } else if (key == kEnter) {
        break;
      } else if (key == kEsc) {
        con.EndLine();
        return std::nullopt;
      }
    }
    const long long typed = DigitsValue(digits);
    if (typed >= min && typed <= max) {
      con.EndLine();
      return static_cast<int>(typed);
    }
  }
}

}  // namespace ct
