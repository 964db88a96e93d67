#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "algorithms/algorithm_table.h"
#include "algorithms/algorithm_test_util.h"
#include "algorithms/kmeans_pages.h"
#include "algorithms/kmeans_prompts.h"

namespace ct {
namespace {

using test::ExpectPages;
using test::ExpectScreen;
using test::ExpectScreensAtPauses;
using test::kDistanceHeading;
using test::OriginAndObjectTwoRow;
using test::PartitionOf;
using test::Root;
using test::Row;
using test::StopsAtKey;
using test::TableOf;
using test::WithRows;

const FeatureTable kFive = TableOf({{0, 0}, {0, 1}, {8, 0}, {4, 6}, {9, 1}});

const AlgorithmEntry& KMeans() {
  return AlgorithmAt(*AlgorithmNamed("kmeans"));
}

FeatureVector Vec(Real x, Real y) {
  FeatureVector v{};
  v[1] = x;
  v[2] = y;
  return v;
}

struct PassCase {
  std::vector<std::vector<Real>> distances;  // per object, to the prototypes in class order
  std::vector<int> nearest;                  // class numbers before the dropping
  std::vector<std::vector<int>> members;     // the classes that remain
  std::vector<FeatureVector> prototypes;     // after the move
  bool final;
};

struct RunCase {
  const char* name;
  FeatureTable table;
  int N;
  KMeansAnswers answers;
  std::vector<PassCase> passes;
  std::vector<int> class_of;
};

void ExpectRun(const RunCase& c) {
  SCOPED_TRACE(c.name);
  const KMeansRun run = ComputeKMeans(c.table, c.N, 2, c.answers);
  EXPECT_EQ(run.answers.ClassCount, c.answers.ClassCount);
  for (int k = 1; k <= c.answers.ClassCount; ++k)
    EXPECT_EQ(run.initial[k], c.table[c.answers.objects[k]]) << "initial prototype " << k;
  ASSERT_EQ(run.passes.size(), c.passes.size());
  for (std::size_t p = 0; p < c.passes.size(); ++p) {
    SCOPED_TRACE("pass " + std::to_string(p + 1));
    const PassCase& want = c.passes[p];
    const KMeansPass& got = run.passes[p];
    for (int i = 1; i <= c.N; ++i) {
      const std::vector<Real>& d = want.distances[i - 1];
      const std::span<const Real> row = got.table.Row(i);
      ASSERT_EQ(row.size(), d.size()) << "object " << i;
      EXPECT_EQ(got.ClassCount, static_cast<int>(d.size()));
      for (std::size_t k = 0; k < d.size(); ++k)
        EXPECT_NEAR(row[k], d[k], 1e-12) << "object " << i << " class " << k + 1;
      EXPECT_EQ(got.table.nearest[i], want.nearest[i - 1]) << "object " << i;
    }
    ASSERT_EQ(got.KeptClassCount(), static_cast<int>(want.members.size()));
    for (int k = 1; k <= got.KeptClassCount(); ++k) {
      const std::span<const int> members = got.members.Of(k);
      EXPECT_EQ(std::vector<int>(members.begin(), members.end()), want.members[k - 1])
          << "class " << k;
      for (int j = 1; j <= 2; ++j)
        EXPECT_NEAR(got.prototypes[k][j], want.prototypes[k - 1][j], 1e-12) << "class " << k;
    }
    EXPECT_EQ(got.final, want.final);
  }
  EXPECT_EQ(run.partition,
            PartitionOf(c.class_of, static_cast<int>(c.passes.back().members.size())));
}

// The second pass of the five objects from classes {1 2 4} and {3 5}: the centroids
// (4/3, 7/3) and (17/2, 1/2) settle.
const PassCase kFiveSettled = {{{Root(65) / 3, Root(72.5)},
                                {Root(32) / 3, Root(72.5)},
                                {Root(449) / 3, Root(0.5)},
                                {Root(185) / 3, Root(50.5)},
                                {Root(545) / 3, Root(0.5)}},
                               {1, 1, 2, 1, 2},
                               {{1, 2, 4}, {3, 5}},
                               {Vec(4.0 / 3, 7.0 / 3), Vec(8.5, 0.5)},
                               true};

TEST(ComputeKMeans, PassesDroppingAndMovedPrototypes) {
  const RunCase cases[] = {
      // Object 4 lies at sqrt(52) from both prototypes and goes to class 1.
      {"five objects, two classes",
       kFive,
       5,
       KMeansAnswersOf({1, 3}),
       {{{{0, 8}, {1, Root(65)}, {8, 0}, {Root(52), Root(52)}, {Root(82), Root(2)}},
         {1, 1, 2, 1, 2},
         {{1, 2, 4}, {3, 5}},
         {Vec(4.0 / 3, 7.0 / 3), Vec(8.5, 0.5)},
         false},
        kFiveSettled},
       {1, 1, 2, 1, 2}},
      // Class 2 shares its prototype with class 1, loses every tie and is dropped; the
      // class of objects 3 and 5 moves down to 2.
      {"five objects, a duplicate prototype",
       kFive,
       5,
       KMeansAnswersOf({1, 1, 3}),
       {{{{0, 0, 8},
          {1, 1, Root(65)},
          {8, 8, 0},
          {Root(52), Root(52), Root(52)},
          {Root(82), Root(82), Root(2)}},
         {1, 1, 3, 1, 3},
         {{1, 2, 4}, {3, 5}},
         {Vec(4.0 / 3, 7.0 / 3), Vec(8.5, 0.5)},
         false},
        kFiveSettled},
       {1, 1, 2, 1, 2}},
      {"the same object for every class",
       kFive,
       5,
       KMeansAnswersOf({2, 2, 2}),
       {{{{1, 1, 1},
          {0, 0, 0},
          {Root(65), Root(65), Root(65)},
          {Root(41), Root(41), Root(41)},
          {9, 9, 9}},
         {1, 1, 1, 1, 1},
         {{1, 2, 3, 4, 5}},
         {Vec(4.2, 1.6)},
         false},
        {{{Root(20.2)}, {Root(18)}, {Root(17)}, {Root(19.4)}, {Root(23.4)}},
         {1, 1, 1, 1, 1},
         {{1, 2, 3, 4, 5}},
         {Vec(4.2, 1.6)},
         true}},
       {1, 1, 1, 1, 1}},
      {"every object its own class",
       TableOf({{0, 0}, {1, 0}, {0, 1}}),
       3,
       KMeansAnswersOf({1, 2, 3}),
       {{{{0, 1, 1}, {1, 0, Root(2)}, {1, Root(2), 0}},
         {1, 2, 3},
         {{1}, {2}, {3}},
         {Vec(0, 0), Vec(1, 0), Vec(0, 1)},
         true}},
       {1, 2, 3}},
      // Class 1's centroid (0.01, 0) lies exactly the tolerance away: no move.
      {"a centroid at the tolerance",
       TableOf({{0, 0}, {0.02, 0}, {5, 5}}),
       3,
       KMeansAnswersOf({1, 3}),
       {{{{0, Root(50)}, {0.02, Root(4.98 * 4.98 + 25)}, {Root(50), 0}},
         {1, 1, 2},
         {{1, 2}, {3}},
         {Vec(0, 0), Vec(5, 5)},
         true}},
       {1, 1, 2}},
      // (0.015, 0) lies beyond it: the prototype moves and a second pass follows.
      {"a centroid beyond the tolerance",
       TableOf({{0, 0}, {0.03, 0}, {5, 5}}),
       3,
       KMeansAnswersOf({1, 3}),
       {{{{0, Root(50)}, {0.03, Root(4.97 * 4.97 + 25)}, {Root(50), 0}},
         {1, 1, 2},
         {{1, 2}, {3}},
         {Vec(0.015, 0), Vec(5, 5)},
         false},
        {{{0.015, Root(50)}, {0.015, Root(4.97 * 4.97 + 25)}, {Root(4.985 * 4.985 + 25), 0}},
         {1, 1, 2},
         {{1, 2}, {3}},
         {Vec(0.015, 0), Vec(5, 5)},
         true}},
       {1, 1, 2}},
      {"two objects, two classes",
       TableOf({{1, 1}, {4, 5}}),
       2,
       KMeansAnswersOf({2, 1}),
       {{{{5, 0}, {0, 5}}, {2, 1}, {{2}, {1}}, {Vec(4, 5), Vec(1, 1)}, true}},
       {2, 1}},
  };
  for (const RunCase& c : cases) ExpectRun(c);
}

TEST(AskKMeansAnswers, PromptsAndFieldsOnTheirRows) {
  ScriptedConsole con;
  con.AddText("2\r1\r3\r");
  const std::optional<KMeansAnswers> answers = AskKMeansAnswers(con, 5);
  ASSERT_TRUE(answers.has_value());
  EXPECT_EQ(con.KeysLeft(), 0u);
  EXPECT_EQ(answers->ClassCount, 2);
  EXPECT_EQ(answers->objects[1], 1);
  EXPECT_EQ(answers->objects[2], 3);
  ExpectScreen(con, {"Введите количество классов (2 -5): 2",
                     "Вводите номера объектов - исходных прототипов", "Класс 1: 1", "Класс 2: 3"});
  EXPECT_EQ(con.CursorRow(), 5);
  EXPECT_EQ(con.CursorColumn(), 1);
}

TEST(AskKMeansAnswers, TwoObjectsAcceptOnlyTwoClassesAndObjectsInRange) {
  ScriptedConsole con;
  // 3 classes and object 0 or 3 are refused; the fields blank themselves and wait again.
  con.AddText("3\r2\r0\r3\r2\r1\r");
  const std::optional<KMeansAnswers> answers = AskKMeansAnswers(con, 2);
  ASSERT_TRUE(answers.has_value());
  EXPECT_EQ(answers->ClassCount, 2);
  EXPECT_EQ(answers->objects[1], 2);
  EXPECT_EQ(answers->objects[2], 1);
  ExpectScreen(con, {"Введите количество классов (2 -2): 2",
                     "Вводите номера объектов - исходных прототипов", "Класс 1: 2", "Класс 2: 1"});
}

// The report program's prompts, answered without keys, leave the screen that the console's
// leave once the same answers are typed, refused ones and all.
TEST(WriteKMeansAnswers, TheScreenOfThePromptsOnceAnswered) {
  for (const Language language : {Language::kRussian, Language::kEnglish}) {
    SCOPED_TRACE(static_cast<int>(language));
    ScriptedConsole con;
    con.SetLanguage(language);
    con.AddText("99\r3\r0\r12\r1\r12\r");
    const std::optional<KMeansAnswers> answers = AskKMeansAnswers(con, 12);
    ASSERT_TRUE(answers.has_value());
    EXPECT_EQ(con.KeysLeft(), 0u);
    Screen screen;
    screen.SetLanguage(language);
    screen.Write("left over from the menu");
    WriteKMeansAnswers(screen, 12, KMeansAnswersOf({12, 1, 12}));
    test::ExpectSameScreen(screen, con);
  }
}

TEST(KMeansAlgorithm, EscAtAPromptClassifiesNothing) {
  const char* scripts[] = {"\x1b", "4\x1b", "2\r\x1b", "2\r3\r1\x1b"};
  for (const char* keys : scripts) {
    SCOPED_TRACE(keys);
    ScriptedConsole con;
    con.AddText(keys);
    EXPECT_FALSE(RunAlgorithm(con, KMeans(), kFive, 5, 2).has_value());
    EXPECT_EQ(con.KeysLeft(), 0u) << "no screen follows the Esc";
  }
}

TEST(KMeansAlgorithm, FiveObjectsScreenByScreen) {
  const std::string listing_heading = Row({{1, "Класс"}, {7, "Объекты"}, {40, "Прототип"}});
  const std::vector<int> prompts = {'2', kEnter, '1', kEnter, '3', kEnter};
  auto run = [&](ScriptedConsole& con) { RunAlgorithm(con, KMeans(), kFive, 5, 2); };
  ExpectScreensAtPauses(
      {{0,
        {"Введите количество классов (2 -5): 2", "Вводите номера объектов - исходных прототипов",
         "Класс 1: 1", "Класс 2: 3", "Исходные прототипы", "Класс    Прототип",
         "1        (0.00, 0.00)", "2        (8.00, 0.00)"}},
       {1,
        {kDistanceHeading, Row({{8, "  1    2"}}), Row({{1, "1"}, {8, " 0.00  8.00"}, {70, "1"}}),
         Row({{1, "2"}, {8, " 1.00  8.06"}, {70, "1"}}),
         Row({{1, "3"}, {8, " 8.00  0.00"}, {70, "2"}}),
         Row({{1, "4"}, {8, " 7.21  7.21"}, {70, "1"}}),
         Row({{1, "5"}, {8, " 9.06  1.41"}, {70, "2"}})}},
       {2,
        {listing_heading, Row({{1, "1"}, {7, "1 2 4"}, {40, "(1.33,2.33)"}}),
         Row({{1, "2"}, {7, "3 5"}, {40, "(8.50,0.50)"}}), "Получены новые прототипы",
         "Требуется новая классификация"}},
       {3,
        {kDistanceHeading, Row({{8, "  1    2"}}), Row({{1, "1"}, {8, " 2.69  8.51"}, {70, "1"}}),
         Row({{1, "2"}, {8, " 1.89  8.51"}, {70, "1"}}),
         Row({{1, "3"}, {8, " 7.06  0.71"}, {70, "2"}}),
         Row({{1, "4"}, {8, " 4.53  7.11"}, {70, "1"}}),
         Row({{1, "5"}, {8, " 7.78  0.71"}, {70, "2"}})}},
       {4,
        {listing_heading, Row({{1, "1"}, {7, "1 2 4"}, {40, "(1.33,2.33)"}}),
         Row({{1, "2"}, {7, "3 5"}, {40, "(8.50,0.50)"}}), "Классификация окончательная"}}},
      run, prompts);

  ScriptedConsole con;
  con.AddKeys(prompts);
  std::optional<AlgorithmResult> result;
  ASSERT_FALSE(StopsAtKey(con, 5, [&] { result = RunAlgorithm(con, KMeans(), kFive, 5, 2); }));
  ExpectScreen(con, {});  // the run ends on a cleared screen
  ASSERT_TRUE(result.has_value());
  const KMeansRun& done = std::get<KMeansRun>(*result);
  EXPECT_EQ(done.partition, PartitionOf({1, 1, 2, 1, 2}, 2));
  // What the prompts were answered, and no class dropped in either pass.
  EXPECT_EQ(done.answers.ClassCount, 2);
  EXPECT_EQ(done.answers.objects[1], 1);
  EXPECT_EQ(done.answers.objects[2], 3);
  for (const KMeansPass& pass : done.passes) EXPECT_TRUE(pass.dropped.empty());
}

TEST(KMeansPages, DistanceTablePagesAtTheTwentyFirstObject) {
  // Object 2 lies at (0, 4), the others at the origin; prototypes 1 and 2 settle at once.
  FeatureTable table{};
  table[2][2] = 4;
  const KMeansRun run = ComputeKMeans(table, 25, 2, KMeansAnswersOf({1, 2}));
  ASSERT_EQ(run.passes.size(), 1u);
  ExpectPages(
      KMeansPages(run, Screen{}), 4,
      {{1, WithRows({kDistanceHeading, Row({{8, "  1    2"}})}, 1, 20, OriginAndObjectTwoRow)},
       {2, WithRows({}, 21, 25, OriginAndObjectTwoRow)},
       // The members of class 1 wrap past column 38; the prototype follows on the last row.
       {3,
        {Row({{1, "Класс"}, {7, "Объекты"}, {40, "Прототип"}}),
         "1     1 3 4 5 6 7 8 9 10 11 12 13 14 15",
         Row({{7, "16 17 18 19 20 21 22 23 24 25"}, {40, "(0.00,0.00)"}}),
         Row({{1, "2"}, {7, "2"}, {40, "(0.00,4.00)"}}), "Классификация окончательная"}}});
}

// Fifty objects, 25 classes from objects 1..25 at (10k, 0); objects 26..50 lie at (240, 1),
// nearest to prototype 24, so that class 24 lists 26 members. The listing of pass 1 meets
// the window's last row with class 24: the move to the row below is ignored there, the list
// runs on to the right edge and wraps, and only that wrap scrolls.
TEST(KMeansPages, AMemberListOnTheWindowsLastRowRunsOnAlongTheRow) {
  FeatureTable table{};
  KMeansAnswers answers;
  for (int i = 1; i <= 25; ++i) {
    table[i][1] = 10 * i;
    answers.objects[++answers.ClassCount] = i;
  }
  for (int i = 26; i <= 50; ++i) table[i] = table[24], table[i][2] = 1;
  const KMeansRun run = ComputeKMeans(table, 50, 2, answers);
  ASSERT_FALSE(run.passes[0].final);

  auto single = [](int k) {
    return Row({{1, std::to_string(k)},
                {7, std::to_string(k)},
                {40, "(" + std::to_string(10 * k) + ".00,0.00)"}});
  };
  std::string members = "24";
  for (int i = 26; i <= 49; ++i) members += " " + std::to_string(i);
  // The tail of class 24 after the wrap, then class 25 and the verdict.
  const std::vector<std::string> tail = {Row({{1, "24"}, {7, members}}),
                                         Row({{2, "50"}, {40, "(240.00,0.96)"}}), single(25),
                                         "Получены новые прототипы"};
  struct Case {
    const char* name;
    int last_row;                   // of the window
    std::vector<std::string> rows;  // the whole screen at the listing's pause
  };
  std::vector<std::string> whole = WithRows({}, 5, 23, single);
  whole.insert(whole.end(), tail.begin(), tail.end());
  whole.push_back(Row({{1, "Требуется новая классификация"}, {19, test::kPausePrompt.substr(18)}}));
  std::vector<std::string> to_row_24 = WithRows({}, 6, 23, single);
  to_row_24.insert(to_row_24.end(), tail.begin(), tail.end());
  to_row_24.push_back("Требуется новая классификация");
  to_row_24.push_back(test::kPausePrompt);
  const Case cases[] = {{"the whole screen", 25, whole},
                        // As after an Esc in the algorithm menu: row 25 is never written.
                        {"a window to row 24", 24, to_row_24}};
  // The pauses of the initial prototypes and of seven pages of distances (three rows an
  // object) come before the listing's.
  constexpr std::size_t kPagesBeforeTheListing = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen start;
    start.SetWindow(1, 1, Screen::kWidth, c.last_row);
    const PageList list = KMeansPages(run, start);
    ASSERT_GT(list.pages.size(), kPagesBeforeTheListing);
    EXPECT_EQ(list.pages[kPagesBeforeTheListing].shows, (PageShows{PageKind::kListing, 1}));
    ExpectScreen(list.pages[kPagesBeforeTheListing].screen, c.rows);
  }
}

}  // namespace
}  // namespace ct
