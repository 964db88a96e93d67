// The program in a real terminal (a pseudo-terminal read back by libvterm): the title, the
// main menu and its keys, a refusal, the exit, other sizes, a gone terminal and plain locales.
// Signals have roads of their own (signals_test.cpp).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/utf8.h"
#include "e2e/vterm_steps.h"
#include "e2e/vterm_terminal.h"
#include "expected_rows.h"

namespace ct::e2e {
namespace {

using test::FrameBottom;
using test::FrameSide;
using test::FrameTop;
using test::RowOf;

using test::MenuRows;
using test::TitleRows;

// The first 80 columns of rows 1..25.
std::vector<std::string> ScreenRows(const VtermTerminal& term) {
  const Screen shown = term.Shown();
  std::vector<std::string> rows;
  for (int row = 1; row <= Screen::kHeight; ++row) rows.push_back(shown.RowText(row));
  return rows;
}

// Background of item `item` (1..5) highlighted on row 2, everything else black.
std::string MenuBackground(int item) {
  const std::vector<int> starts = test::MenuItemColumns();
  std::string row(80, '0');
  for (int col = starts[item - 1]; col < starts[item]; ++col)
    row[static_cast<std::size_t>(col - 1)] = '7';
  return row;
}

std::string MenuForeground(int item) {
  std::string row = MenuBackground(item);
  for (char& digit : row) digit = digit == '7' ? '0' : 'F';
  return row;
}

// The output of one picture may arrive in several pieces: wait for all of it.
bool WaitForScreen(VtermTerminal& term, const std::vector<std::string>& rows) {
  return term.WaitFor([&] { return ScreenRows(term) == rows; });
}

bool WaitForMenu(VtermTerminal& term, int highlighted) {
  const std::vector<std::string> rows = MenuRows();
  return term.WaitFor([&] {
    return ScreenRows(term) == rows && term.RowBackground(2) == MenuBackground(highlighted);
  });
}

void StartAtTitle(VtermTerminal& term) {
  term.Start(CT_PROGRAM);
  ASSERT_TRUE(WaitForScreen(term, TitleRows())) << term.Dump();
}

void StartAtMenu(VtermTerminal& term) {
  StartAtTitle(term);
  term.Send(" ");
  ASSERT_TRUE(WaitForMenu(term, 1)) << term.Dump();
}

// After the program: the normal screen, a visible cursor, no colour, echo and lines back.
void ExpectRestored(const VtermTerminal& term) {
  EXPECT_EQ(term.NotGivenBack(), "") << term.Dump();
}

TEST(Roads, TitleThenMenuWithItsColours) {
  VtermTerminal term;
  StartAtTitle(term);
  EXPECT_EQ(term.RowForeground(8), std::string(80, 'F')) << term.Dump();
  EXPECT_EQ(term.RowBackground(8), std::string(80, '0')) << term.Dump();
  EXPECT_FALSE(term.CursorVisible());

  term.Send("x");
  ASSERT_TRUE(WaitForMenu(term, 1)) << term.Dump();
  EXPECT_EQ(term.RowForeground(2), MenuForeground(1)) << term.Dump();
  EXPECT_EQ(term.RowForeground(1), std::string(80, 'F'));
  EXPECT_EQ(term.RowBackground(24), std::string(80, '0'));
}

TEST(Roads, TheTerminalShowsTheModelCellForCell) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // as the model reads them
    const char* sent;       // as the terminal sends them
  };
  const Case cases[] = {{"the title", {}, ""},
                        {"the main menu", {' '}, " "},
                        {"the new task's first field", {' ', ct::kEnter}, " \r"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Screen model = ModelAfter(c.keys);
    VtermTerminal term;
    StartAtTitle(term);
    term.Send(c.sent);
    ASSERT_TRUE(term.WaitFor([&] { return Differences(term.Shown(), model).empty(); }))
        << Differences(term.Shown(), model) << term.Dump();
  }
}

TEST(Roads, ArrowsMoveTheHighlightAndRingOnce) {
  VtermTerminal term;
  StartAtMenu(term);
  const int bells = term.Bells();
  term.Press(Key::kRight);
  ASSERT_TRUE(WaitForMenu(term, 2)) << "no stray characters from the arrow" << term.Dump();
  EXPECT_EQ(term.RowForeground(2), MenuForeground(2));
  EXPECT_EQ(term.Bells(), bells + 1);

  term.Press(Key::kLeft);
  term.Press(Key::kLeft);
  ASSERT_TRUE(WaitForMenu(term, 5)) << term.Dump();
  EXPECT_EQ(term.Bells(), bells + 3);
}

TEST(Roads, SolutionWithoutDataIsRefusedInItsBox) {
  VtermTerminal term;
  StartAtMenu(term);
  term.Press(Key::kRight);
  term.Press(Key::kRight);
  ASSERT_TRUE(WaitForMenu(term, 3)) << term.Dump();
  term.Press(Key::kEnter);

  std::vector<std::string> expected = MenuRows();
  expected[10] = FrameTop(19, 60);
  expected[11] = FrameSide(19, 60);
  expected[12] = RowOf({{19, "│"}, {29, "Данные не были введены"}, {60, "│"}});
  expected[13] = FrameSide(19, 60);
  expected[14] = FrameBottom(19, 60);
  expected[23] = test::Padded(test::PausePromptRow());
  ASSERT_TRUE(WaitForScreen(term, expected)) << term.Dump();
  EXPECT_EQ(term.RowBackground(13), std::string(80, '0'));
  EXPECT_EQ(term.RowForeground(13), std::string(80, 'F'));

  // Any key: the menu again, on the item last chosen.
  term.Send("q");
  ASSERT_TRUE(WaitForMenu(term, 3)) << term.Dump();
}

TEST(Roads, ExitWithYesEndsWithCodeZeroAndTheTerminalGivenBack) {
  VtermTerminal term;
  StartAtMenu(term);
  term.Press(Key::kLeft);
  ASSERT_TRUE(WaitForMenu(term, 5)) << term.Dump();
  term.Press(Key::kEnter);
  ASSERT_TRUE(term.WaitForText(13, 24, "Вы хотите закончить работу (Y/N) ?")) << term.Dump();
  const std::size_t before_exit = term.Output().size();
  term.Send("Y");
  const Exit end = term.WaitExit();
  ASSERT_TRUE(end.ended) << term.Dump();
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.code, 0);
  ExpectRestored(term);
  // The last bytes: the cursor shown, the terminal's own colours back, the normal screen.
  const std::string tail = term.Output().substr(before_exit);
  std::size_t at = 0;
  for (const char* sequence : {"\x1b[?25h", "\x1b[39;49m", "\x1b[?1049l"}) {
    at = tail.find(sequence, at);
    EXPECT_NE(at, std::string::npos) << "missing \\e" << sequence + 1 << " in order";
  }
}

