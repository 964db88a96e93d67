/*
 * Runs each algorithm on small worked tables through ComputeReport and compares the transcript
 * made from the resulting pages with screens written out by hand. TranscriptScreens turns pages
 * into screens with the prompts blanked, TranscriptRows turns one screen into trimmed rows, and
 * TranscriptText joins screens or pages into one text with a rule between them. The table cases
 * pin down whole runs and the equality of the two ways to the text. Pages built by hand cover what
 * those runs do not isolate: text under a prompt, a blank page, and the last column of a row.
 */
#include "report/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithms/algorithm_table.h"
#include "algorithms/algorithm_test_util.h"
#include "algorithms/pages.h"
#include "report/report_run.h"

namespace ct {
namespace {

using test::kDistanceHeading;
using test::Padded;
using test::Row;
using test::RowText;
using test::TableOf;

// A screen's text as the transcript writes it: trimmed rows, no trailing empty rows.
using Rows = std::vector<std::string>;

// Each screen of a transcript as its rows.
std::vector<Rows> RowsOf(const std::vector<Screen>& screens) {
  std::vector<Rows> rows;
  for (const Screen& screen : screens) rows.push_back(TranscriptRows(screen));
  return rows;
}

// A screen showing `rows` from row 1.
Screen ScreenOf(const Rows& rows) {
  // Screen coordinates are column first, then row, both from 1, while the rows of the vector count
  // from 0. Moving the cursor for each row makes an empty string leave a blank row.
  Screen screen;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    screen.MoveCursor(1, static_cast<int>(r) + 1);
    screen.Write(rows[r]);
  }
  return screen;
}

// Builds the options of a run on a two-feature table. Only K-means is given prototypes here: {1,
// 3} stands for its typed answers, and the expected screen shows the class count 2 along with
// objects 1 and 3.
ReportOptions Options(const char* algorithm, int N, std::vector<int> prototypes = {}) {
  ReportOptions o;
  o.N = N;
  o.M = 2;
  o.algorithm = AlgorithmNamed(algorithm).value();
  o.prototypes = std::move(prototypes);
  return o;
}

// The quality screen after the run; the figures were worked out separately in python from
// the formulas of the potential function and the criteria.
Rows QualityScreen(const char* mean, const char* a, const char* j1, const char* j2,
                   const char* difference, const char* ratio) {
  // The mean and A are passed with the leading blanks of their printed fields, as in " 5.83". For
  // the 4 x 2 example the six distances 1, 10, 6, 9, 5 and 4 sum to 35, so the mean is 5.83 and A,
  // a third of it, is 1.94.
  return {std::string("Ср.расстояние : ") + mean,
          std::string("A= ") + a + " P=   2",
          "",
          std::string("Средняя мера близости между векторами внутри класса J1=") + j1,
          "",
          std::string("Мера близости между классами J2=") + j2,
          "",
          std::string("Критерий качества J=J1-J2=") + difference,
          "",
          std::string("Критерий качества J=(J1-J2)/(J1+J2)=") + ratio};
}

// Shared by the maximin and K-means cases. It must stand above kCases, which copies it: objects at
// namespace scope are initialised in the order they are defined. The two maximin thresholds are
// half the mean distance between the prototypes: 9.06 / 2 = 4.53 for two of them, then (9.06 +
// 7.21 + 7.07) / 6 = 3.89 for three.
const FeatureTable kFive = TableOf({{0, 0}, {0, 1}, {8, 0}, {4, 6}, {9, 1}});
const std::string kMaximinListing =
    Row({{1, "Класс"}, {7, "Объекты"}, {45, "Самый дальний"}, {60, "Расстояние"}});
// The prototype column holds the class means: objects 1, 2 and 4 give (0 + 0 + 4) / 3 = 1.33 and
// (0 + 1 + 6) / 3 = 2.33. The second pass moves no object, so the same means come out and the run
// ends.
const std::string kKMeansListing = Row({{1, "Класс"}, {7, "Объекты"}, {40, "Прототип"}});

struct Case {
  const char* what;
  ReportOptions options;
  FeatureTable table;
  // In page order, with the quality screen last. A blank row between others is written as an empty
  // string, but blank rows at the bottom must be left out, since TranscriptRows drops them.
  std::vector<Rows> screens;
};

// The screens are those that the screen tests of each algorithm check at its pauses, on
// the same worked examples, followed by the quality screen.
const Case kCases[] = {
    {"threshold, the 4 x 2 example",
     Options("threshold", 4),
     TableOf({{0, 0}, {1, 0}, {10, 0}, {6, 0}}),
     {{"Пороговое расстояние:  5.00", "", kDistanceHeading, "",
       Row({{1, "1"}, {8, " 0.00"}, {70, "1"}}), Row({{1, "2"}, {8, " 1.00"}, {70, "1"}}),
       Row({{1, "3"}, {8, "10.00"}, {70, "2 новый"}}),
       Row({{1, "4"}, {8, " 6.00  4.00"}, {70, "2"}})},
      {"Класс Объекты", "1     1 2", "2     3 4", "", "Пороговое расстояние:  5.00"},
      QualityScreen(" 5.83", "1.94", "0.18538", "0.01142", "0.174", "0.884")}},
    {"maximin, the 5 x 2 example",
     Options("maximin", 5),
     kFive,
     {{"Класс    Прототип", "1        (0.00,0.00)", "2        (9.00,1.00)",
       "Пороговое расстояние:  4.53", "", kDistanceHeading, Row({{8, "  1    2"}}),
       Row({{1, "1"}, {8, " 0.00  9.06"}, {70, "1"}}),
       Row({{1, "2"}, {8, " 1.00  9.00"}, {70, "1"}}),
       Row({{1, "3"}, {8, " 8.00  1.41"}, {70, "2"}}),
       Row({{1, "4"}, {8, " 7.21  7.07"}, {70, "2"}}),
       Row({{1, "5"}, {8, " 9.06  0.00"}, {70, "2"}})},
      {kMaximinListing, Row({{1, "1"}, {7, "1 2"}, {45, "2"}, {60, " 1.00"}}),
       Row({{1, "2"}, {7, "3 4 5"}, {45, "4"}, {60, " 7.07 *"}}),
       "Есть превышение порогового расстояния", "Требуется новая классификация"},
      {"Класс    Прототип", "1        (0.00,0.00)", "2        (9.00,1.00)", "3        (4.00,6.00)",
       "Пороговое расстояние:  3.89", "", kDistanceHeading, Row({{8, "  1    2    3"}}),
       Row({{1, "1"}, {8, " 0.00  9.06  7.21"}, {70, "1"}}),
       Row({{1, "2"}, {8, " 1.00  9.00  6.40"}, {70, "1"}}),
       Row({{1, "3"}, {8, " 8.00  1.41  7.21"}, {70, "2"}}),
       Row({{1, "4"}, {8, " 7.21  7.07  0.00"}, {70, "3"}}),
       Row({{1, "5"}, {8, " 9.06  0.00  7.07"}, {70, "2"}})},
      {kMaximinListing, Row({{1, "1"}, {7, "1 2"}, {45, "2"}, {60, " 1.00"}}),
       Row({{1, "2"}, {7, "3 5"}, {45, "3"}, {60, " 1.41"}}),
       Row({{1, "3"}, {7, "4"}, {45, "4"}, {60, " 0.00"}}), "Классификация окончательная"},
      QualityScreen(" 6.44", "2.15", "0.20262", "0.00799", "0.195", "0.924")}},
    {"K-means from objects 1 and 3, the 5 x 2 example",
     Options("kmeans", 5, {1, 3}),
     kFive,
     {{"Введите количество классов (2 -5): 2", "Вводите номера объектов - исходных прототипов",
       "Класс 1: 1", "Класс 2: 3", "Исходные прототипы", "Класс    Прототип",
       "1        (0.00, 0.00)", "2        (8.00, 0.00)"},
      {kDistanceHeading, Row({{8, "  1    2"}}), Row({{1, "1"}, {8, " 0.00  8.00"}, {70, "1"}}),
       Row({{1, "2"}, {8, " 1.00  8.06"}, {70, "1"}}),
       Row({{1, "3"}, {8, " 8.00  0.00"}, {70, "2"}}),
       Row({{1, "4"}, {8, " 7.21  7.21"}, {70, "1"}}),
       Row({{1, "5"}, {8, " 9.06  1.41"}, {70, "2"}})},
      {kKMeansListing, Row({{1, "1"}, {7, "1 2 4"}, {40, "(1.33,2.33)"}}),
       Row({{1, "2"}, {7, "3 5"}, {40, "(8.50,0.50)"}}), "Получены новые прототипы",
       "Требуется новая классификация"},
      {kDistanceHeading, Row({{8, "  1    2"}}), Row({{1, "1"}, {8, " 2.69  8.51"}, {70, "1"}}),
       Row({{1, "2"}, {8, " 1.89  8.51"}, {70, "1"}}),
       Row({{1, "3"}, {8, " 7.06  0.71"}, {70, "2"}}),
       Row({{1, "4"}, {8, " 4.53  7.11"}, {70, "1"}}),
       Row({{1, "5"}, {8, " 7.78  0.71"}, {70, "2"}})},
      {kKMeansListing, Row({{1, "1"}, {7, "1 2 4"}, {40, "(1.33,2.33)"}}),
       Row({{1, "2"}, {7, "3 5"}, {40, "(8.50,0.50)"}}), "Классификация окончательная"},
      QualityScreen(" 6.44", "2.15", "0.14310", "0.00730", "0.136", "0.903")}},
    // A drop of exactly one half opens class 2, a tie goes to object 4, a rise keeps 5.
    {"Spectrum, points 0 0 1 5 5 on a line",
     Options("spectrum", 5),
     TableOf({{0, 0}, {0, 0}, {1, 0}, {5, 0}, {5, 0}}),
     {{"Ср.расстояние :  3.00", "A= 1.00 P=   2",
       "Последовательность элементов:", " 1   2   3   4   5", "", "Значение потенциальной функции:",
       "1.00000 1.00000 0.50000 0.04525 0.28394", "", "Последовательность дельта :",
       "0.50000 0.90950 -5.27500", "", "Класс Объекты", "1     1 2", "2     3", "3     4 5"},
      QualityScreen(" 3.00", "1.00", "0.80000", "0.15894", "0.641", "0.669")}},
};

TEST(TranscriptScreens, EachAlgorithmScreenByScreenThenQuality) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rows> screens =
        RowsOf(TranscriptScreens(ComputeReport(c.options, c.table).pages));
    // Stops before the loop when the counts differ, because the loop indexes c.screens by the
    // position in screens.
    ASSERT_EQ(screens.size(), c.screens.size());
    for (std::size_t s = 0; s < screens.size(); ++s)
      EXPECT_EQ(screens[s], c.screens[s]) << "screen " << s + 1;
  }
}

