// The computations of the threshold, maximin, K-means and Spectrum algorithms and of the
// quality criterion as they stood before their passes were laid out in flat tables: one
// vector of distances per object and pass, member lists grown one object at a time, every
// distance of the farthest member worked out again, a potential table read through its
// checked index. Kept here, under names of their own, as the figures the faster code must
// give bit for bit; nothing outside the identity test uses them.
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "measures/types.h"

namespace ct::oracle {

// --- distances ---

inline Real ScaledDistance(const FeatureVector& a, const FeatureVector& b, int M) {
  // Halving before subtracting keeps the difference of two finite values finite, even for the
  // largest value and its negative. Dividing by the largest half difference then keeps each square
  // at most 1. Differences 6 and 8 give halves 3 and 4, scaled 0.75 and 1, sum 1.5625 with root
  // 1.25, and 2 * 4 * 1.25 = 10.
  Real largest = 0;
  for (int k = 1; k <= M; ++k) largest = std::max(largest, std::fabs(a[k] / 2 - b[k] / 2));
  // Equal vectors end here; going on would divide 0 by 0.
  if (largest == 0) return 0;
  Real sum = 0;
  for (int k = 1; k <= M; ++k) {
    const Real scaled = (a[k] / 2 - b[k] / 2) / largest;
    sum += scaled * scaled;
  }
  return 2 * largest * std::sqrt(sum);
}

// Sums the squared differences from a to kRows vectors in one walk over the features. Each sum
// takes its squares in feature order whatever kRows is. That order must stay, since floating-point
// sums depend on it.
template <int kRows>
void SumsOfSquares(const FeatureVector& a, const FeatureVector* const* rows, int M, Real* sums) {
  // The one range check, made up front, because the loops below go through plain pointers that
  // check nothing.
  if (M > kMaxFeatures) throw std::out_of_range("index outside 1..size");
  // The pointers start at feature 1, so k runs from 0 here, unlike the 1-based loops elsewhere.
  const Real* x = &a[1];
  const Real* y[kRows];
  for (int r = 0; r < kRows; ++r) y[r] = &(*rows[r])[1];
  Real s[kRows] = {};
  for (int k = 0; k < M; ++k) {
    for (int r = 0; r < kRows; ++r) {
      const Real diff = x[k] - y[r][k];
      s[r] += diff * diff;
    }
  }
  for (int r = 0; r < kRows; ++r) sums[r] = s[r];
}

// A sum of squares can overflow although the distance itself fits. Only such a pair is worked out
// again by scaling. Sending every pair that way would round differently and change the last bits
// of ordinary distances.
inline Real RootOrScaled(const FeatureVector& a, const FeatureVector& b, int M, Real sum) {
  const Real d = std::sqrt(sum);
  if (std::isinf(d)) return ScaledDistance(a, b, M);
  return d;
}

// Uses the one-row block, so a single distance goes through the same steps as one out of a batch.
inline Real OldDistance(const FeatureVector& a, const FeatureVector& b, int M) {
  const FeatureVector* row = &b;
  Real sum = 0;
  SumsOfSquares<1>(a, &row, M, &sum);
  return RootOrScaled(a, b, M, sum);
}

// Writes the distance to rows[j] into out[j]. The caller must already have sized out to at least
// rows.size(), as nothing here grows it.
inline void OldDistances(const FeatureVector& a, const std::vector<const FeatureVector*>& rows,
                         int M, std::vector<Real>& out) {
  using Block = void (*)(const FeatureVector&, const FeatureVector* const*, int, Real*);
  static constexpr Block kBlocks[] = {SumsOfSquares<1>, SumsOfSquares<2>, SumsOfSquares<3>,
                                      SumsOfSquares<4>, SumsOfSquares<5>, SumsOfSquares<6>,
                                      SumsOfSquares<7>, SumsOfSquares<8>};
  constexpr std::size_t kMostRows = std::size(kBlocks);
  // Rows go in blocks of eight, with a smaller block for the rest: 11 rows take a block of 8 and
  // then one of 3, which is kBlocks[2]. With no rows the loop never runs.
  for (std::size_t first = 0; first < rows.size(); first += kMostRows) {
    const std::size_t count = std::min(kMostRows, rows.size() - first);
    Real sums[kMostRows];
    kBlocks[count - 1](a, &rows[first], M, sums);
    for (std::size_t r = 0; r < count; ++r)
      out[first + r] = RootOrScaled(a, *rows[first + r], M, sums[r]);
  }
}

inline FeatureVector OldClassCentroid(const FeatureTable& table, const ClassList& class_of, int cls,
                                      int count, int N, int M) {
  // The mean of the members of cls, feature by feature; components past M stay 0. The count must
  // be the number of objects in 1..N that have this class, and not 0.
  FeatureVector c{};
  for (int j = 1; j <= N; ++j) {
    if (class_of[j] != cls) continue;
    for (int k = 1; k <= M; ++k) c[k] += table[j][k];
  }
  for (int k = 1; k <= M; ++k) {
    // When a sum has overflowed, the feature is added up again with each value divided first: two
    // members at the largest value give half of it twice, which is finite. Only the overflowed
    // feature is redone, because dividing first rounds differently.
    if (std::isinf(c[k])) {
      c[k] = 0;
      for (int j = 1; j <= N; ++j)
        if (class_of[j] == cls) c[k] += table[j][k] / count;
    } else {
      c[k] /= count;
    }
  }
  return c;
}

// --- the shared steps ---

struct OldAssignment {
  // The distance to class c stands at c - 1, while nearest is the class number itself.
  // NearestDistance therefore needs nearest to be at least 1.
  std::vector<Real> distances;
  int nearest = 0;
  Real NearestDistance() const { return distances[static_cast<std::size_t>(nearest - 1)]; }
};

inline OldAssignment OldNearestPrototype(const FeatureVector& object,
                                         const PrototypeTable& prototypes, int ClassCount, int M) {
  OldAssignment row;
  std::vector<const FeatureVector*> rows;
  for (int c = 1; c <= ClassCount; ++c) rows.push_back(&prototypes[c]);
  // Holding the count at 0 or above keeps a negative one from turning into a huge size.
  row.distances.resize(static_cast<std::size_t>(std::max(ClassCount, 0)));
  OldDistances(object, rows, M, row.distances);
  // With the strict comparison below, the lowest class wins a tie: distances 2, 2, 6 give class 1.
  Real smallest = std::numeric_limits<Real>::max();
  for (int c = 1; c <= ClassCount; ++c) {
    const Real d = row.distances[static_cast<std::size_t>(c - 1)];
    if (d < smallest) {
      smallest = d;
      row.nearest = c;
    }
  }
  // Reached when no distance was below the largest Real, for instance when all are infinite. The
  // object still needs a class, because callers use nearest as an index.
  if (row.nearest == 0) row.nearest = 1;
  return row;
}

// The results stand in the order of the objects given, so callers pair distances[j] with
// objects[j].
inline std::vector<Real> OldDistancesToObjects(const FeatureVector& from, const FeatureTable& table,
                                               const std::vector<int>& objects, int M) {
  std::vector<const FeatureVector*> rows;
  for (int i : objects) rows.push_back(&table[i]);
  std::vector<Real> distances(objects.size());
  OldDistances(from, rows, M, distances);
  return distances;
}

struct OldFarthest {
  int object = 0;
  Real distance = 0;
};

inline OldFarthest OldFarthestFromObject1(const FeatureTable& table, int N, int M) {
  std::vector<int> others;
  for (int i = 2; i <= N; ++i) others.push_back(i);
  const std::vector<Real> distances = OldDistancesToObjects(table[1], table, others, M);
  // Starts at object 0 and distance 0, and only a strictly greater distance replaces them. So the
  // first of equally distant objects is kept, and object 0 comes back when all objects coincide
  // with object 1.
  OldFarthest farthest;
  for (std::size_t j = 0; j < others.size(); ++j) {
    if (distances[j] > farthest.distance) {
      farthest.distance = distances[j];
      farthest.object = others[j];
    }
  }
  return farthest;
}

// Members come out in increasing order, which decides who wins a tie in maximin and the order the
// identity test expects.
inline std::vector<int> OldMembersOf(const ClassList& class_of, int cls, int N) {
  std::vector<int> members;
  for (int i = 1; i <= N; ++i)
    if (class_of[i] == cls) members.push_back(i);
  return members;
}

// --- threshold ---

struct OldThresholdStep {
  // Distances to the prototypes that existed before this object was placed. An object that founds
  // a class has no entry for the class it founds.
  std::vector<Real> distances;
  int cls = 0;
  bool founded = false;
};

struct OldThresholdRun {
  Real threshold = 0;
  std::vector<OldThresholdStep> steps;  // objects 1..N at 0..N-1
  Partition partition;
  PrototypeTable prototypes{};
};

// One pass in object order, with half the greatest distance from object 1 as threshold. For points
// 0, 10, 4, 5 on a line it is 5: object 2 founds class 2, object 3 joins class 1 at distance 4,
// and object 4, at exactly 5 from both prototypes, founds class 3.
inline OldThresholdRun OldThreshold(const FeatureTable& table, int N, int M) {
  OldThresholdRun run;
  Partition& p = run.partition;
  PrototypeTable prototypes{};
  p.ClassCount = 1;
  p.ClassOf[1] = 1;
  prototypes[1] = table[1];
  run.threshold = OldFarthestFromObject1(table, N, M).distance / 2;
  for (int i = 1; i <= N; ++i) {
    OldAssignment nearest = OldNearestPrototype(table[i], prototypes, p.ClassCount, M);
    // Must be settled before the distances are moved out below, since NearestDistance reads them.
    // The class number can still be read after the move.
    const bool near_enough = nearest.NearestDistance() < run.threshold;
    OldThresholdStep& step = run.steps.emplace_back();
    step.distances = std::move(nearest.distances);
    // Once kMaxClasses exist, an object joins its nearest class however far away it is, so the
    // prototype table is never overrun here.
    if (near_enough || p.ClassCount == kMaxClasses) {
      step.cls = nearest.nearest;
    } else {
      ++p.ClassCount;
      prototypes[p.ClassCount] = table[i];
      step.cls = p.ClassCount;
      step.founded = true;
    }
    p.ClassOf[i] = step.cls;
  }
  run.prototypes = prototypes;
  return run;
}

// --- maximin ---

struct OldMaximinClass {
  std::vector<int> members;
  // Stays 0 for a class without members.
  int farthest = 0;
  Real distance = 0;
  bool beyond = false;
};

struct OldMaximinPass {
  int ClassCount = 0;
  PrototypeTable prototypes{};
  Real threshold = 0;
  std::vector<OldAssignment> rows;       // objects 1..N at 0..N-1
  std::vector<OldMaximinClass> classes;  // classes 1..ClassCount at 0..
  bool final = false;
};

struct OldMaximinRun {
  std::vector<OldMaximinPass> passes;
  Partition partition;
};

// Half the mean distance over all pairs of the first K prototypes: distances 6, 8 and 10 give 24 /
// 3 / 2 = 4. K must be at least 2, or there are no pairs to divide by.
inline Real OldHalfMeanDistance(const PrototypeTable& prototypes, int K, int M) {
  Real sum = 0;
  for (int l = 1; l <= K - 1; ++l)
    for (int m = l + 1; m <= K; ++m) sum += OldDistance(prototypes[l], prototypes[m], M);
  const int pairs = K * (K - 1) / 2;
  return sum / pairs / 2;
}

inline OldMaximinRun OldMaximin(const FeatureTable& table, int N, int M) {
  OldMaximinRun run;
  Partition& p = run.partition;
  PrototypeTable prototypes{};
  p.ClassCount = 1;
  p.ClassOf[1] = 1;
  prototypes[1] = table[1];
  const auto [farthest, greatest] = OldFarthestFromObject1(table, N, M);
  Real threshold = greatest / 2;
  // The new threshold is kept apart until the pass is over, so each class of a pass is held
  // against the same one, even after another class has been founded.
  Real next_threshold = threshold;
  int K = 1;
  // When all objects coincide there is no second prototype, and the only pass runs with a single
  // class.
  if (farthest != 0) {
    K = 2;
    p.ClassCount = 2;
    p.ClassOf[farthest] = 2;
    prototypes[2] = table[farthest];
  }
  bool final = false;
  // Each pass assigns all objects anew and then lets each class give up its farthest member as a
  // new prototype. A pass that founds nothing is the last, so its assignment stands unchanged as
  // the partition.
  while (!final) {
    final = true;
    OldMaximinPass& pass = run.passes.emplace_back();
    pass.ClassCount = p.ClassCount;
    // Copied before the pass adds prototypes, so the pass records exactly those its distances were
    // measured to.
    for (int k = 1; k <= p.ClassCount; ++k) pass.prototypes[k] = prototypes[k];
    pass.threshold = threshold;
    for (int i = 1; i <= N; ++i) {
      pass.rows.push_back(OldNearestPrototype(table[i], prototypes, p.ClassCount, M));
      p.ClassOf[i] = pass.rows.back().nearest;
    }
    // Runs over the classes the pass began with, not K: those founded on the way get their members
    // in the next pass.
    for (int k = 1; k <= pass.ClassCount; ++k) {
      OldMaximinClass& cls = pass.classes.emplace_back();
      cls.members = OldMembersOf(p.ClassOf, k, N);
      const std::vector<Real> distances =
          OldDistancesToObjects(prototypes[k], table, cls.members, M);
      for (std::size_t j = 0; j < cls.members.size(); ++j) {
        // With >= the last of equally distant members is kept, and a class whose members all sit
        // on its prototype still names one, at distance 0.
        if (distances[j] >= cls.distance) {
          cls.distance = distances[j];
          cls.farthest = cls.members[j];
        }
      }
      cls.beyond = cls.distance > threshold;
      if (cls.beyond) {
        final = false;
        ++K;
        p.ClassOf[cls.farthest] = K;
        prototypes[K] = table[cls.farthest];
        // Worked out anew after each founding, so the value that remains covers all the prototypes
        // of the pass.
        next_threshold = OldHalfMeanDistance(prototypes, K, M);
      }
    }
    p.ClassCount = K;
    threshold = next_threshold;
    pass.final = final;
  }
  return run;
}

// --- K-means ---

struct OldKMeansPass {
  // The number of classes before the empty ones are dropped. The rows and dropped use that
  // numbering, members and prototypes the one after it.
  int ClassCount = 0;
  std::vector<OldAssignment> rows;  // objects 1..N at 0..N-1
  std::vector<int> dropped;
  std::vector<std::vector<int>> members;  // kept classes 1.. at 0..
  PrototypeTable prototypes{};
  bool final = false;
};

struct OldKMeansRun {
  PrototypeTable initial{};
  std::vector<OldKMeansPass> passes;
  Partition partition;
};

inline OldKMeansRun OldKMeans(const FeatureTable& table, int N, int M, int class_count,
                              const std::vector<int>& objects) {
  constexpr Real kTolerance = 0.01;
  // Compares each feature on its own, so two points count as the same when no feature differs by
  // more than the tolerance, whatever their distance.
  const auto differs = [](const FeatureVector& a, const FeatureVector& b, int features) {
    for (int j = 1; j <= features; ++j)
      if (std::fabs(a[j] - b[j]) > kTolerance) return true;
    return false;
  };
  OldKMeansRun run;
  Partition& p = run.partition;
  PrototypeTable prototypes{};
  p.ClassCount = class_count;
  for (int k = 1; k <= p.ClassCount; ++k) {
    const int object = objects[static_cast<std::size_t>(k - 1)];
    p.ClassOf[object] = k;
    prototypes[k] = table[object];
  }
  // Saved before the first pass, because the passes move and renumber the prototypes in place.
  run.initial = prototypes;
  bool final = false;
  while (!final) {
    final = true;
    OldKMeansPass& pass = run.passes.emplace_back();
    pass.ClassCount = p.ClassCount;
    OneBased<int, kMaxClasses> member_count{};
    for (int i = 1; i <= N; ++i) {
      pass.rows.push_back(OldNearestPrototype(table[i], prototypes, p.ClassCount, M));
      p.ClassOf[i] = pass.rows.back().nearest;
      ++member_count[p.ClassOf[i]];
    }
    OneBased<int, kMaxClasses> renumbered{};
    int kept = 0;
    // Closes the gaps left by empty classes: counts 3, 0, 2 drop class 2 and turn class 3 into
    // class 2. As kept never exceeds k, each copy lands on a slot already dealt with. The counts
    // move along, since the centroids below divide by them under the new numbers.
    for (int k = 1; k <= p.ClassCount; ++k) {
      if (member_count[k] == 0) {
        pass.dropped.push_back(k);
        continue;
      }
      ++kept;
      renumbered[k] = kept;
      prototypes[kept] = prototypes[k];
      member_count[kept] = member_count[k];
    }
    for (int i = 1; i <= N; ++i) p.ClassOf[i] = renumbered[p.ClassOf[i]];
    p.ClassCount = kept;
    for (int k = 1; k <= p.ClassCount; ++k) {
      const FeatureVector centroid = OldClassCentroid(table, p.ClassOf, k, member_count[k], N, M);
      // A prototype within tolerance stays where it is and is not set to the centroid, so final
      // prototypes may differ slightly from the true means. One that moves calls for another pass.
      if (differs(centroid, prototypes[k], M)) {
        for (int j = 1; j <= M; ++j) prototypes[k][j] = centroid[j];
        final = false;
      }
    }
    for (int k = 1; k <= p.ClassCount; ++k) pass.members.push_back(OldMembersOf(p.ClassOf, k, N));
    // Taken after the move, so these are the prototypes the next pass measures to, not those
    // behind this pass's rows.
    for (int k = 1; k <= p.ClassCount; ++k) pass.prototypes[k] = prototypes[k];
    pass.final = final;
  }
  return run;
}

// --- the potential function ---

inline Real OldObjectDistance(const FeatureTable& table, int M, int a, int b) {
  // A plain root of the sum with no rescaling, unlike OldDistance: if the squares overflow, the
  // result is infinite.
  Real s = 0;
  for (int k = 1; k <= M; ++k) {
    const Real difference = table[a][k] - table[b][k];
    s += difference * difference;
  }
  return std::sqrt(s);
}

inline Real OldPotentialAtDistance(Real A, Real d) {
  constexpr Real kP = 2;
  // The square is taken through the logarithm, which can differ from d * d in the last bits, so it
  // must not be simplified. Distance 0 skips the logarithm and gives a potential of 1.
  const Real power = d != 0 ? std::exp(kP * std::log(d)) : 0;
  return 1 / (1 + A * power);
}

struct OldPotentials {
  Real mean_distance = 0;
  Real A = 0;
  OneBased<OneBased<Real, kMaxObjects>, kMaxObjects> k{};
};

// Distances come first, because A depends on their mean and every potential depends on A. N must
// be at least 2, or the mean divides by no pairs.
inline OldPotentials OldPotentialsOf(const FeatureTable& table, int N, int M) {
  OldPotentials out;
  OneBased<OneBased<Real, kMaxObjects>, kMaxObjects> d{};
  for (int a = 1; a <= N; ++a) {
    for (int b = a + 1; b <= N; ++b) {
      d[a][b] = OldObjectDistance(table, M, a, b);
      d[b][a] = d[a][b];
    }
  }
  Real distance_sum = 0;
  int pair_count = 0;
  for (int i = 1; i <= N; ++i) {
    for (int j = i + 1; j <= N; ++j) {
      distance_sum += d[i][j];
      ++pair_count;
    }
  }
  out.mean_distance = distance_sum / pair_count;
  // Multiplying by a rounded third can give other bits than dividing by 3.
  out.A = out.mean_distance * (1.0 / 3.0);
  for (int a = 1; a <= N; ++a) {
    // Starts at a itself, so the diagonal is filled too, with the potential 1 of distance 0.
    for (int b = a; b <= N; ++b) {
      out.k[a][b] = OldPotentialAtDistance(out.A, d[a][b]);
      out.k[b][a] = out.k[a][b];
    }
  }
  return out;
}

// --- Spectrum ---

struct OldSpectrumRun {
  Real mean_distance = 0;
  Real A = 0;
  MembershipList sequence{};
  OneBased<Real, kMaxObjects> values{};
  OneBased<Real, kMaxObjects> drops{};
  Partition partition{};
};

inline OldSpectrumRun OldSpectrum(const FeatureTable& table, int N, int M) {
  OldSpectrumRun run;
  const OldPotentials k = OldPotentialsOf(table, N, M);
  run.mean_distance = k.mean_distance;
  run.A = k.A;
  // An entry of 0 marks an object already placed.
  MembershipList available{};
  for (int i = 1; i <= N; ++i) available[i] = i;
  run.sequence[1] = 1;
  run.values[1] = 1;
  available[1] = 0;
  // For each object, the sum of its potentials with the objects placed so far. Each placing adds
  // one term, so the terms go in by order of placing, on which the last bits depend.
  OneBased<Real, kMaxObjects> sums{};
  int placed = 0;
  const auto place = [&](int object) {
    for (int j = 1; j <= N; ++j) sums[j] += k.k[j][object];
    ++placed;
  };
  place(1);
  for (int position = 2; position <= N; ++position) {
    Real best_mean = 0;
    int best = 0;
    for (int j = 2; j <= N; ++j) {
      if (available[j] == 0) continue;
      const Real mean = sums[j] / placed;
      // The strict comparison keeps the lowest object number among equal means.
      if (mean > best_mean) {
        best_mean = mean;
        best = j;
      }
    }
    run.sequence[position] = best;
    run.values[position] = best_mean;
    available[best] = 0;
    place(best);
  }
  run.drops[1] = 0;
  // The relative fall from one place to the next: 0.8 followed by 0.3 gives 0.625. The last place
  // has no successor and keeps 0.
  for (int position = 2; position <= N - 1; ++position)
    run.drops[position] = (run.values[position] - run.values[position + 1]) / run.values[position];
  run.partition.ClassOf[run.sequence[1]] = 1;
  int c = 1;
  for (int position = 1; position <= N - 1; ++position) {
    // The drop at a place decides the class of the object after it. Values 1, 0.8, 0.3 give drops
    // 0 and 0.625, so the first two objects form class 1 and the third opens class 2.
    if (run.drops[position] >= 0.5) ++c;
    run.partition.ClassOf[run.sequence[position + 1]] = c;
  }
  run.partition.ClassCount = c;
  return run;
}

// --- the quality criterion ---

struct OldQuality {
  Real mean_distance = 0;
  Real A = 0;
  OneBased<int, kMaxClasses> members{};
  OneBased<Real, kMaxClasses> within_class{};
  Real J1 = 0;
  // Empty unless at least two classes have members, as there is then no pair between classes to
  // average.
  std::optional<Real> J2, difference, ratio;
};

inline OldQuality OldQualityOf(const FeatureTable& table, int N, int M,
                               const Partition& partition) {
  OldQuality q;
  const OldPotentials k = OldPotentialsOf(table, N, M);
  q.mean_distance = k.mean_distance;
  q.A = k.A;
  const int ClassCount = partition.ClassCount;
  const ClassList& class_of = partition.ClassOf;
  OneBased<MembershipList, kMaxClasses> members{};
  for (int i = 1; i <= N; ++i) {
    const int c = class_of[i];
    // Objects whose class lies outside 1..ClassCount are left out of every list, and so out of all
    // the sums of potentials.
    if (c >= 1 && c <= ClassCount) members[c][++q.members[c]] = i;
  }
  Real j1_sum = 0;
  for (int c = 1; c <= ClassCount; ++c) {
    const int n = q.members[c];
    if (n > 1) {
      Real sum = 0;
      for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) sum += k.k[members[c][a]][members[c][b]];
      // The mean over the n(n - 1) / 2 pairs within the class: three members give a factor of 1/3.
      // A class of one member has no pairs and keeps 0.
      q.within_class[c] = (Real{2} / n) / (n - 1) * sum;
    }
    j1_sum += n * q.within_class[c];
  }
  q.J1 = j1_sum / N;
  Real j2_sum = 0;
  int weight = 0;
  for (int c = 1; c <= ClassCount; ++c) {
    for (int d = c + 1; d <= ClassCount; ++d) {
      const int pairs = q.members[c] * q.members[d];
      // An empty class gives no pairs, and going on would divide by 0.
      if (pairs == 0) continue;
      Real sum = 0;
      for (int a = 1; a <= q.members[c]; ++a)
        for (int b = 1; b <= q.members[d]; ++b) sum += k.k[members[c][a]][members[d][b]];
      const Real between = sum / pairs;
      // Each pair of classes weighs by its number of object pairs: classes of 2 and 3 members
      // count 6 times. The mean is multiplied back instead of adding the sum directly, which can
      // round differently.
      j2_sum += pairs * between;
      weight += pairs;
    }
  }
  if (weight > 0) {
    const Real j2 = j2_sum / weight;
    q.J2 = j2;
    q.difference = q.J1 - j2;
    q.ratio = (q.J1 - j2) / (q.J1 + j2);
  }
  return q;
}

}  // namespace ct::oracle