TEST(Roads, LargerTerminalShowsTheScreenTopLeftAndBlankAround) {
  VtermTerminal term(100, 30);
  StartAtTitle(term);
  for (int row = 1; row <= 30; ++row) {
    const int from = row <= 25 ? 81 : 1;
    const int length = 100 - from + 1;
    EXPECT_EQ(term.Text(from, row, length), std::string(static_cast<std::size_t>(length), ' '))
        << "row " << row << term.Dump();
    // Blank in the screen's own black, not the terminal's default colour.
    EXPECT_EQ(term.RowBackground(row, from, length),
              std::string(static_cast<std::size_t>(length), '0'))
        << "row " << row;
  }
}

TEST(Roads, SmallerTerminalShowsTheSizeNeededUntilItGrows) {
  VtermTerminal term(80, 24);
  term.Start(CT_PROGRAM);
  const std::string notice = "Нужен терминал 80 x 25, сейчас 80 x 24";
  std::vector<std::string> expected(24, RowOf({}));
  expected[0] = RowOf({{1, notice}});
  ASSERT_TRUE(term.WaitFor([&] {
    std::vector<std::string> rows;
    for (int row = 1; row <= 24; ++row) rows.push_back(term.RowText(row));
    return rows == expected;
  })) << term.Dump();
  EXPECT_FALSE(term.CursorVisible());

  term.Resize(80, 25);
  ASSERT_TRUE(WaitForScreen(term, TitleRows())) << term.Dump();
}