TEST(TranscriptScreens, LongRunsKeepEveryPage) {
  // 41 objects, object 2 at (2, 0) and the rest at the origin: the threshold step list
  // pauses before objects 19 and 41, then the listing follows.
  ReportOptions o = Options("threshold", 41);
  // The zeroed table already puts every object at the origin, so one assignment is enough to place
  // object 2.
  FeatureTable table{};
  table[2][1] = 2;
  const std::vector<Rows> screens = RowsOf(TranscriptScreens(ComputeReport(o, table).pages));
  // Three pages of steps, one listing and the quality screen.
  ASSERT_EQ(screens.size(), 5u);
  // Four heading rows, blank ones included, and objects 1 to 18.
  EXPECT_EQ(screens[0].size(), 22u);
  EXPECT_EQ(screens[0].back(), Row({{1, "18"}, {8, " 0.00  2.00"}, {70, "1"}}));
  // A continued page repeats no heading, so its 22 rows hold objects 19 to 40.
  EXPECT_EQ(screens[1].front(), Row({{1, "19"}, {8, " 0.00  2.00"}, {70, "1"}}));
  EXPECT_EQ(screens[1].back(), Row({{1, "40"}, {8, " 0.00  2.00"}, {70, "1"}}));
  EXPECT_EQ(screens[2], Rows{Row({{1, "41"}, {8, " 0.00  2.00"}, {70, "1"}})});
  EXPECT_EQ(screens[3].front(), "Класс Объекты");
}

