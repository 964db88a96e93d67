// The key monkey's own parts (each check can fail, the files are what they say, shrinking
// keeps what matters), then the bounded run itself: CT_MONKEY_KEYS key codes (a million
// unless set) from the seed CT_MONKEY_SEED (1 unless set), shared by CT_MONKEY_WORKERS child
// processes (4 unless set).
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/scripted_console.h"
#include "input/fatal_stop.h"
#include "input/number_reader.h"
#include "monkey/invariant_checker.h"
#include "monkey/monkey_files.h"
#include "monkey/monkey_keys.h"
#include "monkey/monkey_run.h"
#include "monkey/shrink.h"
#include "texts/texts.h"

namespace ct::monkey {
namespace {

// The checks before a key, on a screen and a state that a case prepares; `pausing`: the key
// ends a pause.
std::string BrokenBeforeKey(const std::function<void(Console&, SharedState&)>& prepare,
                            const std::vector<MonkeyFile>& files = {}, bool pausing = false) {
  // The console, the state and the checker are new on each call, so a case cannot lean on what an
  // earlier one left. `prepare` has to run before BeforeKey, which judges the screen and state as
  // they stand at that moment.
  ScriptedConsole con;
  SharedState state;
  prepare(con, state);
  Figures figures;
  InvariantChecker checker(files, figures);
  try {
    checker.BeforeKey(con, state, pausing);
  } catch (const Violation& broken) {
    // A Violation is turned into its text, so that a case can compare it. Any other exception
    // passes through and fails the test that called.
    return broken.what;
  }
  return "";
}

// `broken` is the report of a check: empty, or holding `piece`.
void ExpectBroken(const std::string& broken, const char* piece) {
  // The empty piece needs a branch of its own: `find("")` succeeds in any string, so without it a
  // case that expects a sound state would also pass on a report.
  if (*piece == 0) {
    EXPECT_EQ(broken, "");
  } else {
    EXPECT_NE(broken.find(piece), std::string::npos) << broken;
  }
}

// Objects are numbered from 1 and the vector from 0: {1, 2, 2} puts object 1 in class 1 and
// objects 2 and 3 in class 2. `N` and `count` are set as given, not derived from the vector, so a
// case can make them disagree with it.
void Classified(SharedState& state, int N, std::vector<int> classes, int count) {
  state.TaskState = TaskState::kClassified;
  state.ObjectCount = N;
  for (std::size_t i = 0; i < classes.size(); ++i)
    state.Partition.ClassOf[static_cast<int>(i) + 1] = classes[i];
  state.Partition.ClassCount = count;
}

// Column first, then row; the rows named in the expected reports are the ones given here.
void WriteAt(Console& con, int col, int row, const std::string& text) {
  con.MoveCursor(col, row);
  con.Write(text);
}

TEST(MonkeyChecks, EachInvariantBeforeAKey) {
  struct Case {
    const char* name;
    std::function<void(Console&, SharedState&)> prepare;
    const char* broken;  // a piece of the report, or "" when nothing is broken
  };
  const Case cases[] = {
      {"a fresh start", [](Console&, SharedState&) {}, ""},
      {"task state 3", [](Console&, SharedState& s) { s.TaskState = static_cast<TaskState>(3); },
       "TaskState is 3"},
      {"a sound partition",
       [](Console&, SharedState& s) {
         Classified(s, 3, {1, 2, 2}, 2);
       },
       ""},
      {"an empty class is allowed",
       [](Console&, SharedState& s) {
         // Objects sit in classes 2 and 3 of 3, so class 1 has none. What counts is that each
         // class number lies within 1 to ClassCount, not that each class is used.
         Classified(s, 3, {2, 2, 3}, 3);
       },
       ""},
      {"no classes",
       [](Console&, SharedState& s) {
         // With a count of 0 the objects' class 1 is out of range too, yet the report has to name
         // the count.
         Classified(s, 3, {1, 1, 1}, 0);
       },
       "ClassCount 0"},
      {"51 classes",
       [](Console&, SharedState& s) {
         // Every object is in class 1, which fits the count, so the count itself is what must be
         // refused.
         Classified(s, 3, {1, 1, 1}, 51);
       },
       "ClassCount 51"},
      {"an object in class 0",
       [](Console&, SharedState& s) {
         Classified(s, 3, {1, 0, 1}, 1);
       },
       "object 2 is in class 0 of 1"},
      {"an object beyond the count",
       [](Console&, SharedState& s) {
         Classified(s, 3, {1, 2, 3}, 2);
       },
       "object 3 is in class 3 of 2"},
      {"objects after N are not looked at",
       [](Console&, SharedState& s) {
         // Object 3 holds class 7 of 1, but ObjectCount is 2: an entry behind the count may hold
         // anything.
         Classified(s, 2, {1, 1, 7}, 1);
       },
       ""},
      {"nan on a screen", [](Console& c, SharedState&) { WriteAt(c, 8, 5, " nan  1.00"); },
       "row 5 shows a figure that is no number"},
      {"INF on a screen", [](Console& c, SharedState&) { WriteAt(c, 30, 25, "-INF"); },
       "row 25 shows"},
      {"a figure of question marks",
       [](Console& c, SharedState&) { WriteAt(c, 1, 1, "Пороговое расстояние: ?????"); },
       "row 1 shows"},
      {"a distance with a decimal comma",
       [](Console& c, SharedState&) { WriteAt(c, 8, 3, " 7,21  7.21"); },
       "row 3 shows a figure with a decimal comma"},
      {"prototypes with decimal commas",
       [](Console& c, SharedState&) { WriteAt(c, 40, 2, "(1,33,2,33)"); },
       "row 2 shows a figure with a decimal comma"},
      {"a comma figure that runs on into the next row",
       [](Console& c, SharedState&) {
         WriteAt(c, 75, 6, "(1.00,2");
         WriteAt(c, 1, 7, "5)");
       },
       "row 7 shows a figure with a decimal comma"},
      {"a prototype's features, one wrapped onto the next row",
       [](Console& c, SharedState&) {
         // Commas between features must not be taken for decimal commas. The seven characters from
         // column 74 end in column 80 and the figure goes on as ".00)" on row 4: read together
         // they give 2.00, with a point.
         WriteAt(c, 40, 2, "(1.33,-2.33,12.00)");
         WriteAt(c, 74, 3, "(1.00,2");
         WriteAt(c, 1, 4, ".00)");
       },
       ""},
      {"the exit question's one mark",
       [](Console& c, SharedState&) { WriteAt(c, 13, 13, "Вы хотите закончить работу (Y/N) ?"); },
       ""},
      {"letters typed on the new-task screen",
       [](Console& c, SharedState&) {
         // The typed name holds "nan", "inf" and two question marks, each of which resembles a bad
         // figure. On this screen they are the user's own letters and must raise no report.
         WriteAt(c, 6, 6, "Введите количество объектов (2 -50): 3");
         WriteAt(c, 6, 10, "Введите имя файла : banana-info??");
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No files are passed and no pause stands, so these cases do not touch the comparison of a
    // loaded table with its file.
    const std::string broken = BrokenBeforeKey(c.prepare);
    ExpectBroken(broken, c.broken);
  }
}

// A file of 2 x 2 values with a third run that is no number.
MonkeyFile SmallFile() {
  // Values are listed object by object: with 2 features, value 3 is object 2, feature 1. That is
  // "1,5", no number because of its comma, and the 0 recorded beside it is only a filler.
  return MonkeyFile{
      "d1.txt", 2, 2, "1 -2.5\n1,5 4\n", {{true, 1}, {true, -2.5}, {false, 0}, {true, 4}}};
}

// The loader's last screen, at its pause, with the name that was typed.
void LoadedScreen(Console& con, const std::string& name) {
  // The typed name reaches the checker through this screen alone; a case picks the file it is
  // compared with by what stands on row 10. The count shown stays 2 even where a case sets another
  // ObjectCount.
  WriteAt(con, 6, 6, "Введите количество объектов (2 -50): 2");
  WriteAt(con, 6, 10, "Введите имя файла : " + name);
  WriteAt(con, 6, 11, "Файл существует и нормально открыт");
}

TEST(MonkeyChecks, ALoadedFileIsCheckedCellByCell) {
  struct Cell {
    int i, j;
    Real value;
  };
  struct Case {
    const char* name;
    const char* typed_name;
    int N, M;
    std::vector<Cell> table;  // every other cell 0
    const char* broken;
    bool pausing = true;  // the loader's pause stands
  };
  // The counts decide how far the file is read. 1 x 2 takes values 1 and 2 and stops before the
  // bad third, so the load is good; 2 x 2 needs four values, so a finished load means the bad one
  // was passed over.
  const Case cases[] = {
      {"the values before the bad one", "d1.txt", 1, 2, {{1, 1, 1}, {1, 2, -2.5}}, ""},
      {"a value wrong", "d1.txt", 1, 2, {{1, 1, 1}, {1, 2, 2.5}}, "object 1, feature 2 holds 2.5"},
      // The loader has not finished before its pause: the table is not looked at yet.
      {"a value wrong, no pause yet", "d1.txt", 1, 2, {{1, 1, 1}, {1, 2, 2.5}}, "", false},
      {"a cell outside N x M written",
       "d1.txt",
       1,
       2,
       {{1, 1, 1}, {1, 2, -2.5}, {1, 3, 9}},
       "object 1, feature 3 holds 9"},
      {"loaded past the bad value", "d1.txt", 2, 2, {{1, 1, 1}, {1, 2, -2.5}}, "although value 3"},
      {"too few values: the rest is 0", "d2.txt", 2, 2, {{1, 1, 7}}, ""},
      {"a value after the end",
       "d2.txt",
       2,
       2,
       {{1, 1, 7}, {2, 2, 7}},
       "object 2, feature 2 holds 7"},
      {"a file that is not the monkey's", "other.txt", 2, 2, {{1, 1, 5}}, ""},
  };
  // The second file has one value for its 2 x 2 cells, so a right load leaves 7 in the first cell
  // and 0 in the other three.
  const std::vector<MonkeyFile> files = {SmallFile(), {"d2.txt", 2, 2, "7", {{true, 7}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string broken = BrokenBeforeKey(
        [&](Console& con, SharedState& state) {
          LoadedScreen(con, c.typed_name);
          state.TaskState = TaskState::kDataEntered;
          state.ObjectCount = c.N;
          state.FeatureCount = c.M;
          for (const Cell& cell : c.table) state.FeatureTable[cell.i][cell.j] = cell.value;
        },
        files, c.pausing);
    ExpectBroken(broken, c.broken);
  }
}

TEST(MonkeyChecks, TheProgramEndsOnlyThroughTheExitQuestionOrTheFileStop) {
  const std::vector<MonkeyFile> files = {SmallFile()};
  struct Case {
    const char* name;
    std::function<void(InvariantChecker&, ScriptedConsole&, SharedState&)> end;
    const char* broken;
  };
  // The order matters: the question must be on the screen when the key is handed over, and the
  // window must be empty again before Returned looks at it.
  const auto answered = [](InvariantChecker& checker, ScriptedConsole& con, int key) {
    WriteAt(con, 13, 13, "           Вы хотите закончить работу (Y/N) ?         ");
    checker.Handing(con, key);
    con.ClearWindow();
  };
  // Only the code and the place vary; the file name and the refused text always fit SmallFile, so
  // a report can be put down to one of those two or to the state and screen.
  const auto stop = [](int code, const std::string& place) {
    return FatalStop(code, "неверный числовой формат в файле «d1.txt», " + place + ": «1,5»");
  };
  const Case cases[] = {
      {"exit with y",
       [&](InvariantChecker& k, ScriptedConsole& c, SharedState&) {
         answered(k, c, 'y');
         k.Returned(c, 0);
       },
       ""},
      {"a return after another key",
       [&](InvariantChecker& k, ScriptedConsole& c, SharedState&) {
         answered(k, c, 'n');
         k.Returned(c, 0);
       },
       "without the exit question"},
      {"a return with a screen left",
       [&](InvariantChecker& k, ScriptedConsole& c, SharedState&) {
         answered(k, c, 'Y');
         // Written after `answered` has cleared the window, so the exit itself was proper and the
         // leftover text is the one thing wrong.
         WriteAt(c, 1, 2, "x");
         k.Returned(c, 0);
       },
       "left with row 2"},
      {"the stop at the bad value",
       [&](InvariantChecker& k, ScriptedConsole& c, SharedState& s) {
         LoadedScreen(c, "d1.txt");
         k.Stopped(c, s, stop(kInvalidNumericFormat, "объект 2, признак 1"));
       },
       ""},
      {"the stop at another place",
       [&](InvariantChecker& k, ScriptedConsole& c, SharedState& s) {
         // Object 1, feature 2 is value 2, the good -2.5, while the first bad value is the third.
         LoadedScreen(c, "d1.txt");
         k.Stopped(c, s, stop(kInvalidNumericFormat, "объект 1, признак 2"));
       },
       "another place than value 3"},
      {"the stop with another code",
       [&](InvariantChecker& k, ScriptedConsole& c, SharedState& s) {
         // The place is the right one here, so the code alone must bring the report.
         LoadedScreen(c, "d1.txt");
         k.Stopped(c, s, stop(kReadFailure, "объект 2, признак 1"));
       },
       "code 100"},
      {"the stop for counts that never reach the bad value",
       [&](InvariantChecker& k, ScriptedConsole& c, SharedState& s) {
         LoadedScreen(c, "d1.txt");
         // 1 x 2 counts take two values, so a load with them could not have met value 3.
         s.ObjectCount = 1;
         k.Stopped(c, s, stop(kInvalidNumericFormat, "объект 2, признак 1"));
       },
       "although it is good"},
      {"a stop away from the loader",
       [&](InvariantChecker& k, ScriptedConsole& c, SharedState& s) {
         // The same stop as in the good case, but no loader screen was written first.
         k.Stopped(c, s, stop(kInvalidNumericFormat, "объект 2, признак 1"));
       },
       "outside the loading"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole con;
    SharedState state;
    // 2 x 2 is enough to reach value 3. The counts are set before `end` runs, so that a case can
    // still change them.
    state.ObjectCount = 2;
    state.FeatureCount = 2;
    Figures figures;
    InvariantChecker checker(files, figures);
    std::string broken;
    try {
      c.end(checker, con, state);
    } catch (const Violation& v) {
      broken = v.what;
    }
    ExpectBroken(broken, c.broken);
  }
}

// The files say value by value what their bytes hold, as a reading of their own finds it:
// runs of bytes above 32 up to Ctrl-Z, the first 64 characters of each, read by strtod.
TEST(MonkeyFiles, TheRecordedValuesAreWhatTheBytesHold) {
  // strtod alone is too generous: it also takes "inf", "nan", "0x10" and "5.", and reads the 1 of
  // "1,5". The whole run has to match this pattern to count as a number.
  static const std::regex kGrammar("[+-]?[0-9]+(\\.[0-9]+)?([eE][+-]?[0-9]+)?");
  // A fixed seed keeps the drawn files, and so the two tallies at the end, the same from one test
  // run to the next.
  std::mt19937_64 rng(7);
  int bad = 0, cut_by_ctrl_z = 0;
  for (const MonkeyFile& file : DrawFiles(rng, 300)) {
    SCOPED_TRACE(file.name);
    ASSERT_GE(file.N, 2);
    ASSERT_LE(file.N, kMaxObjects);
    ASSERT_GE(file.M, 2);
    ASSERT_LE(file.M, kMaxFeatures);
    std::vector<std::string> runs;
    std::string run;
    const std::size_t end = file.bytes.find('\x1a');
    // Counted only when bytes follow the Ctrl-Z. The npos test must come first: npos + 1 wraps to
    // 0, which would count nearly every file without a Ctrl-Z.
    cut_by_ctrl_z += end != std::string::npos && end + 1 < file.bytes.size();
    // The added blank closes a run that reaches the end of the text; without it the last value
    // would be lost. When there is no Ctrl-Z, substr takes the whole text. The cast to unsigned
    // keeps bytes above 127 from comparing as negative and passing for blanks.
    for (char ch : file.bytes.substr(0, end) + " ") {
      if (static_cast<unsigned char>(ch) > ' ') {
        run.push_back(ch);
      } else if (!run.empty()) {
        // A longer run is cut, not split: it still counts as one value, judged by its first
        // characters.
        runs.push_back(run.substr(0, kMaxNumberText));
        run.clear();
      }
    }
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same `r`.
    ASSERT_EQ(runs.size(), file.values.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
      errno = 0;
      const double value = std::strtod(runs[r].c_str(), nullptr);
      // The right shape is not enough: strtod turns 1e999 into infinity, which the limit refuses.
      const bool number = std::regex_match(runs[r], kGrammar) && std::fabs(value) <= kRealMax;
      EXPECT_EQ(file.values[r].number, number) << runs[r];
      if (number) {
        // Compared exactly, and only for numbers, as the value recorded for a bad run means
        // nothing.
        EXPECT_EQ(file.values[r].value, value) << runs[r];
      }
      bad += !number;
    }
  }
  // The hostile parts are drawn often enough to matter.
  EXPECT_GT(bad, 30);
  EXPECT_GT(cut_by_ctrl_z, 10);
}

TEST(MonkeyShrink, KeepsOnlyTheKeysThatMatter) {
  // Fails when a 5 comes somewhere before a 7.
  const auto five_before_seven = [](const std::vector<int>& keys) {
    bool five = false;
    for (int key : keys) {
      if (key == 5) five = true;
      if (key == 7 && five) return true;
    }
    return false;
  };
  std::vector<int> keys;
  // The filler is 0 to 3, so the 5 and the 7 set below each occur once, and {5, 7} is the one
  // shortest sequence that still fails.
  for (int k = 0; k < 1000; ++k) keys.push_back(k % 4);
  keys[123] = 5;
  keys[876] = 7;
  EXPECT_EQ(Shrink(keys, five_before_seven, 10000), (std::vector<int>{5, 7}));
  // Only the whole sequence fails: nothing can go.
  const auto whole = [&](const std::vector<int>& k) { return k == keys; };
  // Every shorter candidate passes here, so Shrink must hand back its input unchanged rather than
  // a candidate that no longer fails.
  EXPECT_EQ(Shrink(keys, whole, 10000), keys);
}

TEST(MonkeyKeys, SequencesAreWrittenAsKeyNames) {
  // 18 codes give 11 names. A second code without a name is shown by its number (Ext30),
  // neighbouring typed characters share one pair of quotes, a lone blank becomes Space, and Tab
  // falls back to its code point.
  EXPECT_EQ(KeyNames({kExtended, kScanRight, kEnter, 'd', '1', '.', 't', kEsc, 0x439, kExtended,
                      kScanF1, ' ', kBackspace, kExtended, 71, kExtended, 30, kTab}),
            "Right Enter \"d1.t\" Esc U+0439 F1 Space Backspace Home Ext30 U+0009");
}

long long FromEnvironment(const char* name, long long otherwise) {
  // Unset and empty both mean the default.
  const char* text = std::getenv(name);
  return text == nullptr || *text == 0 ? otherwise : std::atoll(text);
}

TEST(Monkey, RandomKeysAndFilesBreakNoInvariant) {
  MonkeyOptions options;
  options.seed = static_cast<std::uint64_t>(FromEnvironment("CT_MONKEY_SEED", 1));
  options.keys = FromEnvironment("CT_MONKEY_KEYS", 1'000'000);
  // RunMonkey raises a number below 1 to 1.
  options.workers = static_cast<int>(FromEnvironment("CT_MONKEY_WORKERS", options.workers));
  const MonkeyReport report = RunMonkey(options);
  const Figures& f = report.figures;
  // Printed before the failure is looked at, because FAIL leaves the test at once; a failing run
  // shows its figures too.
  std::cout << "monkey: seed " << options.seed << ", " << f.keys << " key codes in " << f.runs
            << " runs (" << f.comma_locale_runs << " under a decimal comma); " << f.files_drawn
            << " files drawn, " << f.files_loaded << " loaded and checked, " << f.fatal_stops
            << " fatal stops; " << f.exits << " exits; algorithms started";
  for (int a = 1; a <= kAlgorithmCount; ++a)
    std::cout << (a == 1 ? " " : " / ") << f.algorithm_starts[a];
  std::cout << "; " << f.quality_screens << " quality screens, " << f.editor_screens
            << " editor screens; " << f.partitions_checked << " keys with a partition checked\n";
  if (report.failure) {
    const MonkeyFailure& failure = *report.failure;
    // All three settings are needed to repeat the whole session: a run's keys and files follow
    // from the seed and its number, but the number of workers and the key total decide which runs
    // are played and where the last ones are cut.
    FAIL() << "seed " << options.seed << " (CT_MONKEY_SEED=" << options.seed
           << " CT_MONKEY_KEYS=" << options.keys << " CT_MONKEY_WORKERS=" << options.workers
           << "), run " << failure.run << ": " << failure.what << "\nafter " << failure.keys.size()
           << " keys, shrunk to " << failure.shrunk.size() << ":\n"
           << KeyNames(failure.shrunk);
  }
  // Exact, because the shares add up to the total (10 keys for 4 workers are 4, 2, 2 and 2) and a
  // worker's last run is limited to what is left of its share. After a failure the workers stop
  // early, but then this line is not reached.
  EXPECT_EQ(f.keys, options.keys);
  // The keys went deep enough: every algorithm, the assessment, the editor, the loader and
  // its stop, and the exit were reached.
  if (options.keys >= 1'000'000) {
    // Which screens are reached is a matter of chance, so a shorter session is not held to it.
    // Algorithms are numbered from 1.
    for (int a = 1; a <= kAlgorithmCount; ++a)
      EXPECT_GT(f.algorithm_starts[a], 0) << "algorithm " << a;
    EXPECT_GT(f.quality_screens, 0);
    EXPECT_GT(f.editor_screens, 0);
    EXPECT_GT(f.files_loaded, 0);
    EXPECT_GT(f.fatal_stops, 0);
    EXPECT_GT(f.exits, 0);
    // At most 5000 keys a run make at least 200 runs of a million keys, and two of every three run
    // numbers have a comma locale.
    EXPECT_GT(f.comma_locale_runs, 0);
  }
}

}  // namespace
}  // namespace ct::monkey
