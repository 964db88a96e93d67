#include "algorithms/pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "algorithms/algorithm_table.h"
#include "algorithms/algorithm_test_util.h"
#include "algorithms/page_driver.h"
#include "console/screen_primitives.h"
#include "quality/quality_criterion.h"

namespace ct {
namespace {

using test::ExpectSameScreen;
using test::TableOf;
using test::TextKeys;

// A console that keeps, at every key asked for, the screen as it stood and its revision, and
// answers a blank.
class KeptAtKeysConsole final : public Console {
 public:
  int ReadKey() override {
    screens.emplace_back(*this);
    revisions.push_back(Revision());
    return ' ';
  }
  bool KeyWaiting() override { return false; }
  void Sound(int) override {}
  void NoSound() override {}
  void Delay(int) override {}
  void PauseStands(const PromptPlace& prompt) override { prompts.push_back(prompt); }

  std::vector<Screen> screens;
  std::vector<std::uint64_t> revisions;
  std::vector<PromptPlace> prompts;
};

TEST(PageWriter, APauseKeepsTheScreenThatTheConsolesPauseShows) {
  for (const Language language : {Language::kRussian, Language::kEnglish}) {
    SCOPED_TRACE(static_cast<int>(language));
    ScriptedConsole con;  // no key: it stops at the pause's key
    con.SetLanguage(language);
    SetColors(con, kWhite, kBlack);
    con.Write("some text");
    PageWriter writer(con);
    EXPECT_THROW(Pause(con), ScriptExhausted);
    writer.Pause();
    const PageList list = writer.Finish();
    ASSERT_EQ(list.pages.size(), 1u);
    ExpectSameScreen(list.pages[0].screen, con);
    ASSERT_EQ(con.Pauses().size(), 1u);
    EXPECT_EQ(list.pages[0].prompt, con.Pauses()[0]);
    // After the key the console shows its cursor again; so does the writer.
    SetCursorVisible(con, true);
    ExpectSameScreen(list.after, con);
  }
}

TEST(ShowPages, EachPageStandsAtItsOneKeyThenTheScreenTheRunLeaves) {
  KeptAtKeysConsole con;
  con.Write("abcde");
  // Two pages drawn apart from the console: the first has the very revision the console has,
  // the second a lower one. Each must still reach a backend as a change.
  Screen first;
  first.Write("first");
  Screen second;
  second.Write("2");
  ASSERT_EQ(first.Revision(), con.Revision());
  ASSERT_LT(second.Revision(), first.Revision());
  PageList list;
  list.pages.push_back(Page{first, PromptPlace{19, 24, 40}, PageShows{PageKind::kListing, 1}});
  list.pages.push_back(Page{second, PromptPlace{3, 5, 7}, PageShows{PageKind::kListing, 2}});
  list.after.Write("after");
  std::uint64_t before = con.Revision();

  ShowPages(con, list);
  ASSERT_EQ(con.screens.size(), 2u) << "one key for each page";
  EXPECT_EQ(con.prompts, (std::vector<PromptPlace>{{19, 24, 40}, {3, 5, 7}}));
  for (std::size_t p = 0; p < 2; ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    ExpectSameScreen(con.screens[p], list.pages[p].screen);
    EXPECT_GT(con.revisions[p], before);
    before = con.revisions[p];
  }
  ExpectSameScreen(con, list.after);
  EXPECT_GT(con.Revision(), before);
}

const FeatureTable kFive = TableOf({{0, 0}, {0, 1}, {8, 0}, {4, 6}, {9, 1}});

// An algorithm's run on a task through its entry, its prompts (if any) answered by `objects`.
struct RunCase {
  const char* algorithm;
  FeatureTable table;
  int N;
  std::vector<int> objects;
  std::vector<PageShows> shows;
};

std::vector<RunCase> RunCases() {
  constexpr PageKind kTable = PageKind::kDistanceTable, kListing = PageKind::kListing;
  // Object 2 lies at (0, 4), the other 39 at the origin: one pass, its table on three pages.
  FeatureTable forty{};
  forty[2][2] = 4;
  return {
      {"threshold",
       TableOf({{0, 0}, {1, 0}, {10, 0}, {6, 0}}),
       4,
       {},
       {{kTable, 1}, {kListing, 1}}},
      {"maximin", kFive, 5, {}, {{kTable, 1}, {kListing, 1}, {kTable, 2}, {kListing, 2}}},
      {"maximin", forty, 40, {}, {{kTable, 1}, {kTable, 1}, {kTable, 1}, {kListing, 1}}},
      {"kmeans",
       kFive,
       5,
       {1, 3},
       {{PageKind::kInitialPrototypes, 0}, {kTable, 1}, {kListing, 1}, {kTable, 2}, {kListing, 2}}},
      {"spectrum", kFive, 5, {}, {{PageKind::kSequence, 1}}},
  };
}

AlgorithmAnswers AnswersOf(const AlgorithmEntry& entry, const std::vector<int>& objects) {
  if (entry.prompts == nullptr) return NoAnswers{};
  return entry.prompts->answers_of_prototypes(objects);
}

TEST(AlgorithmPages, EachPageKnowsThePassItShows) {
  for (const RunCase& c : RunCases()) {
    SCOPED_TRACE(c.algorithm + std::string(", N ") + std::to_string(c.N));
    const AlgorithmEntry& entry = AlgorithmAt(*AlgorithmNamed(c.algorithm));
    const AlgorithmResult result = entry.compute(c.table, c.N, 2, AnswersOf(entry, c.objects));
    const PageList list = entry.pages(result, Screen{});
    std::vector<PageShows> shows;
    for (const Page& page : list.pages) shows.push_back(page.shows);
    EXPECT_EQ(shows, c.shows);
  }
  const QualityAssessment q = ComputeQuality(kFive, 5, 2, test::PartitionOf({1, 1, 2, 2, 2}, 2));
  const PageList quality = QualityPages(q, Screen{});
  ASSERT_EQ(quality.pages.size(), 1u);
  EXPECT_EQ(quality.pages[0].shows, (PageShows{PageKind::kQuality, 0}));
}

// The program's run reads the prompts' keys, then one key at each page and no other, and the
// console stands at each of those keys exactly as the page that was drawn apart from it.
TEST(RunAlgorithm, OneKeyAtEachPageAndTheConsoleShowsThePage) {
  for (const RunCase& c : RunCases()) {
    SCOPED_TRACE(c.algorithm + std::string(", N ") + std::to_string(c.N));
    const AlgorithmEntry& entry = AlgorithmAt(*AlgorithmNamed(c.algorithm));
    std::string typed;
    if (entry.prompts != nullptr) {
      typed = std::to_string(c.objects.size()) + "\r";
      for (int object : c.objects) typed += std::to_string(object) + "\r";
    }

    // The pages as the report program draws them, from the answered prompts.
    Screen start;
    SetColors(start, kWhite, kBlack);
    const AlgorithmAnswers answers = AnswersOf(entry, c.objects);
    if (entry.prompts != nullptr) entry.prompts->write_answered(start, c.N, answers);
    const PageList list = entry.pages(entry.compute(c.table, c.N, 2, answers), start);
    ASSERT_EQ(list.pages.size(), c.shows.size());

    // Keys for the prompts and the pages, and one more that nothing reads.
    ScriptedConsole asked;
    asked.AddKeys(TextKeys(typed));
    asked.AddKeys(std::vector<int>(list.pages.size() + 1, ' '));
    ASSERT_TRUE(RunAlgorithm(asked, entry, c.table, c.N, 2).has_value());
    EXPECT_EQ(asked.KeysLeft(), 1u);
    std::vector<PromptPlace> prompts;
    for (const Page& page : list.pages) prompts.push_back(page.prompt);
    EXPECT_EQ(asked.Pauses(), prompts);

    for (std::size_t p = 0; p < list.pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      ScriptedConsole stopped;
      stopped.AddKeys(TextKeys(typed));
      stopped.AddKeys(std::vector<int>(p, ' '));
      EXPECT_THROW(RunAlgorithm(stopped, entry, c.table, c.N, 2), ScriptExhausted);
      ExpectSameScreen(stopped, list.pages[p].screen);
    }
    ExpectSameScreen(asked, list.after);
  }
}

}  // namespace
}  // namespace ct