TEST(TranscriptText, ScreensBetweenRules) {
  // Every row ends in a newline, the blank row inside a screen is kept, and the rule stands
  // between screens but not after the last.
  EXPECT_EQ(TranscriptText({ScreenOf({"a", "", "b"}), ScreenOf({"c"})}),
            "a\n\nb\n" + std::string(kScreenSeparator) + "\nc\n");
  // Decoded first because the rule is 80 characters wide, not 80 bytes: each of its characters
  // takes three bytes in UTF-8.
  EXPECT_EQ(DecodeUtf8(kScreenSeparator), std::u32string(80, U'─'));
}

// The text written from the pages themselves is the text of their screens without the
// prompts: for every algorithm's run, and for a prompt over text, a multibyte character
// beside it and an all-blank page between.
TEST(TranscriptText, OfThePagesIsTheTextOfTheirScreensWithoutPrompts) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::vector<Page> pages = ComputeReport(c.options, c.table).pages;
    EXPECT_EQ(TranscriptText(pages), TranscriptText(TranscriptScreens(pages)));
  }
  Page prompted;
  prompted.screen.Write("abcdefЖ  ");
  // Column 2, row 1, five cells wide: it covers "bcdef" and must stop just short of the Ж in
  // column 7. Counting bytes instead of cells would show up here.
  prompted.prompt = PromptPlace{2, 1, 5};
  Page written;
  // The last cell of row 24, so the text needs 23 empty lines and 79 spaces before the letter:
  // blanks are trimmed only after the last character of a row and below the last row with text.
  written.screen.MoveCursor(80, 24);
  written.screen.Write("Ё");
  // The blank page contributes no lines of its own, which leaves two rules in succession.
  const std::vector<Page> pages = {prompted, Page{}, written};
  EXPECT_EQ(TranscriptText(pages), "a     Ж\n" + std::string(kScreenSeparator) + "\n" +
                                       std::string(kScreenSeparator) + "\n" +
                                       std::string(23, '\n') + std::string(79, ' ') + "Ё\n");
  EXPECT_EQ(TranscriptText(pages), TranscriptText(TranscriptScreens(pages)));
}

