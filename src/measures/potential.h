// The potential function: the closeness K = 1 / (1 + A d^2) of two objects at Euclidean
// distance d, with its steepness A taken from the data as a third of the mean distance over
// all pairs of objects, and the two steps the Spectrum sequence is built from.
#pragma once

#include "measures/types.h"

namespace ct {

// Slot a - 1 of a table of the objects 1..N; an object outside them throws, as a OneBased
// index does.
std::size_t CheckObject(int a, int N);

struct PotentialCoefficient {
  Real mean_distance = 0;  // D, over the N(N-1)/2 pairs of objects
  Real A = 0;              // D x 1/3
};

// The Euclidean distance of every pair of the objects 1..N over the features 1..M, each
// summed once in feature order: the mean distance and the potentials of a task are taken
// from the same numbers, so neither works them out again.
class PairDistances {
 public:
  PairDistances(const FeatureTable& table, int N, int M);
  Real operator()(int a, int b) const { return Row(a)[b - 1]; }  // 0 for a == b
  // Object a's distances to the objects 1..N, from slot 0: the index checked once a row.
  const Real* Row(int a) const { return d_[CheckObject(a, n_)]; }
  int ObjectCount() const { return n_; }

 private:
  // Only rows and columns 1..N are written and read, so the table is not zeroed first.
  Real d_[kMaxObjects][kMaxObjects];
  int n_ = 0;
};

// N must be at least 2, so that there is a pair to take the mean over.
PotentialCoefficient ComputePotentialCoefficient(const FeatureTable& table, int N, int M);
PotentialCoefficient ComputePotentialCoefficient(const PairDistances& d);

// K(a, b) over the features 1..M; 1 for coinciding objects and for every pair when A is 0.
Real Potential(const FeatureTable& table, int M, Real A, int a, int b);
// K of two objects at the distance d.
Real PotentialAtDistance(Real A, Real d);

// K(a, b) for every pair of the objects 1..N, each computed once as Potential computes it.
// Spectrum and the quality criterion read every potential from here, so their figures are
// exactly those of Potential while each pair is worked out only once.
class PotentialTable {
 public:
  PotentialTable(const PairDistances& d, Real A);
  PotentialTable(const FeatureTable& table, int N, int M, Real A);
  Real operator()(int a, int b) const { return Row(a)[b - 1]; }
  // K(a, y) for y = 1..N, from slot 0: the index checked once a row.
  const Real* Row(int a) const { return k_[CheckObject(a, n_)]; }
  int ObjectCount() const { return n_; }

 private:
  Real k_[kMaxObjects][kMaxObjects];  // rows and columns 1..N only, as in PairDistances
  int n_ = 0;
};

// The mean of K(x, y) over the objects y held in slots 1..N of the list; the list must hold
// at least one object there.
Real MeanPotential(const PotentialTable& k, int x, const MembershipList& list);

struct BestElement {
  Real MeanPotential = 0;
  int Object = 0;  // 0 while no object of 2..N is available
};

// Among the available objects 2..N, the one with the highest mean potential to the placed
// ones; on equal means the lowest object number. Object 1 always opens the sequence, so it
// is never a candidate.
BestElement NextElement(const PotentialTable& k, const MembershipList& placed,
                        const MembershipList& available);

// The sum of K(j, y) over the placed objects y, for every object j = 1..N, each grown by one
// term as an object is placed. Over a sequence filled in placement order these are the very
// sums MeanPotential takes, term after term in the same order, so Best gives exactly what
// NextElement gives while each step of the sequence costs N additions instead of N^2.
class PlacedPotentials {
 public:
  explicit PlacedPotentials(const PotentialTable& k) : k_(k) {}
  void Place(int object);
  // NextElement's choice among the available objects, with the placed ones so far.
  BestElement Best(const MembershipList& available) const;

 private:
  const PotentialTable& k_;
  OneBased<Real, kMaxObjects> sums_{};
  int placed_ = 0;
};

}  // namespace ct
