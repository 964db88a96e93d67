/*
 * Builds the usage and help texts during static initialisation and turns the argument strings into
 * a ProgramArguments in one pass from left to right. The texts and the parser's refusal take the
 * language codes from the same LanguageCodes, differing only in separators. The pass ends early in
 * two ways: a help or version request returns at once, and the first unacceptable argument throws
 * ArgumentRefused.
 */
#include "shell/command_line.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/utf8.h"

namespace ct {

namespace {

// The languages in English, "in Russian or in English", for the help's first sentence.
std::string LanguagesInWords() {
  std::vector<std::string> phrases;
  for (Language language : kLanguages)
    phrases.push_back("in " + std::string(TextsOf(language).Name()));
  // The views point into the strings of phrases, so they are taken only once it is full: a later
  // push_back could move the strings and leave the views dangling.
  const std::vector<std::string_view> items(phrases.begin(), phrases.end());
  return JoinedList(items, ", ", " or ");
}

// Read from the member's default initialiser, so the help names the same default that the parser
// starts from.
constexpr Language kDefaultLanguage = ProgramArguments{}.language;

}  // namespace

const std::string kProgramUsage =
    "usage: cluster-tutor [--lang " + LanguageCodes("|", "|") + "] [--help | --version]";

const std::string kProgramHelp =
    "Teaches classification without a teacher (cluster analysis) on a full-screen\n"
    "80 x 25 colour text screen, " +
    LanguagesInWords() +
    ": a task of 2..50 objects\n"
    "and 2..25 features, read from a text file or typed into a table, is divided\n"
    "into classes step by step by one of the algorithms of its menu, and the\n"
    "partition is assessed. It needs a UTF-8 terminal of at least 80 x 25;\n"
    "`man cluster-tutor` gives the keys, the data file format and where the\n"
    "example tasks are.\n"
    "\n" +
    OptionLine("  --lang " + LanguageCodes("|", "|"), 16,
               "the language of the screens and of the data file's error\n") +
    "                lines: " + std::string(LanguageCode(kDefaultLanguage)) + " (" +
    std::string(TextsOf(kDefaultLanguage).Name()) +
    ") by default, whatever the locale\n"
    "  --help, -h    this text\n"
    "  --version     the version\n"
    "\n"
    "Exit status: 0 left through the exit question; 106 a value in the data file\n"
    "that is not a number or lies outside +-1.7E38; 100 the data file could not be\n"
    "read; 1 no usable terminal; 2 an argument other than these; 70 an internal\n"
    "error.\n";

ProgramArguments ParseProgramArguments(const std::vector<std::string>& args) {
  ProgramArguments parsed;
  bool language_given = false;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string& arg = args[at];
    // What follows is not examined: "--help --bogus" gives the help, while "--bogus --help" is
    // refused.
    if (arg == "--help" || arg == "-h") {
      parsed.request = ProgramRequest::kHelp;
      return parsed;
    }
    if (arg == "--version") {
      parsed.request = ProgramRequest::kVersion;
      return parsed;
    }
    // --lang en or --lang=en, as the report program takes its options.
    if (arg == "--lang" || arg.starts_with("--lang=")) {
      // A separate flag is needed because parsed.language holds a valid default from the start;
      // repeating even the same code is refused.
      if (language_given) throw ArgumentRefused{"--lang is given twice"};
      if (arg == "--lang" && at + 1 >= args.size()) throw ArgumentRefused{"--lang needs a value"};
      // The ++at consumes the value, so the loop does not meet it again as an argument; the check
      // above guarantees that it exists. The 7 is the length of "--lang=".
      const std::string code = arg == "--lang" ? args[++at] : arg.substr(7);
      const std::optional<Language> language = LanguageOfCode(code);
      if (!language)
        throw ArgumentRefused{"--lang must be " + LanguageCodes(", ", " or ") + ", not '" +
                              Printable(code) + "'"};
      parsed.language = *language;
      language_given = true;
      continue;
    }
    // "-x" is an unknown option; a lone "-", an empty string or "file" is an unexpected argument.
    throw ArgumentRefused{
        (arg.size() > 1 && arg[0] == '-' ? "unknown option '" : "unexpected argument '") +
        Printable(arg) + "'"};
  }
  return parsed;
}

}  // namespace ct
