// The benchmark command's program: every figure in one run, then one table of the figures
// beside their yardsticks, with the ratios and the targets they are held to.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench_task.h"
#include "numeric_figures.h"
#include "terminal_figures.h"

namespace ct::bench {
namespace {

// This and the other run counts are odd, so the median that SpreadOf takes is a measured sample
// and not the mean of two.
constexpr int kNumericRounds = 41;
constexpr int kTimedRuns = 31;
// Start-up is held to a ratio of two medians of a few milliseconds each: more runs steady it.
constexpr int kStartUpRuns = 51;
// 8,192 KiB. It is a double so that a peak in whole KiB divided by it keeps its fraction.
constexpr double kMemoryLimitKiB = 8 * 1024;
// The report program's whole run on the iris example, each algorithm beside /bin/true in
// turns: a ratio of two medians of about a millisecond, steadied by more turns.
constexpr int kIrisRuns = 101;
constexpr double kReportTarget = 2.5;
constexpr double kPassTarget = 1.5;

// One line of the table. Its cells are text already formatted, except the ratio and the target,
// which Met compares as numbers. The functions below fill it by position, so moving or inserting a
// member here changes what their initializers set.
struct Row {
  std::string figure;
  std::string measured;  // the median, or the one figure
  std::string spread;    // min - max of the runs
  std::string beside;    // what the ratio divides by
  double ratio = 0;
  std::optional<double> target;  // none: a figure shown for what it says
  bool below = false;            // the ratio must stay under the target, not merely reach it
  // A ratio of exactly 1.0 meets a target of 1.0 unless below is set. A row without a target
  // counts as met, so it cannot fail the run.
  bool Met() const { return !target || (below ? ratio < *target : ratio <= *target); }
};

// The format must hold one conversion, for a double; a text beyond 63 characters is cut.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Range(const Spread& spread, const char* format) {
  return Format(format, spread.min) + " - " + Format(format, spread.max);
}

std::string Bytes(std::size_t bytes) {
  return std::to_string(bytes) + " B";
}

void Print(const std::vector<Row>& rows) {
  std::printf("%-46s %11s %19s %26s %6s %7s  %s\n", "figure", "median", "min - max", "beside",
              "ratio", "target", "met");
  for (const Row& row : rows) {
    const std::string target =
        row.target ? (row.below ? "< " : "<= ") + Format("%g", *row.target) : "-";
    // An empty beside marks a row with no yardstick: its ratio was left at 0 and prints as a dash.
    const std::string ratio = row.beside.empty() ? "-" : Format("%.2f", row.ratio);
    // Judged on the unrounded ratio: 1.504 against a target of 1.5 prints as 1.50 and still says
    // NO.
    const char* met = !row.target ? "-" : row.Met() ? "yes" : "NO";
    std::printf("%-46s %11s %19s %26s %6s %7s  %s\n", row.figure.c_str(), row.measured.c_str(),
                row.spread.c_str(), row.beside.c_str(), ratio.c_str(), target.c_str(), met);
  }
}

// A time in microseconds per pass or computation, beside another, by the ratio of rounds.
Row TimeRow(const std::string& title, const NumericFigure& figure, const NumericFigure& yardstick,
            const std::string& yardstick_name, std::optional<double> target, int per = 1) {
  // The samples time the whole computation; dividing by per shows one pass of it, so 70 us in 7
  // passes reads as 10 us.
  std::vector<double> us = figure.microseconds;
  for (double& value : us) value /= per;
  std::vector<double> yardstick_us = yardstick.microseconds;
  for (double& value : yardstick_us) value /= per;
  const Spread spread = SpreadOf(us);
  // The ratio is taken from the undivided samples, since per would cancel out of it. Being a
  // median of ratios, it can differ a little from the quotient of the two medians printed in the
  // same row.
  return {title,
          Format("%.2f us", spread.median),
          Range(spread, "%.2f"),
          Format("%.2f us ", SpreadOf(yardstick_us).median) + yardstick_name,
          RatioOfRounds(figure, yardstick),
          target};
}

void AddNumericRows(std::vector<Row>& rows) {
  std::fprintf(stderr, "numerics, %d rounds ...\n", kNumericRounds);
  const std::map<std::string, NumericFigure> n = MeasureNumerics(kNumericRounds);
  // A reference into n, which lives to the end of the function. A name that MeasureNumerics did
  // not fill makes at throw.
  const NumericFigure& potentials = n.at("potentials");
  rows.push_back(TimeRow("1,225 potentials, exp(2 ln d) as the figures", potentials,
                         n.at("potentials plain"), "plain 1/(1+Ad^2)", std::nullopt));
  rows.push_back(TimeRow("Spectrum computation", n.at("spectrum"), potentials, "1,225 K", 0.75));
  rows.push_back(
      TimeRow("quality criterion computation", n.at("quality"), potentials, "1,225 K", 0.7));
  // The keys are put together as MeasureNumerics names them: the suffix of the task goes last,
  // after " plain", as in "maximin plain/7 passes".
  for (const char* task : {"/task", "/7 passes"}) {
    for (const auto& [name, title] :
         {std::pair{"threshold", "threshold"}, std::pair{"maximin", "maximin"},
          std::pair{"kmeans", "K-means, 5 classes"}}) {
      const NumericFigure& figure = n.at(name + std::string(task));
      const std::string what = std::string(task) == "/task" ? "task" : "wide task";
      // Both sides are divided by the real algorithm's passes, which MeasureNumerics has checked
      // to be the plain loop's number too.
      rows.push_back(TimeRow(
          std::string(title) + ", a pass (" + what + ", " + std::to_string(figure.passes) + ")",
          figure, n.at(name + std::string(" plain") + task), "plain loop", kPassTarget,
          figure.passes));
    }
  }
}

void AddByteRow(std::vector<Row>& rows, const std::string& figure, const ByteFigure& bytes,
                const char* bound_name, std::optional<double> target) {
  // A byte count is a single measurement, so the spread cell stays empty. The casts keep the
  // fraction: 150 bytes over a bound of 100 give 1.5.
  rows.push_back({figure, Bytes(bytes.sent), "", Bytes(bytes.bound) + " " + bound_name,
                  static_cast<double>(bytes.sent) / static_cast<double>(bytes.bound), target});
}

// Milliseconds of runs, beside a yardstick's median when there is one.
Row MsRow(const std::string& title, const std::vector<double>& ms, const std::string& beside,
          double yardstick_ms, std::optional<double> target) {
  const Spread spread = SpreadOf(ms);
  // A yardstick of 0 stands for none and gives a ratio of 0. Pass an empty beside with it, or
  // Print shows 0.00 where a dash belongs.
  return {title,
          Format("%.2f ms", spread.median),
          Range(spread, "%.2f"),
          beside,
          yardstick_ms > 0 ? spread.median / yardstick_ms : 0,
          target};
}

std::filesystem::path WriteTaskFile() {
  // mkdtemp writes the unique name over the six X's, so the template has to be a writable array.
  // The new folder is the caller's to remove.
  char folder[] = "/tmp/ct-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) throw std::runtime_error("no temporary folder");
  const std::filesystem::path file = std::filesystem::path(folder) / "task-50x25.txt";
  // The unnamed stream is closed at the end of this statement, so the text has left its buffer
  // before another program is given the path.
  std::ofstream(file) << TaskFileText();
  return file;
}

// The processor's name, family and model as the kernel gives them (of its first core), for
// the figures depend on them.
std::string ProcessorName() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string name = "unknown", family, model;
  // A blank line ends the first core's entry, and the loop stops there. When the file cannot be
  // opened the loop body never runs and the name stays "unknown".
  for (std::string line; std::getline(cpuinfo, line) && !line.empty();) {
    const std::size_t colon = line.find(':');
    // The value starts two characters after the colon. substr throws when its start lies past the
    // end, so a line that ends in its colon is passed over.
    if (colon == std::string::npos || colon + 2 > line.size()) continue;
    const std::string value = line.substr(colon + 2);
    if (line.rfind("model name", 0) == 0) name = value;
    if (line.rfind("cpu family", 0) == 0) family = value;
    // The tab after the word keeps the "model name" line from being taken for the model number.
    if (line.rfind("model\t", 0) == 0) model = value;
  }
  return name + " (family " + family + ", model " + model + ")";
}

