#include "measures/potential.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace ct {

namespace {

void CheckFeatures(int M) {
  if (M > kMaxFeatures) throw std::out_of_range("index outside 1..size");
}

// The Euclidean distance of objects a and b over the features 1..M, summed in feature order;
// the rows are checked once, not each feature.
Real ObjectDistance(const FeatureTable& table, int M, int a, int b) {
  CheckFeatures(M);
  const Real* x = &table[a][1];
  const Real* y = &table[b][1];
  Real s = 0;
  for (int k = 0; k < M; ++k) {
    const Real difference = x[k] - y[k];
    s += difference * difference;
  }
  return std::sqrt(s);
}

// Of the available objects 2..N, the first with the highest mean: a later one must exceed
// it strictly.
template <typename MeanOf>
BestElement BestAvailable(int N, const MembershipList& available, MeanOf mean_of) {
  BestElement best;
  const int* slots = &available[1];
  if (N > available.size()) throw std::out_of_range("index outside 1..size");
  for (int j = 2; j <= N; ++j) {
    if (slots[j - 1] == 0) continue;
    const Real mean = mean_of(j);
    if (mean > best.MeanPotential) {
      best.MeanPotential = mean;
      best.Object = j;
    }
  }
  return best;
}

}  // namespace

std::size_t CheckObject(int a, int N) {
  if (a < 1 || a > N) throw std::out_of_range("object outside 1..N");
  return static_cast<std::size_t>(a - 1);
}

#if defined(__x86_64__) && defined(__GNUC__)
// kLanes sums in one value: each lane is added to on its own, in the order written, as a
// plain Real would be; the compiler keeps a value in one SIMD register of that width.
template <int kLanes>
struct LanesOf;
template <>
struct LanesOf<2> {
  typedef Real type __attribute__((vector_size(2 * sizeof(Real))));
};
template <>
struct LanesOf<4> {
  typedef Real type __attribute__((vector_size(4 * sizeof(Real))));
};
template <int kLanes>
using Lanes = typename LanesOf<kLanes>::type;

// The root of each lane, two at a time (SSE2, which every processor of x86-64 has); a root
// is correctly rounded however many are taken at once.
template <int kLanes>
[[gnu::always_inline]] inline void Roots(Lanes<kLanes>& value) {
  Real* lanes = reinterpret_cast<Real*>(&value);
  for (int lane = 0; lane < kLanes; lane += 2) {
    __m128d two;
    std::memcpy(&two, lanes + lane, sizeof two);
    two = _mm_sqrt_pd(two);
    std::memcpy(lanes + lane, &two, sizeof two);
  }
}

// d[a][b] = the root of the sum over the features of (x[a][k] - x[b][k])^2 for every pair
// a < b (0-based), each sum in feature order: exactly the distance ObjectDistance takes.
// Sixteen sums side by side, in values of kLanes, keep the adders busy while each waits for
// its own last addition. The table is laid out by feature, feature k of every object side
// by side, and padded with zeros, so that the last block of a row is a whole one too; its
// sums past the last object are not kept.
template <int kLanes>
[[gnu::always_inline]] inline void PairSums(const FeatureTable& table, int N, int M,
                                            Real (*d)[kMaxObjects]) {
  constexpr int kBlock = 16;
  constexpr int kValues = kBlock / kLanes;
  Real by_feature[kMaxFeatures][kMaxObjects + kBlock];
  for (int k = 0; k < M; ++k)
    for (int b = N; b < N + kBlock; ++b) by_feature[k][b] = 0;
  for (int b = 0; b < N; ++b) {
    const Real* x = &table[b + 1][1];
    for (int k = 0; k < M; ++k) by_feature[k][b] = x[k];
  }
  for (int a = 0; a < N; ++a) {
    Real* row = d[a];
    row[a] = 0;
    for (int b = a + 1; b < N; b += kBlock) {
      Lanes<kLanes> sums[kValues] = {};
      for (int k = 0; k < M; ++k) {
        const Real x = by_feature[k][a];
        const Real* y = &by_feature[k][b];
#pragma GCC unroll 8
        for (int v = 0; v < kValues; ++v) {
          Lanes<kLanes> difference;
          std::memcpy(&difference, y + kLanes * v, sizeof difference);
          difference = x - difference;
          sums[v] += difference * difference;
        }
      }
      for (Lanes<kLanes>& value : sums) Roots<kLanes>(value);
      Real out[kBlock];
      std::memcpy(out, sums, sizeof out);
      for (int r = 0; r < kBlock && b + r < N; ++r) row[b + r] = out[r];
    }
  }
}

