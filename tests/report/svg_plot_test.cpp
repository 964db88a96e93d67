#include "plot/svg_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "quality/quality_criterion.h"

namespace ct {
namespace {

TEST(ScaleFor, RangeWithATwentiethEachSideAndRoundTicks) {
  struct Case {
    Real min, max;
    Real low, high, step;
    std::vector<Real> ticks;
  } cases[] = {
      // 9 / 20 = 0.45 each side; 9.9 / 6 = 1.65 rounds to a step of 2.
      {0, 9, -0.45, 9.45, 2, {0, 2, 4, 6, 8}},
      {-3, 117, -9, 123, 20, {0, 20, 40, 60, 80, 100, 120}},
      // One value is widened by a twentieth of itself, zero by 1 each side.
      {5, 5, 4.75, 5.25, 0.1, {4.8, 4.9, 5.0, 5.1, 5.2}},
      {0, 0, -1, 1, 0.2, {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    const AxisScale s = ScaleFor(c.min, c.max);
    EXPECT_DOUBLE_EQ(s.low, c.low);
    EXPECT_DOUBLE_EQ(s.high, c.high);
    EXPECT_DOUBLE_EQ(s.step, c.step);
    ASSERT_EQ(s.ticks.size(), c.ticks.size());
    for (std::size_t k = 0; k < c.ticks.size(); ++k) EXPECT_NEAR(s.ticks[k], c.ticks[k], 1e-12);
  }
}

TEST(ScaleFor, TheWholeRangeOfAReal) {
  // 3.74E38 / 6 = 6.2E37 rounds to a step of 5E37; the ticks run from -1.5E38 to 1.5E38.
  const AxisScale s = ScaleFor(-1.7e38, 1.7e38);
  ASSERT_FALSE(s.ticks.empty());
  EXPECT_TRUE(std::isfinite(s.low) && std::isfinite(s.high));
  EXPECT_DOUBLE_EQ(s.step, 5e37);
  EXPECT_EQ(s.ticks.size(), 7u);
  EXPECT_DOUBLE_EQ(s.ticks.front(), -1.5e38);
  EXPECT_DOUBLE_EQ(s.ticks.back(), 1.5e38);
}

// Every kind of range a plot can meet, and ranges of Reals far beyond what the reader lets
// in: the axis takes in the values, everything on it is finite, its ticks stand inside it
// in order, the values get places inside the plot, and each tick has a label of its own
// that reads as the tick's value.
TEST(ScaleFor, SaneAxesForEveryRange) {
  constexpr Real kMax = std::numeric_limits<Real>::max();
  constexpr Real kLeast = std::numeric_limits<Real>::denorm_min();
  constexpr Real kNormal = std::numeric_limits<Real>::min();
  const Real after_one = std::nextafter(1.0, 2.0);
  struct Case {
    Real min, max;
  } cases[] = {// All values equal.
               {5, 5},
               {0, 0},
               {-7.5, -7.5},
               {1e-299, 1e-299},
               // Spans below the smallest normal Real, and just above it.
               {0, kLeast},
               {kLeast, kLeast},
               {-kLeast, kLeast},
               {1e-310, 3e-310},
               {kNormal, 2 * kNormal},
               {-1e-300, 1e-300},
               // One Real apart, and values whose step forms read alike.
               {1, after_one},
               {1, 2},
               {1e7, 1e7 + 1},
               {1e20, 1e20 + 2e8},
               // Near the ends of the range of a Real, and spans beyond the largest Real.
               {1.7e308, 1.7e308},
               {kMax, kMax},
               {-kMax, -kMax},
               {-1.7e308, 1.7e308},
               {-kMax, kMax},
               {0, kMax},
               {kMax / 2, kMax},
               // Mixed signs.
               {-3, 117},
               {-1.7e38, 1.7e38},
               {-1e-300, 1e30}};
  for (const Case& c : cases) {
    std::ostringstream name;
    name << std::setprecision(17) << c.min << ".." << c.max;
    SCOPED_TRACE(name.str());
    const AxisScale s = ScaleFor(c.min, c.max);
    ASSERT_TRUE(std::isfinite(s.low) && std::isfinite(s.high) && std::isfinite(s.step));
    EXPECT_LT(s.low, s.high);
    EXPECT_LE(s.low, c.min);
    EXPECT_GE(s.high, c.max);
    EXPECT_GT(s.step, 0);
    ASSERT_GE(s.ticks.size(), 4u);
    for (std::size_t k = 0; k < s.ticks.size(); ++k) {
      EXPECT_TRUE(s.low <= s.ticks[k] && s.ticks[k] <= s.high) << s.ticks[k];
      if (k > 0) {
        EXPECT_LT(s.ticks[k - 1], s.ticks[k]);
      }
    }
    const Real at_min = PlaceOn(s, c.min), at_max = PlaceOn(s, c.max);
    EXPECT_TRUE(0 <= at_min && at_min <= at_max && at_max <= 1) << at_min << " " << at_max;
    const std::vector<std::string> labels = TickLabels(s);
    ASSERT_EQ(labels.size(), s.ticks.size());
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
    for (std::size_t k = 0; k < labels.size(); ++k) {
      SCOPED_TRACE(labels[k]);
      EXPECT_LE(labels[k].size(), 24u);
      char* end = nullptr;
      const Real read = std::strtod(labels[k].c_str(), &end);
      EXPECT_EQ(*end, '\0');
      EXPECT_TRUE(std::isfinite(read));
      EXPECT_LE(std::fabs(read - s.ticks[k]), s.step / 2);
    }
  }
}

TEST(TickLabels, DistinctWhereTheFormsOfTheStepReadAlike) {
  struct Case {
    AxisScale axis;
    std::vector<std::string> labels;
  } cases[] = {
      // Three ticks, two of them one Real apart.
      {{0.5, 2.5, 1, {1, std::nextafter(1.0, 2.0), 2}}, {"1", "1.0000000000000002", "2"}},
      // 1E7 - 0.05 .. 1E7 + 1.05 in steps of 0.2: "1e+07" six times in three digits.
      {ScaleFor(1e7, 1e7 + 1),
       {"10000000", "10000000.2", "10000000.4", "10000000.6", "10000000.8", "10000001"}},
      // Forms that differ already are kept.
      {ScaleFor(0, 9), {"0", "2", "4", "6", "8"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TickLabels(c.axis), c.labels);
}

TEST(TickLabel, DecimalsOfTheStep) {
  struct Case {
    Real value, step;
    const char* label;
  } cases[] = {{0.5, 0.5, "0.5"},          {20, 20, "20"},
               {-0.2, 0.2, "-0.2"},        {4.8, 0.1, "4.8"},
               {0.0025, 0.0005, "0.0025"}, {1e38, 1e38, "1e+38"}};
  for (const Case& c : cases) EXPECT_EQ(TickLabel(c.value, c.step), c.label) << c.value;
}

TEST(ClassColour, FiftyDistinctColours) {
  const std::regex hex("#[0-9a-f]{6}");
  std::set<std::string> seen;
  for (int c = 1; c <= 50; ++c) {
    const std::string colour = ClassColour(c);
    EXPECT_TRUE(std::regex_match(colour, hex)) << c << ": " << colour;
    seen.insert(colour);
  }
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_EQ(seen.count(ClassColour(0)), 0u) << "no class shares the colour of none";
}

// A run as the page plots it, from the algorithm's own numbers.
PlottedRun RunOf(int algorithm, const FeatureTable& table, int N, int M) {
  PlottedRun run;
  run.algorithm = algorithm;
  run.N = N;
  run.M = M;
  run.table = table;
  run.passes = AlgorithmAt(algorithm).compute(table, N, M, AlgorithmAnswers{});
  run.partition = FinalPartition(run.passes);
  run.quality = ComputeQuality(table, N, M, run.partition);
  return run;
}

// The class each object's point is drawn in, by object, and the marks' classes.
std::vector<int> PointClasses(const std::string& svg) {
  std::vector<int> classes;
  const std::regex point("data-object=\"(\\d+)\" data-class=\"(\\d+)\"");
  for (std::sregex_iterator it(svg.begin(), svg.end(), point), end; it != end; ++it)
    classes.push_back(std::stoi((*it)[2]));
  return classes;
}
int Count(const std::string& svg, const std::string& what) {
  int count = 0;
  for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
    ++count;
  return count;
}

// Maximin on the 5 x 2 example: each pass's pages show the classes of its distance table and
// its prototypes, its listing the prototype it adds as an arrow, the title the pass of how
// many; the threshold's pages show its one pass whole.
TEST(PlotSvg, ThePassOfAPage) {
  FeatureTable table{};
  const Real values[5][2] = {{0, 0}, {0, 1}, {8, 0}, {4, 6}, {9, 1}};
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 2; ++j) table[i][j] = values[i - 1][j - 1];
  const PlottedRun maximin = RunOf(2, table, 5, 2);
  const MaximinRun& run = std::get<MaximinRun>(maximin.passes);
  ASSERT_GE(run.passes.size(), 2u);
  for (std::size_t p = 0; p < run.passes.size(); ++p) {
    const MaximinPass& pass = run.passes[p];
    const int number = static_cast<int>(p) + 1;
    for (PageKind kind : {PageKind::kDistanceTable, PageKind::kListing}) {
      SCOPED_TRACE("pass " + std::to_string(number) +
                   (kind == PageKind::kListing ? " listing" : ""));
      const std::string svg = PlotSvg(maximin, 1, 2, {false, {kind, number}}, {400, 400});
      std::vector<int> nearest;
      for (int i = 1; i <= 5; ++i) nearest.push_back(pass.table.nearest[i]);
      EXPECT_EQ(PointClasses(svg), nearest);
      EXPECT_EQ(Count(svg, "data-mark="), pass.ClassCount);
      EXPECT_NE(
          svg.find("Проход " + std::to_string(number) + " из " + std::to_string(run.passes.size())),
          std::string::npos);
      int beyond = 0;
      for (int k = 1; k <= pass.ClassCount; ++k) beyond += pass.classes[k].beyond;
      // An arrow is a dashed line with its head; the legend's arrow is always there.
      EXPECT_EQ(Count(svg, "stroke-dasharray"), (kind == PageKind::kListing ? beyond : 0) + 1);
    }
  }
  const PlottedRun threshold = RunOf(1, table, 5, 2);
  const std::string page =
      PlotSvg(threshold, 1, 2, {false, {PageKind::kDistanceTable, 1}}, {400, 400});
  std::vector<int> final_classes;
  for (int i = 1; i <= 5; ++i) final_classes.push_back(threshold.partition.ClassOf[i]);
  EXPECT_EQ(PointClasses(page), final_classes);
  EXPECT_NE(page.find("Проход 1 из 1"), std::string::npos);
}

// Fifty objects crowded into two small squares far apart: no two numbers written stand on one another
// (by the boxes the plot keeps them in), and every object has its number, beside its point or
// in the point's title.
TEST(PlotSvg, CrowdedNumbersNeverMeet) {
  FeatureTable table{};
  for (int i = 1; i <= 50; ++i) {
    table[i][1] = (i % 7) * 0.01 + (i > 25 ? 10 : 0);
    table[i][2] = (i % 5) * 0.01 + (i > 25 ? 10 : 0);
  }
  const std::string svg = PlotSvg(RunOf(4, table, 50, 2), 1, 2);
  struct Box {
    double x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  std::set<int> numbered;
  const std::regex number(
      "<text x=\"([\\d.]+)\" y=\"([\\d.]+)\" font-size=\"11\" class=\"number\">(\\d+)<");
  for (std::sregex_iterator it(svg.begin(), svg.end(), number), end; it != end; ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    const std::string digits = (*it)[3];
    // DejaVu Sans' digits are 0.636 em wide; its ascent and descent 0.928 and 0.236 em.
    boxes.push_back(
        {x, y - 0.928 * 11, x + 0.636 * 11 * static_cast<double>(digits.size()), y + 0.236 * 11});
    numbered.insert(std::stoi(digits));
  }
  for (std::size_t a = 0; a < boxes.size(); ++a)
    for (std::size_t b = a + 1; b < boxes.size(); ++b)
      EXPECT_FALSE(boxes[a].x0 < boxes[b].x1 && boxes[b].x0 < boxes[a].x1 &&
                   boxes[a].y0 < boxes[b].y1 && boxes[b].y0 < boxes[a].y1)
          << "numbers " << a << " and " << b << " meet";
  const std::regex titled("<title>(\\d+)</title>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), titled), end; it != end; ++it)
    EXPECT_TRUE(numbered.insert(std::stoi((*it)[1])).second) << (*it)[1] << " twice";
  EXPECT_EQ(numbered.size(), 50u);
  EXPECT_LT(boxes.size(), 50u) << "a square this crowded cannot hold every number";
}

}  // namespace
}  // namespace ct