// Takes the benchmark command's own option out of the arguments: whether to measure the
// terminal figures too (--numerics-only leaves them out).
bool TakeTerminalOption(int argc, char** argv) {
  bool terminal = true;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--numerics-only") {
      terminal = false;
    } else {
      throw std::runtime_error(std::string("unknown option ") + argv[i] +
                               "; the only option is --numerics-only");
    }
  }
  return terminal;
}

// Runs the programs group by group and adds the rows in the order they are printed. The task file
// is written first and removed last, because the programs are given its path.
void AddTerminalRows(std::vector<Row>& rows) {
  const std::filesystem::path task_file = WriteTaskFile();
  const TerminalStrings xterm("xterm-256color");
  // Holds a pointer to xterm, which therefore has to stay alive as long as programs is used.
  const Programs programs{CT_PROGRAM,         CT_REPORT_PROGRAM, CT_BARE_SCREEN, CT_PEAK_OF,
                          task_file.string(), CT_IRIS_TASK,      &xterm};
  std::fprintf(stderr, "terminal bytes ...\n");
  AddByteRow(rows, "bytes, one Right arrow in the main menu", ArrowBytes(programs), "least", 1.6);
  AddByteRow(rows, "bytes, threshold step screen over the menu", ThresholdScreenBytes(programs, 1),
             "least", 1.25);
  AddByteRow(rows, "bytes, threshold step screen over page 1", ThresholdScreenBytes(programs, 2),
             "least", 1.25);
  AddByteRow(rows, "bytes, a resize of the menu to 100 x 30", ResizeBytes(programs), "full repaint",
             1.25);
  AddByteRow(rows, "bytes, a digit typed in the feature table", DigitBytes(programs), "least",
             std::nullopt);

  std::fprintf(stderr, "start-up, %d runs each ...\n", kStartUpRuns);
  const TimedRuns start_up = StartUp(programs, kStartUpRuns);
  // This one median is both the text beside the start-up row and its divisor, so the two cannot
  // disagree.
  const double bare_ms = SpreadOf(start_up.yardstick_ms).median;
  rows.push_back(MsRow("start-up to the last byte of the title", start_up.program_ms,
                       Format("%.2f ms bare screen", bare_ms), bare_ms, 1.2));
  rows.push_back(
      MsRow("  the bare program painting the title", start_up.yardstick_ms, "", 0, std::nullopt));

  std::fprintf(stderr, "keys, %d of each ...\n", kTimedRuns);
  const KeyTimes keys = KeyLatencies(programs, kTimedRuns);
  // The ratio relates the key's time to the 100 ms of the tone: a median of 104 ms shows as 1.04.
  // It has no target.
  rows.push_back(MsRow("key to its screen: Right arrow in the menu", keys.arrow_ms,
                       "100 ms tone in it", 100, std::nullopt));
  rows.push_back(
      MsRow("key to its screen: Enter at a step page", keys.enter_ms, "", 0, std::nullopt));
  rows.push_back(
      MsRow("key to its screen: a digit in the table", keys.digit_ms, "", 0, std::nullopt));

  std::fprintf(stderr, "report program, %d runs ...\n", kTimedRuns);
  const ReportRuns report = ReportProgram(programs, kTimedRuns);
  rows.push_back(
      MsRow("report program, K-means of the task, time", report.ms, "", 0, std::nullopt));
  const Spread report_kib = SpreadOf(report.peak_kib);
  // Built by hand because MsRow would format the figures as milliseconds.
  rows.push_back({"report program, peak memory (max RSS)", Format("%.0f KiB", report_kib.median),
                  Range(report_kib, "%.0f"), "", 0, std::nullopt});

  std::fprintf(stderr, "report program on the iris example and /bin/true, %d turns ...\n",
               kIrisRuns);
  const IrisRuns iris = ReportOnIris(programs, kIrisRuns);
  const double true_ms = SpreadOf(iris.true_ms).median;
  // ms[a] holds the runs of algorithms[a], so the two are read by one index. The rows all divide
  // by the same /bin/true median.
  for (std::size_t a = 0; a < iris.algorithms.size(); ++a) {
    const std::string name = iris.algorithms[a] == "kmeans" ? "kmeans 1,16,31" : iris.algorithms[a];
    rows.push_back(MsRow("report program, iris 45x4, " + name, iris.ms[a],
                         Format("%.2f ms /bin/true", true_ms), true_ms, kReportTarget));
  }
  rows.push_back(MsRow("  /bin/true in the same turns", iris.true_ms, "", 0, std::nullopt));

  std::fprintf(stderr, "a whole session ...\n");
  const long peak_kib = SessionPeakKiB(programs);
  // With below set, a peak of exactly 8,192 KiB gives 1.0 and misses the target, while 8,191 KiB
  // meets it.
  rows.push_back({"peak memory of a whole session (VmHWM)", std::to_string(peak_kib) + " KiB", "",
                  Format("%.0f KiB", kMemoryLimitKiB), peak_kib / kMemoryLimitKiB, 1.0, true});
  // Removes the folder made by WriteTaskFile together with the file, so a figure that needs the
  // task has to be measured above this line.
  std::filesystem::remove_all(task_file.parent_path());
}

int Run(int argc, char** argv) {
  // Read before anything is measured, so an unknown option ends the run at once.
  const bool terminal = TakeTerminalOption(argc, argv);
  std::vector<Row> rows;
  // Progress lines go to stderr and the table to stdout, so the table can be redirected by itself.
  AddNumericRows(rows);
  if (terminal) AddTerminalRows(rows);

  std::printf("cluster-tutor benchmark: tasks of 50 x 25, TERM=xterm-256color 80 x 25\n");
  std::printf(
      "times: median and min - max of %d interleaved rounds (numerics), %d runs of each"
      " program in turns (start-up), %d runs (the rest)\n",
      kNumericRounds, kStartUpRuns, kTimedRuns);
  Print(rows);
  std::printf("processor: %s, %u cores\n", ProcessorName().c_str(),
              std::thread::hardware_concurrency());
  bool all_met = true;
  for (const Row& row : rows) all_met = all_met && row.Met();
  std::printf("%s\n", all_met ? "every target met" : "a target is missed");
  // The exit status tells results apart: 0 when the targets are met, 1 when one is missed, and 2
  // from main when an exception stopped the run.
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
