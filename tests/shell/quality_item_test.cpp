#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "screen_test_util.h"
#include "shell/menu_items.h"

namespace ct {
namespace {

using test::Dump;
using test::RowTrimmed;

// The item assesses the partition of the state on its objects 1..N and features 1..M, shows
// the task's coefficient, and changes nothing in the state.
TEST(QualityItem, AssessesTheLastPartitionOfTheState) {
  SharedState state;
  state.ObjectCount = 3;
  state.FeatureCount = 2;
  state.TaskState = TaskState::kClassified;
  // Objects (0,0), (1,0), (0,2); an object beyond N and a feature beyond M that must not count.
  state.FeatureTable[2][1] = 1;
  state.FeatureTable[3][2] = 2;
  state.FeatureTable[4][1] = 40;
  state.FeatureTable[1][3] = 7;
  state.Partition.ClassOf[1] = 1;
  state.Partition.ClassOf[2] = 1;
  state.Partition.ClassOf[3] = 2;
  state.Partition.ClassOf[4] = 3;
  state.Partition.ClassCount = 2;
  const SharedState before = state;

  ScriptedConsole con{13};
  RunQuality(con, state);

  // D = (1 + 2 + sqrt 5)/3, J1 = 2 K(1,2)/3, J2 = (K(1,3) + K(2,3))/2 (checked in python).
  EXPECT_EQ(RowTrimmed(con, 1), "Ср.расстояние :  1.75") << Dump(con);
  EXPECT_EQ(RowTrimmed(con, 4), "Средняя мера близости между векторами внутри класса J1=0.42146")
      << Dump(con);
  EXPECT_EQ(RowTrimmed(con, 6), "Мера близости между классами J2=0.27819") << Dump(con);
  EXPECT_EQ(RowTrimmed(con, 10), "Критерий качества J=(J1-J2)/(J1+J2)=0.205") << Dump(con);
  EXPECT_EQ(con.KeysRead(), 1u);
  EXPECT_EQ(RowTrimmed(con, 2), "A= 0.58 P=   2") << Dump(con);
  EXPECT_EQ(state.FeatureTable, before.FeatureTable);
  EXPECT_EQ(state.Partition, before.Partition);
  EXPECT_EQ(state.TaskState, TaskState::kClassified);
}

}  // namespace
}  // namespace ct
