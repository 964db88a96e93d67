#include "input/int_field.h"

#include <gtest/gtest.h>

#include <optional>

#include "console/scripted_console.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::Padded;
using test::RowText;

using test::Keys;
using test::TextKeys;

// The field starts at column 43 of row 6, between a prompt mark at column 42 and a mark at
// column 54 that its 11 columns must not reach.
struct Case {
  const char* what;
  int min, max;
  std::vector<int> keys;
  std::optional<int> value;  // the value returned
  bool esc;                  // left by Esc: returned nothing; neither: the field still waits
  std::string field;         // columns 43-53 as they stand at the end
  int cursor_col, cursor_row;
};

TEST(IntField, TypedSequences) {
  const std::vector<int> bs = {kBackspace};
  const Case cases[] = {
      {"Enter on an empty field", 2, 50, {kEnter}, std::nullopt, false, "", 43, 6},
      {"leading zeros", 2, 50, TextKeys("007\r"), 7, false, "007", 1, 7},
      {"the upper limit", 2, 50, TextKeys("50\r"), 50, false, "50", 1, 7},
      {"51 objects", 2, 50, TextKeys("51\r"), std::nullopt, false, "", 43, 6},
      {"26 features", 2, 25, TextKeys("26\r"), std::nullopt, false, "", 43, 6},
      {"0 below the range", 1, 5, TextKeys("0\r"), std::nullopt, false, "", 43, 6},
      {"65538", 2, 50, TextKeys("65538\r"), std::nullopt, false, "", 43, 6},
      {"14 digits show only ten", 2, 50, TextKeys("99999999999999"), std::nullopt, false,
       "9999999999", 53, 6},
      {"14 digits are out of range", 2, 50, TextKeys("99999999999999\r"), std::nullopt, false, "",
       43, 6},
      {"refused, then accepted", 2, 50, TextKeys("51\r3\r"), 3, false, "3", 1, 7},
      {"Esc after 12", 2, 50, Keys({TextKeys("12"), {kEsc}}), std::nullopt, true, "12", 1, 7},
      {"Esc on an empty field", 2, 50, {kEsc}, std::nullopt, true, "", 1, 7},
      {"Esc after too many digits", 2, 50, Keys({TextKeys("99999999999999"), {kEsc}}), std::nullopt,
       true, "9999999999", 1, 7},
      {"Esc after a refusal", 2, 50, Keys({TextKeys("51\r"), {kEsc}}), std::nullopt, true, "", 1,
       7},
      {"Backspace on an empty field", 2, 50, Keys({bs, TextKeys("5\r")}), 5, false, "5", 1, 7},
      {"Backspace after 25", 2, 50, Keys({TextKeys("25"), bs}), std::nullopt, false, "2", 44, 6},
      {"Backspace after 25, Enter", 2, 50, Keys({TextKeys("25"), bs, {kEnter}}), 2, false, "2", 1,
       7},
      {"letters and extended keys do nothing", 2, 50,
       Keys({{'a', 'Z', 0x0436}, test::kLeft, test::kDelete, {kExtended, '4'}, TextKeys("9\r")}), 9,
       false, "9", 1, 7},
      // Tab, Ctrl-A, Alt-] and Alt-B, whose scan codes are those of Esc and of "0", and Home.
      {"other keys of a PC keyboard do nothing", 2, 50,
       Keys({{kTab, 1, kExtended, kEsc, kExtended, '0', kExtended, kScanHome}, TextKeys("9\r")}), 9,
       false, "9", 1, 7},
  };
  for (const Case& c : cases) {
    ScriptedConsole con;
    con.AddKeys(c.keys);
    con.MoveCursor(42, 6);
    con.Write("P");
    con.MoveCursor(54, 6);
    con.Write("|");
    con.MoveCursor(43, 6);
    // Nothing: the field still waits when the keys run out.
    std::optional<std::optional<int>> returned;
    try {
      returned.emplace(ReadIntField(con, c.min, c.max));
    } catch (ScriptExhausted&) {
    }
    EXPECT_EQ(returned.has_value(), c.value.has_value() || c.esc) << c.what << Dump(con);
    if (returned) {
      EXPECT_EQ(*returned, c.value) << c.what;
    }
    std::string field = c.field;
    field.resize(11, ' ');
    EXPECT_EQ(RowText(con, 6), Padded(std::string(41, ' ') + "P" + field + "|"))
        << c.what << Dump(con);
    EXPECT_EQ(con.CursorColumn(), c.cursor_col) << c.what;
    EXPECT_EQ(con.CursorRow(), c.cursor_row) << c.what;
    EXPECT_TRUE(con.Tones().empty()) << c.what << ": a refusal is silent";
  }
}

}  // namespace
}  // namespace ct
