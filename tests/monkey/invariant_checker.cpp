/*
 * Judges a run of the program by what stands on its screen and in its shared state, and throws a
 * Violation at the first rule found broken. BeforeKey checks the cursor and the state, then the
 * screen if it has changed; Handing records the key about to be given. Returned and Stopped judge
 * the two ways a run can end, and Returned relies on what Handing recorded last. The members
 * carried from call to call are the last revision and screen seen, the last key, whether the exit
 * question stood, and the running counts.
 */
#include "monkey/invariant_checker.h"

#include <cstdlib>
#include <string_view>

#include "console/keys.h"
#include "console/utf8.h"

namespace ct::monkey {

namespace {

// The texts that tell the screens apart, as the program's book has them.
std::u32string BookText(Text name) {
  // Decoded to code points, so that one element of the text matches one cell of the screen.
  return DecodeUtf8(TextsOf(Language::kRussian)[name]);
}
// The exit question's frame stands over the blanks around its words: only the words count.
std::u32string Words(std::u32string text) {
  // A text of blanks alone becomes empty: the search gives npos, which erases everything, and in
  // the next line npos + 1 wraps to 0.
  text.erase(0, text.find_first_not_of(U' '));
  text.erase(text.find_last_not_of(U' ') + 1);
  return text;
}
// These are built during static initialisation, so TextsOf has to work before main begins.
const std::u32string kObjectsPrompt = BookText(Text::kObjectCountPrompt);
const std::u32string kOpened = BookText(Text::kFileOpened);
const std::u32string kExitQuestion = Words(BookText(Text::kExitQuestion));
const std::u32string kQualityRow = BookText(Text::kJ1Label);
const std::u32string kEditorHint = BookText(Text::kEditorEndHint);

// Never returns, so the checks below go on after a call to it without an else.
[[noreturn]] void Broken(const std::string& what) {
  throw Violation{what};
}

// The number that follows `label` in `text`; false when the label is not there.
bool NumberAfter(const std::string& text, const std::string& label, double& value) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return false;
  char* end = nullptr;
  const char* start = text.c_str() + at + label.size();
  value = std::strtod(start, &end);
  // A label with no number behind it also gives false: strtod then leaves end at start.
  return end != start;
}

std::string Place(int i, int j) {
  return "object " + std::to_string(i) + ", feature " + std::to_string(j);
}

}  // namespace

void Figures::Add(const Figures& other) {
  keys += other.keys;
  runs += other.runs;
  comma_locale_runs += other.comma_locale_runs;
  files_drawn += other.files_drawn;
  files_loaded += other.files_loaded;
  fatal_stops += other.fatal_stops;
  exits += other.exits;
  // Algorithms are numbered from 1, so element 0 is passed over.
  for (int a = 1; a <= kAlgorithmCount; ++a) algorithm_starts[a] += other.algorithm_starts[a];
  quality_screens += other.quality_screens;
  editor_screens += other.editor_screens;
  partitions_checked += other.partitions_checked;
}

// Columns count from 1 and both ends are included. Trailing blanks are dropped, so a blank row
// gives an empty string, which Returned depends on.
std::string CellsText(const Console& con, int row, int from, int to) {
  std::u32string text;
  for (int col = from; col <= to; ++col) text.push_back(con.CellAt(col, row).ch);
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return EncodeUtf8(text);
}

bool TextAt(const Console& con, int col, int row, std::u32string_view text) {
  // A text that would run past the right edge cannot match, and no cell outside the screen is
  // read. Ten characters from column 6 end in column 15, hence the - 1.
  if (col + static_cast<int>(text.size()) - 1 > Console::kWidth) return false;
  for (char32_t ch : text)
    if (con.CellAt(col++, row).ch != ch) return false;
  return true;
}

