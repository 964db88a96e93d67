// The steps that the threshold, maximin and K-means algorithms share: placing an object at
// its nearest prototype, finding the object farthest from object 1, and listing the members
// of a class.
#pragma once

#include <vector>

#include "measures/types.h"

namespace ct {

// The passes an algorithm's run makes room for at its start. Most runs take no more; a run
// that does grows its list of passes as usual.
constexpr std::size_t kPassesReserved = 8;

// One object's row of a distance table: the distances to prototypes 1..ClassCount in class
// order, and the class of the nearest of them.
struct Assignment {
  std::vector<Real> distances;
  int nearest = 0;
  Real NearestDistance() const { return distances[static_cast<std::size_t>(nearest - 1)]; }
  friend bool operator==(const Assignment&, const Assignment&) = default;
};

// The nearest of prototypes 1..ClassCount (ClassCount >= 1) to `object`; of equal distances the
// lowest class number wins.
Assignment NearestPrototype(const FeatureVector& object, const PrototypeTable& prototypes,
                            int ClassCount, int M);

// Distance(from, table[i], M) for each object i of the list, in its order.
std::vector<Real> DistancesToObjects(const FeatureVector& from, const FeatureTable& table,
                                     const std::vector<int>& objects, int M);

struct Farthest {
  int object = 0;  // 0 when no object lies farther than 0
  Real distance = 0;
};

// Of the objects 2..N, the one farthest from object 1; of equal distances the first.
Farthest FarthestFromObject1(const FeatureTable& table, int N, int M);

// The objects 1..N of class `cls`, in increasing order.
std::vector<int> MembersOf(const ClassList& class_of, int cls, int N);

}  // namespace ct
