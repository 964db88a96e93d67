// The Euclidean distance between two feature vectors and the mean vector of one class: the
// measures of the threshold, maximin and K-means algorithms. Both look at features 1..M only.
#pragma once

#include <span>

#include "measures/types.h"

namespace ct {

// sqrt of the sum over k = 1..M of (a[k] - b[k])^2; 0 when M is 0 or less.
Real Distance(const FeatureVector& a, const FeatureVector& b, int M);

// out[i] = Distance(a, *rows[i], M) for every row, bit for bit: each sum still runs in
// feature order, but the sums of several rows advance side by side, so that their additions
// overlap instead of each waiting for the one before. `out` holds at least rows.size().
void Distances(const FeatureVector& a, std::span<const FeatureVector* const> rows, int M,
               std::span<Real> out);

// The sum of features 1..M over the objects 1..N whose class is `cls`, divided by `count`.
// The members are not counted here: the caller passes a positive count, and a count other
// than the number of members gives that sum over that count. Features M+1..25 are 0.
FeatureVector ClassCentroid(const FeatureTable& table, const ClassList& class_of, int cls,
                            int count, int N, int M);

}  // namespace ct
