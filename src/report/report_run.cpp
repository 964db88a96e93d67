#include "report/report_run.h"

#include <iterator>
#include <utility>

#include "console/screen_primitives.h"

namespace ct {

ReportRun ComputeReport(const ReportOptions& options, const FeatureTable& table) {
  ReportRun run;
  run.language = options.language;
  run.algorithm = options.algorithm;
  run.N = options.N;
  run.M = options.M;
  run.table = table;
  const AlgorithmEntry& entry = AlgorithmAt(options.algorithm);
  // The screen as the program's algorithm menu leaves it for the run: white on black.
  Screen start;
  start.SetLanguage(run.language);
  SetColors(start, kWhite, kBlack);
  AlgorithmAnswers answers;
  if (entry.prompts != nullptr) {
    answers = entry.prompts->answers_of_prototypes(options.prototypes);
    entry.prompts->write_answered(start, run.N, answers);
  }
  run.passes = entry.compute(table, run.N, run.M, answers);
  run.partition = FinalPartition(run.passes);
  PageList algorithm = entry.pages(run.passes, start);
  run.pages = std::move(algorithm.pages);

  // The colours the main program sets before the quality criterion.
  SetColors(algorithm.after, kWhite, kBlack);
  run.quality = ComputeQuality(table, run.N, run.M, run.partition);
  PageList quality = QualityPages(run.quality, algorithm.after);
  run.pages.insert(run.pages.end(), std::make_move_iterator(quality.pages.begin()),
                   std::make_move_iterator(quality.pages.end()));
  return run;
}

}  // namespace ct
