#include "input/number_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "console/decimal_text.h"

namespace ct {
namespace {

// What one read gives: a value, or the outcome of a read that gave none.
using Got = std::variant<Real, ReadOutcome>;

std::string Show(const Got& got) {
  if (const Real* value = std::get_if<Real>(&got)) return std::to_string(*value);
  return "outcome " + std::to_string(static_cast<int>(std::get<ReadOutcome>(got)));
}

// Reads until a read gives no number; after the end of the text or a failure of the source
// once more, since both must stay.
std::vector<Got> ReadAll(ByteSource source) {
  NumberReader reader(std::move(source));
  std::vector<Got> out;
  for (;;) {
    const NumberRead read = reader.Read();
    if (read.outcome == ReadOutcome::kNumber) {
      out.push_back(read.value);
      continue;
    }
    out.push_back(read.outcome);
    if (read.outcome == ReadOutcome::kEndOfText || read.outcome == ReadOutcome::kReadFailure)
      out.push_back(reader.Read().outcome);
    return out;
  }
}

constexpr ReadOutcome kEnd = ReadOutcome::kEndOfText;
constexpr ReadOutcome kBad = ReadOutcome::kNotANumber;
constexpr ReadOutcome kRange = ReadOutcome::kOutOfRange;

struct ReaderCase {
  std::string text;
  std::vector<Got> got;
};

// Texts and what the reader reads from them, for the reader and for both conversions under it.
const std::vector<ReaderCase>& ReaderCases() {
  using namespace std::string_literals;
  static const std::vector<ReaderCase> cases = {
      {"3", {3.0, kEnd, kEnd}},
      {"-1.5", {-1.5, kEnd, kEnd}},
      {"2.5E-3", {0.0025, kEnd, kEnd}},
      {"+4e2", {400.0, kEnd, kEnd}},
      {"007 -0.25e+1 12E0", {7.0, -2.5, 12.0, kEnd, kEnd}},
      {"1,5", {kBad}},
      {"+", {kBad}},
      {"-", {kBad}},
      {"1.", {kBad}},
      {".5", {kBad}},
      {"1e", {kBad}},
      {"1e+", {kBad}},
      {"1.2.3", {kBad}},
      {"5-", {kBad}},
      {"--1", {kBad}},
      {"1E5.0", {kBad}},
      {"0x10", {kBad}},
      {"inf", {kBad}},
      {"nan", {kBad}},
      {"1\xC2\xA0"
       "2",
       {kBad}},  // a no-break space is no separator
      {"1.7E38", {1.7e38, kEnd, kEnd}},
      {"1.8E38", {kRange}},
      {"-1.8E38", {kRange}},
      {"170141183460314489226776631181521715200", {kRealMax, kEnd, kEnd}},
      {"1.70141183460314E38", {1.70141183460314e38, kEnd, kEnd}},
      {"1.7014118346032E38", {kRange}},
      {"1e99999999999999999999", {kRange}},
      {"1e-99999 2", {0.0, 2.0, kEnd, kEnd}},
      // Runs of 70 characters: only the first 64 count, the rest are skipped.
      {"12.5" + std::string(60, '0') + "x,y;z! 7", {12.5, 7.0, kEnd, kEnd}},
      {"0." + std::string(62, '0') + "123456 5", {0.0, 5.0, kEnd, kEnd}},
      {"1 2\x1A"
       "3 4",
       {1.0, 2.0, kEnd, kEnd}},
      {"12\x1A"
       "34",
       {12.0, kEnd, kEnd}},
      {"1\x1A"
       "1,5",
       {1.0, kEnd, kEnd}},
      {"1\t2\f3\v4\r\n5 \x01\x1F 6"s + '\0' + "7", {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, kEnd, kEnd}},
      {"", {kEnd, kEnd}},
      {" \n\t ", {kEnd, kEnd}},
      {"\x1A", {kEnd, kEnd}},
  };
  return cases;
}

TEST(NumberReader, ReadsTheNumbersOfAText) {
  for (const ReaderCase& c : ReaderCases()) {
    const std::vector<Got> got = ReadAll(StringBytes(c.text));
    ASSERT_EQ(got.size(), c.got.size()) << '"' << c.text << '"';
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i], c.got[i]) << '"' << c.text << "\" read " << i << ": " << Show(got[i]);
  }
}

TEST(NumberReader, ANegativeZeroReadsAsZero) {
  NumberReader reader(StringBytes("-0 -0.0e5"));
  for (int i = 0; i < 2; ++i) {
    const NumberRead read = reader.Read();
    EXPECT_EQ(read.outcome, ReadOutcome::kNumber);
    EXPECT_EQ(read.value, 0);
    EXPECT_FALSE(std::signbit(read.value)) << i;
  }
}

