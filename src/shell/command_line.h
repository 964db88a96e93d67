// The command line of the interactive program. Started without arguments it runs on the
// terminal in Russian; --lang chooses the language of the screens, --help and --version are
// answered on standard output without a terminal, and any other argument is refused before
// the terminal is touched.
#pragma once

#include <string>
#include <vector>

#include "texts/texts.h"

namespace ct {

enum class ProgramRequest { kRun, kHelp, kVersion };

struct ProgramArguments {
  ProgramRequest request = ProgramRequest::kRun;
  // Russian unless --lang says otherwise: the locale never chooses it, so a classroom's
  // machines all show the same screens.
  Language language = Language::kRussian;
};

// An argument the program does not take: the one line that says which.
struct ArgumentRefused {
  std::string message;
};

// Reads the arguments after the program name; throws ArgumentRefused. --help and --version
// end the reading where they stand, as in cluster-tutor-report.
ProgramArguments ParseProgramArguments(const std::vector<std::string>& args);

// The synopsis, and the whole text that --help prints after it; both list the languages of
// kLanguages.
extern const std::string kProgramUsage;
extern const std::string kProgramHelp;

}  // namespace ct
