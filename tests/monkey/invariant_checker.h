// What the key monkey checks before it hands out each key, and when a run of the program
// ends. A broken invariant throws Violation with a one-line description.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/algorithm_table.h"
#include "console/console.h"
#include "input/fatal_stop.h"
#include "monkey/monkey_files.h"
#include "shell/shared_state.h"

namespace ct::monkey {

struct Violation {
  std::string what;
};

// Counts of what the monkey tried and reached, so that a run shows how deep it went.
struct Figures {
  long long keys = 0;               // key codes read by the program (a two-code key counts twice)
  long long runs = 0;               // program starts
  long long comma_locale_runs = 0;  // with the program under a locale with a decimal comma
  long long files_drawn = 0;
  long long files_loaded = 0;  // read whole by the loader and checked cell by cell
  long long fatal_stops = 0;   // the loader's stop, checked against the file
  long long exits = 0;         // through the exit question
  long long algorithm_starts[kAlgorithmCount + 1] = {};  // [1..]: chosen in the algorithm menu
  long long quality_screens = 0;
  long long editor_screens = 0;
  long long partitions_checked = 0;  // keys read while a classification stood

  void Add(const Figures& other);
};

class InvariantChecker {
 public:
  InvariantChecker(const std::vector<MonkeyFile>& files, Figures& figures)
      : files_(files), figures_(figures) {}

  // Before the program reads a key: the cursor, the task state, the partition, the figures
  // on the screen (finite, with a decimal point) and, when the loader has just read one of the
  // monkey's files, every cell. `pausing`: the key ends a pause (Console::PauseStands).
  void BeforeKey(const Console& con, const SharedState& state, bool pausing);
  // The key that the program is given next.
  void Handing(const Console& con, int key);

  // The program returned: only the exit question answered Y may end it, on a clear screen.
  void Returned(const Console& con, int exit_code) const;
  // The loader's fatal stop: only while a file is read, code 106, at the first value of the
  // file that is no number within range.
  void Stopped(const Console& con, const SharedState& state, const FatalStop& stop) const;

 private:
  enum class Screen { kOther, kNewTask, kLoaded, kQuality, kEditor };
  Screen Recognise(const Console& con, bool pausing) const;
  void CheckScreenFigures(const Console& con) const;
  void CheckDecimalPoints(const Console& con) const;
  void CheckLoadedTable(const Console& con, const SharedState& state);
  void CheckQualityFigures(const Console& con, const SharedState& state) const;
  const MonkeyFile* FileNamed(const std::string& name) const;

  const std::vector<MonkeyFile>& files_;
  Figures& figures_;
  std::uint64_t seen_revision_ = ~std::uint64_t{0};
  Screen screen_ = Screen::kOther;
  bool exit_question_ = false;  // shown when the last key was handed out
  int last_key_ = -1;
};

// The cells of `row` from column `from` to `to` as UTF-8, trailing blanks removed.
std::string CellsText(const Console& con, int row, int from = 1, int to = Console::kWidth);
// The text stands on `row` from column `col`: a cheap look at a screen, before every key.
bool TextAt(const Console& con, int col, int row, std::u32string_view text);

}  // namespace ct::monkey
