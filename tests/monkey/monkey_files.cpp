/*
 * Draws random text files for a loader to read and keeps beside each the values its text holds.
 * DrawFile builds one: it draws a shape, lets DrawValues fill it with runs of characters paired
 * with their numbers, damages some of the runs, then joins them with separators into bytes. Only
 * runs before the end of the text are recorded as values, so bytes and values have to be built in
 * the same loop. WriteFiles puts the bytes on disk, while Expect works out from the recorded
 * values alone what a load with a given N and M must yield. One generator feeds all the draws, so
 * adding or reordering a draw changes the files that a seed gives.
 */
#include "monkey/monkey_files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace ct::monkey {

namespace {

int Uniform(std::mt19937_64& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}

double UniformReal(std::mt19937_64& rng, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}

bool Chance(std::mt19937_64& rng, double p) {
  return std::bernoulli_distribution(p)(rng);
}

// `from` must not be empty: the upper bound would be -1, below the lower one, which the
// distribution does not allow.
template <typename T>
const T& Pick(std::mt19937_64& rng, const std::vector<T>& from) {
  return from[static_cast<std::size_t>(Uniform(rng, 0, static_cast<int>(from.size()) - 1))];
}

std::string Printed(const char* format, double value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A run of characters that is a number, with the value strtod reads from it.
struct Run {
  std::string text;
  WrittenValue written;
};

Run Number(std::string text) {
  const double value = std::strtod(text.c_str(), nullptr);
  return {std::move(text), {true, value}};
}

enum class Spread {
  kSmallIntegers,
  kDecimals,
  kAllEqual,
  kAllZero,
  kNegatives,
  kHuge,
  kMixed,
  kClusters,
  kTiny,
};

// Ties are in value, not in spelling: 7 may appear as +7, 007 or 7.
Run SmallInteger(std::mt19937_64& rng) {
  const int v = Uniform(rng, 0, 9);
  switch (Uniform(rng, 0, 5)) {
    case 0:
      return Number("+" + std::to_string(v));
    case 1:
      return Number("00" + std::to_string(v));
    default:
      return Number(std::to_string(v));
  }
}

Run Decimal(std::mt19937_64& rng) {
  return Number(Printed("%.2f", UniformReal(rng, -100, 100)));
}

// Magnitudes from 1E30 to 1.7E38, below the largest Real, in the forms a file may hold.
Run Huge(std::mt19937_64& rng) {
  // Drawn evenly in the logarithm, so each power of ten is about equally likely; an even draw of
  // the value itself would give hardly anything below 1E36.
  const double magnitude = std::exp(UniformReal(rng, std::log(1e30), std::log(1.7e38)));
  const double v = Chance(rng, 0.5) ? -magnitude : magnitude;
  static const char* const kForms[] = {"%.6e", "%.0f", "%.10E", "%.17g"};
  return Number(Printed(kForms[Uniform(rng, 0, 3)], v));
}

Run Zero(std::mt19937_64& rng) {
  static const std::vector<std::string> kZeros = {"0", "0.0", "-0", "+0", "0e5", "0.00E-7"};
  return Number(Pick(rng, kZeros));
}

std::vector<Run> DrawValues(std::mt19937_64& rng, int N, int M) {
  // The bounds must cover the enumerators of Spread, 0 to 8; a new one needs a higher limit here
  // and a case below.
  const Spread spread = static_cast<Spread>(Uniform(rng, 0, 8));
  std::vector<Run> equal_object;
  for (int k = 0; k < M; ++k) equal_object.push_back(Decimal(rng));
  std::vector<std::vector<double>> centres(static_cast<std::size_t>(Uniform(rng, 2, 5)));
  for (auto& centre : centres)
    for (int k = 0; k < M; ++k) centre.push_back(UniformReal(rng, -50, 50));

  std::vector<Run> runs;
  for (int i = 0; i < N; ++i) {
    // One centre serves all M values of an object, which keeps the object inside a single cluster.
    const std::vector<double>& centre = Pick(rng, centres);
    for (int k = 0; k < M; ++k) {
      switch (spread) {
        case Spread::kSmallIntegers:
          runs.push_back(SmallInteger(rng));
          break;
        case Spread::kDecimals:
          runs.push_back(Decimal(rng));
          break;
        case Spread::kAllEqual:
          runs.push_back(equal_object[static_cast<std::size_t>(k)]);
          break;
        case Spread::kAllZero:
          runs.push_back(Zero(rng));
          break;
        case Spread::kNegatives:
          runs.push_back(Number(Printed("%.3f", UniformReal(rng, -1e6, -1))));
          break;
        case Spread::kHuge:
          runs.push_back(Huge(rng));
          break;
        case Spread::kMixed:
          runs.push_back(Chance(rng, 0.5) ? Huge(rng) : Decimal(rng));
          break;
        case Spread::kTiny:  // squares and differences that underflow, subnormals too
          runs.push_back(Number(Printed(
              "%.3e", (Chance(rng, 0.5) ? -1 : 1) * std::pow(10.0, UniformReal(rng, -320, -150)))));
          break;
        case Spread::kClusters:
          runs.push_back(Number(Printed("%.4f", centre[static_cast<std::size_t>(k)] +
                                                    std::normal_distribution<double>(0, 1)(rng))));
          break;
      }
    }
  }
  return runs;
}

// Runs that must stop the loading: no number, or one beyond the range of a Real. A
// byte-order mark or a zero-width space is no separator, however invisible.
const std::vector<std::string> kNotNumbers = {
    "1,5",   "abc",    "1e39",     "-",     "+",       "1.",     ".5",  "1e",
    "--1",   "0x1A",   "1e+",      "٣",     "inf",     "nan",    "12a", "1.71e38",
    "-2e38", "1e9999", "\x80\xff", "1.5.2", "\uFEFF1", "2\u200B"};

// A run longer than 64 characters whose first 64 are a number: the rest is skipped.
Run LongRun(std::mt19937_64& rng) {
  // Both forms are exactly 64 characters: 63 zeros and a 1, worth 1, or 3 + 60 + 1 characters,
  // worth -7E-61.
  std::string text =
      Chance(rng, 0.5) ? std::string(63, '0') + "1" : "-0." + std::string(60, '0') + "7";
  Run run = Number(text);
  const int extra = Uniform(rng, 0, 20);  // 0: exactly 64 characters
  // The tail is added after the value was read, so the expected number stays that of the first 64
  // characters. Codes 33 to 126 hold no separator that would split the run.
  for (int c = 0; c < extra; ++c) run.text.push_back(static_cast<char>(Uniform(rng, 33, 126)));
  return run;
}

std::string Separator(std::mt19937_64& rng, int style, bool end_of_object) {
  switch (style) {
    case 0:
      return end_of_object ? "\n" : " ";
    case 1:
      return end_of_object ? "\r\n" : "\t";
    case 2:
      return "\n";
    case 3:
      return " ";
    default: {
      // Any bytes up to code 32 but Ctrl-Z separate, NUL included.
      std::string bytes;
      // At least one byte, or two neighbouring values would merge into one run.
      for (int b = Uniform(rng, 1, 3); b > 0; --b) {
        int byte = Uniform(rng, 0, 32);
        // A Ctrl-Z here would end the text early, while later values would still be recorded as
        // readable.
        if (byte == 26) byte = 0;
        bytes.push_back(static_cast<char>(byte));
      }
      return bytes;
    }
  }
}

MonkeyFile DrawFile(std::mt19937_64& rng, const std::string& name) {
  MonkeyFile file;
  file.name = name;
  file.N = Uniform(rng, 2, kMaxObjects);
  file.M = Uniform(rng, 2, kMaxFeatures);
  std::vector<Run> runs = DrawValues(rng, file.N, file.M);

  // Cutting drops at least one run and may drop them all, hence the checks for empty below.
  if (Chance(rng, 0.15))
    runs.resize(static_cast<std::size_t>(Uniform(rng, 0, int(runs.size()) - 1)));
  if (Chance(rng, 0.15))
    for (int extra = Uniform(rng, 1, 20); extra > 0; --extra) runs.push_back(Decimal(rng));
  if (!runs.empty() && Chance(rng, 0.25)) {
    Run& spoiled = runs[static_cast<std::size_t>(Uniform(rng, 0, int(runs.size()) - 1))];
    spoiled = Run{Pick(rng, kNotNumbers), {false, 0}};
  }
  // This may overwrite the spoiled run, and the file then has no bad value after all.
  if (!runs.empty() && Chance(rng, 0.1))
    runs[static_cast<std::size_t>(Uniform(rng, 0, int(runs.size()) - 1))] = LongRun(rng);
  // Ctrl-Z ends the text: what follows it is never read, however wrong.
  std::size_t text_end = runs.size();
  // An end equal to the number of runs means no Ctrl-Z among them; 0 puts it before the first, and
  // no value is recorded.
  if (Chance(rng, 0.1)) text_end = static_cast<std::size_t>(Uniform(rng, 0, int(runs.size())));

  const int style = Uniform(rng, 0, 4);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    // The literal is in two pieces because a hex escape would take the digit 1 after it as its
    // own.
    if (r == text_end)
      file.bytes +=
          "\x1a"
          "1,5 garbage\x1a\n";
    file.bytes += runs[r].text;
    // With M = 3, the runs at r = 2, 5, 8 end an object.
    const bool end_of_object = (r + 1) % static_cast<std::size_t>(file.M) == 0;
    file.bytes += Separator(rng, style, end_of_object);
    if (r < text_end) file.values.push_back(runs[r].written);
  }
  if (text_end == runs.size() && Chance(rng, 0.3)) file.bytes += "\x1a";
  return file;
}

}  // namespace

