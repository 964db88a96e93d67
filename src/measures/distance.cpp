#include "measures/distance.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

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

// The sums of squares of the features 1..M of a against kRows rows at once. Each row's sum
// is the very sum Distance takes, addition after addition in feature order; the rows only
// interleave, so that a sum never waits for the one of the row before.
template <int kRows>
void SumsOfSquares(const FeatureVector& a, const FeatureVector* const* rows, int M, Real* sums) {
  // Past the 25 features there is nothing to read: the same refusal as the table's own.
  if (M > kMaxFeatures) throw std::out_of_range("index outside 1..size");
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

// The plain sum gives every figure of the screens; only enormous values take the slower
// road, so that a sum that overflowed never passes for a distance.
Real RootOrScaled(const FeatureVector& a, const FeatureVector& b, int M, Real sum) {
  const Real d = std::sqrt(sum);
  if (std::isinf(d)) return ScaledDistance(a, b, M);
  return d;
}

}  // namespace

Real Distance(const FeatureVector& a, const FeatureVector& b, int M) {
  const FeatureVector* row = &b;
  Real sum = 0;
  SumsOfSquares<1>(a, &row, M, &sum);
  return RootOrScaled(a, b, M, sum);
}

void Distances(const FeatureVector& a, std::span<const FeatureVector* const> rows, int M,
               std::span<Real> out) {
  // Eight sums fit the registers side by side; a shorter rest goes as one block as well.
  using Block = void (*)(const FeatureVector&, const FeatureVector* const*, int, Real*);
  static constexpr Block kBlocks[] = {SumsOfSquares<1>, SumsOfSquares<2>, SumsOfSquares<3>,
                                      SumsOfSquares<4>, SumsOfSquares<5>, SumsOfSquares<6>,
                                      SumsOfSquares<7>, SumsOfSquares<8>};
  constexpr std::size_t kMostRows = std::size(kBlocks);
  for (std::size_t first = 0; first < rows.size(); first += kMostRows) {
    const std::size_t count = std::min(kMostRows, rows.size() - first);
    Real sums[kMostRows];
    kBlocks[count - 1](a, &rows[first], M, sums);
    for (std::size_t r = 0; r < count; ++r)
      out[first + r] = RootOrScaled(a, *rows[first + r], M, sums[r]);
  }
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