InvariantChecker::Screen InvariantChecker::Recognise(const Console& con, bool pausing) const {
  // The loader pauses once the file has been read whole.
  if (pausing && TextAt(con, 6, 11, kOpened)) return Screen::kLoaded;
  // Tested after the loaded screen: when the prompt and the opened message show together during a
  // pause, the screen must count as loaded, or the table would go unchecked.
  if (TextAt(con, 6, 6, kObjectsPrompt)) return Screen::kNewTask;
  if (TextAt(con, 1, 4, kQualityRow)) return Screen::kQuality;
  if (TextAt(con, 1, 24, kEditorHint)) return Screen::kEditor;
  return Screen::kOther;
}

void InvariantChecker::BeforeKey(const Console& con, const SharedState& state, bool pausing) {
  const int col = con.ScreenCursorColumn();
  const int row = con.ScreenCursorRow();
  if (col < 1 || col > Console::kWidth || row < 1 || row > Console::kHeight)
    Broken("the cursor stands outside the screen at (" + std::to_string(col) + ", " +
           std::to_string(row) + ")");
  // Taken as an int so that a value outside the enumerators can be compared and printed.
  const int task_state = static_cast<int>(state.TaskState);
  if (task_state < static_cast<int>(TaskState::kNoData) ||
      task_state > static_cast<int>(TaskState::kClassified))
    Broken("TaskState is " + std::to_string(task_state));
  if (state.TaskState == TaskState::kClassified) {
    // A classification stands: it may be assessed at any moment, so it must describe
    // objects 1..N with classes 1..ClassCount.
    ++figures_.partitions_checked;
    const int N = state.ObjectCount;
    const int count = state.Partition.ClassCount;
    if (N < 2 || N > kMaxObjects) Broken("a partition stands for N = " + std::to_string(N));
    if (count < 1 || count > kMaxClasses)
      Broken("a partition stands with ClassCount " + std::to_string(count));
    for (int i = 1; i <= N; ++i) {
      const int cls = state.Partition.ClassOf[i];
      if (cls < 1 || cls > count)
        Broken("object " + std::to_string(i) + " is in class " + std::to_string(cls) + " of " +
               std::to_string(count));
    }
  }

  // The checks above run at every call, since the state can change while the screen does not.
  // Those below read the whole screen and are skipped until its revision moves.
  if (con.Revision() == seen_revision_) return;
  seen_revision_ = con.Revision();
  const Screen now = Recognise(con, pausing);
  // The new-task screen shows what was typed at the file-name prompt, letters and all.
  if (now != Screen::kNewTask && now != Screen::kLoaded) CheckScreenFigures(con);
  // Only a change of screen brings these checks, so a redraw of the same screen is neither checked
  // against the state again nor counted twice.
  if (now != screen_) {
    if (now == Screen::kLoaded) CheckLoadedTable(con, state);
    if (now == Screen::kQuality) CheckQualityFigures(con, state);
    if (now == Screen::kEditor) ++figures_.editor_screens;
  }
  screen_ = now;
}

// Must be called while the screen still shows what the key answers, before the program acts on it.
void InvariantChecker::Handing(const Console& con, int key) {
  ++figures_.keys;
  last_key_ = key;
  // Other keys leave the flag as it was, which is why Returned also looks at the last key: Y at
  // the question followed by N must not pass for a confirmed exit.
  if (key == 'Y' || key == 'y') exit_question_ = TextAt(con, 24, 13, kExitQuestion);
  // Enter in the algorithm menu starts the highlighted algorithm.
  static const std::u32string first_algorithm = BookText(AlgorithmAt(1).menu_text);
  // The menu is known by its frame corner and its first item. Item n stands in row 4 + n, so a
  // highlighted row 7 counts a start of algorithm 3.
  if (key == kEnter && con.CellAt(19, 4).ch == U'┌' && TextAt(con, 20, 5, first_algorithm))
    for (int item = 1; item <= kAlgorithmCount; ++item)
      if (con.CellAt(20, 4 + item).bg == 7) ++figures_.algorithm_starts[item];
}

