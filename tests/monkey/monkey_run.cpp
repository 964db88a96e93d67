#include "monkey/monkey_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <thread>

#include "comma_locale.h"
#include "input/fatal_stop.h"
#include "monkey/monkey_console.h"
#include "monkey/shrink.h"
#include "shell/main_program.h"

namespace ct::monkey {

namespace {

constexpr int kMaxKeysPerRun = 20000;
constexpr int kViolationExit = 3;
constexpr auto kHangTime = std::chrono::seconds(30);

// What a child process leaves for its parent, in memory the two share: it survives the
// child's crash.
struct SharedRecord {
  Figures figures;
  long long run = 0;
  std::atomic<long long> progress{0};  // key codes read, for the hang watch
  int key_count = 0;
  int keys[kMaxKeysPerRun] = {};
  char what[1024] = {};
};

void Note(SharedRecord& record, const std::string& what) {
  std::snprintf(record.what, sizeof record.what, "%s", what.c_str());
}

// Each run draws from a seed of its own, so that one run can be replayed alone.
std::uint64_t RunSeed(std::uint64_t seed, long long run) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(run + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// How a child ended: empty when it ended well, else what went wrong.
std::string Ending(int status, const SharedRecord& record) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  if (WIFEXITED(status) && WEXITSTATUS(status) == kViolationExit) return record.what;
  if (WIFEXITED(status))
    return "the program died with exit code " + std::to_string(WEXITSTATUS(status)) +
           " (a sanitizer's report stands above)";
  return "the program died of signal " + std::to_string(WTERMSIG(status)) + " (" +
         strsignal(WTERMSIG(status)) + ")";
}

struct Child {
  pid_t pid;
  SharedRecord* record;
};

// Waits for the children, each watched for a hang: one that reads no key for kHangTime is
// killed. At the first that fails the others are stopped. Which failed (or -1), and how.
std::pair<int, std::string> AwaitChildren(const std::vector<Child>& children) {
  struct Watch {
    bool running = true;
    long long progress = 0;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
  };
  std::vector<Watch> watches(children.size());
  std::size_t running = children.size();
  std::pair<int, std::string> failed{-1, ""};
  auto nap = std::chrono::microseconds(50);
  while (running > 0) {
    for (std::size_t c = 0; c < children.size(); ++c) {
      Watch& watch = watches[c];
      if (!watch.running) continue;
      const Child& child = children[c];
      int status = 0;
      std::string what;
      if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
        what = Ending(status, *child.record);
      } else if (child.record->progress != watch.progress) {
        watch.progress = child.record->progress;
        watch.since = std::chrono::steady_clock::now();
        continue;
      } else if (std::chrono::steady_clock::now() - watch.since > kHangTime) {
        kill(child.pid, SIGKILL);
        waitpid(child.pid, &status, 0);
        what = "the program read no key for 30 s: it hangs";
      } else {
        continue;
      }
      watch.running = false;
      --running;
      if (!what.empty() && failed.first < 0) {
        failed = {static_cast<int>(c), what};
        for (std::size_t other = 0; other < children.size(); ++other)
          if (watches[other].running) kill(children[other].pid, SIGKILL);
      }
    }
    std::this_thread::sleep_for(nap);
    nap = std::min(nap * 2, std::chrono::microseconds(20000));
  }
  return failed;
}

// The locale named; throws Violation when it is missing.
locale_t ProgramLocale(const char* name) {
  if (name == nullptr) return static_cast<locale_t>(nullptr);
  const locale_t locale = test::OpenCommaLocale(name);
  if (locale == static_cast<locale_t>(nullptr)) throw Violation{test::CommaLocaleMissing(name)};
  return locale;
}

// Runs `first`, first + step, ... until `keys` key codes were read.
[[noreturn]] void Work(const MonkeyOptions& options, long long first, long long step,
                       long long keys, SharedRecord& record) {
  Figures& figures = record.figures;
  for (long long run = first; figures.keys < keys; run += step) {
    record.run = run;
    record.key_count = 0;
    std::mt19937_64 rng(RunSeed(options.seed, run));
    const std::vector<MonkeyFile> files = DrawFiles(rng, options.files_per_run);
    if (!WriteFiles(files)) {
      Note(record, "the data files cannot be written");
      _exit(kViolationExit);
    }
    figures.files_drawn += static_cast<long long>(files.size());
    ++figures.runs;
    const char* locale = RunLocaleName(run);
    if (locale != nullptr) ++figures.comma_locale_runs;
    RandomKeys source(rng, files);
    const long long limit = std::min<long long>(options.keys_per_run, keys - figures.keys);
    const std::optional<std::string> broken = PlayOnce(
        files, source, limit, figures,
        [&record](int key) {
          record.keys[record.key_count++] = key;
          ++record.progress;
        },
        locale);
    if (broken) {
      Note(record, *broken);
      _exit(kViolationExit);
    }
  }
  _exit(0);
}

// Run `run` of the seed again on exactly these keys, in a child process.
std::string Replay(const MonkeyOptions& options, long long run, const std::vector<int>& keys,
                   SharedRecord& record, bool quiet) {
  record.what[0] = 0;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (quiet) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    std::mt19937_64 rng(RunSeed(options.seed, run));
    const std::vector<MonkeyFile> files = DrawFiles(rng, options.files_per_run);
    if (!WriteFiles(files)) _exit(kViolationExit);
    ListedKeys source(keys);
    Figures scratch;
    const std::optional<std::string> broken = PlayOnce(
        files, source, static_cast<long long>(keys.size()), scratch,
        [&record](int) { ++record.progress; }, RunLocaleName(run));
    if (broken) {
      Note(record, *broken);
      _exit(kViolationExit);
    }
    _exit(0);
  }
  return AwaitChildren({{pid, &record}}).second;
}

