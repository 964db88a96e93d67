#include "passes/assignment.h"

#include <limits>

#include "measures/distance.h"

namespace ct {

int NearestOf(std::span<const Real> distances) {
  // Above every distance of finite values short of the very largest, so the first
  // prototype is always taken unless its distance is beyond the range.
  Real smallest = std::numeric_limits<Real>::max();
  int nearest = 0;
  for (std::size_t c = 0; c < distances.size(); ++c) {
    if (distances[c] < smallest) {
      smallest = distances[c];
      nearest = static_cast<int>(c) + 1;
    }
  }
  // Distances beyond the range of Real are all equal; the tie goes to the lowest class.
  return nearest == 0 ? 1 : nearest;
}

DistanceTable NearestPrototypes(const FeatureTable& table, int N,
                                std::span<const FeatureVector> prototypes, int M) {
  DistanceTable t;
  t.N = N;
  t.ClassCount = static_cast<int>(prototypes.size());
  const FeatureVector* rows[kMaxClasses];
  for (std::size_t c = 0; c < prototypes.size(); ++c) rows[c] = &prototypes[c];
  // Each row worked out where it stands, then appended: the table is filled once, never
  // zeroed first.
  t.distances.reserve(static_cast<std::size_t>(N * t.ClassCount));
  for (int i = 1; i <= N; ++i) {
    Real distances[kMaxClasses];
    const std::span<Real> row(distances, prototypes.size());
    Distances(table[i], {rows, prototypes.size()}, M, row);
    t.nearest[i] = NearestOf(row);
    t.distances.insert(t.distances.end(), row.begin(), row.end());
  }
  return t;
}

Farthest FarthestFromObject1(const FeatureTable& table, int N, int M) {
  const FeatureVector* others[kMaxObjects];
  Real distances[kMaxObjects];
  const std::size_t count = N > 1 ? static_cast<std::size_t>(N - 1) : 0;
  for (std::size_t j = 0; j < count; ++j) others[j] = &table[static_cast<int>(j) + 2];
  Distances(table[1], {others, count}, M, {distances, count});
  Farthest farthest;
  for (std::size_t j = 0; j < count; ++j) {
    if (distances[j] > farthest.distance) {
      farthest.distance = distances[j];
      farthest.object = static_cast<int>(j) + 2;
    }
  }
  return farthest;
}

ClassMembers::ClassMembers(const ClassList& class_of, int ClassCount, int N)
    : class_count_(ClassCount) {
  // Count each class, turn the counts into where each class's run ends, then fill the runs
  // from their ends backwards so that each stays in increasing object number.
  for (int i = 1; i <= N; ++i) {
    const int c = class_of[i];
    if (c >= 1 && c <= ClassCount) ++start_[c + 1];
  }
  for (int c = 2; c <= ClassCount + 1; ++c) start_[c] += start_[c - 1];
  OneBased<int, kMaxClasses + 1> end = start_;
  for (int i = N; i >= 1; --i) {
    const int c = class_of[i];
    if (c >= 1 && c <= ClassCount) objects_[end[c + 1]--] = i;
  }
}

std::span<const int> ClassMembers::Of(int cls) const {
  if (cls < 1 || cls > class_count_) throw std::out_of_range("class outside 1..ClassCount");
  const int first = start_[cls];
  const int last = start_[cls + 1];
  if (last == first) return {};
  return {&objects_[first + 1], static_cast<std::size_t>(last - first)};
}

}  // namespace ct
