#include "measures/distance.h"

#include <algorithm>
#include <cmath>

namespace ct {

namespace {

// The same distance for values whose squares leave the range of Real: the halved
// differences scaled by the largest of them cannot overflow, so the result is infinite
// only when the distance itself is beyond the range.
Real ScaledDistance(const FeatureVector& a, const FeatureVector& b, int M) {
  Real largest = 0;
  for (int k = 1; k <= M; ++k) largest = std::max(largest, std::fabs(a[k] / 2 - b[k] / 2));
  if (largest == 0) return 0;
  Real sum = 0;
  for (int k = 1; k <= M; ++k) {
    const Real scaled = (a[k] / 2 - b[k] / 2) / largest;
    sum += scaled * scaled;
  }
  return 2 * largest * std::sqrt(sum);
}

}  // namespace

Real Distance(const FeatureVector& a, const FeatureVector& b, int M) {
  Real d = 0;
  for (int k = 1; k <= M; ++k) {
    const Real diff = a[k] - b[k];
    d += diff * diff;
  }
  d = std::sqrt(d);
  // The plain sum gives every figure of the screens; only enormous values take the slower
  // road, so that a sum that overflowed never passes for a distance.
  if (std::isinf(d)) return ScaledDistance(a, b, M);
  return d;
}

FeatureVector ClassCentroid(const FeatureTable& table, const ClassList& class_of, int cls,
                            int count, int N, int M) {
  FeatureVector c{};
  for (int j = 1; j <= N; ++j) {
    if (class_of[j] != cls) continue;
    for (int k = 1; k <= M; ++k) c[k] += table[j][k];
  }
  for (int k = 1; k <= M; ++k) {
    if (std::isinf(c[k])) {
      // The members' sum overflowed although every value is finite: the mean itself lies
      // within their range, so it is summed from the shares instead.
      c[k] = 0;
      for (int j = 1; j <= N; ++j)
        if (class_of[j] == cls) c[k] += table[j][k] / count;
    } else {
      c[k] /= count;
    }
  }
  return c;
}

}  // namespace ct
