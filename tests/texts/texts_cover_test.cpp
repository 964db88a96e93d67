// The books hide the same: a text written over what a screen showed before (a prompt over a
// page that scrolled, a note after a figure, an item over a bar) covers in every language
// at least the cells that its Russian counterpart covers, so that no language shows a
// figure, or a piece of one, that the Russian screen hides. Random tasks of every size from
// data files, each through the four algorithms and the assessment, are driven in Russian and
// in English with the same keys, and the two screens are compared cell by cell wherever the
// program waits for a key: a digit stands in one where the same digit stands in the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "screen_test_util.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"

namespace ct {
namespace {

using test::Dump;
using test::Keys;
using test::TextKeys;

struct OutOfKeys {};

// Keys from a list; the screen is kept each time the program waits for one.
class RecordingConsole final : public Console {
 public:
  RecordingConsole(Language language, const std::vector<int>& keys)
      : keys_(keys.begin(), keys.end()) {
    SetLanguage(language);
  }
  int ReadKey() override {
    screens_.push_back(*this);
    if (keys_.empty()) throw OutOfKeys{};
    const int key = keys_.front();
    keys_.pop_front();
    return key;
  }
  bool KeyWaiting() override { return !keys_.empty(); }
  void Sound(int) override {}
  void NoSound() override {}
  void Delay(int) override {}
  const std::vector<Screen>& Screens() const { return screens_; }

 private:
  std::deque<int> keys_;
  std::vector<Screen> screens_;
};

std::vector<Screen> ScreensOf(Language language, const std::vector<int>& keys) {
  RecordingConsole con(language, keys);
  SharedState state;
  try {
    RunMainProgram(con, state);
  } catch (const OutOfKeys&) {
  }
  return con.Screens();
}

bool IsDigit(char32_t ch) {
  return ch >= U'0' && ch <= U'9';
}

// A space is a key that every menu ignores: enough of them end every pause of a run.
std::vector<int> Spaces(int n) {
  return std::vector<int>(static_cast<std::size_t>(n), ' ');
}

// A task of `N` objects of `M` features with values of up to four digits before the point,
// so that distances and potentials fill their fields and overflow them; then each
// algorithm and the assessment after it.
std::vector<int> TaskRoad(std::mt19937& random, const std::string& file) {
  std::uniform_int_distribution<int> objects(2, 50), features(2, 25), scale(0, 3);
  const int N = objects(random), M = features(random);
  const double top = std::vector<double>{1, 10, 200, 5000}[static_cast<std::size_t>(scale(random))];
  std::uniform_real_distribution<double> value(0, top);
  {
    std::ofstream out(file);
    for (int i = 0; i < N * M; ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", value(random));
      out << text << ((i + 1) % M == 0 ? "\n" : " ");
    }
  }
  const std::vector<int> enter = {kEnter};
  const std::vector<int> left = test::kLeft, right = test::kRight, down = test::kDown;
  std::vector<int> keys =
      Keys({enter, TextKeys(std::to_string(N) + "\r" + std::to_string(M) + "\ryy" + file + "\r"),
            Spaces(2), right, right});
  std::uniform_int_distribution<int> classes(2, std::min(N, 5));
  for (int algorithm = 1; algorithm <= 4; ++algorithm) {
    keys.insert(keys.end(), enter.begin(), enter.end());
    for (int k = 1; k < algorithm; ++k) keys.insert(keys.end(), down.begin(), down.end());
    keys.insert(keys.end(), enter.begin(), enter.end());
    if (algorithm == 3) {
      const int count = classes(random);
      std::string answers = std::to_string(count) + "\r";
      for (int k = 1; k <= count; ++k) answers += std::to_string(k) + "\r";
      const std::vector<int> typed = TextKeys(answers);
      keys.insert(keys.end(), typed.begin(), typed.end());
    }
    keys = Keys({keys, Spaces(400), right, enter, Spaces(3), left});
  }
  return Keys({keys, left, left});
}

TEST(TextsCover, EveryLanguageHidesWhatTheRussianScreenHides) {
  std::mt19937 random(21);
  const std::string file =
      (std::filesystem::path(testing::TempDir()) / "texts_cover_task.txt").string();
  constexpr int kTasks = 24;
  for (int task = 0; task < kTasks; ++task) {
    const std::vector<int> keys = Keys({Spaces(1), TaskRoad(random, file)});  // past the title
    const std::vector<Screen> ru = ScreensOf(Language::kRussian, keys);
    for (Language language : kLanguages) {
      if (language == Language::kRussian) continue;
      const std::vector<Screen> other = ScreensOf(language, keys);
      ASSERT_EQ(other.size(), ru.size()) << "task " << task;
      for (std::size_t k = 0; k < ru.size(); ++k)
        for (int row = 1; row <= Screen::kHeight; ++row)
          for (int col = 1; col <= Screen::kWidth; ++col) {
            const char32_t a = ru[k].CellAt(col, row).ch, b = other[k].CellAt(col, row).ch;
            if ((IsDigit(a) || IsDigit(b)) && a != b) {
              ADD_FAILURE() << "task " << task << ", screen " << k << ": column " << col << ", row "
                            << row << "\n"
                            << Dump(other[k]) << Dump(ru[k]);
              return;
            }
          }
    }
  }
}

}  // namespace
}  // namespace ct
