#include "console/number_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "console/decimal_text.h"

namespace ct {
namespace {

struct FixedCase {
  Real value;
  int width, decimals;
};

// Values of every kind the screens may meet: any finite bit pattern, ordinary figures,
// exact halfway values (k / 2^j, ties at 0 to 3 decimals), near-halfway decimals (k x 0.005,
// stored just above or below the tie), the largest and the smallest magnitudes.
std::vector<FixedCase> DrawnCases(int count) {
  std::mt19937_64 rng(11);
  std::uniform_int_distribution<int> width(0, 9), decimals(0, 6);
  std::vector<FixedCase> cases;
  while (static_cast<int>(cases.size()) < count) {
    Real value = 0;
    switch (cases.size() % 5) {
      case 0: {
        const std::uint64_t bits = rng();
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        break;
      }
      case 1:
        value = std::uniform_real_distribution<Real>(-1000, 1000)(rng);
        break;
      case 2:
        value = std::ldexp(static_cast<Real>(static_cast<std::int64_t>(rng() % 200001) - 100000),
                           -static_cast<int>(rng() % 4));
        break;
      case 3:
        value = static_cast<Real>(static_cast<std::int64_t>(rng() % 200001) - 100000) * 0.005;
        break;
      default:
        value = std::ldexp(std::uniform_real_distribution<Real>(-1, 1)(rng),
                           static_cast<int>(rng() % 260) - 130);
    }
    cases.push_back({value, width(rng), decimals(rng)});
  }
  for (Real value : {0.125, 0.375, 2.5, 3.5, -0.125, -0.0, -0.001, 1.005, 0.045, 1.7014118346e38,
                     -1.7014118346e38, 5e-324})
    for (int d = 0; d <= 3; ++d) cases.push_back({value, 5, d});
  return cases;
}

// Runs `body` under the C locale, then under each locale with a decimal comma.
void UnderEachLocale(const std::function<void()>& body) {
  std::vector<std::string> names = {"C"};
  for (const char* name : test::kCommaLocales) names.push_back(name);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    locale_t locale = LC_GLOBAL_LOCALE;
    if (name != "C") {
      locale = test::OpenCommaLocale(name);
      ASSERT_NE(locale, static_cast<locale_t>(nullptr)) << test::CommaLocaleMissing(name);
    }
    const locale_t before = uselocale(locale);
    body();
    uselocale(before);
  }
}

std::string PrintfFixed(const FixedCase& c) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%*.*f", c.width, c.decimals, c.value);
  return buffer;
}

// The digits of printf in the C locale, the one this test process starts in, while the
// number forms are written under the C locale and under each locale with a decimal comma;
// and the same digits from the conversion of the WebAssembly build, whose C++ library has no
// to_chars for doubles.
TEST(LocaleNumberForms, PrintfDigitsOfTheCLocaleWhateverTheLocale) {
  const std::vector<FixedCase> cases = DrawnCases(200000);
  std::vector<std::string> fixed;
  for (const FixedCase& c : cases) fixed.push_back(PrintfFixed(c));
  const long long kIntegers[] = {0, 7, -4, 50, 1234567, -9876543210LL, INT64_MAX, INT64_MIN};
  std::vector<std::string> integers;
  for (long long v : kIntegers) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*lld", 12, v);
    integers.push_back(buffer);
  }

  UnderEachLocale([&] {
    int wrong = 0;
    for (std::size_t i = 0; i < cases.size() && wrong < 10; ++i) {
      const FixedCase& c = cases[i];
      const std::string got = FixedForm(c.value, c.width, c.decimals);
      const std::string digits = FixedDigitsBySnprintf(c.value, c.decimals);
      const std::string fallback =
          std::string(static_cast<std::size_t>(std::max(0, c.width - int(digits.size()))), ' ') +
          digits;
      if (got != fixed[i] || fallback != fixed[i]) {
        ++wrong;
        ADD_FAILURE() << "FixedForm(" << std::hexfloat << c.value << ", " << c.width << ", "
                      << c.decimals << ") gives \"" << got << "\", the fallback \"" << fallback
                      << "\", printf \"" << fixed[i] << "\"";
      }
    }
    for (std::size_t i = 0; i < std::size(kIntegers); ++i)
      EXPECT_EQ(IntForm(kIntegers[i], 12), integers[i]);
  });
}

// The plot's labels in significant digits: printf's "%.*g" of the C locale from both
// conversions, under the C locale and under each locale with a decimal comma.
TEST(LocaleNumberForms, SignificantDigitsAsPrintfWhateverTheLocale) {
  const std::vector<FixedCase> cases = DrawnCases(100000);
  std::vector<std::string> general;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", static_cast<int>(i % 17) + 1, cases[i].value);
    general.push_back(buffer);
  }
  UnderEachLocale([&] {
    int wrong = 0;
    for (std::size_t i = 0; i < cases.size() && wrong < 10; ++i) {
      const int digits = static_cast<int>(i % 17) + 1;
      const std::string got = SignificantDigits(cases[i].value, digits);
      const std::string fallback = SignificantDigitsBySnprintf(cases[i].value, digits);
      if (got != general[i] || fallback != general[i]) {
        ++wrong;
        ADD_FAILURE() << "SignificantDigits(" << std::hexfloat << cases[i].value << ", " << digits
                      << ") gives \"" << got << "\", the fallback \"" << fallback << "\", printf \""
                      << general[i] << "\"";
      }
    }
  });
}

// The JSON's numbers and a task in the page's link: the fallback writes to_chars' shortest
// form, fixed or with an exponent, under every locale, and it reads back as the value.
TEST(LocaleNumberForms, ShortestDigitsAsToCharsWhateverTheLocale) {
  std::vector<FixedCase> cases = DrawnCases(100000);
  for (Real v : {0.0, -0.0, 1.0, 9.0, 1e5, 1e-4, 0.1, 123456789.0, 1e21, 5e-324, 1.7e308, -2.5e-7})
    cases.push_back({v, 0, 0});
  UnderEachLocale([&] {
    int wrong = 0;
    for (std::size_t i = 0; i < cases.size() && wrong < 10; ++i) {
      const std::string wanted = ShortestDigitsByToChars(cases[i].value);
      const std::string fallback = ShortestDigitsBySnprintf(cases[i].value);
      if (fallback != wanted || ShortestDigits(cases[i].value) != wanted) {
        ++wrong;
        ADD_FAILURE() << "ShortestDigits(" << std::hexfloat << cases[i].value << ") gives \""
                      << fallback << "\" by snprintf, \"" << wanted << "\" by to_chars";
      }
    }
  });
}

}  // namespace
}  // namespace ct
