// The locales with a decimal comma that the tests' set-up builds into the build folder
// (tests/comma_locales.sh, the test locales.comma_locales): a Russian classroom's own, and
// a German one for LC_NUMERIC alone.
#pragma once

#include <langinfo.h>
#include <locale.h>
#include <stdlib.h>

#include <cstring>
#include <map>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace ct::test {

inline constexpr const char* kCommaLocaleFolder = CT_COMMA_LOCALES;
inline constexpr const char* kCommaLocales[] = {"ru_RU.UTF-8", "de_DE.UTF-8"};

// Points LOCPATH at the folder, for this process and the programs it starts, and opens the
// locale `name` from it, once for the process; null unless it is there and writes numbers
// with a decimal comma, so that a test under it can never pass for want of the comma.
inline locale_t OpenCommaLocale(const std::string& name) {
  static std::map<std::string, locale_t> opened;
  if (const auto found = opened.find(name); found != opened.end()) return found->second;
  setenv("LOCPATH", kCommaLocaleFolder, 1);
  locale_t locale = static_cast<locale_t>(nullptr);
  {
    // glibc's newlocale never frees its copy of LOCPATH; that is no leak of ours.
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler glibc_keeps_its_path;
#endif
    locale = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  }
  if (locale != static_cast<locale_t>(nullptr) &&
      std::strcmp(nl_langinfo_l(RADIXCHAR, locale), ",") != 0) {
    freelocale(locale);
    locale = static_cast<locale_t>(nullptr);
  }
  return opened[name] = locale;
}

// What to do when OpenCommaLocale fails.
inline std::string CommaLocaleMissing(const std::string& name) {
  return name + " with a decimal comma is not in " + kCommaLocaleFolder +
         "; the test set-up builds it: tests/comma_locales.sh " + kCommaLocaleFolder;
}

}  // namespace ct::test
