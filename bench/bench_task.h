// The fixed task that every figure of the benchmark is measured on: 50 objects x 25
// features, the largest task the program takes, drawn around five centres so that the
// algorithms find classes to work on. The same numbers serve as a data file for the real
// program and, parsed as the loader parses them, as the table of the numeric benchmarks.
#pragma once

#include <string>

#include "algorithms/kmeans.h"
#include "measures/types.h"

namespace ct::bench {

constexpr int kObjects = 50;
constexpr int kFeatures = 25;
constexpr int kKMeansClasses = 5;

// The data file's text: one object per line, every value with two decimals.
std::string TaskFileText();
// The table as the loader fills it from that text.
FeatureTable TaskTable();
// Five classes from the objects 1, 2, 3, 4 and 5.
KMeansAnswers TaskKMeansAnswers();

}  // namespace ct::bench
