#include "quality/quality_criterion.h"

#include <stdexcept>

#include "algorithms/potential_header.h"
#include "passes/assignment.h"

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
  const int ClassCount = partition.ClassCount;
  q.ClassCount = ClassCount;
  const ClassList& class_of = partition.ClassOf;
  if (ClassCount > kMaxClasses) throw std::out_of_range("index outside 1..size");

  // The members of each class in increasing object number: the sums below run over them
  // in the order of a scan of all objects, so every sum is the same, term after term, while
  // the objects of other classes are never looked at.
  const ClassMembers members(class_of, ClassCount, N);
  for (int c = 1; c <= ClassCount; ++c) q.members[c] = static_cast<int>(members.Of(c).size());

  Real j1_sum = 0;
  for (int c = 1; c <= ClassCount; ++c) {
    const int n = q.members[c];
    if (n > 1) {
      // The indices are checked once a row: each member's row of the table, then plain reads.
      const int* of = members.Of(c).data();
      Real sum = 0;
      for (int a = 0; a < n; ++a) {
        const Real* row = k.Row(of[a]);
        for (int b = a + 1; b < n; ++b) sum += row[of[b] - 1];
      }
      q.within_class[c] = (Real{2} / n) / (n - 1) * sum;
    }
    j1_sum += n * q.within_class[c];
  }
  q.J1 = j1_sum / N;

  Real j2_sum = 0;
  int weight = 0;
  for (int c = 1; c <= ClassCount; ++c) {
    for (int d = c + 1; d <= ClassCount; ++d) {
      const int pairs = q.members[c] * q.members[d];
      if (pairs == 0) continue;
      const int* of_c = members.Of(c).data();
      const int* of_d = members.Of(d).data();
      Real sum = 0;
      for (int a = 0; a < q.members[c]; ++a) {
        const Real* row = k.Row(of_c[a]);
        for (int b = 0; b < q.members[d]; ++b) sum += row[of_d[b] - 1];
      }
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
void WriteFigure(Screen& screen, Text named, Text undefined, const std::optional<Real>& value,
                 int width, int decimals) {
  if (value) {
    screen.Write(screen.Texts()[named]);
    screen.WriteFixed(*value, width, decimals);
  } else {
    screen.Write(screen.Texts()[undefined]);
  }
}

}  // namespace

void ShowQuality(Screen& screen, const QualityAssessment& q) {
  WritePotentialHeader(screen, q.coefficient);
  screen.EndLine();
  const TextBook& texts = screen.Texts();
  screen.Write(texts[Text::kJ1Label]);
  screen.WriteFixed(q.J1, 7, 5);
  screen.EndLine();
  screen.EndLine();
  screen.Write(texts[Text::kJ2Heading]);
  WriteFigure(screen, Text::kJ2Label, Text::kJ2Undefined, q.J2, 7, 5);
  screen.EndLine();
  screen.EndLine();
  screen.Write(texts[Text::kCriterionLabel]);
  WriteFigure(screen, Text::kDifferenceLabel, Text::kDifferenceUndefined, q.difference, 5, 3);
  screen.EndLine();
  screen.EndLine();
  screen.Write(texts[Text::kCriterionLabel]);
  WriteFigure(screen, Text::kRatioLabel, Text::kRatioUndefined, q.ratio, 5, 3);
}

PageList QualityPages(const QualityAssessment& assessment, const Screen& start) {
  PageWriter screen(start);
  screen.Shows(PageKind::kQuality, 0);
  screen.ClearWindow();
  ShowQuality(screen, assessment);
  screen.Pause();
  return screen.Finish();
}

}  // namespace ct
