#include "measures/potential.h"

#include <cmath>

namespace ct {

namespace {

// The Euclidean distance of objects a and b over the features 1..M, summed in feature order.
Real ObjectDistance(const FeatureTable& table, int M, int a, int b) {
  Real s = 0;
  for (int k = 1; k <= M; ++k) {
    const Real difference = table[a][k] - table[b][k];
    s += difference * difference;
  }
  return std::sqrt(s);
}

// Of the available objects 2..N, the first with the highest mean: a later one must exceed
// it strictly.
template <typename MeanOf>
BestElement BestAvailable(int N, const MembershipList& available, MeanOf mean_of) {
  BestElement best;
  for (int j = 2; j <= N; ++j) {
    if (available[j] == 0) continue;
    const Real mean = mean_of(j);
    if (mean > best.MeanPotential) {
      best.MeanPotential = mean;
      best.Object = j;
    }
  }
  return best;
}

}  // namespace

PairDistances::PairDistances(const FeatureTable& table, int N, int M) : n_(N) {
  for (int a = 1; a <= N; ++a) {
    for (int b = a + 1; b <= N; ++b) {
      d_[a][b] = ObjectDistance(table, M, a, b);
      d_[b][a] = d_[a][b];
    }
  }
}

PotentialCoefficient ComputePotentialCoefficient(const PairDistances& d) {
  Real distance_sum = 0;
  int pair_count = 0;
  for (int i = 1; i <= d.ObjectCount(); ++i) {
    for (int j = i + 1; j <= d.ObjectCount(); ++j) {
      distance_sum += d(i, j);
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
  for (int a = 1; a <= n_; ++a) {
    for (int b = a; b <= n_; ++b) {
      k_[a][b] = PotentialAtDistance(A, d(a, b));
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
  for (int j = 1; j <= k_.ObjectCount(); ++j) sums_[j] += k_(j, object);
  ++placed_;
}

BestElement PlacedPotentials::Best(const MembershipList& available) const {
  return BestAvailable(k_.ObjectCount(), available, [&](int j) { return sums_[j] / placed_; });
}

}  // namespace ct
