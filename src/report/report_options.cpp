/*
 * Turns the program's arguments into a ReportOptions, or into a request for the help or the
 * version. The work has two stages: a loop stores the raw text of each option in a Seen, then the
 * checks run in a fixed order, because N bounds the prototypes, M bounds the axes and the
 * algorithm decides whether prototypes are wanted at all. A fault leaves through Refuse as a
 * UsageError, which can leave the options partly filled. The usage and help texts take their
 * algorithm names and language codes from the same tables as the error messages.
 */
#include "report/report_options.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "algorithms/algorithm_table.h"
#include "console/utf8.h"
#include "measures/types.h"

namespace ct {

namespace {

// The report names of kAlgorithms between `between`, the last two between `last`.
std::string AlgorithmNames(std::string_view between, std::string_view last) {
  std::vector<std::string_view> names;
  for (const AlgorithmEntry& entry : kAlgorithms) names.push_back(entry.report_name);
  return JoinedList(names, between, last);
}

// Read from the struct's own initializer, so the default that the help names follows the one in
// ReportOptions.
constexpr Language kDefaultLanguage = ReportOptions{}.language;

}  // namespace

const std::string kReportUsage =
    "usage: cluster-tutor-report FILE --objects N --features M "
    "--algorithm " +
    AlgorithmNames("|", "|") +
    " [--prototypes 1,3,...] "
    "[--format text|json] [--plot OUT.svg] [--axes 1,2] [--lang " +
    LanguageCodes("|", "|") + "]";

// The limits 2..50 and 2..25 are plain text here, while ParseReportOptions checks against
// kMaxObjects and kMaxFeatures; a change of either constant has to be made here as well.
const std::string kReportHelp =
    "Runs one classification of the task in FILE as cluster-tutor shows it, and\n"
    "writes it down: every screen of the algorithm and the quality screen as text,\n"
    "or the same run as JSON, and optionally a scatter plot of the partition as SVG.\n"
    "\n"
    "  FILE                the values, N x M by object, as cluster-tutor reads them\n"
    "  --objects N         the number of objects, 2..50\n"
    "  --features M        the number of features, 2..25\n"
    "  --algorithm NAME    " +
    AlgorithmNames(", ", " or ") +
    "\n"
    "  --prototypes LIST   kmeans only: the object of each class's first prototype,\n"
    "                      e.g. 1,3: 2..N objects, each 1..N, one for each class\n"
    "  --format text|json  what standard output gets; text by default\n"
    "  --plot OUT.svg      also write a scatter plot of the partition to OUT.svg\n"
    "  --axes X,Y          the two features the plot shows; 1,2 by default\n" +
    OptionLine("  --lang " + LanguageCodes("|", "|"), 22,
               "the language of the text, the plot's labels and the\n") +
    "                      data file's error lines; " +
    std::string(LanguageCode(kDefaultLanguage)) +
    " by default, whatever the\n"
    "                      locale; the JSON is the same in every language\n"
    "  --help, --version   this text; the version\n"
    "\n"
    "Exit status: 0 done; 2 a bad argument or a FILE that cannot be opened; 106 a\n"
    "value in FILE that is not a number or lies outside +-1.7E38; 100 FILE could not\n"
    "be read; 1 the output could not be written.\n";

namespace {

// Being noreturn, it lets callers read an optional right after the check that refuses an empty
// one.
[[noreturn]] void Refuse(const std::string& message) {
  throw UsageError{message};
}

std::string Quoted(std::string_view text) {
  return "'" + Printable(text) + "'";
}

// Digits only: no sign, no blanks, nothing after them.
std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  // from_chars would take a leading minus, so "-5" has to be stopped here; the empty test comes
  // first because text[0] needs a character.
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit: "12x" parses as 12 with the end
  // before the x, and is refused for what is left over. A number too large for long long comes
  // back as an error, so it too gives nullopt.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Text that is no number, a number out of range and one too large to hold all get the same
// message, which quotes the text as given.
int CountIn(std::string_view option, std::string_view text, int low, int high) {
  const std::optional<long long> value = WholeNumber(text);
  if (!value || *value < low || *value > high)
    Refuse(std::string(option) + " must be a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not " + Quoted(text));
  return static_cast<int>(*value);
}

// "1,3,5": whole numbers separated by commas. A number too large to hold is kept as one
// beyond every range, so that the range check names it.
std::vector<long long> NumberList(std::string_view option, std::string_view text) {
  std::vector<long long> numbers;
  std::size_t start = 0;
  // For "1,3" the first turn finds the comma at 1, takes "1" and moves start to 2; the second
  // finds no comma, and substr cuts its huge count down to the rest, "3". An empty item, as in
  // "1,," or after a final comma, is refused, so the list returned has at least one number.
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view item = text.substr(start, comma - start);
    const std::optional<long long> value = WholeNumber(item);
    if (!value) {
      // WholeNumber fails alike on bad text and on overflow; an item of digits alone can only have
      // overflowed.
      const bool digits = !item.empty() && item.find_first_not_of("0123456789") == item.npos;
      if (!digits)
        Refuse(std::string(option) + " must be whole numbers separated by commas, not " +
               Quoted(text));
      // No text yields a negative number, so -1 is free to mark the overflow. Callers must test
      // for values below 1 before using the list.
      numbers.push_back(-1);
    } else {
      numbers.push_back(*value);
    }
    if (comma == text.npos) return numbers;
    start = comma + 1;
  }
}

// Feature 7 of 4 gives "--axes: feature 7 is outside 1..4"; a negative value, NumberList's mark
// for overflow, is written as "too large" in place of the number.
std::string Outside(std::string_view option, std::string_view what, long long value, int high) {
  return std::string(option) + ": " + std::string(what) + " " +
         (value < 0 ? std::string("too large") : std::to_string(value)) + " is outside 1.." +
         std::to_string(high);
}

// The raw text of each option. An optional tells an option left out from one given an empty value,
// such as "--plot=".
struct Seen {
  std::optional<std::string> objects, features, algorithm, prototypes, format, plot, axes, lang;
};

}  // namespace

