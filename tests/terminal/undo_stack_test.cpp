#include "terminal/undo_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace ct {
namespace {

TEST(UndoStack, UnwindsBackwardsOnceAndThenTakesNewSteps) {
  std::string done;
  UndoStack undo;
  EXPECT_TRUE(undo.Empty());
  undo.Push([&] { done += 'a'; });
  undo.Push([&] { done += 'b'; });
  undo.Push([&] { done += 'c'; });
  EXPECT_FALSE(undo.Empty());
  undo.Unwind();
  EXPECT_EQ(done, "cba");
  EXPECT_TRUE(undo.Empty());
  undo.Unwind();  // a second restore
  EXPECT_EQ(done, "cba");
  undo.Push([&] { done += 'd'; });
  undo.Unwind();
  EXPECT_EQ(done, "cbad");
}

// A restore that is reached again from inside an undo (the terminate handler while the
// terminal is being given back, say) runs only what is left, and nothing twice.
TEST(UndoStack, AnUnwindFromInsideAnUndoRunsOnlyWhatIsLeft) {
  std::string done;
  UndoStack undo;
  undo.Push([&] { done += 'a'; });
  undo.Push([&] { done += 'b'; });
  undo.Push([&] {
    done += 'c';
    undo.Unwind();
  });
  undo.Unwind();
  EXPECT_EQ(done, "cba");
}

TEST(UndoStack, UnwindsWhatIsLeftWhenDestroyed) {
  std::string done;
  {
    UndoStack undo;
    undo.Push([&] { done += 'a'; });
    undo.Push([&] { done += 'b'; });
  }
  EXPECT_EQ(done, "ba");
}

}  // namespace
}  // namespace ct