// The kind of a failure: its words without the numbers, which change as keys are dropped.
std::string Kind(const std::string& what) {
  std::string kind;
  for (char ch : what)
    if (!std::isdigit(static_cast<unsigned char>(ch))) kind.push_back(ch);
  return kind;
}

}  // namespace

const char* RunLocaleName(long long run) {
  static const char* const kNames[] = {nullptr, test::kCommaLocales[0], test::kCommaLocales[1]};
  return kNames[run % 3];
}

std::optional<std::string> PlayOnce(const std::vector<MonkeyFile>& files, KeySource& source,
                                    long long key_limit, Figures& figures,
                                    const std::function<void(int)>& on_key,
                                    const char* locale_name) {
  SharedState state;
  InvariantChecker checker(files, figures);
  MonkeyConsole con(source, checker, state, key_limit, on_key);
  try {
    const locale_t locale = ProgramLocale(locale_name);
    try {
      int code = 0;
      {
        const ThreadLocale program(locale);  // back to "C" before the checks below
        code = RunMainProgram(con, state);
      }
      checker.Returned(con, code);
      ++figures.exits;
    } catch (const FatalStop& stop) {
      checker.Stopped(con, state, stop);
      ++figures.fatal_stops;
    } catch (const RunOver&) {
    }
  } catch (const Violation& broken) {
    return broken.what;
  } catch (const std::exception& e) {
    return std::string("the program threw: ") + e.what();
  } catch (const ConsoleClosed& closed) {
    return "the program ended as if its terminal had gone: " + closed.reason;
  } catch (...) {
    return "the program threw an exception of unknown type";
  }
  return std::nullopt;
}

MonkeyReport RunMonkey(const MonkeyOptions& given) {
  MonkeyOptions options = given;
  options.keys_per_run = std::clamp(options.keys_per_run, 1, kMaxKeysPerRun);
  options.workers = std::max(options.workers, 1);
  const auto workers = static_cast<std::size_t>(options.workers);

  std::string folder = (std::filesystem::temp_directory_path() / "ct-monkey-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr)
    return {{}, MonkeyFailure{0, "no temporary folder", {}, {}}};
  // One record for each worker and one for the replays.
  const std::size_t bytes = sizeof(SharedRecord) * (workers + 1);
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return {{}, MonkeyFailure{0, "no shared memory", {}, {}}};
  SharedRecord* records = static_cast<SharedRecord*>(memory);
  for (std::size_t w = 0; w <= workers; ++w) new (&records[w]) SharedRecord;

  // Each child works in a folder of its own, where its data files are written and named.
  const std::filesystem::path home = std::filesystem::current_path();
  std::vector<Child> children;
  for (std::size_t w = 0; w <= workers; ++w)
    std::filesystem::create_directory(std::filesystem::path(folder) / std::to_string(w));
  for (std::size_t w = 0; w < workers; ++w) {
    std::filesystem::current_path(std::filesystem::path(folder) / std::to_string(w));
    std::fflush(nullptr);
    const long long share =
        options.keys / options.workers + (w == 0 ? options.keys % options.workers : 0);
    const pid_t pid = fork();
    if (pid == 0) Work(options, static_cast<long long>(w), options.workers, share, records[w]);
    children.push_back({pid, &records[w]});
  }
  const auto [failed, what] = AwaitChildren(children);

  MonkeyReport report;
  for (std::size_t w = 0; w < workers; ++w) report.figures.Add(records[w].figures);
  if (failed >= 0) {
    const SharedRecord& record = records[static_cast<std::size_t>(failed)];
    SharedRecord& replays = records[workers];
    std::filesystem::current_path(std::filesystem::path(folder) / std::to_string(workers));
    MonkeyFailure failure;
    failure.run = record.run;
    failure.what = what;
    failure.keys.assign(record.keys, record.keys + record.key_count);
    failure.shrunk = failure.keys;
    // A hang costs the whole watch time on every try: it is shown unshrunk.
    if (what.find("hangs") == std::string::npos) {
      const std::string kind = Kind(what);
      failure.shrunk = Shrink(
          failure.keys,
          [&](const std::vector<int>& keys) {
            return Kind(Replay(options, failure.run, keys, replays, true)) == kind;
          },
          options.shrink_tries);
      // Once more with its output, so that a sanitizer's report of the short road is shown.
      Replay(options, failure.run, failure.shrunk, replays, false);
    }
    report.failure = failure;
  }
  std::filesystem::current_path(home);
  std::filesystem::remove_all(folder);
  for (std::size_t w = 0; w <= workers; ++w) records[w].~SharedRecord();
  munmap(memory, bytes);
  return report;
}

}  // namespace ct::monkey