// The options are read by hand rather than by getopt_long or CLI11: both would change what
// the program accepts and says. getopt_long takes any unambiguous prefix (--obj for
// --objects), with no way to turn that off, clusters short options (-hx is -h, then an
// unknown -x), keeps its state in globals and reports a fault by a code from which the
// argument's text has to be dug out again; CLI11 writes messages of its own. Each message
// here names the option as it was typed.
ReportRequest ParseReportOptions(const std::vector<std::string>& args, ReportOptions& options) {
  Seen seen;
  std::optional<std::string> file;
  bool options_end = false;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string& arg = args[at];
    // An empty argument and a lone "-" count as FILE, and so does everything after "--", even if
    // it starts with a dash.
    if (options_end || arg.size() < 2 || arg[0] != '-') {
      if (file) Refuse("more than one FILE: " + Quoted(*file) + " and " + Quoted(arg));
      file = arg;
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    // Returns before the missing-option checks, so --help works alone; a fault earlier on the line
    // is still refused first.
    if (arg == "--help" || arg == "-h") return ReportRequest::kHelp;
    if (arg == "--version") return ReportRequest::kVersion;

    const std::size_t equals = arg.find('=');
    // Only the first "=" splits, so "--plot=a=b.svg" names a=b.svg; with none, substr takes the
    // whole argument.
    const std::string name = arg.substr(0, equals);
    std::optional<std::string>* slot = nullptr;
    if (name == "--objects") slot = &seen.objects;
    if (name == "--features") slot = &seen.features;
    if (name == "--algorithm") slot = &seen.algorithm;
    if (name == "--prototypes") slot = &seen.prototypes;
    if (name == "--format") slot = &seen.format;
    if (name == "--plot") slot = &seen.plot;
    if (name == "--axes") slot = &seen.axes;
    if (name == "--lang") slot = &seen.lang;
    if (slot == nullptr) Refuse("unknown option " + Quoted(name));
    if (*slot) Refuse(name + " is given twice");
    if (equals != std::string::npos) {
      *slot = arg.substr(equals + 1);
    } else {
      // The next argument is the value whatever it looks like: in "--objects --help" the count is
      // "--help", which CountIn later refuses. Advancing `at` keeps the loop from reading it
      // again.
      if (at + 1 >= args.size()) Refuse(name + " needs a value");
      *slot = args[++at];
    }
  }

  if (!file) Refuse("FILE is missing");
  if (!seen.objects) Refuse("--objects is missing");
  if (!seen.features) Refuse("--features is missing");
  if (!seen.algorithm) Refuse("--algorithm is missing");
  options.file = *file;
  options.N = CountIn("--objects", *seen.objects, 2, kMaxObjects);
  options.M = CountIn("--features", *seen.features, 2, kMaxFeatures);
  const int N = options.N;
  const int M = options.M;

  const std::optional<int> chosen = AlgorithmNamed(*seen.algorithm);
  if (!chosen)
    Refuse("--algorithm must be " + AlgorithmNames(", ", " or ") + ", not " +
           Quoted(*seen.algorithm));
  options.algorithm = *chosen;
  const AlgorithmEntry& entry = AlgorithmAt(options.algorithm);

  // The answers that the interactive program asks for at its prompts: a count of 2..N
  // classes and an object 1..N for each.
  if (entry.prompts != nullptr) {
    if (!seen.prototypes)
      Refuse(std::string(entry.report_name) +
             " needs --prototypes: one object number for each class, e.g. 1,3");
    const std::vector<long long> objects = NumberList("--prototypes", *seen.prototypes);
    const long long count = static_cast<long long>(objects.size());
    // Checked before the numbers themselves, so a list of the wrong length is reported as such. N
    // is at least 2 by now, so the range is never empty.
    if (count < 2 || count > N)
      Refuse("--prototypes must name 2 to " + std::to_string(N) +
             " objects, one for each class, not " + std::to_string(count));
    for (long long object : objects) {
      if (object < 1 || object > N) Refuse(Outside("--prototypes", "object", object, N));
      // Appends in the order typed, one entry for each class, so options.prototypes must be empty
      // on entry. A repeated object is accepted.
      options.prototypes.push_back(static_cast<int>(object));
    }
  } else if (seen.prototypes) {
    // The test is whether the algorithm has prompts, but the message names kmeans literally;
    // another algorithm with prompts would need new wording.
    Refuse("--prototypes goes with --algorithm kmeans only");
  }

  options.format = ReportFormat::kText;
  if (seen.format) {
    if (*seen.format == "json") {
      options.format = ReportFormat::kJson;
    } else if (*seen.format != "text") {
      Refuse("--format must be text or json, not " + Quoted(*seen.format));
    }
  }

  if (seen.plot) {
    // An empty options.plot means no plot, so an empty name would otherwise drop the request
    // silently.
    if (seen.plot->empty()) Refuse("--plot needs a file name");
    options.plot = *seen.plot;
  }
  // Without --axes the defaults 1 and 2 stand, which fit because M is at least 2.
  if (seen.axes) {
    if (!seen.plot) Refuse("--axes goes with --plot");
    const std::vector<long long> axes = NumberList("--axes", *seen.axes);
    if (axes.size() != 2)
      Refuse("--axes must be two feature numbers, e.g. 1,2, not " + Quoted(*seen.axes));
    for (long long feature : axes)
      if (feature < 1 || feature > M) Refuse(Outside("--axes", "feature", feature, M));
    options.axis_x = static_cast<int>(axes[0]);
    options.axis_y = static_cast<int>(axes[1]);
  }
  if (seen.lang) {
    const std::optional<Language> language = LanguageOfCode(*seen.lang);
    if (!language)
      Refuse("--lang must be " + LanguageCodes(", ", " or ") + ", not " + Quoted(*seen.lang));
    options.language = *language;
  }
  return ReportRequest::kReport;
}

}  // namespace ct
