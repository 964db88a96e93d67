// The numeric figures, measured with Google Benchmark on the fixed 50 x 25 task: each
// algorithm's computation, the quality criterion's, and as their yardstick the 1,225
// pairwise potentials of the task computed once.
#pragma once

#include <map>
#include <string>

namespace ct::bench {

struct NumericFigure {
  double microseconds = 0;  // the median of the repetitions, for the whole computation
  int passes = 1;           // the passes the algorithm made in it
};

// Registers the benchmarks: "potentials", "threshold", "maximin", "kmeans", "spectrum",
// "quality".
void RegisterNumericBenchmarks();
// Runs those that the command line's filter leaves, by name.
std::map<std::string, NumericFigure> RunNumericBenchmarks();

}  // namespace ct::bench
