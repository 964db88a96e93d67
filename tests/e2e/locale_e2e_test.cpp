// The real program under its users' locales, whose numbers have a decimal comma: a table
// typed in by hand with fractional values, reopened through "Данные" twice, then K-means
// and the assessment on it. Every screen of the road must be, cell by cell with its colours
// and the cursor, the screen of the same road under C.UTF-8, and the values must come back
// from the editor as they were typed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "comma_locale.h"
#include "e2e/vterm_terminal.h"
#include "expected_rows.h"

namespace ct::e2e {
namespace {

using test::DistanceRow;
using test::RowOf;

const std::string kMenuHint = "укажите режим и нажмите <ENTER>";
const std::string kEditorHint = "Окончание ввода - ESC";
const std::string kPausePrompt = test::PausePrompt();

// One step of the road: what is typed and pressed, and the row that shows when the step
// has arrived under C.UTF-8, with the whole rows it must show there.
struct Step {
  std::string name;
  std::string typed;
  std::vector<Key> keys;
  int row;
  std::string text;
  std::vector<std::pair<int, std::string>> rows = {};
};

// Objects (0, 0), (0, 1.5), (8, 0), (4, 6) and (9, 1.5); K-means with two classes from
// objects 1 and 3 moves the prototypes once, to (4/3, 2.5) and (8.5, 0.75).
const std::vector<std::pair<int, std::string>> kReopenedTable = {
    {8, RowOf({{1, "Ъ"}, {3, "   2   │       │"}, {20, "1.50"}})},
    {10, RowOf({{1, "К"}, {3, "   3   │       │"}, {12, "8.00"}})},
    {12, RowOf({{1, "Ы"}, {3, "   4   │       │"}, {12, "4.00"}, {20, "6.00"}})},
    {14, RowOf({{3, "   5   │       │"}, {12, "9.00"}, {20, "1.50"}})}};

std::vector<Step> Road() {
  return {
      {"title", "", {}, 8, "АЛГОРИТМЫ КЛАССИФИКАЦИИ"},
      {"main menu", " ", {}, 24, kMenuHint},
      {"count of objects", "", {Key::kEnter}, 6, "Введите количество объектов (2 -50): "},
      {"count of features", "5\r", {}, 7, "Введите количество признаков"},
      {"source of the data", "2\r", {}, 8, "Данные вводятся из файла (Y/N) ?"},
      {"empty table", "n", {}, 24, kEditorHint},
      {"typed table", "0\r0\r0\r1.5\r8\r0\r4\r6\r9\r1.5\r", {}, 14, "1.5"},
      {"menu after typing", "", {Key::kEsc}, 24, kMenuHint},
      {"table reopened", "", {Key::kRight, Key::kEnter}, 24, kEditorHint, kReopenedTable},
      {"menu after the first reopening", "", {Key::kEsc}, 24, kMenuHint},
      {"table reopened again", "", {Key::kEnter}, 24, kEditorHint, kReopenedTable},
      {"menu after the second reopening", "", {Key::kEsc}, 24, kMenuHint},
      {"algorithm menu", "", {Key::kRight, Key::kEnter}, 7, "Алгоритм К средних"},
      {"count of classes",
       "",
       {Key::kDown, Key::kDown, Key::kEnter},
       1,
       "Введите количество классов (2 -5): "},
      {"first prototype", "2\r", {}, 3, "Класс 1: "},
      {"second prototype", "1\r", {}, 4, "Класс 2: "},
      {"initial prototypes",
       "3\r",
       {},
       24,
       kPausePrompt,
       {{7, RowOf({{1, "1"}, {10, "(0.00, 0.00)"}})},
        {8, RowOf({{1, "2"}, {10, "(8.00, 0.00)"}})}}},
      {"pass 1 distances",
       " ",
       {},
       1,
       "Объект",
       {{3, DistanceRow(1, " 0.00  8.00", 1)},
        {4, DistanceRow(2, " 1.50  8.14", 1)},
        {5, DistanceRow(3, " 8.00  0.00", 2)},
        {6, DistanceRow(4, " 7.21  7.21", 1)},
        {7, DistanceRow(5, " 9.12  1.80", 2)}}},
      {"pass 1 classes",
       " ",
       {},
       1,
       "Класс",
       {{2, RowOf({{1, "1"}, {7, "1 2 4"}, {40, "(1.33,2.50)"}})},
        {3, RowOf({{1, "2"}, {7, "3 5"}, {40, "(8.50,0.75)"}})}}},
      {"pass 2 distances",
       " ",
       {},
       1,
       "Объект",
       {{3, DistanceRow(1, " 2.83  8.53", 1)},
        {4, DistanceRow(2, " 1.67  8.53", 1)},
        {5, DistanceRow(3, " 7.12  0.90", 2)},
        {6, DistanceRow(4, " 4.40  6.91", 1)},
        {7, DistanceRow(5, " 7.73  0.90", 2)}}},
      {"pass 2 classes", " ", {}, 4, "Классификация окончательная"},
      {"menu after K-means", " ", {}, 24, kMenuHint},
      {"quality", "", {Key::kRight, Key::kEnter}, 24, kPausePrompt},
      {"menu after the quality", " ", {}, 24, kMenuHint},
      {"exit question", "", {Key::kRight, Key::kEnter}, 13, "Вы хотите закончить работу (Y/N) ?"},
  };
}

// The whole picture: every cell's character, text colour and background, and the cursor.
struct Picture {
  std::vector<std::string> text, fg, bg;
  int col = 0, row = 0;
  bool cursor = false;
  friend bool operator==(const Picture&, const Picture&) = default;
};

Picture PictureOf(const VtermTerminal& term) {
  Picture p;
  for (int row = 1; row <= term.Rows(); ++row) {
    p.text.push_back(term.RowText(row));
    p.fg.push_back(term.RowForeground(row));
    p.bg.push_back(term.RowBackground(row));
  }
  p.col = term.CursorColumn();
  p.row = term.CursorRow();
  p.cursor = term.CursorVisible();
  return p;
}

std::string Differences(const Picture& want, const Picture& got) {
  std::ostringstream out;
  for (std::size_t r = 0; r < want.text.size(); ++r) {
    const char* what[] = {"text", "text colours", "backgrounds"};
    const std::string* rows[][2] = {
        {&want.text[r], &got.text[r]}, {&want.fg[r], &got.fg[r]}, {&want.bg[r], &got.bg[r]}};
    for (int k = 0; k < 3; ++k)
      if (*rows[k][0] != *rows[k][1])
        out << "\nrow " << r + 1 << " " << what[k] << ":\n  C.UTF-8 |" << *rows[k][0]
            << "|\n  here    |" << *rows[k][1] << "|";
  }
  if (want.col != got.col || want.row != got.row || want.cursor != got.cursor)
    out << "\ncursor: C.UTF-8 (" << want.col << ", " << want.row << ")"
        << (want.cursor ? "" : " hidden") << ", here (" << got.col << ", " << got.row << ")"
        << (got.cursor ? "" : " hidden");
  return out.str();
}

void Take(VtermTerminal& term, const Step& step) {
  if (!step.typed.empty()) term.Send(step.typed);
  for (Key key : step.keys) term.Press(key);
}

// Once a screen is drawn the program waits for a key and writes nothing more.
void WaitQuiet(VtermTerminal& term) {
  for (;;) {
    const std::size_t written = term.Output().size();
    if (!term.WaitFor([&] { return term.Output().size() != written; }, 150)) return;
  }
}

// The road under C.UTF-8: each screen, checked where the road gives its rows.
std::vector<Picture> ReferenceRoad(const std::vector<Step>& road) {
  VtermTerminal term;
  term.Start(CT_PROGRAM);
  std::vector<Picture> pictures;
  for (const Step& step : road) {
    SCOPED_TRACE(step.name);
    Take(term, step);
    EXPECT_TRUE(term.WaitFor([&] {
      return term.RowText(step.row).find(step.text) != std::string::npos;
    })) << term.Dump();
    WaitQuiet(term);
    for (const auto& [row, text] : step.rows) EXPECT_EQ(term.RowText(row), text) << "row " << row;
    pictures.push_back(PictureOf(term));
  }
  term.Send("Y");
  const Exit end = term.WaitExit();
  EXPECT_TRUE(end.ended && end.exited && end.code == 0) << term.Dump();
  return pictures;
}

struct LocaleCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> environment;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
  *os << c.name;
}

class LocaleRoad : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleRoad, EveryScreenIsTheScreenOfCUtf8) {
  const LocaleCase& c = GetParam();
  for (const auto& [variable, value] : c.environment)
    ASSERT_NE(test::OpenCommaLocale(value), static_cast<locale_t>(nullptr))
        << test::CommaLocaleMissing(value);

