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

}  // namespace

PotentialCoefficient ComputePotentialCoefficient(const FeatureTable& table, int N, int M) {
  Real distance_sum = 0;
  int pair_count = 0;
  for (int i = 1; i <= N; ++i) {
    for (int j = i + 1; j <= N; ++j) {
      distance_sum += ObjectDistance(table, M, i, j);
      ++pair_count;
    }
  }
  PotentialCoefficient coefficient;
  coefficient.MeanDistance = distance_sum / pair_count;
  coefficient.A = coefficient.MeanDistance * (1.0 / 3.0);
  return coefficient;
}

Real Potential(const FeatureTable& table, int M, Real A, int a, int b) {
  const Real d = ObjectDistance(table, M, a, b);
  // The exponent P = 2 is applied as a general real power, exp(P ln d), not as a plain
  // square, so that every figure is the one this formula gives to its last digit. A distance
  // of 0 has power 0 and takes no logarithm.
  constexpr Real kP = 2;
  const Real power = d != 0 ? std::exp(kP * std::log(d)) : 0;
  return 1 / (1 + A * power);
}

PotentialTable::PotentialTable(const FeatureTable& table, int N, int M, Real A) : n_(N) {
  // The squared differences of (a, b) and (b, a) are the same numbers, so one computation
  // serves both entries.
  for (int a = 1; a <= N; ++a) {
    for (int b = a; b <= N; ++b) {
      k_[a][b] = Potential(table, M, A, a, b);
      k_[b][a] = k_[a][b];
    }
  }
}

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
  BestElement best;
  for (int j = 2; j <= k.ObjectCount(); ++j) {
    if (available[j] == 0) continue;
    const Real mean = MeanPotential(k, j, placed);
    if (mean > best.MeanPotential) {
      best.MeanPotential = mean;
      best.Object = j;
    }
  }
  return best;
}

}  // namespace ct