// A terminal that reports a size of 0 x 0 (a serial console) gets the notice that says so
// and how to give one, in the program's language, not the size of its description; given
// LINES and COLUMNS the program starts as on any terminal.
TEST(Roads, ATerminalWithoutASizeIsToldHowToGiveOne) {
  struct Case {
    const char* argument;
    std::string first, second;
  };
  const Case cases[] = {
      {"", "Терминал не сообщает свой размер: задайте его (stty rows 25 cols 80 или",
       "LINES=25 COLUMNS=80)"},
      {"--lang=en", "The terminal reports no size: give it one (stty rows 25 cols 80, or LINES=25",
       "COLUMNS=80)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    VtermTerminal term;
    term.ReportNoSize();
    term.Start(CT_PROGRAM, c.argument);
    ASSERT_TRUE(term.WaitFor([&] { return term.RowText(2).starts_with(c.second); })) << term.Dump();
    EXPECT_EQ(term.RowText(1), c.first + std::string(80 - DecodeUtf8(c.first).size(), ' '));
    EXPECT_TRUE(term.RowText(3).find_first_not_of(' ') == std::string::npos) << term.Dump();
  }
  VtermTerminal term;
  term.ReportNoSize();
  term.SetEnv("LINES", "25");
  term.SetEnv("COLUMNS", "80");
  StartAtTitle(term);
}

TEST(Roads, ShrinkingAndGrowingKeepsTheScreen) {
  VtermTerminal term;
  StartAtMenu(term);
  term.Press(Key::kRight);
  ASSERT_TRUE(WaitForMenu(term, 2)) << term.Dump();
  term.Resize(70, 20);
  ASSERT_TRUE(term.WaitForText(1, 1, "Нужен терминал 80 x 25, сейчас 70 x 20")) << term.Dump();
  term.Resize(80, 25);
  ASSERT_TRUE(WaitForMenu(term, 2)) << term.Dump();
  // Keys still work, and reach the same menu.
  term.Press(Key::kRight);
  ASSERT_TRUE(WaitForMenu(term, 3)) << term.Dump();
}

TEST(Roads, AResizeClearsAndPaintsTheScreenOnce) {
  VtermTerminal term;
  StartAtMenu(term);
  const std::size_t before = term.Output().size();
  const std::string clear = "\x1b[2J";
  term.Resize(100, 30);
  ASSERT_TRUE(term.WaitFor([&] { return term.Output().find(clear, before) != std::string::npos; }))
      << term.Dump();
  // The arrow's answer comes after everything the resize made the program send.
  term.Press(Key::kRight);
  ASSERT_TRUE(term.WaitFor([&] { return term.RowBackground(2, 1, 80) == MenuBackground(2); }))
      << term.Dump();
  const std::string sent = term.Output().substr(before);
  int clears = 0;
  for (std::size_t at = sent.find(clear); at != std::string::npos; at = sent.find(clear, at + 1))
    ++clears;
  EXPECT_EQ(clears, 1) << sent.size() << " bytes sent after the resize";
}

TEST(Roads, AGoneTerminalEndsTheProgramPromptly) {
  struct Case {
    const char* name;
    bool hangup_ignored;
    Exit end;
  };
  const Case cases[] = {
      {"hangup signal", false, {true, false, SIGHUP}},
      // Started under nohup: no signal comes, the end of input ends the program.
      {"hangup ignored", true, {true, true, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VtermTerminal term;
    if (c.hangup_ignored) term.IgnoreSignal(SIGHUP);
    StartAtMenu(term);
    term.Hangup();
    const Exit end = term.WaitExit();
    EXPECT_EQ(end.ended, c.end.ended);
    EXPECT_EQ(end.exited, c.end.exited);
    EXPECT_EQ(end.code, c.end.code);
  }
}

TEST(Roads, AnUncaughtExceptionGivesTheTerminalBackFirst) {
  VtermTerminal term;
  term.Start(CT_PROBE);
  ASSERT_TRUE(term.WaitForText(1, 1, "probe: any key throws")) << term.Dump();
  EXPECT_EQ(term.RowForeground(1, 1, 3), "EEE");
  EXPECT_EQ(term.RowBackground(1, 1, 3), "111");
  term.Send("k");
  const Exit end = term.WaitExit();
  ASSERT_TRUE(end.ended) << term.Dump();
  EXPECT_FALSE(end.exited);
  EXPECT_EQ(end.code, SIGABRT);
  ExpectRestored(term);
}

TEST(Roads, HighlightOnTerminalsWithFewerColours) {
  {
    SCOPED_TRACE("8 colours: white is bold light grey");
    VtermTerminal term;
    term.SetEnv("TERM", "xterm");
    StartAtMenu(term);
    // Compared where the row shows a character: a blank's foreground is not seen.
    std::string ink = MenuForeground(1);
    const std::u32string text = DecodeUtf8(MenuRows()[1]);
    for (std::size_t i = 0; i < ink.size(); ++i) {
      if (i >= text.size() || text[i] == U' ') ink[i] = ' ';
    }
    EXPECT_EQ(term.RowInk(2), ink) << term.Dump();
  }
  {
    SCOPED_TRACE("no colours: the highlight in reverse video");
    VtermTerminal term;
    term.SetEnv("TERM", "xterm-mono");
    term.Start(CT_PROGRAM);
    ASSERT_TRUE(WaitForScreen(term, TitleRows())) << term.Dump();
    term.Send(" ");
    ASSERT_TRUE(WaitForScreen(term, MenuRows())) << term.Dump();
    std::string reverse;
    for (int col = 1; col <= 80; ++col) reverse.push_back(term.Reverse(col, 2) ? 'R' : '.');
    EXPECT_EQ(reverse, std::string(4, '.') + std::string(16, 'R') + std::string(60, '.'));
  }
}

TEST(Roads, PlainLocalesStillShowAndReadCyrillic) {
  struct Case {
    const char* name;
    const char* variable;
    const char* value;
  };
  for (const Case& c : {Case{"LANG=C", "LANG", "C"}, Case{"LC_ALL=C", "LC_ALL", "C"},
                        Case{"LANG=POSIX", "LANG", "POSIX"}}) {
    SCOPED_TRACE(c.name);
    VtermTerminal term;
    term.SetEnv(c.variable, c.value);
    if (std::string(c.variable) == "LC_ALL") term.SetEnv("LANG", "C");
    StartAtTitle(term);
    term.Send("й");  // a Cyrillic key is one key, and ends the title like any other
    ASSERT_TRUE(WaitForMenu(term, 1)) << term.Dump();
  }
}

TEST(Roads, EscapeSequencesUnknownToTheTerminalTypeLeaveNoDigitsBehind) {
  VtermTerminal term;
  StartAtMenu(term);
  term.Press(Key::kEnter);  // New task: the count of objects
  ASSERT_TRUE(term.WaitForText(6, 6, "Введите количество объектов (2 -50): ")) << term.Dump();
  // Sequences with digits in them, unknown to xterm-256color, then known ones, then keys.
  term.Send("\x1b[99~");
  term.Send("\x1b[1;9Q");
  term.Send("\x1bOZ");
  term.Send("\x1b[A");  // the arrow in the cursor-key mode that the program has not set
  for (Key key : {Key::kF1, Key::kF5, Key::kF10, Key::kDelete, Key::kUp, Key::kDown})
    term.Press(key);
  term.Send("4");
  term.Press(Key::kBackspace);
  term.Send("17");
  const std::string row6 = FrameSide(5, 75, "Введите количество объектов (2 -50): 17");
  ASSERT_TRUE(term.WaitFor([&] { return term.RowText(6) == row6; })) << term.Dump();
  // A bare Esc leaves the field and goes back to the menu, in far less than the second
  // that curses would wait by default to see whether a sequence follows.
  const auto pressed = std::chrono::steady_clock::now();
  term.Press(Key::kEsc);
  ASSERT_TRUE(WaitForMenu(term, 1)) << term.Dump();
  EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(600));
}

// What a terminal sends of its own (mouse reports, colour and status replies, strings of
// the application or privacy kind, a line-size sequence, another console's function key)
// types nothing, at the count prompt and in the file name, and the key after each is
// read as itself.
TEST(Roads, TheTerminalsOwnStringsTypeNothing) {
  const std::string kStrings[] = {
      "\x1b[M 12",                           // an X10 mouse report
      "\x1b[<0;12;5M",                       // an SGR one
      "\x1b[" + std::string(40, '4') + "A",  // a sequence longer than any key's
      "\x1b]11;rgb:1234/5678/9abc\x07",      // a colour reply, ended by BEL
      "\x1b]11;rgb:1234/5678/9abc\x1b\\",    // and by ESC backslash
      "\x1bP1$r0m\x1b\\",                    // a status reply
      "\x1b_Gi=31;OK\x1b\\",                 // an application's string
      "\x1b^privacy 5\x1b\\",                // a privacy message
      "\x1bXstart of 7\x1b\\",               // a string's start
      "\x1b#8",                              // the screen alignment test
      "\x1b[[A",                             // the Linux console's F1
  };
  VtermTerminal term;
  StartAtMenu(term);
  term.Press(Key::kEnter);
  ASSERT_TRUE(term.WaitForText(6, 6, "Введите количество объектов (2 -50): ")) << term.Dump();
  for (const std::string& bytes : kStrings) term.Send(bytes);
  // A digit typed would make the count too large, and the field would wait again.
  term.Send("12\r");
  ASSERT_TRUE(term.WaitForText(7, 6, "Введите количество признаков")) << term.Dump();
  EXPECT_EQ(term.RowText(6), FrameSide(5, 75, "Введите количество объектов (2 -50): 12"));
  term.Press(Key::kEsc);
  ASSERT_TRUE(WaitForMenu(term, 1)) << term.Dump();
  ToFileNamePrompt(term);
  ASSERT_FALSE(HasFatalFailure());
  std::string typed;
  for (std::size_t k = 0; k < std::size(kStrings); ++k) {
    const char letter = static_cast<char>('a' + k);
    term.Send(kStrings[k] + letter);
    typed.push_back(letter);
  }
  const std::string row10 = FrameSide(5, 75, "Введите имя файла : " + typed);
  ASSERT_TRUE(term.WaitFor([&] { return term.RowText(10) == row10; })) << term.Dump();
}

TEST(Roads, TypedCharactersKeepTheGridWhateverTheirWidth) {
  VtermTerminal term;
  StartAtMenu(term);
  ToFileNamePrompt(term);
  ASSERT_FALSE(HasFatalFailure());
  // A Cyrillic letter is shown as itself; a character two columns wide as one mark, so
  // that the frame on column 75 stays where it is.
  term.Send("й中b");
  const std::string row10 = FrameSide(5, 75, "Введите имя файла : й?b");
  ASSERT_TRUE(term.WaitFor([&] { return term.RowText(10) == row10; })) << term.Dump();
}

TEST(Roads, AnInvalidByteInATypedNameTakesNoCharacterWithIt) {
  VtermTerminal term;
  StartAtMenu(term);
  ToFileNamePrompt(term);
  ASSERT_FALSE(HasFatalFailure());
  // A byte that begins no character, a character cut short, a stray continuation byte: each
  // arrives in one write with the character after it, which stays.
  term.Send("a\377b");
  term.Send("\303c");
  term.Send("\200й");
  term.Send("\342\202d");
  const std::string row10 = FrameSide(5, 75, "Введите имя файла : abcйd");
  ASSERT_TRUE(term.WaitFor([&] { return term.RowText(10) == row10; })) << term.Dump();
}

}  // namespace
}  // namespace ct::e2e
