/*
 * Draws the benchmark's task from a seed and hands it out as file text or as a feature table.
 * Hundredths makes the values as whole numbers, ValueText prints them with two decimals, and
 * TaskTable reads that same text back, so the file and the table hold the same numbers.
 * TaskKMeansAnswers supplies the starting objects for K-means.
 */
#include "bench_task.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "input/number_reader.h"

namespace ct::bench {

namespace {

// A fixed linear congruential sequence: the task is the same on every machine and run.
class Sequence {
 public:
  explicit Sequence(std::uint64_t seed) : state_(seed) {}
  int Below(int bound) {
    // Unsigned arithmetic wraps modulo 2^64, which the sequence relies on. The shift below keeps
    // the upper 31 bits; bound must be above zero.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(bound));
  }

 private:
  std::uint64_t state_;
};

constexpr int kCentres = 5;

// Every value in hundredths: a centre coordinate of 0.00..10.00 and the shape's spread.
OneBased<OneBased<int, kFeatures>, kObjects> Hundredths(const TaskShape& shape) {
  // The order of the draws is part of the task: the centres first, then each object's centre
  // followed by its values. With a spread of 200, Below(401) - 200 gives -200..200, so values can
  // run from -2.00 to 12.00.
  Sequence sequence(shape.seed);
  OneBased<OneBased<int, kFeatures>, kCentres> centres{};
  for (int c = 1; c <= kCentres; ++c)
    for (int k = 1; k <= kFeatures; ++k) centres[c][k] = sequence.Below(1001);
  OneBased<OneBased<int, kFeatures>, kObjects> values{};
  for (int i = 1; i <= kObjects; ++i) {
    const int centre = 1 + sequence.Below(kCentres);
    for (int k = 1; k <= kFeatures; ++k)
      values[i][k] = centres[centre][k] + sequence.Below(2 * shape.spread + 1) - shape.spread;
  }
  return values;
}

std::string ValueText(int hundredths) {
  char text[16];
  // The sign is printed apart because -5 / 100 is 0 and would lose it: -5 becomes "-0.05".
  const int magnitude = hundredths < 0 ? -hundredths : hundredths;
  std::snprintf(text, sizeof text, "%s%d.%02d", hundredths < 0 ? "-" : "", magnitude / 100,
                magnitude % 100);
  return text;
}

}  // namespace

std::string TaskFileText(const TaskShape& shape) {
  const auto values = Hundredths(shape);
  std::string text;
  for (int i = 1; i <= kObjects; ++i) {
    for (int k = 1; k <= kFeatures; ++k) {
      if (k > 1) text += ' ';
      text += ValueText(values[i][k]);
    }
    text += '\n';
  }
  return text;
}

FeatureTable TaskTable(const TaskShape& shape) {
  std::istringstream in(TaskFileText(shape));
  FeatureTable table{};
  for (int i = 1; i <= kObjects; ++i) {
    for (int k = 1; k <= kFeatures; ++k) {
      std::string word;
      in >> word;
      const ParsedNumber number = ParseNumberText(word);
      if (number.status != NumberStatus::kNumber) throw std::logic_error("task value: " + word);
      table[i][k] = number.value;
    }
  }
  return table;
}

KMeansAnswers TaskKMeansAnswers() {
  KMeansAnswers answers;
  answers.ClassCount = kKMeansClasses;
  for (int k = 1; k <= kKMeansClasses; ++k) answers.objects[k] = k;
  return answers;
}

}  // namespace ct::bench
