// The numeric types that every layer shares. Objects, features and classes count from 1,
// so the arrays here are indexed from 1 and every formula reads as it is taught.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace ct {

using Real = double;

constexpr int kMaxObjects = 50;
constexpr int kMaxFeatures = 25;
constexpr int kMaxClasses = 50;

// A fixed array indexed 1..Size. An index outside that range is a programming error and
// throws instead of reading or writing past the end.
template <typename T, int Size>
class OneBased {
 public:
  constexpr T& operator[](int i) { return data_[Check(i)]; }
  constexpr const T& operator[](int i) const { return data_[Check(i)]; }
  static constexpr int size() { return Size; }
  void Fill(const T& value) { data_.fill(value); }
  friend bool operator==(const OneBased&, const OneBased&) = default;

 private:
  static constexpr std::size_t Check(int i) {
    if (i < 1 || i > Size) throw std::out_of_range("index outside 1..size");
    return static_cast<std::size_t>(i - 1);
  }
  std::array<T, Size> data_{};
};

// One object, prototype or centroid; only elements 1..M carry meaning.
using FeatureVector = OneBased<Real, kMaxFeatures>;
// Row i is object i, column k is feature k: table[i][k].
using FeatureTable = OneBased<FeatureVector, kMaxObjects>;
// Row c is the prototype of class c.
using PrototypeTable = OneBased<FeatureVector, kMaxClasses>;
// Slots of object numbers, 0 for an empty slot.
using MembershipList = OneBased<int, kMaxObjects>;
// The class of each object, classes numbered from 1.
using ClassList = OneBased<int, kMaxObjects>;

// A partition of the objects 1..N into classes 1..ClassCount.
struct Partition {
  ClassList ClassOf{};
  int ClassCount = 0;
  friend bool operator==(const Partition&, const Partition&) = default;
};

}  // namespace ct
