/*
 * Computes the quality of a partition, shows it as a console page and returns the same figures.
 */
#include "quality/assess_quality.h"

#include "algorithms/page_driver.h"

namespace ct {

QualityAssessment AssessQuality(Console& con, const FeatureTable& table, int N, int M,
                                const Partition& partition) {
  QualityAssessment q = ComputeQuality(table, N, M, partition);
  ShowPages(con, QualityPages(q, con));
  return q;
}

}  // namespace ct
