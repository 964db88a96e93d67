// Where the key monkey's keys come from: drawn at random with a seed, or replayed from a
// list; and how a list of key codes is written for a reader.
#pragma once

#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "monkey/monkey_files.h"
#include "shell/shared_state.h"

namespace ct::monkey {

class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key code for the program, which shows `con` and holds `state`; nothing when
  // the source has run dry.
  virtual std::optional<int> Next(const Console& con, const SharedState& state) = 0;
};

// Seeded random keys, weighted toward those that matter (arrows, Enter, Esc, digits, Y/N,
// Backspace, Delete, other two-code keys, Alt keys) with everything else mixed in, also
// whatever the terminal's decoding makes of random runs of escape sequences and UTF-8. At the count
// prompts, the K-means prompts and the file-name prompt it often types a whole answer: the
// counts of one of its files, object numbers, a file's name.
class RandomKeys final : public KeySource {
 public:
  RandomKeys(std::mt19937_64& rng, const std::vector<MonkeyFile>& files)
      : rng_(rng), files_(files) {}
  std::optional<int> Next(const Console& con, const SharedState& state) override;

 private:
  void Plan(const Console& con, const SharedState& state);
  void Answer(const std::string& text);
  void RandomKey();
  bool Chance(double p);
  int Uniform(int lo, int hi);

  std::mt19937_64& rng_;
  const std::vector<MonkeyFile>& files_;
  std::deque<int> planned_;
  std::size_t target_ = 0;  // the file whose counts were typed last
};

class ListedKeys final : public KeySource {
 public:
  explicit ListedKeys(std::vector<int> keys) : keys_(std::move(keys)) {}
  std::optional<int> Next(const Console&, const SharedState&) override {
    if (at_ == keys_.size()) return std::nullopt;
    return keys_[at_++];
  }

 private:
  std::vector<int> keys_;
  std::size_t at_ = 0;
};

// The codes as key names, a two-code key as one name, typed text in quotes:
// Enter "d1.txt" Right Esc U+0439.
std::string KeyNames(const std::vector<int>& keys);

}  // namespace ct::monkey
