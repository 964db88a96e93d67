// The K-means algorithm: the user chooses the number of classes and names the objects that
// serve as first prototypes; each pass places every object at its nearest prototype, drops
// the classes that received none, and moves each prototype to its class centroid when that
// lies more than 0.01 away in some feature. A pass that moves no prototype is final.
#pragma once

#include <vector>

#include "measures/types.h"
#include "passes/assignment.h"

namespace ct {

// What the user typed at the prompts: the number of classes and, for each class, the
// object whose features are its first prototype (the same object may serve several).
struct KMeansAnswers {
  int ClassCount = 0;
  OneBased<int, kMaxClasses> objects{};
};

// The answers that name `objects` for classes 1, 2, ... in turn: ClassCount is their number.
KMeansAnswers KMeansAnswersOf(const std::vector<int>& objects);

struct KMeansPass {
  int ClassCount = 0;        // classes of the distance table
  DistanceTable table;       // objects 1..N, classes before the dropping
  std::vector<int> dropped;  // the classes that received no object
  ClassMembers members;      // classes 1..KeptClassCount()
  PrototypeRows prototypes;  // after the move, classes 1..KeptClassCount()
  bool final = false;
  // The classes that received an object, renumbered 1.. in their order: ClassCount after the
  // dropping.
  int KeptClassCount() const { return ClassCount - static_cast<int>(dropped.size()); }
};

struct KMeansRun {
  int N = 0;
  int M = 0;
  KMeansAnswers answers;  // what the prompts were answered
  PrototypeRows initial;  // the named objects, classes 1..answers.ClassCount
  std::vector<KMeansPass> passes;
  Partition partition;
};

// The answers are those of the prompts (kmeans_prompts.h): ClassCount 2..N, objects 1..N.
KMeansRun ComputeKMeans(const FeatureTable& table, int N, int M, const KMeansAnswers& answers);

}  // namespace ct
