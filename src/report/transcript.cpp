#include "report/transcript.h"

#include <stdexcept>

#include "algorithms/kmeans.h"
#include "algorithms/maximin.h"
#include "algorithms/spectrum.h"
#include "algorithms/threshold.h"
#include "console/keys.h"
#include "console/screen_primitives.h"
#include "quality/quality_criterion.h"
#include "report/report_run.h"

namespace ct {

// No screen of the algorithms or of the quality criterion draws a rule of box characters.
const char* const kScreenSeparator =
    "────────────────────────────────────────────────────────────────────────────────";

namespace {

// The keys a student types at the K-means prompts: the class count, then each object,
// every number ended by Enter.
std::vector<int> KMeansKeys(const std::vector<int>& objects) {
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

std::vector<ScreenRows> TranscriptScreens(const ReportOptions& options, const FeatureTable& table) {
  const bool kmeans = options.algorithm == ReportAlgorithm::kKMeans;
  TranscriptConsole con(kmeans ? KMeansKeys(options.prototypes) : std::vector<int>{});
  const int N = options.objects;
  const int M = options.features;
  Partition partition;
  Real A = 0;
  // The colours the main program sets before it runs an algorithm.
  SetColors(con, 15, 0);
  switch (options.algorithm) {
    case ReportAlgorithm::kThreshold:
      ThresholdAlgorithm(con, table, N, M, partition);
      break;
    case ReportAlgorithm::kMaximin:
      MaximinAlgorithm(con, table, N, M, partition);
      break;
    case ReportAlgorithm::kKMeans: {
      bool esc_pressed = false;
      if (!KMeansAlgorithm(con, table, N, M, esc_pressed, partition))
        throw std::logic_error("the K-means prompts refused their answers");
      break;
    }
    case ReportAlgorithm::kSpectrum:
      SpectrumAlgorithm(con, table, N, M, A, partition);
      break;
  }
  SetColors(con, 15, 0);
  AssessQuality(con, table, N, M, partition, A);
  return con.Screens();
}

std::string TranscriptText(const std::vector<ScreenRows>& screens) {
  std::string text;
  for (std::size_t s = 0; s < screens.size(); ++s) {
    if (s > 0) text += std::string(kScreenSeparator) + "\n";
    for (const std::string& row : screens[s]) text += row + "\n";
  }
  return text;
}

}  // namespace ct
