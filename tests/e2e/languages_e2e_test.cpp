// The program started with --lang in a real terminal (a pseudo-terminal read back by
// libvterm): one road through a task from an example file, an algorithm, the quality screen
// and the exit, in each language, the terminal showing at every stop what the program's own
// model shows in that language, cell for cell.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "e2e/vterm_steps.h"
#include "e2e/vterm_terminal.h"

namespace ct::e2e {
namespace {

// One stop of the road: what is typed, or one key that has two codes.
struct Typed {
  std::string text;
  std::optional<Key> key;
};

std::vector<int> ModelKeys(const Typed& typed) {
  if (!typed.key) {
    std::vector<int> keys;
    for (unsigned char byte : typed.text) keys.push_back(byte);  // the road types ASCII
    return keys;
  }
  const int scan = *typed.key == Key::kRight ? kScanRight : kScanDown;
  return {kExtended, scan};
}

TEST(Languages, OneRoadInEachLanguageShowsTheModelOfThatLanguage) {
  const std::string file = std::string(CT_EXAMPLES_DIR) + "/objects-5x2.txt\r";
  const std::vector<Typed> stops = {
      {" ", {}},          // the title ends
      {"", Key::kRight},  // Data
      {"", Key::kRight},  // Solution
      {"\r", {}},         // refused: no data
      {" ", {}},          // the pause ends
      {"", Key::kRight},  // Quality
      {"", Key::kRight},  // Exit
      {"", Key::kRight},  // New task again
      {"\r5\r2\ry", {}},  // the counts, from a file
      {"y" + file, {}},   // the file opened
      {" ", {}},          // its pause
      {"", Key::kRight},  // Data
      {"", Key::kRight},  // Solution
      {"\r", {}},         // the algorithm menu
      {"", Key::kDown},   // maximin
      {"\r", {}},         // its first screen
      {"    ", {}},       // its screens
      {"", Key::kRight},  // Quality
      {"\r", {}},         // the quality screen
      {" ", {}},          // back in the menu
      {"", Key::kRight},  // Exit
      {"\r", {}},         // the exit question
      {"n", {}},          // refused
      {"\r", {}},         // asked again
  };
  for (Language language : kLanguages) {
    SCOPED_TRACE(std::string(LanguageCode(language)));
    VtermTerminal term;
    term.Start(CT_PROGRAM, "--lang=" + std::string(LanguageCode(language)));
    // The title in the words of the language asked for, whatever the model says.
    ASSERT_TRUE(term.WaitForText(8, 28, std::string(TextsOf(language)[Text::kTitleLine1])))
        << term.Dump();
    std::vector<int> keys;
    for (std::size_t at = 0; at <= stops.size(); ++at) {
      SCOPED_TRACE("after " + std::to_string(at) + " stops");
      const Screen model = ModelAfter(keys, language);
      ASSERT_TRUE(term.WaitFor([&] { return Differences(term.Shown(), model).empty(); }))
          << Differences(term.Shown(), model) << term.Dump();
      if (at == stops.size()) break;
      const Typed& typed = stops[at];
      if (typed.key) {
        term.Press(*typed.key);
      } else {
        term.Send(typed.text);
      }
      const std::vector<int> more = ModelKeys(typed);
      keys.insert(keys.end(), more.begin(), more.end());
    }
    term.Send("y");
    const Exit end = term.WaitExit();
    ASSERT_TRUE(end.ended) << term.Dump();
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0);
  }
}

// The data file's fatal stop: its line, written once the terminal is given back, is in the
// language of the screens.
TEST(Languages, TheFatalStopLineFollowsTheLanguage) {
  const std::string file = std::string(CT_TEST_DATA_DIR) + "/decimal-comma.txt";
  const struct {
    const char* option;
    std::string line;
  } cases[] = {
      {"--lang=ru", "cluster-tutor: неверный числовой формат в файле «" + file +
                        "», объект 2, признак 1: «1,5»"},
      {"--lang=en",
       "cluster-tutor: bad number format in file “" + file + "”, object 2, feature 1: “1,5”"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    VtermTerminal term;
    term.Start(CT_PROGRAM, c.option);
    ASSERT_TRUE(term.WaitForText(8, 28, c.option[7] == 'e' ? "CLASSIFICATION" : "АЛГОРИТМЫ"))
        << term.Dump();
    term.Send(" \r3\r2\ryy" + file + "\r");
    const Exit end = term.WaitExit();
    ASSERT_TRUE(end.ended) << term.Dump();
    EXPECT_EQ(end.code, 106);
    EXPECT_NE(term.Output().find(c.line), std::string::npos) << term.Output();
  }
}

}  // namespace
}  // namespace ct::e2e
