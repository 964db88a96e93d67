// The steps that the threshold, maximin and K-means algorithms share: placing every object at
// its nearest prototype in one flat table of distances, finding the object farthest from
// object 1, and the members of each class in one sweep; and the lists of rows 1.. that hold
// only what a pass has.
#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "measures/types.h"

namespace ct {

// The passes an algorithm's run makes room for at its start. Most runs take no more; a run
// that does grows its list of passes as usual.
constexpr std::size_t kPassesReserved = 8;

// Rows 1..size() of what a pass keeps, one allocation for all of them: a pass holds only
// its own prototypes or classes, not a table of 50 zeroed first. An index outside 1..size()
// throws, as OneBased's does.
template <typename T>
class Rows {
 public:
  Rows() = default;
  void reserve(int count) { items_.reserve(static_cast<std::size_t>(count)); }
  void push_back(const T& item) { items_.push_back(item); }
  T& operator[](int k) { return items_[Check(k)]; }
  const T& operator[](int k) const { return items_[Check(k)]; }
  int size() const { return static_cast<int>(items_.size()); }
  const T* data() const { return items_.data(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  friend bool operator==(const Rows&, const Rows&) = default;

 private:
  std::size_t Check(int k) const {
    if (k < 1 || k > size()) throw std::out_of_range("index outside 1..size");
    return static_cast<std::size_t>(k - 1);
  }
  std::vector<T> items_;
};

using PrototypeRows = Rows<FeatureVector>;

// The class of the nearest of `distances` (prototypes 1..size in class order); of equal
// distances the lowest class number wins, and of distances all beyond the range of Real
// class 1, so that an object is never left without one.
int NearestOf(std::span<const Real> distances);

// A pass's distance table: for each object 1..N its distances to prototypes 1..ClassCount,
// one flat row per object, and the class of the nearest.
struct DistanceTable {
  int N = 0;
  int ClassCount = 0;
  std::vector<Real> distances;  // object i's row from (i - 1) x ClassCount
  ClassList nearest{};          // objects 1..N
  std::span<const Real> Row(int i) const {
    if (i < 1 || i > N) throw std::out_of_range("index outside 1..N");
    return {distances.data() + static_cast<std::size_t>((i - 1) * ClassCount),
            static_cast<std::size_t>(ClassCount)};
  }
  friend bool operator==(const DistanceTable&, const DistanceTable&) = default;
};

// Every object 1..N at the nearest of prototypes 1..ClassCount (ClassCount >= 1).
DistanceTable NearestPrototypes(const FeatureTable& table, int N,
                                std::span<const FeatureVector> prototypes, int M);

struct Farthest {
  int object = 0;  // 0 when no object lies farther than 0
  Real distance = 0;
};

// Of the objects 2..N, the one farthest from object 1; of equal distances the first.
Farthest FarthestFromObject1(const FeatureTable& table, int N, int M);

// The members of classes 1..ClassCount, each class's in increasing object number, in one
// list sorted by class and made in one sweep over the objects; an object of no class among
// them is left out.
class ClassMembers {
 public:
  ClassMembers() = default;
  ClassMembers(const ClassList& class_of, int ClassCount, int N);
  std::span<const int> Of(int cls) const;
  int ClassCount() const { return class_count_; }
  friend bool operator==(const ClassMembers&, const ClassMembers&) = default;

 private:
  int class_count_ = 0;
  OneBased<int, kMaxObjects> objects_{};
  // Class c's members stand in objects_ from slot start_[c] + 1 to start_[c + 1].
  OneBased<int, kMaxClasses + 1> start_{};
};

}  // namespace ct
