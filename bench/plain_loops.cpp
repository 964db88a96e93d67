/*
 * Recomputes the threshold, maximin and K-means partitions and the sum of the potentials with bare
 * loops over a PlainTask. Its constructor shifts the 1-based table down to 0-based rows, and the
 * three algorithms shift their class numbers back up when they fill ClassOf, so their partitions
 * compare directly with the real ones. Nearest assigns the objects in all three, and threshold and
 * maximin share HalfFarthestFromFirst for their starting threshold. Working arrays are local to a
 * call, so repeated calls do not affect one another.
 */
#include "plain_loops.h"

#include <cmath>
#include <limits>

namespace ct::bench {

namespace {

Real PlainDistance(const Real* a, const Real* b, int M) {
  Real s = 0;
  for (int k = 0; k < M; ++k) {
    const Real d = a[k] - b[k];
    s += d * d;
  }
  return std::sqrt(s);
}

// The nearest of the prototypes, the first on equal distances.
int Nearest(const Real* x, const Real (*prototypes)[kMaxFeatures], int ClassCount, int M,
            Real* distance) {
  int nearest = 0;
  Real smallest = std::numeric_limits<Real>::max();
  for (int c = 0; c < ClassCount; ++c) {
    const Real d = PlainDistance(x, prototypes[c], M);
    if (d < smallest) {
      smallest = d;
      nearest = c;
    }
  }
  *distance = smallest;
  return nearest;
}

// When no object lies apart from the first, farthest stays -1 and the result is 0; PlainMaximin
// then starts with one prototype instead of two.
Real HalfFarthestFromFirst(const PlainTask& t, int* farthest) {
  const int N = t.N, M = t.M;
  Real greatest = 0;
  *farthest = -1;
  for (int i = 1; i < N; ++i) {
    const Real d = PlainDistance(t.x[0], t.x[i], M);
    if (d > greatest) {
      greatest = d;
      *farthest = i;
    }
  }
  return greatest / 2;
}

void CopyRow(const Real* from, Real* to, int M) {
  for (int k = 0; k < M; ++k) to[k] = from[k];
}

}  // namespace

PlainTask::PlainTask(const FeatureTable& table, int N, int M) : N(N), M(M) {
  for (int i = 0; i < N; ++i)
    for (int k = 0; k < M; ++k) x[i][k] = table[i + 1][k + 1];
}

PlainRun PlainThreshold(const PlainTask& t) {
  const int N = t.N, M = t.M;
  Real prototypes[kMaxClasses][kMaxFeatures];
  int ClassCount = 1;
  CopyRow(t.x[0], prototypes[0], M);
  int farthest = 0;
  const Real threshold = HalfFarthestFromFirst(t, &farthest);
  PlainRun run;
  // A class opened here is seen by the objects after it, but earlier objects are not assigned
  // again. That makes the result depend on their order and keeps the work to one pass.
  for (int i = 0; i < N; ++i) {
    Real distance = 0;
    int c = Nearest(t.x[i], prototypes, ClassCount, M, &distance);
    // A distance equal to the threshold opens a class too. Once kMaxClasses is reached, the object
    // joins its nearest prototype instead.
    if (!(distance < threshold) && ClassCount < kMaxClasses) {
      CopyRow(t.x[i], prototypes[ClassCount], M);
      c = ClassCount++;
    }
    run.partition.ClassOf[i + 1] = c + 1;
  }
  run.partition.ClassCount = ClassCount;
  run.passes = 1;
  return run;
}

PlainRun PlainMaximin(const PlainTask& t) {
  const int N = t.N, M = t.M;
  Real prototypes[kMaxClasses][kMaxFeatures];
  CopyRow(t.x[0], prototypes[0], M);
  int farthest = 0;
  Real threshold = HalfFarthestFromFirst(t, &farthest);
  int ClassCount = 1;
  if (farthest >= 0) CopyRow(t.x[farthest], prototypes[ClassCount++], M);
  int cls[kMaxObjects];
  PlainRun run;
  for (bool final = false; !final;) {
    final = true;
    ++run.passes;
    // Each object's distance to its prototype is also its distance from the prototype.
    Real own[kMaxObjects];
    for (int i = 0; i < N; ++i) cls[i] = Nearest(t.x[i], prototypes, ClassCount, M, &own[i]);
    // Classes opened during this pass wait for the next one, because own holds distances to the
    // prototypes that stood at its start. The new threshold is likewise held back until the
    // classes have been tested.
    const int tested = ClassCount;
    Real next_threshold = threshold;
    for (int c = 0; c < tested; ++c) {
      int far = -1;
      Real distance = 0;
      for (int i = 0; i < N; ++i) {
        // On equal distances the last object is taken.
        if (cls[i] == c && own[i] >= distance) {
          distance = own[i];
          far = i;
        }
      }
      if (far >= 0 && distance > threshold) {
        final = false;
        cls[far] = ClassCount;
        CopyRow(t.x[far], prototypes[ClassCount++], M);
        Real sum = 0;
        for (int a = 0; a < ClassCount - 1; ++a)
          for (int b = a + 1; b < ClassCount; ++b)
            sum += PlainDistance(prototypes[a], prototypes[b], M);
        // Half the mean distance between prototypes. Three of them make 3 * 2 / 2 = 3 pairs;
        // distances of 4, 6 and 8 add up to 18, for a mean of 6 and a threshold of 3.
        next_threshold = sum / (ClassCount * (ClassCount - 1) / 2) / 2;
      }
    }
    threshold = next_threshold;
  }
  for (int i = 0; i < N; ++i) run.partition.ClassOf[i + 1] = cls[i] + 1;
  run.partition.ClassCount = ClassCount;
  return run;
}

PlainRun PlainKMeans(const PlainTask& t, const KMeansAnswers& answers) {
  const int N = t.N, M = t.M;
  Real prototypes[kMaxClasses][kMaxFeatures];
  int ClassCount = answers.ClassCount;
  for (int c = 0; c < ClassCount; ++c) CopyRow(t.x[answers.objects[c + 1] - 1], prototypes[c], M);
  int cls[kMaxObjects];
  PlainRun run;
  for (bool final = false; !final;) {
    final = true;
    ++run.passes;
    int members[kMaxClasses] = {};
    for (int i = 0; i < N; ++i) {
      Real distance = 0;
      cls[i] = Nearest(t.x[i], prototypes, ClassCount, M, &distance);
      ++members[cls[i]];
    }
    // Classes without members go; the rest keep their order.
    int renumbered[kMaxClasses];
    int kept = 0;
    for (int c = 0; c < ClassCount; ++c) {
      // With members 4, 0, 3, class 0 stays, class 1 goes and class 2 becomes 1. kept never passes
      // c, so moving rows and counts down in place overwrites nothing still to be read.
      if (members[c] == 0) continue;
      renumbered[c] = kept;
      if (kept != c) CopyRow(prototypes[c], prototypes[kept], M);
      members[kept++] = members[c];
    }
    ClassCount = kept;
    Real sums[kMaxClasses][kMaxFeatures] = {};
    for (int i = 0; i < N; ++i) {
      cls[i] = renumbered[cls[i]];
      for (int k = 0; k < M; ++k) sums[cls[i]][k] += t.x[i][k];
    }
    for (int c = 0; c < ClassCount; ++c) {
      bool moves = false;
      for (int k = 0; k < M; ++k) {
        // The empty classes are gone by now, so the divisor is at least 1.
        sums[c][k] /= members[c];
        moves = moves || std::fabs(sums[c][k] - prototypes[c][k]) > 0.01;
      }
      // A prototype whose mean is within 0.01 in each coordinate stays where it was and does not
      // take the new mean. The loop ends with a pass in which none moved, so cls fits the final
      // prototypes.
      if (moves) {
        CopyRow(sums[c], prototypes[c], M);
        final = false;
      }
    }
  }
  for (int i = 0; i < N; ++i) run.partition.ClassOf[i + 1] = cls[i] + 1;
  run.partition.ClassCount = ClassCount;
  return run;
}

Real PlainPotentialSum(const PlainTask& t, Real A) {
  const int N = t.N, M = t.M;
  Real sum = 0;
  for (int a = 0; a < N; ++a) {
    // Starting b after a takes each pair once: 50 objects give 50 * 49 / 2 = 1,225 pairs.
    for (int b = a + 1; b < N; ++b) {
      Real s = 0;
      for (int k = 0; k < M; ++k) {
        const Real d = t.x[a][k] - t.x[b][k];
        s += d * d;
      }
      // s is already the squared distance, so no root is taken; two equal objects add 1.
      sum += 1 / (1 + A * s);
    }
  }
  return sum;
}

}  // namespace ct::bench
