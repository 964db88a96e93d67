#include "algorithms/assignment.h"

#include <algorithm>
#include <limits>

#include "measures/distance.h"

namespace ct {

Assignment NearestPrototype(const FeatureVector& object, const PrototypeTable& prototypes,
                            int ClassCount, int M) {
  Assignment row;
  const FeatureVector* rows[kMaxClasses];
  for (int c = 1; c <= ClassCount; ++c) rows[c - 1] = &prototypes[c];
  row.distances.resize(static_cast<std::size_t>(std::max(ClassCount, 0)));
  Distances(object, {rows, row.distances.size()}, M, row.distances);
  // Above every distance of finite values short of the very largest, so the first
  // prototype is always taken unless its distance is beyond the range.
  Real smallest = std::numeric_limits<Real>::max();
  for (int c = 1; c <= ClassCount; ++c) {
    const Real d = row.distances[static_cast<std::size_t>(c - 1)];
    if (d < smallest) {
      smallest = d;
      row.nearest = c;
    }
  }
  // Distances beyond the range of Real are all equal; the tie goes to the lowest class,
  // so an object is never left without one.
  if (row.nearest == 0) row.nearest = 1;
  return row;
}

std::vector<Real> DistancesToObjects(const FeatureVector& from, const FeatureTable& table,
                                     const std::vector<int>& objects, int M) {
  std::vector<const FeatureVector*> rows;
  rows.reserve(objects.size());
  for (int i : objects) rows.push_back(&table[i]);
  std::vector<Real> distances(objects.size());
  Distances(from, rows, M, distances);
  return distances;
}

Farthest FarthestFromObject1(const FeatureTable& table, int N, int M) {
  std::vector<int> others;
  for (int i = 2; i <= N; ++i) others.push_back(i);
  const std::vector<Real> distances = DistancesToObjects(table[1], table, others, M);
  Farthest farthest;
  for (std::size_t j = 0; j < others.size(); ++j) {
    if (distances[j] > farthest.distance) {
      farthest.distance = distances[j];
      farthest.object = others[j];
    }
  }
  return farthest;
}

std::vector<int> MembersOf(const ClassList& class_of, int cls, int N) {
  std::vector<int> members;
  for (int i = 1; i <= N; ++i)
    if (class_of[i] == cls) members.push_back(i);
  return members;
}

}  // namespace ct
