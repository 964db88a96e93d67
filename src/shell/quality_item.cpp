/*
 * Passes the task's table, counts and partition from SharedState to the assessment.
 */
#include "quality/assess_quality.h"
#include "shell/menu_items.h"

namespace ct {

void RunQuality(Console& con, SharedState& state) {
  AssessQuality(con, state.FeatureTable, state.ObjectCount, state.FeatureCount, state.Partition);
}

}  // namespace ct
