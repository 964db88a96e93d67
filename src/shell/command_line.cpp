#include "shell/command_line.h"

#include "console/utf8.h"

namespace ct {

const char* const kProgramUsage = "usage: cluster-tutor [--help | --version]";

const char* const kProgramHelp =
    "Teaches classification without a teacher (cluster analysis) on a full-screen\n"
    "80 x 25 colour text screen, all of its texts Russian: a task of 2..50 objects\n"
    "and 2..25 features, read from a text file or typed into a table, is divided\n"
    "into classes step by step by the threshold, maximin, K-means or Spectrum\n"
    "algorithm, and the partition is assessed. Started without arguments, it needs\n"
    "a UTF-8 terminal of at least 80 x 25; `man cluster-tutor` gives the keys, the\n"
    "data file format and where the example tasks are.\n"
    "\n"
    "  --help, -h   this text\n"
    "  --version    the version\n"
    "\n"
    "Exit status: 0 left through the exit question; 106 a value in the data file\n"
    "that is not a number or lies outside +-1.7E38; 100 the data file could not be\n"
    "read; 1 no usable terminal; 2 an argument other than these; 70 an internal\n"
    "error.\n";

ProgramRequest ParseProgramArguments(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return ProgramRequest::kHelp;
    if (arg == "--version") return ProgramRequest::kVersion;
    throw ArgumentRefused{
        (arg.size() > 1 && arg[0] == '-' ? "unknown option '" : "unexpected argument '") +
        Printable(arg) + "'"};
  }
  return ProgramRequest::kRun;
}

}  // namespace ct
