// Every screen in both languages: one road through the whole program, from the title to the
// exit, is driven in Russian and in English with the same keys, and the screen is taken
// wherever the program waits for a key. Each English screen must hold no Cyrillic letter,
// the Russian screen's frames cell for cell (a text that ran past its frame or over one
// would change a frame's cell) and the Russian screen's figures in the same cells.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "console/scripted_console.h"
#include "console/utf8.h"
#include "screen_test_util.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"
#include "terminal/terminal_cell.h"

namespace ct {
namespace {

using test::Dump;
using test::Keys;
using test::TextKeys;

const std::string kExamples = CT_EXAMPLES_DIR;

bool IsCyrillic(char32_t ch) {
  return ch >= 0x400 && ch < 0x530;
}
bool IsFrame(char32_t ch) {
  return ch >= 0x2500 && ch < 0x2580;
}
bool IsLetter(char32_t ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || IsCyrillic(ch);
}
bool IsDigit(char32_t ch) {
  return ch >= '0' && ch <= '9';
}

using Cells = std::set<std::tuple<int, int, char32_t>>;  // row, column, character

// The digits of the figures on rows of text: a figure is a run of digits and points that
// no letter stands right before, so the 1 of "J1" or the 2 of "x2" is no figure, the 2 of
// "(2 -" and every value of a table are.
Cells FigureCells(const std::vector<std::u32string>& rows) {
  Cells cells;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const std::u32string& text = rows[static_cast<std::size_t>(row)];
    for (std::size_t col = 0; col < text.size();) {
      std::size_t end = col;
      while (end < text.size() && (IsDigit(text[end]) || text[end] == U'.')) ++end;
      if (end == col) {
        ++col;
        continue;
      }
      if (col == 0 || !IsLetter(text[col - 1]))
        for (std::size_t k = col; k < end; ++k)
          if (IsDigit(text[k])) cells.emplace(row, static_cast<int>(k), text[k]);
      col = end;
    }
  }
  return cells;
}

std::vector<std::u32string> Rows(const Screen& screen) {
  std::vector<std::u32string> rows;
  for (int row = 1; row <= Screen::kHeight; ++row) {
    std::u32string text;
    for (int col = 1; col <= Screen::kWidth; ++col) text += screen.CellAt(col, row).ch;
    rows.push_back(text);
  }
  return rows;
}

Cells FrameCells(const Screen& screen) {
  Cells cells;
  for (int row = 1; row <= Screen::kHeight; ++row)
    for (int col = 1; col <= Screen::kWidth; ++col)
      if (IsFrame(screen.CellAt(col, row).ch)) cells.emplace(row, col, screen.CellAt(col, row).ch);
  return cells;
}

// The screen after the first `count` keys of the road, where the program waits for the next.
Screen ScreenAfter(Language language, const std::vector<int>& keys, std::size_t count,
                   bool& ended) {
  ScriptedConsole con;
  con.SetLanguage(language);
  con.AddKeys(std::vector<int>(keys.begin(), keys.begin() + static_cast<long>(count)));
  SharedState state;
  ended = false;
  try {
    RunMainProgram(con, state);
    ended = true;
  } catch (ScriptExhausted&) {
  }
  return con;
}

std::vector<int> Spaces(int n) {
  return std::vector<int>(static_cast<std::size_t>(n), ' ');
}

// Every screen of the program: the menus and both refusals, a task typed into the table and
// opened again, each way of the loader, a task too large for the table, the four algorithms
// on a small task and the threshold one on one that fills pages, the quality screen and
// the exit question refused once. A space is a key that every menu ignores, so a run of
// them ends any number of pauses and then waits in the menu.
std::vector<int> Road() {
  const std::vector<int> enter = {kEnter};
  const std::vector<int> esc = {kEsc};
  const std::vector<int> left = test::kLeft, right = test::kRight, down = test::kDown;
  const std::vector<int> solution = Keys({right, right, enter});  // from the first item
  const std::string five = kExamples + "/objects-5x2.txt\r";
  const std::string iris = kExamples + "/iris-45x4.txt\r";
  const std::vector<std::vector<int>> steps = {
      Spaces(1),                                                           // the title
      Keys({solution, Spaces(1)}),                                         // no data yet
      Keys({right, enter, Spaces(1)}),                                     // no algorithm yet
      Keys({left, left, left, enter, TextKeys("3\r2\rn1.5")}),             // a task typed in
      Keys({right, TextKeys("-2"), down, TextKeys("7"), esc}),             //
      Keys({right, enter, TextKeys("4"), esc, left}),                      // the table again
      Keys({enter, TextKeys("5\r2\ryn"), Spaces(1)}),                      // no file yet
      Keys({enter, TextKeys("5\r2\ryy/no/such/file\r"), Spaces(1)}),       // no such file
      Keys({enter, TextKeys("10\r2\rn"), Spaces(1)}),                      // too large to type
      Keys({enter, TextKeys("5\r2\ryy" + five), Spaces(2)}),               // the file opened
      Keys({solution, enter, Spaces(6)}),                                  // threshold
      Keys({right, enter, Spaces(2)}),                                     // quality
      Keys({left, enter, down, enter, Spaces(8)}),                         // maximin
      Keys({enter, down, down, enter, TextKeys("2\r1\r3\r"), Spaces(8)}),  // K-means
      Keys({enter, down, down, down, enter, Spaces(3)}),                   // Spectrum
      Keys({right, enter, Spaces(2)}),                                     // quality
      Keys({left, enter, esc, left, left}),                                // the menu left
      Keys({enter, TextKeys("45\r4\ryy" + iris), Spaces(2)}),              // a task of pages
      Keys({solution, enter, Spaces(14)}),                                 // threshold
      Keys({right, right, enter, TextKeys("n"), enter, TextKeys("y")}),    // exit, no, yes
  };
  std::vector<int> keys;
  for (const std::vector<int>& step : steps) keys.insert(keys.end(), step.begin(), step.end());
  return keys;
}

TEST(Languages, EveryEnglishScreenHasTheRussianFramesAndFiguresAndNoCyrillic) {
  const std::vector<int> keys = Road();
  int screens_with_cyrillic = 0;
  for (std::size_t count = 0; count <= keys.size(); ++count) {
    bool ru_ended = false, en_ended = false;
    const Screen ru = ScreenAfter(Language::kRussian, keys, count, ru_ended);
    const Screen en = ScreenAfter(Language::kEnglish, keys, count, en_ended);
    SCOPED_TRACE("after " + std::to_string(count) + " keys\n" + Dump(en) + Dump(ru));
    ASSERT_EQ(en_ended, ru_ended);
    ASSERT_EQ(en_ended, count == keys.size()) << "the road ends at the exit question's Y";
    bool ru_cyrillic = false;
    for (int row = 1; row <= Screen::kHeight; ++row)
      for (int col = 1; col <= Screen::kWidth; ++col) {
        ASSERT_FALSE(IsCyrillic(en.CellAt(col, row).ch)) << "column " << col << ", row " << row;
        ru_cyrillic = ru_cyrillic || IsCyrillic(ru.CellAt(col, row).ch);
      }
    screens_with_cyrillic += ru_cyrillic ? 1 : 0;
    EXPECT_EQ(FrameCells(en), FrameCells(ru));
    EXPECT_EQ(FigureCells(Rows(en)), FigureCells(Rows(ru)));
    // Where the program waits for typing, the field is where the Russian one is.
    ASSERT_EQ(en.CursorVisible(), ru.CursorVisible());
    if (ru.CursorVisible()) {
      EXPECT_EQ(en.ScreenCursorColumn(), ru.ScreenCursorColumn());
      EXPECT_EQ(en.ScreenCursorRow(), ru.ScreenCursorRow());
    }
  }
  // The road met the Russian words on nearly every screen: the walk compared real screens.
  EXPECT_GT(screens_with_cyrillic, static_cast<int>(keys.size()) * 9 / 10);
}

// The framed messages and the exit question: the words stand in the middle of the frame's
// inside (columns 20 to 59), one blank more on the left where the blanks do not halve.
TEST(Languages, EnglishFramedMessagesAreCentredInTheirFrame) {
  const TextBook& english = TextsOf(Language::kEnglish);
  const TextBook& russian = TextsOf(Language::kRussian);
  for (Text name : {Text::kNoDataMessage, Text::kChooseAlgorithmMessage, Text::kExitQuestion}) {
    const std::u32string text = DecodeUtf8(english[name]);
    SCOPED_TRACE(std::string(english[name]));
    EXPECT_EQ(text.size(), DecodeUtf8(russian[name]).size()) << "it clears the same cells";
    const std::size_t first = text.find_first_not_of(U' ');
    const std::size_t last = text.find_last_not_of(U' ');
    const int start = 13 + static_cast<int>(first), end = 13 + static_cast<int>(last);
    const int left = start - 20, right = 59 - end;
    EXPECT_TRUE(left == right || left == right + 1)
        << left << " blanks left, " << right << " right";
  }
}

// The notice on a terminal too small: the sizes stand where the Russian notice has them,
// on every size of terminal.
TEST(Languages, TheEnglishSizeNoticeHasTheRussianFigures) {
  for (int cols : {1, 8, 14, 20, 30, 40, 79, 120})
    for (int rows : {1, 5, 24}) {
      SCOPED_TRACE(std::to_string(cols) + " x " + std::to_string(rows));
      std::vector<std::u32string> ru, en;
      for (const std::string& line : SizeNoticeLines(TextsOf(Language::kRussian), cols, rows))
        ru.push_back(DecodeUtf8(line));
      for (const std::string& line : SizeNoticeLines(TextsOf(Language::kEnglish), cols, rows))
        en.push_back(DecodeUtf8(line));
      EXPECT_EQ(en.size(), ru.size());
      EXPECT_EQ(FigureCells(en), FigureCells(ru));
      for (const std::u32string& line : en)
        for (char32_t ch : line) EXPECT_FALSE(IsCyrillic(ch));
    }
}

}  // namespace
}  // namespace ct
