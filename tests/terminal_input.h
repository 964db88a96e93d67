// Terminal input for tests: bytes as a terminal sends them, decoded key after key as the
// terminal backend decodes them, what one key read past its end starting the next.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "terminal/terminal_keys.h"

namespace ct::test {

inline std::vector<RawKey> Bytes(std::string_view bytes) {
  std::vector<RawKey> keys;
  for (char byte : bytes) keys.push_back({RawKey::kByte, static_cast<unsigned char>(byte)});
  return keys;
}

// The codes of everything in `input`; past its end nothing arrives.
inline std::vector<int> DecodeAll(const std::vector<RawKey>& input) {
  std::deque<RawKey> queue(input.begin(), input.end());
  const NextRawKey next = [&](bool) {
    if (queue.empty()) return RawKey{};
    const RawKey key = queue.front();
    queue.pop_front();
    return key;
  };
  std::vector<int> codes;
  while (!queue.empty()) {
    const RawKey first = next(false);
    const DecodedKey key = DecodeKey(first, next);
    codes.insert(codes.end(), key.codes.begin(), key.codes.end());
    queue.insert(queue.begin(), key.unread.begin(), key.unread.end());
  }
  return codes;
}

}  // namespace ct::test
