// The one list of the algorithms: each one's menu text, its name in the report program, how
// it runs and the type of its result. The algorithm menu, the report program and the tests
// take them from here. Adding an algorithm means a row of kAlgorithms and an alternative of
// AlgorithmResult; every std::visit over the results that misses it then fails to compile.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "algorithms/kmeans.h"
#include "algorithms/maximin.h"
#include "algorithms/spectrum.h"
#include "algorithms/threshold.h"
#include "console/console.h"
#include "measures/types.h"
#include "texts/texts.h"

namespace ct {

// What a run computed: every pass as its screens show them, and the final partition. The
// alternatives stand in the order of kAlgorithms.
using AlgorithmResult = std::variant<ThresholdRun, MaximinRun, KMeansRun, SpectrumRun>;

// Every algorithm runs alike: it clears the screen, asks for what it needs (only K-means
// asks), computes, shows each screen up to its pause and leaves the screen cleared. The
// colours are the caller's (RunAlgorithm sets them). Nothing comes back when the user left
// a prompt with Esc: then nothing was classified.
using AlgorithmRun = std::optional<AlgorithmResult> (*)(Console& con, const FeatureTable& table,
                                                        int N, int M);

struct AlgorithmEntry {
  Text menu_text;                // the item of the algorithm menu, blanks included
  std::string_view report_name;  // --algorithm of the report program, and its JSON
  bool asks_prototypes;          // its prompts ask for the objects of the first prototypes
  AlgorithmRun run;
};

// An algorithm's own entry as an AlgorithmRun: its result becomes alternative `index`, so a
// row whose place does not match its result type fails to compile.
template <std::size_t index, auto algorithm>
std::optional<AlgorithmResult> RunAs(Console& con, const FeatureTable& table, int N, int M) {
  auto run = algorithm(con, table, N, M);
  if (!run) return std::nullopt;
  return AlgorithmResult(std::in_place_index<index>, std::move(*run));
}

inline constexpr std::array kAlgorithms = {
    AlgorithmEntry{Text::kThresholdMenuItem, "threshold", false, &RunAs<0, ThresholdAlgorithm>},
    AlgorithmEntry{Text::kMaximinMenuItem, "maximin", false, &RunAs<1, MaximinAlgorithm>},
    AlgorithmEntry{Text::kKMeansMenuItem, "kmeans", true, &RunAs<2, KMeansAlgorithm>},
    AlgorithmEntry{Text::kSpectrumMenuItem, "spectrum", false, &RunAs<3, SpectrumAlgorithm>},
};
static_assert(kAlgorithms.size() == std::variant_size_v<AlgorithmResult>,
              "one row of kAlgorithms for each result type");

// The number of algorithms, for the menu and for tallies by algorithm.
inline constexpr int kAlgorithmCount = static_cast<int>(kAlgorithms.size());

// Algorithm 1..kAlgorithmCount, in menu order.
const AlgorithmEntry& AlgorithmAt(int number);
// The algorithm of a report name; nothing for a name no algorithm has.
std::optional<int> AlgorithmNamed(std::string_view report_name);
// The menu text in `texts` without the blanks around it: the algorithm's title.
std::string_view AlgorithmTitle(const TextBook& texts, const AlgorithmEntry& entry);

// The one way an algorithm is run, by the shell and by the report program alike: white on
// black, then the entry's run.
std::optional<AlgorithmResult> RunAlgorithm(Console& con, const AlgorithmEntry& entry,
                                            const FeatureTable& table, int N, int M);

// The partition a run ended with.
const Partition& FinalPartition(const AlgorithmResult& result);

}  // namespace ct
