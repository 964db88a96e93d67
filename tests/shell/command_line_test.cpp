#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ct {
namespace {

// Every language of the books is taken in both forms of --lang, and the usage line and the
// refusal of a code of none name each one: a book added is reachable and listed.
TEST(CommandLine, TakesAndListsEveryLanguageOfTheBooks) {
  for (Language language : kLanguages) {
    const std::string code(LanguageCode(language));
    SCOPED_TRACE(code);
    EXPECT_EQ(ParseProgramArguments({"--lang", code}).language, language);
    EXPECT_EQ(ParseProgramArguments({"--lang=" + code}).language, language);
    EXPECT_NE(kProgramUsage.find(code), std::string::npos);
    EXPECT_NE(kProgramHelp.find(std::string(TextsOf(language).Name())), std::string::npos);
  }
  try {
    ParseProgramArguments({"--lang", "xx"});
    ADD_FAILURE() << "--lang xx was taken";
  } catch (const ArgumentRefused& refused) {
    EXPECT_EQ(refused.message, "--lang must be " + LanguageCodes(", ", " or ") + ", not 'xx'");
  }
  EXPECT_NE(kProgramUsage.find("[--lang " + LanguageCodes("|", "|") + "]"), std::string::npos);
}

}  // namespace
}  // namespace ct
