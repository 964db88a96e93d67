#include "algorithms/assignment.h"

#include <limits>

#include "measures/distance.h"

namespace ct {

Assignment NearestPrototype(const FeatureVector& object, const PrototypeTable& prototypes,
                            int count, int M) {
  Assignment row;
  // Above every distance of finite values short of the very largest, so the first
  // prototype is always taken unless its distance is beyond the range.
  Real smallest = std::numeric_limits<Real>::max();
  for (int c = 1; c <= count; ++c) {
    const Real d = Distance(object, prototypes[c], M);
    row.distances.push_back(d);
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

std::vector<int> MembersOf(const ClassList& class_of, int cls, int N) {
  std::vector<int> members;
  for (int i = 1; i <= N; ++i)
    if (class_of[i] == cls) members.push_back(i);
  return members;
}

}  // namespace ct
