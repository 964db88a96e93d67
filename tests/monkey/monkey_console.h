// The console the key monkey runs the whole program on: before it hands out a key it lets
// the checker look at the screen and the task state, so a broken invariant is caught at the
// key that led to it.
#pragma once

#include <locale.h>

#include <functional>

#include "console/console.h"
#include "monkey/invariant_checker.h"
#include "monkey/monkey_keys.h"
#include "shell/shared_state.h"

namespace ct::monkey {

// Thrown when the run has had its keys: the program is stopped there.
struct RunOver {};

// The locale of this thread while the object lives (null: the process's own, "C"). A run
// may have the program under a locale with a decimal comma, while the monkey's own checks
// and files go on in "C": they read and write numbers with the C library.
class ThreadLocale {
 public:
  explicit ThreadLocale(locale_t locale)
      : previous_(uselocale(locale != static_cast<locale_t>(nullptr) ? locale : LC_GLOBAL_LOCALE)) {
  }
  ~ThreadLocale() { uselocale(previous_); }
  ThreadLocale(const ThreadLocale&) = delete;
  ThreadLocale& operator=(const ThreadLocale&) = delete;

 private:
  locale_t previous_;
};

class MonkeyConsole final : public Console {
 public:
  MonkeyConsole(KeySource& source, InvariantChecker& checker, const SharedState& state,
                long long key_limit, std::function<void(int)> on_key)
      : source_(source),
        checker_(checker),
        state_(state),
        key_limit_(key_limit),
        on_key_(std::move(on_key)) {}

  int ReadKey() override;
  // The program never needs to know whether a key is waiting before it reads one.
  bool KeyWaiting() override { return false; }
  void Sound(int) override {}
  void NoSound() override {}
  void Delay(int) override {}
  // The checker hears of a pause with the key that ends it.
  void PauseStands(const PromptPlace&) override { pausing_ = true; }

 private:
  KeySource& source_;
  InvariantChecker& checker_;
  const SharedState& state_;
  long long key_limit_;
  long long keys_read_ = 0;
  bool pausing_ = false;
  std::function<void(int)> on_key_;
};

}  // namespace ct::monkey
