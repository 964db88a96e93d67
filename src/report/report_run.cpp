#include "report/report_run.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "console/keys.h"
#include "console/screen_primitives.h"

namespace ct {

namespace {

// The keys a student types at the K-means prompts: the class count, then each object,
// every number ended by Enter.
std::vector<int> PrototypeKeys(const std::vector<int>& objects) {
  std::vector<int> keys;
  auto type = [&keys](int number) {
    for (char digit : std::to_string(number)) keys.push_back(digit);
    keys.push_back(kEnter);
  };
  type(static_cast<int>(objects.size()));
  for (int object : objects) type(object);
  return keys;
}

}  // namespace

ReportRun ComputeReport(const ReportOptions& options, const FeatureTable& table) {
  ReportRun run;
  run.language = options.language;
  run.algorithm = options.algorithm;
  run.N = options.objects;
  run.M = options.features;
  run.table = table;
  const AlgorithmEntry& entry = AlgorithmAt(options.algorithm);
  TranscriptConsole con(entry.asks_prototypes ? PrototypeKeys(options.prototypes)
                                              : std::vector<int>{});
  con.SetLanguage(run.language);
  std::optional<AlgorithmResult> result = RunAlgorithm(con, entry, table, run.N, run.M);
  if (!result) throw std::logic_error("the prompts refused their answers");
  run.passes = std::move(*result);
  run.partition = FinalPartition(run.passes);
  // The colours the main program sets before the quality criterion.
  SetColors(con, kWhite, kBlack);
  run.quality = AssessQuality(con, table, run.N, run.M, run.partition);
  run.screens = con.Screens();
  return run;
}

}  // namespace ct