TEST(NumberReader, AFailureKeepsTheTextThatFailed) {
  const std::string long_run = "1,5" + std::string(67, '0');
  NumberReader reader(StringBytes("1 2 1,5 " + long_run + " 1.8E38"));
  reader.Read();
  reader.Read();
  EXPECT_EQ(reader.Read().text, "1,5");
  const NumberRead cut = reader.Read();
  EXPECT_EQ(cut.outcome, ReadOutcome::kNotANumber);
  EXPECT_EQ(cut.text, long_run.substr(0, 64));
  const NumberRead range = reader.Read();
  EXPECT_EQ(range.outcome, ReadOutcome::kOutOfRange);
  EXPECT_EQ(range.text, "1.8E38");
}

TEST(NumberReader, AFailingSourceIsAReadFailure) {
  // The source fails after these bytes: once between numbers and once inside one.
  struct Case {
    std::string before;
    std::vector<Got> got;
  };
  const Case cases[] = {
      {"1 2 ", {1.0, 2.0, ReadOutcome::kReadFailure, ReadOutcome::kReadFailure}},
      {"1 23", {1.0, ReadOutcome::kReadFailure, ReadOutcome::kReadFailure}},
  };
  for (const Case& c : cases) {
    std::size_t at = 0;
    const std::vector<Got> got = ReadAll([&]() -> int {
      if (at < c.before.size()) return static_cast<unsigned char>(c.before[at++]);
      return kByteReadError;
    });
    EXPECT_EQ(got, c.got) << c.before;
  }
}

// The runs of a text as the reader cuts them (at most 64 characters), without a leading sign:
// what the conversion under it is given.
std::vector<std::string> UnsignedRuns(const std::string& text) {
  std::vector<std::string> runs;
  std::string run;
  const auto end_run = [&] {
    if (!run.empty() && (run[0] == '+' || run[0] == '-')) run.erase(0, 1);
    if (!run.empty()) runs.push_back(run.substr(0, kMaxNumberText));
    run.clear();
  };
  for (char c : text) {
    if (static_cast<unsigned char>(c) <= ' ')
      end_run();
    else
      run.push_back(c);
  }
  end_run();
  return runs;
}

std::string ShowDecimal(const DecimalValue& got) {
  return "status " + std::to_string(static_cast<int>(got.status)) + " bits " +
         std::to_string(std::bit_cast<std::uint64_t>(got.value));
}

// The conversion of the WebAssembly build (strtod in the "C" locale) against the library's
// from_chars: the same status and the same bits, on the reader's cases, on numbers whose
// rounding is hard (halfway cases, the ends of the subnormal and normal ranges), and on every
// run of the fuzz corpus.
TEST(NumberReader, BothConversionsGiveTheSameBits) {
  if constexpr (!kHasDoubleFromChars) {
    GTEST_SKIP() << "this C++ library has no from_chars for doubles to compare with";
  } else {
    std::vector<std::string> texts = {
        "4.9e-324",
        "2.4703282292062327e-324",  // just below half the least subnormal: 0, out of range
        "2.4703282292062328e-324",  // just above it: the least subnormal
        "2.2250738585072011e-308",
        "2.2250738585072014e-308",
        "1.7976931348623157e308",
        "1.7976931348623158e308",  // rounds down to the largest double
        "1.7976931348623159e308",  // rounds up to infinity
        "9007199254740993",        // halfway between two doubles: to even
        "9007199254740995",
        "0.1",
        "0.3",
        "123456789012345678901234567890e-30",
        "7.038531e-26",
        "8.988465674311580536566680e307",
        "0e-99999",
        "0e99999",
        "00000000000000000000000000000000000000000000000000000000000001e0",
        "1.00000000000000011102230246251565404236316680908203125",  // halfway at 1
        "1.00000000000000011102230246251565404236316680908203126",
        "1e",
        "1.",
        ".5",
        "1e+",
        "1,5",
        "0x10",
        "inf",
        "nan",
        "1e5.0",
    };
    for (const ReaderCase& c : ReaderCases())
      for (const std::string& run : UnsignedRuns(c.text)) texts.push_back(run);
    std::size_t corpus_files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CT_FUZZ_CORPUS_DIR "/data_file")) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), {}};
      for (const std::string& run : UnsignedRuns(bytes)) texts.push_back(run);
      ++corpus_files;
    }
    ASSERT_GT(corpus_files, 10u);
    std::size_t numbers = 0;
    for (const std::string& text : texts) {
      const DecimalValue library = ParseDecimalByFromChars(text);
      const DecimalValue fallback = ParseDecimalByStrtod(text);
      EXPECT_EQ(ShowDecimal(fallback), ShowDecimal(library)) << '"' << text << '"';
      if (library.status == DecimalStatus::kNumber) ++numbers;
    }
    EXPECT_GT(numbers, 50u);  // the comparison saw numbers, not refusals alone
  }
}

}  // namespace
}  // namespace ct