// Whether the processor has AVX2 and the system keeps its registers, asked once, when the
// first pair distances are wanted: the compiler's own test of the processor would ask at
// every program's start, and in a virtual machine each question costs a trip to its host.
bool HasAvx2() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0)
    return false;
  unsigned saved = 0, high = 0;
  __asm__("xgetbv" : "=a"(saved), "=d"(high) : "c"(0));
  if ((saved & 6) != 6) return false;  // the SSE and AVX registers saved on a switch
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & bit_AVX2) != 0;
}

// Processors with AVX2 take four lanes at once, the others two. Neither build asks for FMA,
// so no multiply is fused into an add, and both give the same bits.
[[gnu::target("avx2")]] void PairDistancesWide(const FeatureTable& table, int N, int M,
                                               Real (*d)[kMaxObjects]) {
  PairSums<4>(table, N, M, d);
}
#endif

// d[a][b], a < b (0-based), the distance of objects a + 1 and b + 1.
void PairDistancesOf(const FeatureTable& table, int N, int M, Real (*d)[kMaxObjects]) {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool wide = HasAvx2();
  if (wide) return PairDistancesWide(table, N, M, d);
  PairSums<2>(table, N, M, d);
#else
  // Elsewhere (the page's WebAssembly, built without SIMD) one pair at a time: the blocks
  // would only make the code larger there.
  for (int a = 0; a < N; ++a) {
    d[a][a] = 0;
    for (int b = a + 1; b < N; ++b) d[a][b] = ObjectDistance(table, M, a + 1, b + 1);
  }
#endif
}

PairDistances::PairDistances(const FeatureTable& table, int N, int M) : n_(N) {
  if (N > kMaxObjects) throw std::out_of_range("index outside 1..size");
  CheckFeatures(M);
  PairDistancesOf(table, N, M, d_);
  for (int a = 0; a < N; ++a)
    for (int b = a + 1; b < N; ++b) d_[b][a] = d_[a][b];
}

PotentialCoefficient ComputePotentialCoefficient(const PairDistances& d) {
  Real distance_sum = 0;
  int pair_count = 0;
  for (int i = 1; i <= d.ObjectCount(); ++i) {
    const Real* row = d.Row(i);
    for (int j = i + 1; j <= d.ObjectCount(); ++j) {
      distance_sum += row[j - 1];
      ++pair_count;
    }
  }
  PotentialCoefficient coefficient;
  coefficient.mean_distance = distance_sum / pair_count;
  coefficient.A = coefficient.mean_distance * (1.0 / 3.0);
  return coefficient;
}

PotentialCoefficient ComputePotentialCoefficient(const FeatureTable& table, int N, int M) {
  return ComputePotentialCoefficient(PairDistances(table, N, M));
}

Real PotentialAtDistance(Real A, Real d) {
  // The exponent P = 2 is applied as a general real power, exp(P ln d), not as a plain
  // square, so that every figure is the one this formula gives to its last digit. A distance
  // of 0 has power 0 and takes no logarithm.
  constexpr Real kP = 2;
  const Real power = d != 0 ? std::exp(kP * std::log(d)) : 0;
  return 1 / (1 + A * power);
}

Real Potential(const FeatureTable& table, int M, Real A, int a, int b) {
  return PotentialAtDistance(A, ObjectDistance(table, M, a, b));
}

PotentialTable::PotentialTable(const PairDistances& d, Real A) : n_(d.ObjectCount()) {
  for (int a = 0; a < n_; ++a) {
    const Real* distances = d.Row(a + 1);
    for (int b = a; b < n_; ++b) {
      k_[a][b] = PotentialAtDistance(A, distances[b]);
      k_[b][a] = k_[a][b];
    }
  }
}

PotentialTable::PotentialTable(const FeatureTable& table, int N, int M, Real A)
    : PotentialTable(PairDistances(table, N, M), A) {}

Real MeanPotential(const PotentialTable& k, int x, const MembershipList& list) {
  Real sum = 0;
  int count = 0;
  for (int slot = 1; slot <= k.ObjectCount(); ++slot) {
    if (list[slot] != 0) {
      sum += k(x, list[slot]);
      ++count;
    }
  }
  return sum / count;
}

BestElement NextElement(const PotentialTable& k, const MembershipList& placed,
                        const MembershipList& available) {
  return BestAvailable(k.ObjectCount(), available,
                       [&](int j) { return MeanPotential(k, j, placed); });
}

void PlacedPotentials::Place(int object) {
  // K(j, object) is K(object, j): the table holds each pair's one value twice.
  const Real* k = k_.Row(object);
  Real* sums = &sums_[1];
  for (int j = 0; j < k_.ObjectCount(); ++j) sums[j] += k[j];
  ++placed_;
}

BestElement PlacedPotentials::Best(const MembershipList& available) const {
  const Real* sums = &sums_[1];
  return BestAvailable(k_.ObjectCount(), available, [&](int j) { return sums[j - 1] / placed_; });
}

}  // namespace ct