TEST(TranscriptScreens, EachPageWithoutItsPrompt) {
  PageWriter writer{Screen{}};
  // Text under the prompt's columns is covered by it; the rest of row 24 stays.
  writer.MoveCursor(1, 24);
  // Fills the whole row so that the exact extent of the blanked prompt can be seen.
  writer.Write(std::string(80, '#'));
  writer.MoveCursor(1, 2);
  writer.Write("first");
  writer.Pause();
  // Empties the window and brings the cursor home, so "second" lands in row 1 and no # is carried
  // over to the next page.
  writer.ClearWindow();
  writer.Write("second");
  writer.Pause();
  const std::vector<Screen> screens = TranscriptScreens(writer.Finish().pages);
  // Each pause closes a page, and Finish adds none after the last pause, as nothing was written
  // since.
  ASSERT_EQ(screens.size(), 2u);
  Rows first(23);
  first[1] = "first";
  // The prompt takes columns 19 to 58: 18 + 40 + 22 = 80.
  first.push_back(std::string(18, '#') + std::string(40, ' ') + std::string(22, '#'));
  EXPECT_EQ(TranscriptRows(screens[0]), first);
  EXPECT_EQ(TranscriptRows(screens[1]), Rows{"second"});
}

// The prompt is known by the cells its page names, whatever they hold.
TEST(TranscriptScreens, APromptIsThePlaceItsPageNamesNotATextOnTheScreen) {
  Page page;
  page.screen.Write("abcdef");
  // Nothing on this page looks like a pause prompt, yet the three cells from column 2, "bcd", are
  // blanked and "ef" stays in place.
  page.prompt = PromptPlace{2, 1, 3};
  const std::vector<Screen> screens = TranscriptScreens({page});
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(TranscriptRows(screens[0]), Rows{"a   ef"});
  EXPECT_EQ(RowText(page.screen, 1), Padded("abcdef")) << "the page's own screen keeps its prompt";
}

}  // namespace
}  // namespace ct
