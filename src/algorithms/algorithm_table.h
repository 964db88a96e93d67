// The one list of the algorithms: each one's menu text, its name in the report program, its
// prompts, numbers and pages, and the type of its result. The algorithm menu, the report
// program and the tests take them from here. Adding an algorithm means a row of kAlgorithms
// and an alternative of AlgorithmResult (and of AlgorithmAnswers, if it asks something);
// every std::visit over the results that misses it then fails to compile.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "algorithms/kmeans_pages.h"
#include "algorithms/kmeans_prompts.h"
#include "algorithms/maximin_pages.h"
#include "algorithms/pages.h"
#include "algorithms/spectrum_pages.h"
#include "algorithms/threshold_pages.h"
#include "console/console.h"
#include "measures/types.h"
#include "texts/texts.h"

namespace ct {

// What a run computed: every pass as its pages show them, and the final partition. The
// alternatives stand in the order of kAlgorithms.
using AlgorithmResult = std::variant<ThresholdRun, MaximinRun, KMeansRun, SpectrumRun>;

// What an algorithm's prompts were answered before it computes; one that asks nothing takes
// NoAnswers.
struct NoAnswers {};
using AlgorithmAnswers = std::variant<NoAnswers, KMeansAnswers>;

// The prompts an algorithm asks before it computes (only K-means asks), with the screen
// cleared first.
struct AlgorithmPrompts {
  // On the console, reading keys: the answers, or nothing when the user left a prompt by Esc.
  std::optional<AlgorithmAnswers> (*ask)(Console& con, int N);
  // The answers that the report program's --prototypes give: the object of each class's first
  // prototype, as checked there (2..N objects, each 1..N).
  AlgorithmAnswers (*answers_of_prototypes)(const std::vector<int>& objects);
  // The prompts as they stand once answered so, on a screen that no key reaches.
  void (*write_answered)(Screen& screen, int N, const AlgorithmAnswers& answers);
};

// An algorithm in three steps: the prompts, when it has any; its numbers, from the data and
// the answers, reading no console; its pages, drawn from the numbers on a copy of the screen
// the run starts from, reading no key. RunAlgorithm shows the pages on the console.
struct AlgorithmEntry {
  Text menu_text;                   // the item of the algorithm menu, blanks included
  std::string_view report_name;     // --algorithm of the report program, and its JSON
  const AlgorithmPrompts* prompts;  // nullptr: the algorithm asks nothing
  AlgorithmResult (*compute)(const FeatureTable& table, int N, int M,
                             const AlgorithmAnswers& answers);
  PageList (*pages)(const AlgorithmResult& result, const Screen& start);
};

// An algorithm's own functions as the steps of its entry. The result of `compute` becomes
// alternative `index` and `pages` takes that alternative, so a row whose place does not match
// its result type fails to compile.
template <std::size_t index, auto compute>
AlgorithmResult ComputeAs(const FeatureTable& table, int N, int M, const AlgorithmAnswers&) {
  return AlgorithmResult(std::in_place_index<index>, compute(table, N, M));
}
template <std::size_t index, typename Answers, auto compute>
AlgorithmResult ComputeAnsweredAs(const FeatureTable& table, int N, int M,
                                  const AlgorithmAnswers& answers) {
  return AlgorithmResult(std::in_place_index<index>,
                         compute(table, N, M, std::get<Answers>(answers)));
}
template <std::size_t index, auto pages>
PageList PagesAs(const AlgorithmResult& result, const Screen& start) {
  return pages(std::get<index>(result), start);
}
template <auto ask>
std::optional<AlgorithmAnswers> AskAs(Console& con, int N) {
  auto answers = ask(con, N);
  if (!answers) return std::nullopt;
  return AlgorithmAnswers(std::move(*answers));
}
template <auto answers_of_prototypes>
AlgorithmAnswers AnswersOfPrototypesAs(const std::vector<int>& objects) {
  return AlgorithmAnswers(answers_of_prototypes(objects));
}
template <typename Answers, auto write_answered>
void WriteAnsweredAs(Screen& screen, int N, const AlgorithmAnswers& answers) {
  write_answered(screen, N, std::get<Answers>(answers));
}

inline constexpr AlgorithmPrompts kKMeansPrompts = {
    &AskAs<AskKMeansAnswers>, &AnswersOfPrototypesAs<KMeansAnswersOf>,
    &WriteAnsweredAs<KMeansAnswers, WriteKMeansAnswers>};

inline constexpr std::array kAlgorithms = {
    AlgorithmEntry{Text::kThresholdMenuItem, "threshold", nullptr, &ComputeAs<0, ComputeThreshold>,
                   &PagesAs<0, ThresholdPages>},
    AlgorithmEntry{Text::kMaximinMenuItem, "maximin", nullptr, &ComputeAs<1, ComputeMaximin>,
                   &PagesAs<1, MaximinPages>},
    AlgorithmEntry{Text::kKMeansMenuItem, "kmeans", &kKMeansPrompts,
                   &ComputeAnsweredAs<2, KMeansAnswers, ComputeKMeans>, &PagesAs<2, KMeansPages>},
    AlgorithmEntry{Text::kSpectrumMenuItem, "spectrum", nullptr, &ComputeAs<3, ComputeSpectrum>,
                   &PagesAs<3, SpectrumPages>},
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

// The one way the program runs an algorithm: white on black; the prompts, if any (nothing
// comes back when the user left one with Esc: then nothing was classified); the numbers; the
// pages, shown by the driver with a pause after each. The screen is left as the pages leave
// it. `computed`, when given, learns the numbers before the first page shows.
std::optional<AlgorithmResult> RunAlgorithm(
    Console& con, const AlgorithmEntry& entry, const FeatureTable& table, int N, int M,
    const std::function<void(const AlgorithmResult&)>& computed = nullptr);

// The partition a run ended with.
const Partition& FinalPartition(const AlgorithmResult& result);

}  // namespace ct