// Slides a window of three characters along each row, starting afresh at every row. The letters
// are found inside longer words too, so screens that show typed text have to be kept away by the
// caller.
void InvariantChecker::CheckScreenFigures(const Console& con) const {
  for (int row = 1; row <= Console::kHeight; ++row) {
    char32_t before_last = U' ';
    char32_t last = U' ';
    for (int col = 1; col <= Console::kWidth; ++col) {
      char32_t ch = con.CellAt(col, row).ch;
      if (ch >= U'A' && ch <= U'Z') ch += U'a' - U'A';
      // A figure that is not finite is shown as a field of question marks.
      const bool masked = ch == U'?' && last == U'?';
      const bool spelled = (before_last == U'n' && last == U'a' && ch == U'n') ||
                           (before_last == U'i' && last == U'n' && ch == U'f');
      if (masked || spelled)
        Broken("row " + std::to_string(row) + " shows a figure that is no number: \"" +
               CellsText(con, row) + "\"");
      before_last = last;
      last = ch;
    }
  }
  CheckDecimalPoints(con);
}

// Whatever the locale, a figure has a decimal point. A comma after a digit only separates a
// prototype's features, and the next feature goes on with its point: "(1.33,2.33)". The
// rows are read as one text, as a long line runs on into the next row. Digits that run into
// a letter are a figure cut short by a later text written over it (the pause prompt over a
// prototype's listing) and tell nothing of its separator.
void InvariantChecker::CheckDecimalPoints(const Console& con) const {
  // In "(1.33,2.33)" the comma sets the count to 0, the 2 makes it 1 and the point ends it without
  // complaint. In "1,5 " the blank arrives with the count at 1, which is a decimal comma. In "1,
  // 2" the count is still 0 at the blank, so the comma is plain punctuation.
  bool after_digit = false;
  int digits_after_comma = -1;  // -1: not after a digit and a comma
  for (int row = 1; row <= Console::kHeight; ++row) {
    for (int col = 1; col <= Console::kWidth; ++col) {
      const char32_t ch = con.CellAt(col, row).ch;
      const bool digit = ch >= U'0' && ch <= U'9';
      if (digits_after_comma >= 0 && digit) {
        ++digits_after_comma;
      } else if (digits_after_comma >= 0) {
        const bool letter = (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') ||
                            (ch >= U'А' && ch <= U'я') || ch == U'Ё' || ch == U'ё';
        if (digits_after_comma > 0 && ch != U'.' && !letter)
          Broken("row " + std::to_string(row) + " shows a figure with a decimal comma: \"" +
                 CellsText(con, row) + "\"");
        digits_after_comma = -1;
      }
      // Here after_digit still speaks of the previous cell, so it may be updated only afterwards.
      if (ch == U',' && after_digit) digits_after_comma = 0;
      after_digit = digit;
    }
  }
}

void InvariantChecker::CheckLoadedTable(const Console& con, const SharedState& state) {
  const MonkeyFile* file = FileNamed(CellsText(con, 10, 26, 74));
  if (file == nullptr) return;  // a name typed at random that opened some other file
  const int N = state.ObjectCount;
  const int M = state.FeatureCount;
  const LoadExpectation expect = Expect(*file, N, M);
  // A stop_at of 0 means that all the values needed are good; otherwise it is the number, from 1,
  // of the value that should have stopped the load.
  if (expect.stop_at != 0)
    Broken(file->name + " loaded for " + std::to_string(N) + " x " + std::to_string(M) +
           " although value " + std::to_string(expect.stop_at) + " is no number in range");
  for (int i = 1; i <= kMaxObjects; ++i) {
    for (int j = 1; j <= kMaxFeatures; ++j) {
      const bool inside = i <= N && j <= M;
      // The expected cells lie object by object: with M = 4, object 2, feature 3 is at index 6.
      // Cells outside N x M must be 0, so remains of an earlier, larger table are noticed.
      const Real want = inside ? expect.cells[static_cast<std::size_t>((i - 1) * M + j - 1)] : 0;
      if (state.FeatureTable[i][j] != want)
        Broken(file->name + " loaded for " + std::to_string(N) + " x " + std::to_string(M) + ": " +
               Place(i, j) + " holds " + std::to_string(state.FeatureTable[i][j]) + " instead of " +
               std::to_string(want));
    }
  }
  ++figures_.files_loaded;
}

void InvariantChecker::CheckQualityFigures(const Console& con, const SharedState& state) const {
  ++figures_.quality_screens;
  if (state.TaskState != TaskState::kClassified)
    Broken("the quality screen shows without a classification");
  // Means of potentials lie in [0, 1]; both criteria in [-1, 1].
  struct Figure {
    int row;
    const char* label;
    double low, high;
  };
  static const Figure kFigures[] = {{4, "J1=", 0, 1},
                                    {6, "J2=", 0, 1},
                                    {8, "J=J1-J2=", -1, 1},
                                    {10, "J=(J1-J2)/(J1+J2)=", -1, 1}};
  for (const Figure& f : kFigures) {
    double value = 0;
    const std::string text = CellsText(con, f.row);
    // J1 must always have a figure; the other three rows may say instead that theirs is undefined.
    if (!NumberAfter(text, f.label, value)) {
      if (f.row == 4 || text.find("не определ") == std::string::npos)
        Broken("row " + std::to_string(f.row) + " has no figure: \"" + text + "\"");
      continue;
    }
    // Put as a negation so that a NaN, which fails both comparisons, is refused too.
    if (!(value >= f.low && value <= f.high))
      Broken("row " + std::to_string(f.row) + " shows a figure out of range: \"" + text + "\"");
  }
}

void InvariantChecker::Returned(const Console& con, int exit_code) const {
  if (!(exit_question_ && (last_key_ == 'Y' || last_key_ == 'y')))
    Broken("the program ended without the exit question answered Y");
  if (exit_code != 0) Broken("the program ended with code " + std::to_string(exit_code));
  // A proper exit leaves every row blank.
  for (int row = 1; row <= Console::kHeight; ++row)
    if (!CellsText(con, row).empty()) Broken("the screen was left with row " + std::to_string(row));
}

void InvariantChecker::Stopped(const Console& con, const SharedState& state,
                               const FatalStop& stop) const {
  if (!TextAt(con, 6, 11, kOpened)) Broken("a fatal stop outside the loading of a file");
  const std::string message = stop.what();
  if (message.find('\n') != std::string::npos) Broken("the fatal stop's message is not one line");
  const std::size_t open = message.find("«");
  // If the opening mark is missing, this search starts at npos and finds nothing either.
  const std::size_t close = message.find("»", open);
  // The quotation marks take more than one byte in UTF-8, so their length is measured, not assumed
  // to be 1.
  const MonkeyFile* file = open == std::string::npos || close == std::string::npos
                               ? nullptr
                               : FileNamed(message.substr(open + std::string("«").size(),
                                                          close - open - std::string("«").size()));
  if (file == nullptr) {
    // With no known file there are no contents to compare with, so only the code is checked, and a
    // read failure is allowed as well.
    if (stop.Code() != kInvalidNumericFormat && stop.Code() != kReadFailure)
      Broken("a fatal stop with code " + std::to_string(stop.Code()));
    return;
  }
  const int M = state.FeatureCount;
  const LoadExpectation expect = Expect(*file, state.ObjectCount, M);
  if (expect.stop_at == 0)
    Broken(file->name + " stopped the program although it is good: " + message);
  if (stop.Code() != kInvalidNumericFormat)
    Broken("a fatal stop with code " + std::to_string(stop.Code()));
  // Turns the value's number into its place: with M = 3, value 7 is object 3, feature 1. The
  // closing colon keeps feature 1 from matching a message about feature 12.
  const std::string place = "объект " + std::to_string((expect.stop_at - 1) / M + 1) +
                            ", признак " + std::to_string((expect.stop_at - 1) % M + 1) + ":";
  if (message.find(place) == std::string::npos)
    Broken(file->name + " stopped at another place than value " + std::to_string(expect.stop_at) +
           ": " + message);
}

// The pointer leads into files_ and holds only while that container is unchanged; null means the
// name is not among them.
const MonkeyFile* InvariantChecker::FileNamed(const std::string& name) const {
  for (const MonkeyFile& file : files_)
    if (file.name == name) return &file;
  return nullptr;
}

}  // namespace ct::monkey