LoadExpectation Expect(const MonkeyFile& file, int N, int M) {
  LoadExpectation expect;
  // N and M may differ from the drawn shape. Values past N x M are not looked at, so a bad one
  // there stops nothing.
  for (int at = 1; at <= N * M; ++at) {
    const std::size_t index = static_cast<std::size_t>(at - 1);
    // With 5 recorded values and 2 x 3 cells, the sixth cell is 0.
    if (index >= file.values.size()) {
      expect.cells.push_back(0);
    } else if (!file.values[index].number) {
      expect.stop_at = at;
      expect.cells.clear();
      break;
    } else {
      expect.cells.push_back(file.values[index].value);
    }
  }
  return expect;
}

// The files come one after another from the same generator, so a larger count leaves the earlier
// files unchanged.
std::vector<MonkeyFile> DrawFiles(std::mt19937_64& rng, int count) {
  std::vector<MonkeyFile> files;
  for (int f = 1; f <= count; ++f) files.push_back(DrawFile(rng, "d" + std::to_string(f) + ".txt"));
  return files;
}

bool WriteFiles(const std::vector<MonkeyFile>& files) {
  for (const MonkeyFile& file : files) {
    // Binary mode keeps CR LF, NUL and Ctrl-Z exactly as drawn.
    std::ofstream out(file.name, std::ios::binary | std::ios::trunc);
    out << file.bytes;
    // A failed open leaves the stream in error, so this test reports it too. Files written before
    // the failure stay on disk.
    if (!out) return false;
  }
  return true;
}

}  // namespace ct::monkey
