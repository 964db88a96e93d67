// A console whose keys come from a list given in advance. When the list runs out it throws
// ScriptExhausted, so a test can stop any dialogue at any point and look at the screen.
// Tones and delays are recorded, not sounded or slept.
#pragma once

#include <deque>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace ct {

struct ScriptExhausted {};

class ScriptedConsole final : public Console {
 public:
  ScriptedConsole() = default;
  explicit ScriptedConsole(std::initializer_list<int> keys) { AddKeys(keys); }

  void AddKeys(std::initializer_list<int> keys) { keys_.insert(keys_.end(), keys); }
  void AddKeys(const std::vector<int>& keys) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
  }
  // Each character of a UTF-8 text as one key.
  void AddText(std::string_view utf8);
  std::size_t KeysLeft() const { return keys_.size(); }
  std::size_t KeysRead() const { return keys_read_; }

  int ReadKey() override;
  bool KeyWaiting() override { return !keys_.empty(); }
  void Sound(int hertz) override { tones_.push_back(hertz); }
  void NoSound() override { ++silences_; }
  void Delay(int milliseconds) override { delays_.push_back(milliseconds); }

  const std::vector<int>& Tones() const { return tones_; }
  const std::vector<int>& Delays() const { return delays_; }
  int Silences() const { return silences_; }

 private:
  std::deque<int> keys_;
  std::size_t keys_read_ = 0;
  std::vector<int> tones_;
  std::vector<int> delays_;
  int silences_ = 0;
};

}  // namespace ct
