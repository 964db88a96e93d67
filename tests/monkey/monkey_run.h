// The key monkey: the whole main program started again and again on seeded random keys and
// random data files, every invariant checked before every key. The runs happen in a child
// process, so that a crash or a sanitizer's report is caught like a broken invariant; a
// failing run is then replayed, also in child processes, and its keys shrunk.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "monkey/invariant_checker.h"
#include "monkey/monkey_keys.h"

namespace ct::monkey {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  long long keys = 1'000'000;  // key codes over all runs
  int keys_per_run = 5000;     // a run not ended by then is stopped and a new one begins
  int files_per_run = 3;
  int workers = 4;  // child processes sharing the runs: run r goes to worker r % workers
  int shrink_tries = 2000;
};

struct MonkeyFailure {
  long long run = 0;        // which run of the seed
  std::string what;         // the broken invariant, or how the program died
  std::vector<int> keys;    // the run's keys up to the failure
  std::vector<int> shrunk;  // a shorter sequence that fails the same way
};

struct MonkeyReport {
  Figures figures;
  std::optional<MonkeyFailure> failure;
};

MonkeyReport RunMonkey(const MonkeyOptions& options);

// The locale that run `run` has the program under: "C" (null) for the first of every three
// runs, then ru_RU.UTF-8 and de_DE.UTF-8, whose numbers have a decimal comma.
const char* RunLocaleName(long long run);

// One start of the program in this process, on `files` (already written into the current
// folder), with keys from `source` until it runs dry or `key_limit` keys were read, the
// program under the locale `locale_name` (null: "C"). The broken invariant, or nothing.
std::optional<std::string> PlayOnce(const std::vector<MonkeyFile>& files, KeySource& source,
                                    long long key_limit, Figures& figures,
                                    const std::function<void(int)>& on_key = {},
                                    const char* locale_name = nullptr);

}  // namespace ct::monkey
