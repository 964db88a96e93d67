/*
 * Cuts the keys into chunks, asks `fails` about the sequence without each, and lets the pass's
 * outcome set the next cut; the input itself is never tested.
 */
#include "monkey/shrink.h"

#include <algorithm>

namespace ct::monkey {

std::vector<int> Shrink(std::vector<int> keys,
                        const std::function<bool(const std::vector<int>&)>& fails, int max_tries) {
  int tries = 0;
  std::size_t chunks = 2;
  while (keys.size() >= 2 && tries < max_tries) {
    // Rounded up, so never 0: 5 keys in 2 chunks give 3 and 2.
    const std::size_t size = (keys.size() + chunks - 1) / chunks;
    bool dropped = false;
    for (std::size_t start = 0; start < keys.size() && tries < max_tries;) {
      std::vector<int> rest(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(start));
      const std::size_t end = std::min(keys.size(), start + size);
      rest.insert(rest.end(), keys.begin() + static_cast<std::ptrdiff_t>(end), keys.end());
      ++tries;
      // After drops within a pass, `rest` can be empty.
      if (fails(rest)) {
        keys = std::move(rest);
        dropped = true;  // the same start now names the next chunk
      } else {
        start = end;
      }
    }
    if (dropped) {
      chunks = std::max<std::size_t>(chunks - 1, 2);
    } else if (size == 1) {
      break;  // no single key can go
    } else {
      // The cap leads to single keys: 5 keys go through sizes 3, 2, 1.
      chunks = std::min(chunks * 2, keys.size());
    }
  }
  return keys;
}

}  // namespace ct::monkey
