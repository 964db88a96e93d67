/*
 * Checks how a cell with PC colours becomes something a curses terminal can draw: its colours are
 * renumbered, its look is reduced to what the terminal offers, and its two colours get a pair
 * number. The other tests cover the notice for a terminal smaller than 80 x 25 or of unknown size,
 * and how it is wrapped. Everything is called directly with sizes, widths and colour depths as
 * arguments, so no terminal is needed.
 */
#include "terminal/terminal_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/utf8.h"

namespace ct {
namespace {

const TextBook& kRussian = TextsOf(Language::kRussian);

// Curses numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
TEST(TerminalCell, PcColoursMapToCursesColours) {
  // The two numberings swap the bits for red and blue: PC 1 becomes 4 and 3 becomes 6, while 2, 5
  // and 7 stay. Bright colours keep their added 8, so 9 becomes 12.
  const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(CursesColour(pc), expected[pc]) << "PC colour " << pc;
}

TEST(TerminalCell, LookOfACellOnEachKindOfTerminal) {
  struct Case {
    const char* name;
    Cell cell;
    ColourDepth depth;
    CellLook look;
  };
  // With eight colours a bright text colour loses its 8 and sets the look's first flag: 14 on 3
  // becomes 3 on 6 with the flag. Without colours both numbers are 0, and only the highlight,
  // black on light grey, sets the second flag.
  const Case cases[] = {
      {"white on black, 16 colours", {U'A', 15, 0}, ColourDepth::kSixteen, {U'A', 15, 0}},
      {"white on black, 8 colours", {U'A', 15, 0}, ColourDepth::kEight, {U'A', 7, 0, true}},
      {"highlight, 16 colours", {U'Н', 0, 7}, ColourDepth::kSixteen, {U'Н', 0, 7}},
      {"highlight, 8 colours", {U'Н', 0, 7}, ColourDepth::kEight, {U'Н', 0, 7}},
      {"light grey on black, 8 colours", {U'x', 7, 0}, ColourDepth::kEight, {U'x', 7, 0}},
      {"blue on red", {U'x', 1, 4}, ColourDepth::kSixteen, {U'x', 4, 1}},
      {"yellow on cyan, 8 colours", {U'x', 14, 3}, ColourDepth::kEight, {U'x', 3, 6, true}},
      {"dark grey, 8 colours", {U'x', 8, 0}, ColourDepth::kEight, {U'x', 0, 0, true}},
      {"highlight, no colours", {U'x', 0, 7}, ColourDepth::kNone, {U'x', 0, 0, false, true}},
      {"plain, no colours", {U'x', 15, 0}, ColourDepth::kNone, {U'x', 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(LookOf(c.cell, c.depth, 1), c.look) << c.name;
}

TEST(TerminalCell, CharactersNotOneColumnWideBecomeOneNarrowMark) {
  // Two columns, none, and the -1 that wcwidth gives for an unprintable character. Drawn as it is,
  // such a character would shift the cells after it out of their columns.
  for (int width : {2, 0, -1}) {
    const CellLook look = LookOf(Cell{U'中', 15, 0}, ColourDepth::kSixteen, width);
    EXPECT_EQ(look.ch, U'?') << "width " << width;
    EXPECT_EQ(look.fg, 15) << "the colours stay";
  }
}

TEST(TerminalCell, PairsAreHandedOutOnceEachAndNeverPairZero) {
  // Curses reserves pair 0, so a table of four has three to give. The second half of each result
  // is true just once per pair, when the caller has to initialise it.
  PairTable pairs(4);  // numbers 1..3
  EXPECT_EQ(pairs.PairFor(7, 0), std::make_pair(1, true));
  EXPECT_EQ(pairs.PairFor(0, 7), std::make_pair(2, true));
  EXPECT_EQ(pairs.PairFor(7, 0), std::make_pair(1, false));
  EXPECT_EQ(pairs.PairFor(15, 0), std::make_pair(3, true));
  // Exhausted: the first pair serves, and nothing is initialised again.
  EXPECT_EQ(pairs.PairFor(4, 1), std::make_pair(1, false));
  EXPECT_EQ(pairs.PairFor(0, 7), std::make_pair(2, false));

  // With pair 0 alone there is nothing to hand out, and nothing to initialise.
  PairTable none(1);
  EXPECT_EQ(none.PairFor(7, 0), std::make_pair(0, false));
}

TEST(TerminalCell, SizeNoticeAndFit) {
  struct Case {
    int cols, rows;
    bool fits;
  };
  // One row or one column short is enough to fail.
  for (const Case& c :
       {Case{80, 25, true}, {200, 60, true}, {80, 24, false}, {79, 25, false}, {0, 0, false}})
    EXPECT_EQ(ScreenFits(c.cols, c.rows), c.fits) << c.cols << " x " << c.rows;
}

TEST(TerminalCell, SizeNoticeWrapsInWholeWordsWithinTheTerminal) {
  using Lines = std::vector<std::string>;
  struct Case {
    int cols, rows;
    Lines lines;
  };
  // A size such as "80 x 25," wraps as one word. At 20 columns 19 are usable, and "80 x 25, сейчас
  // 20" would fit in 18, yet "20 x 5" moves down whole. At 6 columns it is cut after five
  // characters to "80 x ", and the blank at the end is dropped.
  const Case cases[] = {
      {80, 24, {"Нужен терминал 80 x 25, сейчас 80 x 24"}},
      {132, 10, {"Нужен терминал 80 x 25, сейчас 132 x 10"}},
      // The last column stays empty: the whole line needs 39 columns.
      {39, 25, {"Нужен терминал 80 x 25, сейчас 39 x 25"}},
      {38, 25, {"Нужен терминал 80 x 25, сейчас", "38 x 25"}},
      {30, 10, {"Нужен терминал 80 x 25,", "сейчас 30 x 10"}},
      {20, 5, {"Нужен терминал", "80 x 25, сейчас", "20 x 5"}},
      // Fewer rows than the notice needs: its first rows.
      {20, 2, {"Нужен терминал", "80 x 25, сейчас"}},
      // Words longer than a row are cut, and no row ends in a blank.
      {6, 4, {"Нужен", "терми", "80 x", "сейча"}},
      {1, 1, {}},
      {0, 0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SizeNoticeLines(kRussian, c.cols, c.rows), c.lines) << c.cols << " x " << c.rows;
}

// A terminal that reports no size: the notice says so and how to give one, in the words of
// either book, wrapped as the other notice is.
TEST(TerminalCell, UnknownSizeNoticeTellsHowToGiveTheSize) {
  using Lines = std::vector<std::string>;
  // Here the size passed in only sets the wrapping; it does not appear in the text.
  EXPECT_EQ(UnknownSizeNoticeLines(kRussian, 80, 24),
            (Lines{"Терминал не сообщает свой размер: задайте его (stty rows 25 cols 80 или",
                   "LINES=25 COLUMNS=80)"}));
  EXPECT_EQ(UnknownSizeNoticeLines(TextsOf(Language::kEnglish), 80, 24),
            (Lines{"The terminal reports no size: give it one (stty rows 25 cols 80, or LINES=25",
                   "COLUMNS=80)"}));
  EXPECT_EQ(UnknownSizeNoticeLines(kRussian, 40, 1), (Lines{"Терминал не сообщает свой размер:"}));
}

TEST(TerminalCell, SizeNoticeIsWholeFromTwentyByFive) {
  for (int cols = 20; cols < 80; ++cols) {
    // Takes just two heights, 5 and 24.
    for (int rows = 5; rows < 25; rows += 19) {
      const std::vector<std::string> lines = SizeNoticeLines(kRussian, cols, rows);
      std::string joined;
      for (const std::string& line : lines) {
        // Counted in characters, since a Cyrillic letter is two bytes of UTF-8; strictly less,
        // because the last column stays empty.
        EXPECT_LT(DecodeUtf8(line).size(), static_cast<std::size_t>(cols)) << line;
        joined += (joined.empty() ? "" : " ") + line;
      }
      EXPECT_LE(lines.size(), static_cast<std::size_t>(rows));
      // Rejoining the lines with single blanks proves that no word was cut or lost.
      EXPECT_EQ(joined, "Нужен терминал 80 x 25, сейчас " + std::to_string(cols) + " x " +
                            std::to_string(rows));
    }
  }
}

}  // namespace
}  // namespace ct
