#include "input/data_file_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "console/scripted_console.h"
#include "input/fatal_stop.h"
#include "screen_test_util.h"

namespace ct {
namespace {

using test::Dump;
using test::Padded;
using test::RowText;

const std::string kData = CT_TEST_DATA_DIR;
const std::string kExamples = CT_EXAMPLES_DIR;
constexpr Real kUntouched = 9;  // what the table holds before the loader runs

const std::string kQuestion = "     Файл для ввода существует (Y/N) ?";
const std::string kNamePrompt = "     Введите имя файла : ";
const std::string kOpened = "     Файл существует и нормально открыт";
const std::string kPause = test::PausePromptRow();

struct Run {
  ScriptedConsole con;
  FeatureTable table;
  bool returned = false;
  std::optional<FatalStop> stop;
};

// The loader with the answer keys, then the name typed and Enter when a name is given, then
// one key for the pause prompt.
std::unique_ptr<Run> Load(const std::vector<int>& answer, const std::optional<std::string>& name,
                          int N, int M) {
  auto run = std::make_unique<Run>();
  for (int i = 1; i <= kMaxObjects; ++i) run->table[i].Fill(kUntouched);
  run->con.AddKeys(answer);
  if (name) {
    run->con.AddText(*name);
    run->con.AddKeys({kEnter});
  }
  run->con.AddKeys({' '});
  try {
    LoadDataFile(run->con, N, M, run->table);
    run->returned = true;
  } catch (const FatalStop& stop) {
    run->stop = stop;
  } catch (ScriptExhausted&) {
  }
  return run;
}

// Rows from..to as one text, trailing blanks removed: a message that wraps onto the next row.
std::string Rows(const Console& con, int from, int to) {
  std::string out;
  for (int row = from; row <= to; ++row) out += RowText(con, row);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Every cell outside rows 1..n, columns 1..m still holds kUntouched.
bool RestUntouched(const FeatureTable& table, int N, int M) {
  for (int i = 1; i <= kMaxObjects; ++i)
    for (int j = 1; j <= kMaxFeatures; ++j)
      if ((i > N || j > M) && table[i][j] != kUntouched) return false;
  return true;
}

// A folder of its own under the system's temporary folder, removed at the end.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    path = std::filesystem::temp_directory_path() /
           ("ct-loader-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  static inline int count = 0;
};

// Names relative to a folder keep the screens the same wherever the checkout stands.
struct InFolder {
  std::filesystem::path before = std::filesystem::current_path();
  explicit InFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
  ~InFolder() { std::filesystem::current_path(before); }
};

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(DataFileLoader, WithoutAFileItAsksForOne) {
  for (int answer : {int{'N'}, int{'n'}, kEsc}) {
    // Keys outside Esc, N, Y, n, y are ignored without a sound.
    auto run = Load({'x', 0x0434, kEnter, answer}, std::nullopt, 3, 2);
    const Console& con = run->con;
    EXPECT_TRUE(run->returned) << answer << Dump(con);
    EXPECT_EQ(RowText(con, 9), Padded(kQuestion)) << Dump(con);
    EXPECT_EQ(RowText(con, 10), Padded(""));
    EXPECT_EQ(RowText(con, 11), Padded("     Создайте текстовый файл "));
    EXPECT_EQ(RowText(con, 24), Padded(kPause));
    EXPECT_TRUE(RestUntouched(run->table, 0, 0)) << "nothing of the table is written";
    EXPECT_TRUE(run->con.Tones().empty());
  }
}

TEST(DataFileLoader, ANameThatOpensNoTextFileIsReported) {
  TempFolder temp;
  InFolder here(temp.path);
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  std::filesystem::create_directory("folder");
  WriteFile("file.txt", "1 2");
  const std::string long_missing = std::string(90, 'q') + ".txt";
  for (const std::string& name :
       {std::string("abc"), std::string(""), std::string("folder"), std::string("/dev/null"),
        std::string("pipe"), std::string("file.txt "), std::string("File.txt"), long_missing,
        std::string("нет-такого.txt")}) {
    auto run = Load({'y'}, name, 3, 2);
    const Console& con = run->con;
    EXPECT_TRUE(run->returned) << name << Dump(con);
    EXPECT_EQ(RowText(con, 9), Padded(kQuestion)) << name;
    EXPECT_EQ(RowText(con, 10), Padded(kNamePrompt + name.substr(0, 55))) << name << Dump(con);
    // The message begins at column 6; a long name's echo keeps columns 1-5 of row 11.
    EXPECT_EQ(Rows(con, 11, 13).substr(5), "Файла с именем " + name + " нет на диске") << Dump(con);
    EXPECT_EQ(RowText(con, 24), Padded(kPause)) << name;
    EXPECT_TRUE(RestUntouched(run->table, 0, 0)) << name;
  }
}

TEST(DataFileLoader, FillsTheTableInObjectOrder) {
  struct Case {
    std::string file;
    int N, M;
    std::vector<Real> values;  // rows 1..n, columns 1..m, object after object
  };
  const Case cases[] = {
      {"three-objects-per-line.txt", 3, 2, {1, 2, 3, 4, 5, 6}},
      {"three-objects-on-one-line.txt", 3, 2, {1, 2, 3, 4, 5, 6}},
      {"three-objects-on-one-line.txt", 2, 3, {1, 2, 3, 4, 5, 6}},
      {"signs-exponents-and-separators.txt", 3, 2, {-1.5, 0.0025, 400, 7, -2.5, 12}},
      {"too-few-numbers.txt", 3, 2, {1, 2, 3, 0, 0, 0}},
      {"surplus-then-garbage.txt", 2, 2, {1, 2, 3, 4}},
      {"ctrl-z-then-garbage.txt", 2, 2, {1, 2, 0, 0}},
      {"empty.txt", 2, 2, {0, 0, 0, 0}},
      {"../../examples/threshold-4x2.txt", 4, 2, {0, 0, 1, 0, 10, 0, 6, 0}},
      {"../../examples/objects-5x2.txt", 5, 2, {0, 0, 0, 1, 8, 0, 4, 6, 9, 1}},
  };
  InFolder here(kData);
  for (const Case& c : cases) {
    auto run = Load({'Y'}, c.file, c.N, c.M);
    const Console& con = run->con;
    ASSERT_TRUE(run->returned) << c.file << Dump(con);
    EXPECT_EQ(RowText(con, 9), Padded(kQuestion));
    EXPECT_EQ(RowText(con, 10), Padded(kNamePrompt + c.file)) << Dump(con);
    EXPECT_EQ(RowText(con, 11), Padded(kOpened));
    EXPECT_EQ(RowText(con, 24), Padded(kPause));
    std::vector<Real> got;
    for (int i = 1; i <= c.N; ++i)
      for (int j = 1; j <= c.M; ++j) got.push_back(run->table[i][j]);
    EXPECT_EQ(got, c.values) << c.file;
    EXPECT_TRUE(RestUntouched(run->table, c.N, c.M)) << c.file;
  }
}

TEST(DataFileLoader, TheLargeExampleHoldsFortyFiveIrisFlowers) {
  auto run = Load({'y'}, kExamples + "/iris-45x4.txt", 45, 4);
  ASSERT_TRUE(run->returned) << Dump(run->con);
  // The first and the last flower of each species' fifteen: object, then its four values.
  const Real expected[][5] = {{1, 5.1, 3.5, 1.4, 0.2},  {15, 5.8, 4.0, 1.2, 0.2},
                              {16, 7.0, 3.2, 4.7, 1.4}, {30, 5.6, 2.9, 3.6, 1.3},
                              {31, 6.3, 3.3, 6.0, 2.5}, {45, 5.8, 2.8, 5.1, 2.4}};
  for (const auto& row : expected)
    for (int j = 1; j <= 4; ++j)
      EXPECT_EQ(run->table[static_cast<int>(row[0])][j], row[j]) << row[0] << "," << j;
}

TEST(DataFileLoader, TheWholeNameIsOpenedHoweverLong) {
  // A name of 104 characters, and a file named by its first 79 that must not be read.
  TempFolder temp;
  InFolder here(temp.path);
  const std::string name = std::string(100, 'a') + ".txt";
  WriteFile(name, "1 2 3 4");
  WriteFile(name.substr(0, 79), "9 9 9 9");
  auto run = Load({'y'}, name, 2, 2);
  ASSERT_TRUE(run->returned) << Dump(run->con);
  EXPECT_EQ(run->table[1][1], 1);
  EXPECT_EQ(run->table[2][2], 4);
  // The name's echo runs on into row 11, and the line of step 7 is written over it.
  EXPECT_EQ(RowText(run->con, 11), Padded(std::string(5, 'a') + kOpened.substr(5) + "aaaaaa.txt"))
      << Dump(run->con);
}

TEST(DataFileLoader, ALongReadShowsTheOpenedLineFirstAndCanBeStoppedBetweenChunks) {
  TempFolder temp;
  InFolder here(temp.path);
  // Separators over several chunks of the read, then the values.
  WriteFile("late.txt", std::string(3 * 4096, ' ') + "1 2 3 4");
  struct Stopped {};
  for (const int stop_at : {0, 2}) {  // the step whose hook throws, as a stop signal would; 0: none
    SCOPED_TRACE(stop_at);
    ScriptedConsole con;
    con.AddText("ylate.txt");
    con.AddKeys({kEnter, ' '});
    FeatureTable table;
    for (int i = 1; i <= kMaxObjects; ++i) table[i].Fill(kUntouched);
    std::string row11_at_first_step;
    bool untouched_at_first_step = false;
    con.OnResponsiveStep([&](int step) {
      if (step == 1) {
        row11_at_first_step = RowText(con, 11);
        untouched_at_first_step = RestUntouched(table, 0, 0);
      }
      if (step == stop_at) throw Stopped{};
    });
    bool stopped = false;
    try {
      LoadDataFile(con, 2, 2, table);
    } catch (const Stopped&) {
      stopped = true;
    }
    // Before the first byte was read the line stood and no value was in the table.
    EXPECT_EQ(row11_at_first_step, Padded(kOpened)) << Dump(con);
    EXPECT_TRUE(untouched_at_first_step);
    if (stop_at != 0) {
      EXPECT_TRUE(stopped);
      EXPECT_EQ(con.ResponsiveSteps(), stop_at);
      EXPECT_TRUE(RestUntouched(table, 0, 0));
      EXPECT_EQ(RowText(con, 24), Padded("")) << "no pause after a stop" << Dump(con);
    } else {
      EXPECT_FALSE(stopped);
      // 12295 bytes in reads of at most 4 KiB: one step before each.
      EXPECT_GE(con.ResponsiveSteps(), 4);
      EXPECT_EQ(table[1][1], 1);
      EXPECT_EQ(table[2][2], 4);
      EXPECT_EQ(RowText(con, 24), Padded(kPause));
    }
  }
}

TEST(DataFileLoader, AValueThatIsNoNumberStopsTheProgram) {
  struct Case {
    std::string file;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {"decimal-comma.txt", kInvalidNumericFormat,
       "неверный числовой формат в файле «decimal-comma.txt», объект 2, признак 1: «1,5»"},
      {"beyond-real-range.txt", kInvalidNumericFormat,
       "число вне допустимого диапазона в файле «beyond-real-range.txt», объект 2, признак 2: "
       "«-1.8E38»"},
      // A byte-order mark is no separator: the first run is not "1", and the message says
      // what else it holds.
      {"byte-order-mark.txt", kInvalidNumericFormat,
       "неверный числовой формат в файле «byte-order-mark.txt», объект 1, признак 1: "
       "«<U+FEFF>1»"},
      {"zero-width-space.txt", kInvalidNumericFormat,
       "неверный числовой формат в файле «zero-width-space.txt», объект 2, признак 1: "
       "«3<U+200B>»"},
  };
  InFolder here(kData);
  for (const Case& c : cases) {
    auto run = Load({'y'}, c.file, 3, 2);
    const Console& con = run->con;
    ASSERT_TRUE(run->stop.has_value()) << c.file << Dump(con);
    EXPECT_EQ(run->stop->Code(), c.code);
    EXPECT_EQ(std::string(run->stop->what()), c.message);
    // The stop comes after the file was reported open, and at once: no pause prompt.
    EXPECT_EQ(RowText(con, 11), Padded(kOpened)) << Dump(con);
    EXPECT_EQ(RowText(con, 24), Padded(""));
    EXPECT_EQ(run->con.KeysLeft(), 1u);
  }
}

TEST(DataFileLoader, AFailureWhileReadingStopsTheProgramWithItsOwnCode) {
  // The memory file of a process is a regular file whose first page cannot be read.
  const std::string name = "/proc/self/mem";
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) GTEST_SKIP() << "no " << name << " here";
  auto run = Load({'y'}, name, 2, 2);
  ASSERT_TRUE(run->stop.has_value()) << Dump(run->con);
  EXPECT_EQ(run->stop->Code(), kReadFailure);
  const std::string message = run->stop->what();
  EXPECT_EQ(message.rfind("ошибка чтения файла «/proc/self/mem», объект 1, признак 1: ", 0), 0u)
      << message;
  EXPECT_EQ(message.find('\n'), std::string::npos);
}

TEST(DataFileLoader, TheMessageOfAStopNamesTheCharactersThatShowNothing) {
  struct Case {
    const char* name;  // of the file, shown in the message as it is
    std::string bytes;
    const char* quoted;  // the value as the message quotes it
  };
  const Case cases[] = {
      {"bytes.txt",
       "1 2\x7F\xC2\x9B"
       "31m\xFF",
       "2<U+007F><U+009B>31m\uFFFD"},  // DEL, C1, bad byte
      {"nbsp.txt",
       "1 2\xC2\xA0"
       "3",
       "2<U+00A0>3"},
      {"bidi.txt",
       "1 \xE2\x80\xAE"
       "2",
       "<U+202E>2"},  // right-to-left override
      {"tag.txt", "1 2\xF3\xA0\x80\x81", "2<U+E0001>"},
      {"é.txt", "1 é", "é"},  // a visible character stays itself
  };
  TempFolder temp;
  InFolder here(temp.path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.name, c.bytes);
    auto run = Load({'y'}, c.name, 2, 2);
    ASSERT_TRUE(run->stop.has_value()) << Dump(run->con);
    EXPECT_EQ(std::string(run->stop->what()), std::string("неверный числовой формат в файле «") +
                                                  c.name + "», объект 1, признак 2: «" + c.quoted +
                                                  "»");
  }
}

}  // namespace
}  // namespace ct
