/*
 * Checks ReadLine by what it returns and by what it leaves on the screen, including wrapped and
 * scrolled lines. TypeAt places the cursor, lets ReadLine consume the scripted keys and reports
 * whether Enter ended the line. A script without Enter leaves the screen as it stood in the middle
 * of typing, so erasing can be examined there.
 */
#include "console/line_input.h"

#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::Padded;
using test::RowText;

// When the keys run out, line is empty whatever was typed; the screen alone shows the text so far.
struct Typed {
  std::string line;
  bool ended;  // Enter was read
};

Typed TypeAt(ScriptedConsole& con, int col, int row) {
  con.MoveCursor(col, row);
  try {
    return {ReadLine(con), true};
  } catch (ScriptExhausted&) {
    return {"", false};
  }
}

TEST(LineInput, EchoesAndEdits) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // Enter follows
    std::string line;       // also what row 10 shows from column 26
  };
  // In the extended-key case 'H' and 83 are printable codes, yet each follows kExtended and must
  // vanish with it.
  const Case cases[] = {
      {"plain", {'d', 'a', 't', 'a'}, "data"},
      {"Backspace erases the last", {'a', 'b', 'c', kBackspace, 'x'}, "abx"},
      {"Backspace on an empty line", {kBackspace, 'q'}, "q"},
      {"Esc erases the whole line", {'a', 'b', kEsc, 'c'}, "c"},
      {"Cyrillic kept as typed", {0x0444, 0x0430, 0x0439, 0x043B, '.', 't'}, "файл.t"},
      {"control codes and extended keys give nothing",
       {'a', '\t', 26, 0x7F, 0x85, kExtended, 'H', kExtended, 83, 'b'},
       "ab"},
      {"blanks are kept", {' ', 'a', ' '}, " a "},
  };
  for (const Case& c : cases) {
    ScriptedConsole con;
    con.AddKeys(c.keys);
    con.AddKeys({kEnter});
    const Typed typed = TypeAt(con, 26, 10);
    EXPECT_TRUE(typed.ended) << c.what;
    EXPECT_EQ(typed.line, c.line) << c.what;
    EXPECT_EQ(RowText(con, 10), Padded(std::string(25, ' ') + c.line)) << c.what << Dump(con);
  }
}

// The last 4 of 130 characters are dropped, but the Enter after them still ends the line.
TEST(LineInput, KeepsAtMost126Characters) {
  ScriptedConsole con;
  for (int i = 0; i < 130; ++i) con.AddKeys({'a' + i % 26});
  con.AddKeys({kEnter});
  const Typed typed = TypeAt(con, 26, 10);
  std::string expected;
  for (int i = 0; i < 126; ++i) expected.push_back(static_cast<char>('a' + i % 26));
  EXPECT_EQ(typed.line, expected);
  // 55 characters fill row 10 from column 26, the other 71 stand on row 11.
  EXPECT_EQ(RowText(con, 10), std::string(25, ' ') + expected.substr(0, 55)) << Dump(con);
  EXPECT_EQ(RowText(con, 11), Padded(expected.substr(55)));
  EXPECT_EQ(con.CursorColumn(), 72);
  EXPECT_EQ(con.CursorRow(), 11);
}

TEST(LineInput, ErasesAcrossAWrapAndAScroll) {
  {
    // From column 78, "abc" fills row 3 and 'd' wraps to row 4. The two Backspaces erase 'd' and
    // 'c', taking the cursor back to column 80 of row 3.
    ScriptedConsole con{'a', 'b', 'c', 'd', kBackspace, kBackspace};
    TypeAt(con, 78, 3);
    EXPECT_EQ(RowText(con, 3), Padded(std::string(77, ' ') + "ab")) << Dump(con);
    EXPECT_EQ(RowText(con, 4), Padded(""));
    EXPECT_EQ(con.CursorColumn(), 80);
    EXPECT_EQ(con.CursorRow(), 3);
  }
  {
    // The second character fills the last cell of row 25 and scrolls the screen up.
    ScriptedConsole con{'a', 'b', 'c'};
    // "keep" marks the row, so its move to row 24 proves that the screen scrolled by exactly one.
    con.MoveCursor(1, 25);
    con.Write("keep");
    TypeAt(con, 79, 25);
    EXPECT_EQ(RowText(con, 24), Padded("keep" + std::string(74, ' ') + "ab")) << Dump(con);
    EXPECT_EQ(RowText(con, 25), Padded("c"));
  }
  {
    // Erasing them all goes back to where the line began, now one row higher.
    ScriptedConsole con{'a', 'b', 'c', kBackspace, kBackspace, kBackspace, 'z', kEnter};
    // The start of the line moves with the scroll: 'z' must land at column 79 of row 24, not of
    // row 25 where typing began.
    con.MoveCursor(1, 25);
    con.Write("keep");
    const Typed typed = TypeAt(con, 79, 25);
    EXPECT_EQ(typed.line, "z");
    EXPECT_EQ(RowText(con, 24), Padded("keep" + std::string(74, ' ') + "z")) << Dump(con);
    EXPECT_EQ(RowText(con, 25), Padded(""));
  }
}

}  // namespace
}  // namespace ct
