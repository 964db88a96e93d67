// The benchmark command's program: every figure in one run, then one table of the figures
// beside their yardsticks, with the ratios and the targets they are held to.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bench_task.h"
#include "numeric_figures.h"
#include "terminal_figures.h"

namespace ct::bench {
namespace {

constexpr int kStartUpRuns = 20;
constexpr double kMemoryLimitKiB = 8 * 1024;
constexpr double kPassLimitUs = 10;

struct Row {
  std::string figure;
  std::string measured;
  std::string beside;  // what the ratio divides by
  double ratio = 0;
  double target = 0;
  bool below = false;  // the ratio must stay under the target, not merely reach it
  bool Met() const { return below ? ratio < target : ratio <= target; }
};

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Microseconds(double us) {
  return Format("%.2f us", us);
}

std::string Bytes(std::size_t bytes) {
  return std::to_string(bytes) + " B";
}

void Print(const std::vector<Row>& rows) {
  std::printf("%-44s %12s %22s %7s %8s  %s\n", "figure", "measured", "beside", "ratio", "target",
              "met");
  for (const Row& row : rows) {
    const std::string target = (row.below ? "< " : "<= ") + Format("%g", row.target);
    std::printf("%-44s %12s %22s %7.2f %8s  %s\n", row.figure.c_str(), row.measured.c_str(),
                row.beside.c_str(), row.ratio, target.c_str(), row.Met() ? "yes" : "NO");
  }
}

void AddNumericRows(std::vector<Row>& rows, const std::map<std::string, NumericFigure>& numeric) {
  const auto found = [&](const char* name) { return numeric.find(name) != numeric.end(); };
  if (found("potentials")) {
    const double yardstick = numeric.at("potentials").microseconds;
    const std::string against = Microseconds(yardstick) + " (1,225 K)";
    for (const auto& [name, title, target] :
         {std::tuple{"spectrum", "Spectrum computation", 3.0},
          std::tuple{"quality", "quality criterion computation", 2.0}}) {
      if (!found(name)) continue;
      const double us = numeric.at(name).microseconds;
      rows.push_back({title, Microseconds(us), against, us / yardstick, target});
    }
  }
  for (const auto& [name, title] :
       {std::pair{"threshold", "threshold"}, std::pair{"maximin", "maximin"},
        std::pair{"kmeans", "K-means, 5 classes"}}) {
    if (!found(name)) continue;
    const NumericFigure& figure = numeric.at(name);
    const double per_pass = figure.microseconds / figure.passes;
    rows.push_back({std::string(title) + ", a pass (" + std::to_string(figure.passes) +
                        (figure.passes == 1 ? " pass)" : " passes)"),
                    Microseconds(per_pass), Microseconds(kPassLimitUs), per_pass / kPassLimitUs, 1,
                    true});
  }
}

void AddByteRow(std::vector<Row>& rows, const std::string& figure, const ByteFigure& bytes,
                double target) {
  rows.push_back({figure, Bytes(bytes.sent), Bytes(bytes.minimal) + " minimal",
                  static_cast<double>(bytes.sent) / static_cast<double>(bytes.minimal), target});
}

std::filesystem::path WriteTaskFile() {
  char folder[] = "/tmp/ct-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) throw std::runtime_error("no temporary folder");
  const std::filesystem::path file = std::filesystem::path(folder) / "task-50x25.txt";
  std::ofstream(file) << TaskFileText();
  return file;
}

// Takes the benchmark command's own option out of the arguments: whether to measure the
// terminal figures too (--numerics-only leaves them out).
bool TakeTerminalOption(int& argc, char** argv) {
  bool terminal = true;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--numerics-only") {
      terminal = false;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return terminal;
}

void AddTerminalRows(std::vector<Row>& rows) {
  const std::filesystem::path task_file = WriteTaskFile();
  const Programs programs{CT_PROGRAM, CT_MINIMAL_CURSES, task_file.string()};
  std::fprintf(stderr, "terminal bytes ...\n");
  AddByteRow(rows, "bytes for one Right arrow in the main menu", ArrowBytes(programs), 2);
  AddByteRow(rows, "bytes, threshold step screen over the menu", ThresholdScreenBytes(programs, 1),
             1.5);
  AddByteRow(rows, "bytes, threshold step screen over page 1", ThresholdScreenBytes(programs, 2),
             1.5);
  std::fprintf(stderr, "start-up, %d runs each ...\n", kStartUpRuns);
  const StartUpFigure start_up = StartUp(programs, kStartUpRuns);
  rows.push_back({"start-up to the title screen, median of " + std::to_string(start_up.runs),
                  Format("%.2f ms", start_up.program_ms),
                  Format("%.2f ms", start_up.minimal_ms) + " curses",
                  start_up.program_ms / start_up.minimal_ms, 1.5});
  std::fprintf(stderr, "a whole session ...\n");
  const long peak_kib = SessionPeakKiB(programs);
  rows.push_back({"peak memory of a whole session (VmHWM)", std::to_string(peak_kib) + " KiB",
                  Format("%.0f KiB", kMemoryLimitKiB), peak_kib / kMemoryLimitKiB, 1, true});
  std::filesystem::remove_all(task_file.parent_path());
}

int Run(int argc, char** argv) {
  const bool terminal = TakeTerminalOption(argc, argv);
  RegisterNumericBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  std::fprintf(stderr, "numerics ...\n");
  const std::map<std::string, NumericFigure> numeric = RunNumericBenchmarks();
  std::vector<Row> rows;
  AddNumericRows(rows, numeric);
  if (terminal) AddTerminalRows(rows);

  std::printf("cluster-tutor benchmark: task 50 x 25, TERM=xterm-256color 80 x 25\n");
  if (const auto found = numeric.find("potentials"); found != numeric.end())
    std::printf("yardstick: the 1,225 pairwise potentials once, %.2f us (median of 7)\n",
                found->second.microseconds);
  Print(rows);
  std::printf("cores: %u\n", std::thread::hardware_concurrency());
  bool all_met = true;
  for (const Row& row : rows) all_met = all_met && row.Met();
  std::printf("%s\n", all_met ? "every target met" : "a target is missed");
  return all_met ? 0 : 1;
}

}  // namespace
}  // namespace ct::bench

int main(int argc, char** argv) {
  try {
    return ct::bench::Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ct_bench: %s\n", e.what());
    return 2;
  }
}
