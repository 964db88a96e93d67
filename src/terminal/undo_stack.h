// What a set-up must take back, kept as it is done: each step that succeeds pushes its own
// undo, and unwinding runs them backwards, last step first. The stack itself is the record
// of how far the set-up got, so no flag per step can disagree with it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ct {

class UndoStack {
 public:
  UndoStack() = default;
  UndoStack(const UndoStack&) = delete;
  UndoStack& operator=(const UndoStack&) = delete;
  ~UndoStack() { Unwind(); }

  void Push(std::function<void()> undo) { undos_.push_back(std::move(undo)); }

  // Runs every undo, last pushed first. Each is taken off before it runs, so an undo that
  // ends in a call back here (a restore from inside a restore) never runs twice, and a
  // second unwind does nothing.
  void Unwind() {
    while (!undos_.empty()) {
      std::function<void()> undo = std::move(undos_.back());
      undos_.pop_back();
      undo();
    }
  }

  bool Empty() const { return undos_.empty(); }

 private:
  std::vector<std::function<void()>> undos_;
};

}  // namespace ct
