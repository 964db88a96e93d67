// Small pieces the algorithm tests share: a feature table from literal rows, a whole-screen
// comparison, the pages of a run against their screens, and a way to stop a screen at its
// n-th wait for a key.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/pages.h"
#include "console/scripted_console.h"
#include "console/utf8.h"
#include "measures/types.h"
#include "screen_test_util.h"

namespace ct {

// Partitions in failure messages: the class count and the classes of the objects that
// have one.
inline void PrintTo(const Partition& p, std::ostream* os) {
  *os << "ClassCount " << p.ClassCount << ", ClassOf";
  for (int i = 1; i <= kMaxObjects; ++i)
    if (p.ClassOf[i] != 0) *os << " " << i << ":" << p.ClassOf[i];
}

}  // namespace ct

namespace ct::test {

inline Real Root(Real x) {
  return std::sqrt(x);
}

// Objects 1.. in the classes given, every later object in none.
inline Partition PartitionOf(const std::vector<int>& classes, int ClassCount) {
  Partition p;
  int i = 0;
  for (int cls : classes) p.ClassOf[++i] = cls;
  p.ClassCount = ClassCount;
  return p;
}

// Row i of the list is object i; features beyond the row stay 0.
inline FeatureTable TableOf(std::initializer_list<std::initializer_list<Real>> rows) {
  FeatureTable table{};
  int i = 0;
  for (const auto& row : rows) {
    ++i;
    int k = 0;
    for (Real v : row) table[i][++k] = v;
  }
  return table;
}

inline const std::string kPausePrompt = test::PausePromptRow();

// The whole screen, trimmed rows 1..25, against `rows` (rows not given are empty).
inline void ExpectScreen(const Screen& screen, std::vector<std::string> rows) {
  rows.resize(Screen::kHeight);
  EXPECT_EQ(TrimmedRows(screen), rows) << Dump(screen);
}

// Two screens alike in every cell, the cursor with its visibility, and the pen's colours.
inline void ExpectSameScreen(const Screen& got, const Screen& want) {
  for (int row = 1; row <= Screen::kHeight; ++row)
    for (int col = 1; col <= Screen::kWidth; ++col)
      ASSERT_EQ(got.CellAt(col, row), want.CellAt(col, row))
          << "cell " << col << "," << row << Dump(got) << Dump(want);
  EXPECT_EQ(got.ScreenCursorColumn(), want.ScreenCursorColumn());
  EXPECT_EQ(got.ScreenCursorRow(), want.ScreenCursorRow());
  EXPECT_EQ(got.CursorVisible(), want.CursorVisible());
  EXPECT_EQ(got.TextColor(), want.TextColor());
  EXPECT_EQ(got.Background(), want.Background());
}

// A screen that waits at the pause prompt: `rows` from row 1, the prompt on row 24.
inline std::vector<std::string> PausedPage(std::vector<std::string> rows) {
  rows.resize(Screen::kHeight - 2);
  rows.push_back(kPausePrompt);
  return rows;
}

// Runs `show` on a console holding `keys` keys, so that it stops at its (keys + 1)-th wait
// for a key; true when it did stop there rather than finish.
template <typename Show>
bool StopsAtKey(ScriptedConsole& con, int keys, Show show) {
  con.AddKeys(std::vector<int>(static_cast<std::size_t>(keys), 'x'));
  try {
    show();
  } catch (const ScriptExhausted&) {
    return true;
  }
  return false;
}

// The screen at a pause: `keys` keys after `first_keys` (or the page after `keys` pages), and
// rows 1..23 above the prompt.
struct ScreenAtPause {
  int keys;
  std::vector<std::string> rows;
};

// A run's pages: `count` of them, each listed one showing its rows above the prompt, its cursor
// hidden as at every pause; then the run leaves a cleared screen.
inline void ExpectPages(const PageList& list, std::size_t count,
                        const std::vector<ScreenAtPause>& pages) {
  ASSERT_EQ(list.pages.size(), count);
  for (const ScreenAtPause& p : pages) {
    SCOPED_TRACE("page " + std::to_string(p.keys + 1));
    const Screen& screen = list.pages[static_cast<std::size_t>(p.keys)].screen;
    ExpectScreen(screen, PausedPage(p.rows));
    EXPECT_FALSE(screen.CursorVisible());
  }
  ExpectScreen(list.after, {});
}

// For each screen, runs `run(con)` on a fresh console until it waits at that pause, and
// compares the whole screen.
template <typename Run>
void ExpectScreensAtPauses(const std::vector<ScreenAtPause>& screens, Run run,
                           const std::vector<int>& first_keys = {}) {
  for (const ScreenAtPause& s : screens) {
    SCOPED_TRACE("stopped after " + std::to_string(s.keys) + " keys");
    ScriptedConsole con;
    con.AddKeys(first_keys);
    ASSERT_TRUE(StopsAtKey(con, s.keys, [&] { run(con); }));
    ExpectScreen(con, PausedPage(s.rows));
  }
}

// The heading of every distance table.
inline const std::string kDistanceHeading =
    Row({{1, "Объект"}, {8, "Расстояния до прототипов"}, {70, "Класс"}});

// A two-class distance table row of the task where object 2 lies at (0, 4) and every other
// object at the origin, with prototypes 1 and 2 at objects 1 and 2.
inline std::string OriginAndObjectTwoRow(int i) {
  return Trimmed(DistanceRow(i, i == 2 ? " 4.00  0.00" : " 0.00  4.00", i == 2 ? 2 : 1));
}

// `head`, then the rows made by row(first..last).
template <typename MakeRow>
std::vector<std::string> WithRows(std::vector<std::string> head, int first, int last, MakeRow row) {
  for (int i = first; i <= last; ++i) head.push_back(row(i));
  return head;
}

}  // namespace ct::test
