#include "input/number_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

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

TEST(NumberReader, ReadsTheNumbersOfAText) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::vector<Got> got;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) {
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

}  // namespace
}  // namespace ct
