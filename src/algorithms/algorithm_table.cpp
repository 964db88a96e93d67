/*
 * Looks up algorithms by number or name and runs one from prompts to pages. Each step goes through
 * the entry's function pointers, so the sequence is the same for every algorithm.
 */
#include "algorithms/algorithm_table.h"

#include "algorithms/page_driver.h"
#include "console/screen_primitives.h"

namespace ct {

const AlgorithmEntry& AlgorithmAt(int number) {
  return kAlgorithms[static_cast<std::size_t>(number - 1)];
}

std::optional<int> AlgorithmNamed(std::string_view report_name) {
  for (int number = 1; number <= kAlgorithmCount; ++number)
    if (AlgorithmAt(number).report_name == report_name) return number;
  return std::nullopt;
}

std::string_view AlgorithmTitle(const TextBook& texts, const AlgorithmEntry& entry) {
  std::string_view title = texts[entry.menu_text];
  title.remove_prefix(title.find_first_not_of(' '));
  // For a title of 6 characters whose last non-blank is at index 3, this drops 6 - 1 - 3 = 2. The
  // text needs at least one non-blank character.
  title.remove_suffix(title.size() - 1 - title.find_last_not_of(' '));
  return title;
}

std::optional<AlgorithmResult> RunAlgorithm(
    Console& con, const AlgorithmEntry& entry, const FeatureTable& table, int N, int M,
    const std::function<void(const AlgorithmResult&)>& computed) {
  SetColors(con, kWhite, kBlack);
  AlgorithmAnswers answers;
  if (entry.prompts != nullptr) {
    std::optional<AlgorithmAnswers> asked = entry.prompts->ask(con, N);
    if (!asked) return std::nullopt;
    answers = *asked;
  }
  AlgorithmResult result = entry.compute(table, N, M, answers);
  if (computed) computed(result);
  ShowPages(con, entry.pages(result, con));
  return result;
}

const Partition& FinalPartition(const AlgorithmResult& result) {
  // The explicit return type avoids copying the partition; the reference points into `result`,
  // which must outlive it.
  return std::visit([](const auto& run) -> const Partition& { return run.partition; }, result);
}

}  // namespace ct
