#include "report/svg_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace ct
