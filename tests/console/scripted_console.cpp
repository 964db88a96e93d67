/*
 * Decoded text joins the back of the key queue, one key per code point, and reads take from its
 * front.
 */
#include "console/scripted_console.h"

#include "console/utf8.h"

namespace ct {

void ScriptedConsole::AddText(std::string_view utf8) {
  for (char32_t ch : DecodeUtf8(utf8)) keys_.push_back(static_cast<int>(ch));
}

int ScriptedConsole::ReadKey() {
  if (keys_.empty()) throw ScriptExhausted{};
  const int key = keys_.front();
  keys_.pop_front();
  ++keys_read_;
  return key;
}

}  // namespace ct
