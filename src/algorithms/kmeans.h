// The K-means algorithm: the user chooses the number of classes and names the objects that
// serve as first prototypes; each pass places every object at its nearest prototype, drops
// the classes that received none, and moves each prototype to its class centroid when that
// lies more than 0.01 away in some feature. A pass that moves no prototype is final.
#pragma once

#include <optional>
#include <vector>

#include "algorithms/assignment.h"
#include "console/console.h"
#include "measures/types.h"

namespace ct {

// What the user typed at the prompts: the number of classes and, for each class, the
// object whose features are its first prototype (the same object may serve several).
struct KMeansAnswers {
  int class_count = 0;
  OneBased<int, kMaxClasses> objects{};
};

struct KMeansPass {
  int class_count = 0;                              // classes of the distance table
  OneBased<Assignment, kMaxObjects> rows;           // objects 1..N, classes before the dropping
  std::vector<int> dropped;                         // the classes that received no object
  int kept_count = 0;                               // classes that received an object, renumbered
  OneBased<std::vector<int>, kMaxClasses> members;  // classes 1..kept_count
  PrototypeTable prototypes;                        // after the move, classes 1..kept_count
  bool final = false;
};

struct KMeansRun {
  int object_count = 0;
  int feature_count = 0;
  KMeansAnswers answers;  // what the prompts were answered
  int initial_count = 0;
  PrototypeTable initial;  // the named objects, classes 1..initial_count
  std::vector<KMeansPass> passes;
  Partition partition;
};

// Clears the screen and asks for the class count, then for each class's object. Nothing
// when the user leaves a prompt with Esc.
std::optional<KMeansAnswers> AskKMeansAnswers(Console& con, int N);
KMeansRun ComputeKMeans(const FeatureTable& table, int N, int M, const KMeansAnswers& answers);
// Under the prompts, the first prototypes; then each pass: the distance table, paged, and
// the class listing with the prototypes and the verdict. Leaves the screen cleared.
void ShowKMeans(Console& con, const KMeansRun& run);

// The prompts, then the run, leaving the screen cleared (see algorithm_table.h). Nothing when
// left by Esc at a prompt: then nothing was classified.
std::optional<KMeansRun> KMeansAlgorithm(Console& con, const FeatureTable& table, int N, int M);

}  // namespace ct
