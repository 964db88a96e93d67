#include "quality/quality_criterion.h"

#include "algorithms/potential_header.h"
#include "console/screen_primitives.h"

namespace ct {

QualityAssessment ComputeQuality(const FeatureTable& table, int N, int M,
                                 const Partition& partition) {
  QualityAssessment q;
  const PairDistances distances(table, N, M);
  q.coefficient = ComputePotentialCoefficient(distances);
  const PotentialTable k(distances, q.coefficient.A);
  // The per-class tables hold 50 classes. Every road reaches here with the ClassCount of a
  // finished classification, which is 1..50 (no classification makes more classes than
  // there are objects); this relies on it, and the tables' index check stops a count above.
  const int C = partition.ClassCount;
  q.ClassCount = C;
  const ClassList& class_of = partition.ClassOf;

  // The members of each class in increasing object number: the sums below run over them
  // in the order of a scan of all objects, so every sum is the same, term after term, while
  // the objects of other classes are never looked at.
  OneBased<MembershipList, kMaxClasses> members{};
  for (int i = 1; i <= N; ++i) {
    const int c = class_of[i];
    if (c >= 1 && c <= C) members[c][++q.members[c]] = i;
  }

  Real j1_sum = 0;
  for (int c = 1; c <= C; ++c) {
    const int n = q.members[c];
    if (n > 1) {
      Real sum = 0;
      for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) sum += k(members[c][a], members[c][b]);
      q.within_class[c] = (Real{2} / n) / (n - 1) * sum;
    }
    j1_sum += n * q.within_class[c];
  }
  q.J1 = j1_sum / N;

  Real j2_sum = 0;
  int weight = 0;
  for (int c = 1; c <= C; ++c) {
    for (int d = c + 1; d <= C; ++d) {
      const int pairs = q.members[c] * q.members[d];
      if (pairs == 0) continue;
      Real sum = 0;
      for (int a = 1; a <= q.members[c]; ++a)
        for (int b = 1; b <= q.members[d]; ++b) sum += k(members[c][a], members[d][b]);
      const Real between = sum / pairs;
      j2_sum += pairs * between;
      weight += pairs;
    }
  }
  if (weight > 0) {
    const Real j2 = j2_sum / weight;
    q.J2 = j2;
    q.difference = q.J1 - j2;
    // J2 is a mean of positive potentials, so J1 + J2 is positive here.
    q.ratio = (q.J1 - j2) / (q.J1 + j2);
  }
  return q;
}

namespace {

// The figure after its name, or, where it has no value, the words that say so.
void WriteFigure(Console& con, Text named, Text undefined, const std::optional<Real>& value,
                 int width, int decimals) {
  if (value) {
    con.Write(con.Texts()[named]);
    con.WriteFixed(*value, width, decimals);
  } else {
    con.Write(con.Texts()[undefined]);
  }
}

}  // namespace

void ShowQuality(Console& con, const QualityAssessment& q) {
  WritePotentialHeader(con, q.coefficient);
  con.EndLine();
  const TextBook& texts = con.Texts();
  con.Write(texts[Text::kJ1Label]);
  con.WriteFixed(q.J1, 7, 5);
  con.EndLine();
  con.EndLine();
  con.Write(texts[Text::kJ2Heading]);
  WriteFigure(con, Text::kJ2Label, Text::kJ2Undefined, q.J2, 7, 5);
  con.EndLine();
  con.EndLine();
  con.Write(texts[Text::kCriterionLabel]);
  WriteFigure(con, Text::kDifferenceLabel, Text::kDifferenceUndefined, q.difference, 5, 3);
  con.EndLine();
  con.EndLine();
  con.Write(texts[Text::kCriterionLabel]);
  WriteFigure(con, Text::kRatioLabel, Text::kRatioUndefined, q.ratio, 5, 3);
}

QualityAssessment AssessQuality(Console& con, const FeatureTable& table, int N, int M,
                                const Partition& partition) {
  con.ClearWindow();
  QualityAssessment q = ComputeQuality(table, N, M, partition);
  ShowQuality(con, q);
  Pause(con);
  return q;
}

}  // namespace ct
