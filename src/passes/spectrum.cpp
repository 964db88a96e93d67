#include "passes/spectrum.h"

namespace ct {

SpectrumRun ComputeSpectrum(const FeatureTable& table, int N, int M) {
  SpectrumRun run;
  run.N = N;
  const PairDistances distances(table, N, M);
  run.coefficient = ComputePotentialCoefficient(distances);
  const PotentialTable k(distances, run.coefficient.A);

  // Slot j of the availability list holds j until object j is placed.
  MembershipList available{};
  for (int i = 1; i <= N; ++i) available[i] = i;
  run.sequence[1] = 1;
  run.values[1] = 1;
  available[1] = 0;
  PlacedPotentials placed(k);
  placed.Place(1);
  // With object 1 the only placed one, the mean potential of a candidate j is K(1, j)
  // itself (a sum of one term divided by 1), so the second element is chosen by the same
  // step as the others: largest K(1, j), lowest j on ties.
  for (int position = 2; position <= N; ++position) {
    const BestElement best = placed.Best(available);
    run.sequence[position] = best.Object;
    run.values[position] = best.MeanPotential;
    available[best.Object] = 0;
    placed.Place(best.Object);
  }

  // Every potential is positive: feature values are read within +-1.7E38, so A d^2 stays
  // far inside the range of Real and no V(k) is 0.
  run.drops[1] = 0;
  for (int position = 2; position <= N - 1; ++position) {
    run.drops[position] = (run.values[position] - run.values[position + 1]) / run.values[position];
  }

  run.partition.ClassOf[run.sequence[1]] = 1;
  int c = 1;
  for (int position = 1; position <= N - 1; ++position) {
    if (run.drops[position] >= 0.5) ++c;
    run.partition.ClassOf[run.sequence[position + 1]] = c;
  }
  run.partition.ClassCount = c;
  return run;
}

}  // namespace ct
