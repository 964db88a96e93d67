#include "algorithms/kmeans.h"

#include <cmath>

#include "algorithms/algorithm_screen.h"
#include "console/screen_primitives.h"
#include "input/int_field.h"
#include "measures/distance.h"

namespace ct {

namespace {

// A prototype moves only when its centroid differs by more than this in some feature.
constexpr Real kTolerance = 0.01;

bool DiffersBeyondTolerance(const FeatureVector& a, const FeatureVector& b, int M) {
  for (int j = 1; j <= M; ++j)
    if (std::fabs(a[j] - b[j]) > kTolerance) return true;
  return false;
}

}  // namespace

std::optional<KMeansAnswers> AskKMeansAnswers(Console& con, int N) {
  KMeansAnswers answers;
  con.ClearWindow();
  const TextBook& texts = con.Texts();
  con.Write(texts[Text::kClassCountPrompt]);
  con.WriteInt(N);
  con.Write(texts[Text::kRangeAfter]);
  const std::optional<int> count = ReadIntField(con, 2, N);
  if (!count) return std::nullopt;
  answers.class_count = *count;
  con.Write(texts[Text::kPrototypeObjectsPrompt]);
  con.EndLine();
  for (int k = 1; k <= answers.class_count; ++k) {
    con.Write(texts[Text::kPrototypeClassBefore]);
    con.WriteInt(k);
    con.Write(texts[Text::kPrototypeClassAfter]);
    const std::optional<int> object = ReadIntField(con, 1, N);
    if (!object) return std::nullopt;
    answers.objects[k] = *object;
  }
  return answers;
}

KMeansRun ComputeKMeans(const FeatureTable& table, int N, int M, const KMeansAnswers& answers) {
  KMeansRun run;
  run.object_count = N;
  run.feature_count = M;
  run.answers = answers;
  run.initial_count = answers.class_count;
  Partition& p = run.partition;
  PrototypeTable prototypes{};
  p.ClassCount = answers.class_count;
  for (int k = 1; k <= p.ClassCount; ++k) {
    p.ClassOf[answers.objects[k]] = k;
    prototypes[k] = table[answers.objects[k]];
  }
  run.initial = prototypes;

  // Room for the passes most runs take, found once: each pass is some 13 KB, and moving all
  // the passes kept so far whenever the list grows cost more than a pass's own arithmetic.
  run.passes.reserve(kPassesReserved);
  bool final = false;
  while (!final) {
    final = true;
    KMeansPass& pass = run.passes.emplace_back();
    pass.class_count = p.ClassCount;
    OneBased<int, kMaxClasses> member_count{};
    for (int i = 1; i <= N; ++i) {
      pass.rows[i] = NearestPrototype(table[i], prototypes, p.ClassCount, M);
      p.ClassOf[i] = pass.rows[i].nearest;
      ++member_count[p.ClassOf[i]];
    }

    // Classes without members go; the later ones move down, keeping their order,
    // prototypes and members.
    OneBased<int, kMaxClasses> renumbered{};
    int kept = 0;
    for (int k = 1; k <= p.ClassCount; ++k) {
      if (member_count[k] == 0) {
        pass.dropped.push_back(k);
        continue;
      }
      ++kept;
      renumbered[k] = kept;
      prototypes[kept] = prototypes[k];
      member_count[kept] = member_count[k];
    }
    for (int i = 1; i <= N; ++i) p.ClassOf[i] = renumbered[p.ClassOf[i]];
    p.ClassCount = kept;

    for (int k = 1; k <= p.ClassCount; ++k) {
      const FeatureVector centroid = ClassCentroid(table, p.ClassOf, k, member_count[k], N, M);
      if (DiffersBeyondTolerance(centroid, prototypes[k], M)) {
        for (int j = 1; j <= M; ++j) prototypes[k][j] = centroid[j];
        final = false;
      }
    }

    pass.kept_count = p.ClassCount;
    for (int k = 1; k <= p.ClassCount; ++k) pass.members[k] = MembersOf(p.ClassOf, k, N);
    // Only the kept classes' prototypes mean anything; the rest of the table stays zero.
    for (int k = 1; k <= p.ClassCount; ++k) pass.prototypes[k] = prototypes[k];
    pass.final = final;
  }
  return run;
}

void ShowKMeans(Console& con, const KMeansRun& run) {
  const int M = run.feature_count;
  con.Write(con.Texts()[Text::kInitialPrototypes]);
  con.EndLine();
  // The last feature of the first prototypes takes one column more.
  WritePrototypeList(con, run.initial, run.initial_count, M, 5);
  Pause(con);
  con.ClearWindow();

  for (const KMeansPass& pass : run.passes) {
    WriteDistanceTable(con, pass.class_count, pass.rows, run.object_count);

    WriteListingHeading(con);
    con.MoveCursor(40, con.CursorRow());
    con.Write(con.Texts()[Text::kPrototypeHeading]);
    con.EndLine();
    for (int k = 1; k <= pass.kept_count; ++k) {
      WriteClassMembers(con, k, pass.members[k], 38);
      con.MoveCursor(40, con.CursorRow());
      WritePrototype(con, pass.prototypes[k], M);
      con.EndLine();
    }
    WriteVerdict(con, pass.final, Text::kKMeansReason);
    Pause(con);
    con.ClearWindow();
  }
}

std::optional<KMeansRun> KMeansAlgorithm(Console& con, const FeatureTable& table, int N, int M) {
  const std::optional<KMeansAnswers> answers = AskKMeansAnswers(con, N);
  if (!answers) return std::nullopt;
  KMeansRun run = ComputeKMeans(table, N, M, *answers);
  ShowKMeans(con, run);
  return run;
}

}  // namespace ct
