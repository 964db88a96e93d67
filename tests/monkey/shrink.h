// Shrinking a failing key sequence: parts are taken away as long as what is left still
// fails, so that a failure found after thousands of keys is shown with the few that matter.
#pragma once

#include <functional>
#include <vector>

namespace ct::monkey {

// Delta debugging over the sequence: tries to drop chunks of halving size, keeps every drop
// after which `fails` still holds, and stops at a sequence from which no single key can be
// dropped, or after `max_tries` calls of `fails`.
std::vector<int> Shrink(std::vector<int> keys,
                        const std::function<bool(const std::vector<int>&)>& fails, int max_tries);

}  // namespace ct::monkey
