// The fixed task that every figure of the benchmark is measured on: 50 objects x 25
// features, the largest task the program takes, drawn around five centres so that the
// algorithms find classes to work on. The same numbers serve as a data file for the real
// program and, parsed as the loader parses them, as the table of the numeric benchmarks.
#pragma once

#include <string>

#include "measures/types.h"
#include "passes/kmeans.h"

namespace ct::bench {

constexpr int kObjects = 50;
constexpr int kFeatures = 25;
constexpr int kKMeansClasses = 5;

// How a task is drawn: the start of the number sequence, and the spread of the values
// around their centres in hundredths.
struct TaskShape {
  unsigned long long seed = 20240607;
  int spread = 200;
};
// The benchmark's task, and one drawn wider on which K-means takes 7 passes (maximin 8).
constexpr TaskShape kTask{};
constexpr TaskShape kSevenPassTask{1, 600};

// The data file's text: one object per line, every value with two decimals.
std::string TaskFileText(const TaskShape& shape = kTask);
// The table as the loader fills it from that text.
FeatureTable TaskTable(const TaskShape& shape = kTask);
// Five classes from the objects 1, 2, 3, 4 and 5.
KMeansAnswers TaskKMeansAnswers();

}  // namespace ct::bench
