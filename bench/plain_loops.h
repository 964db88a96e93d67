// The yardsticks of the passes: each algorithm's arithmetic written as a plain loop over
// plain arrays, with nothing kept of its passes but the partition and their number. The
// benchmark holds each real computation beside the loop that does its work and no more.
#pragma once

#include "measures/types.h"
#include "passes/kmeans.h"

namespace ct::bench {

// The task as a plain 0-based array, made once before anything is timed.
struct PlainTask {
  PlainTask(const FeatureTable& table, int N, int M);
  Real x[kMaxObjects][kMaxFeatures] = {};
  int N = 0;
  int M = 0;
};

struct PlainRun {
  Partition partition;
  int passes = 0;
};

PlainRun PlainThreshold(const PlainTask& t);
PlainRun PlainMaximin(const PlainTask& t);
PlainRun PlainKMeans(const PlainTask& t, const KMeansAnswers& answers);
// The sum of 1 / (1 + A d^2) over the pairs of objects, d^2 summed plainly: the arithmetic of
// the 1,225 potentials without the general power the screens' figures need.
Real PlainPotentialSum(const PlainTask& t, Real A);

}  // namespace ct::bench
