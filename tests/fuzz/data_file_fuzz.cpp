// Arbitrary bytes as the text of a data file. The first two bytes choose the counts N (2..50)
// and M (2..25); the rest is the file. The number reader and the loader must agree with an
// independent reading of the same bytes: a table of exactly the values it finds, or the
// fatal stop with code 106 at the first value that is not a number within the range of a
// Real, whose one-line message names every character that shows nothing. Any disagreement,
// crash, hang or undefined behaviour is a finding.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/scripted_console.h"
#include "console/utf8.h"
#include "input/data_file_loader.h"
#include "input/fatal_stop.h"
#include "input/number_reader.h"

namespace {

using ct::Real;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "data file fuzz: %s\n", what.c_str());
  std::abort();
}

// One run of the text as the independent reading sees it.
struct Token {
  std::string text;  // its first 64 characters
  bool number = false;
  bool in_range = false;
  Real value = 0;
};

// Runs of bytes above 32, up to Ctrl-Z or the end. A run is a number when the grammar matches
// it whole, and strtod (a parser of its own, in the C locale the process starts in) gives
// its value; a magnitude above the largest Real is out of range.
std::vector<Token> IndependentReading(const std::string& bytes) {
  static const std::regex kGrammar("[+-]?[0-9]+(\\.[0-9]+)?([eE][+-]?[0-9]+)?");
  std::vector<Token> tokens;
  std::string run;
  bool in_run = false;
  auto finish = [&] {
    if (!in_run) return;
    Token token;
    token.text = run;
    token.number = std::regex_match(run, kGrammar);
    if (token.number) {
      errno = 0;
      const double value = std::strtod(run.c_str(), nullptr);
      const bool overflow = errno == ERANGE && std::isinf(value);
      token.in_range = !overflow && std::fabs(value) <= ct::kRealMax;
      token.value = token.in_range ? value : 0;
    }
    tokens.push_back(token);
    run.clear();
    in_run = false;
  };
  for (unsigned char byte : bytes) {
    if (byte == ct::kTextEndByte) break;
    if (byte <= ' ') {
      finish();
    } else {
      in_run = true;
      if (run.size() < ct::kMaxNumberText) run.push_back(static_cast<char>(byte));
    }
  }
  finish();
  return tokens;
}

// Characters that must never reach a terminal as they are: they move the cursor, turn the
// direction of the text or show as nothing at all, so a message names them instead.
bool ShowsNothing(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || ch == 0xFEFF || (ch >= 0x200B && ch <= 0x200F) ||
         (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2066 && ch <= 0x2069);
}

bool SameValue(Real a, Real b) {
  return a == b;  // 0 and -0 alike: the program stores no negative zero
}

// Every read of the number reader against the independent reading, then the end said again.
void CheckReader(const std::string& bytes, const std::vector<Token>& tokens) {
  ct::NumberReader reader(ct::StringBytes(bytes));
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    const Token& want = tokens[t];
    const ct::NumberRead got = reader.Read();
    const std::string where = "value " + std::to_string(t + 1) + " \"" + want.text + "\"";
    if (got.text != want.text) Fail(where + ": read as \"" + got.text + "\"");
    const ct::ReadOutcome outcome = !want.number     ? ct::ReadOutcome::kNotANumber
                                    : !want.in_range ? ct::ReadOutcome::kOutOfRange
                                                     : ct::ReadOutcome::kNumber;
    if (got.outcome != outcome) Fail(where + ": wrong outcome");
    if (outcome == ct::ReadOutcome::kNumber && !SameValue(got.value, want.value))
      Fail(where + ": wrong value");
    if (std::signbit(got.value) && got.value == 0) Fail(where + ": a negative zero");
  }
  for (int again = 0; again < 2; ++again)
    if (reader.Read().outcome != ct::ReadOutcome::kEndOfText) Fail("the end was not kept");
}

// A file of this process, rewritten for every input, named at the loader's prompt.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ct-data-fuzz-XXXXXX").string();
    fd_ = mkstemp(pattern.data());
    if (fd_ < 0) Fail("no temporary file");
    name_ = pattern;
    if (name_.size() > 100) Fail("the temporary folder's name is too long to type");
  }
  ~ScratchFile() {
    close(fd_);
    unlink(name_.c_str());
  }
  void Hold(const std::string& bytes) {
    if (ftruncate(fd_, 0) != 0 ||
        pwrite(fd_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
      Fail("cannot write the temporary file");
  }
  const std::string& Name() const { return name_; }

 private:
  int fd_ = -1;
  std::string name_;
};

void CheckLoader(const std::string& bytes, int N, int M, const std::vector<Token>& tokens) {
  static ScratchFile file;
  file.Hold(bytes);
  // One console for every input: the loader writes the same rows each time, and a fresh
  // screen of 2000 cells would cost more than the loading itself.
  static ct::ScriptedConsole con;
  while (con.KeysLeft() > 0) con.ReadKey();  // the pause key a fatal stop left unread
  con.AddKeys({'Y'});
  con.AddText(file.Name());
  con.AddKeys({ct::kEnter, ' '});
  ct::FeatureTable table{};

  // The first of the n x m values that stops the loading, from 1; 0 when none does.
  int stop_at = 0;
  for (int at = 1; at <= N * M && at <= static_cast<int>(tokens.size()); ++at) {
    const Token& token = tokens[static_cast<std::size_t>(at - 1)];
    if (!token.number || !token.in_range) {
      stop_at = at;
      break;
    }
  }
  try {
    ct::LoadDataFile(con, N, M, table);
  } catch (const ct::FatalStop& stop) {
    if (stop_at == 0) Fail(std::string("a fatal stop on a good file: ") + stop.what());
    if (stop.Code() != ct::kInvalidNumericFormat) Fail("the stop's code is not 106");
    const std::string message = stop.what();
    const std::string position = "объект " + std::to_string((stop_at - 1) / M + 1) + ", признак " +
                                 std::to_string((stop_at - 1) % M + 1) + ":";
    if (message.find(position) == std::string::npos) Fail("the stop names another place");
    if (message.find('\n') != std::string::npos) Fail("the stop's message is not one line");
    for (char32_t ch : ct::DecodeUtf8(message))
      if (ShowsNothing(ch)) Fail("the stop's message holds a character that shows nothing");
    return;
  } catch (const ct::ScriptExhausted&) {
    Fail("the loader asked for more keys than the answer, the name and the pause");
  }
  const std::size_t keys_left = con.KeysLeft();
  if (stop_at != 0) Fail("no fatal stop at value " + std::to_string(stop_at));
  if (keys_left != 0) Fail("the pause prompt was not reached");
  for (int i = 1; i <= ct::kMaxObjects; ++i) {
    for (int j = 1; j <= ct::kMaxFeatures; ++j) {
      const int index = (i - 1) * M + (j - 1);
      const auto at = static_cast<std::size_t>(index);
      const bool inside = i <= N && j <= M;
      const Real want = inside && at < tokens.size() ? tokens[at].value : 0;
      if (!SameValue(table[i][j], want))
        Fail("cell " + std::to_string(i) + "," + std::to_string(j) + " holds the wrong value");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int N = 2 + data[0] % (ct::kMaxObjects - 1);
  const int M = 2 + data[1] % (ct::kMaxFeatures - 1);
  const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::vector<Token> tokens = IndependentReading(bytes);
  CheckReader(bytes, tokens);
  CheckLoader(bytes, N, M, tokens);
  return 0;
}