  const std::vector<Step> road = Road();
  const std::vector<Picture> reference = ReferenceRoad(road);
  ASSERT_FALSE(HasFailure()) << "the road under C.UTF-8 is not the one described";

  VtermTerminal term;
  term.UnsetEnv("LANG");
  for (const auto& [variable, value] : c.environment) term.SetEnv(variable, value);
  term.SetEnv("LOCPATH", test::kCommaLocaleFolder);
  term.Start(CT_PROGRAM);
  for (std::size_t s = 0; s < road.size(); ++s) {
    Take(term, road[s]);
    ASSERT_TRUE(term.WaitFor([&] { return PictureOf(term) == reference[s]; }))
        << "at the " << road[s].name << ":" << Differences(reference[s], PictureOf(term))
        << term.Dump();
  }
  term.Send("Y");
  const Exit end = term.WaitExit();
  EXPECT_TRUE(end.ended && end.exited && end.code == 0) << term.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleRoad,
    testing::Values(LocaleCase{"ru_RU", {{"LANG", "ru_RU.UTF-8"}}},
                    LocaleCase{"ru_RU_with_German_numbers",
                               {{"LANG", "ru_RU.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}},
                    LocaleCase{"LC_ALL_de_DE", {{"LC_ALL", "de_DE.UTF-8"}}}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ct::e2e
