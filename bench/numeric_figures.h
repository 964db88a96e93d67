// The numeric figures on the fixed 50 x 25 tasks: each algorithm's computation beside a
// plain loop of the same arithmetic, Spectrum's and the quality criterion's beside the 1,225
// pairwise potentials, and those beside a plain loop of 1 / (1 + A d^2). Every figure is
// sampled once in each round and the rounds take turns, so that the machine's load meets a
// figure and its yardstick alike; a ratio is the median of the ratios of the same rounds.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ct::bench {

struct Spread {
  double min = 0, median = 0, max = 0;
};
Spread SpreadOf(std::vector<double> values);

struct NumericFigure {
  std::vector<double> microseconds;  // one sample a round, for the whole computation
  int passes = 1;                    // the passes the algorithm made in it
};

// Names: "potentials", "potentials plain", "spectrum", "quality", and for each task ("task",
// "7 passes") "threshold", "maximin", "kmeans" and each with " plain", as "kmeans plain/task".
std::map<std::string, NumericFigure> MeasureNumerics(int rounds);

// The median over the rounds of figure / yardstick.
double RatioOfRounds(const NumericFigure& figure, const NumericFigure& yardstick);

}  // namespace ct::bench
