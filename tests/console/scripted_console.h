// A console whose keys come from a list given in advance. When the list runs out it throws
// ScriptExhausted, so a test can stop any dialogue at any point and look at the screen.
// Tones and delays are recorded, not sounded or slept, and so are the pauses; the steps of
// long work are counted, and a test may look at the screen at each (or throw from there, as
// a stop would).
#pragma once

#include <deque>
#include <functional>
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
  void KeepResponsive() override {
    ++responsive_steps_;
    if (on_step_) on_step_(responsive_steps_);
  }
  void PauseStands(const PromptPlace& prompt) override { pauses_.push_back(prompt); }
  // Called with the number of the step, from 1.
  void OnResponsiveStep(std::function<void(int)> hook) { on_step_ = std::move(hook); }
  int ResponsiveSteps() const { return responsive_steps_; }

  const std::vector<int>& Tones() const { return tones_; }
  const std::vector<int>& Delays() const { return delays_; }
  int Silences() const { return silences_; }
  const std::vector<PromptPlace>& Pauses() const { return pauses_; }

 private:
  std::deque<int> keys_;
  std::size_t keys_read_ = 0;
  std::vector<int> tones_;
  std::vector<int> delays_;
  int silences_ = 0;
  std::vector<PromptPlace> pauses_;
  int responsive_steps_ = 0;
  std::function<void(int)> on_step_;
};

}  // namespace ct
