#include "monkey/monkey_console.h"

namespace ct::monkey {

int MonkeyConsole::ReadKey() {
  // Whatever locale the program runs under, the checks and the keys are the monkey's.
  const ThreadLocale monkey(static_cast<locale_t>(nullptr));
  const bool pausing = pausing_;
  pausing_ = false;
  checker_.BeforeKey(*this, state_, pausing);
  if (keys_read_ == key_limit_) throw RunOver{};
  const std::optional<int> key = source_.Next(*this, state_);
  if (!key) throw RunOver{};
  ++keys_read_;
  checker_.Handing(*this, *key);
  if (on_key_) on_key_(*key);
  return *key;
}

}  // namespace ct::monkey
