/*
 * Turns a finished run into one JSON text. ReportJson builds the top-level object and picks the
 * SetPasses overload that fits the run's variant of passes; the small helpers above build the
 * rows, prototypes and verdicts that the overloads share. Members are written in the order of the
 * Set calls, so moving a call changes the bytes of the output. The run is only read. Its tables
 * count from 1 while JSON arrays count from 0, so object i or class c stands at index i - 1 or c -
 * 1 of a list that has an entry for each.
 */
#include "report/report_json.h"

#include <optional>
#include <span>
#include <variant>

#include "algorithms/algorithm_screen.h"
#include "report/json.h"

namespace ct {

namespace {

// The first M features only, so whatever the vector holds beyond M stays out of the report. A
// feature that is not finite becomes null and keeps its place.
Json Features(const FeatureVector& v, int M) {
  Json array = Json::Array();
  for (int k = 1; k <= M; ++k) array.Push(Json::Number(v[k]));
  return array;
}

// One inner array of M numbers per class; with ClassCount 0 the result is an empty array.
Json Prototypes(const PrototypeRows& prototypes, int ClassCount, int M) {
  Json array = Json::Array();
  for (int k = 1; k <= ClassCount; ++k) array.Push(Features(prototypes[k], M));
  return array;
}

// A missing value becomes null rather than 0, so a reader can tell "no such figure" from a figure
// that is zero.
Json Optional(const std::optional<Real>& value) {
  return value ? Json::Number(*value) : Json();
}

// What the screen says at the end of a pass.
Json Verdict(const TextBook& texts, bool final, Text reason) {
  // One string per screen line. Json::String copies the characters, so the views need not outlive
  // the loop.
  Json lines = Json::Array();
  for (std::string_view line : VerdictLines(texts, final, reason)) lines.Push(Json::String(line));
  return lines;
}

// Set returns a reference to the temporary object, and the return by value copies it out before
// that temporary dies. Callers may chain further members onto the row, as the threshold overload
// does with "founded".
Json ObjectRow(int object, std::span<const Real> distances, int cls) {
  return Json::Object()
      .Set("object", Json::Int(object))
      .Set("distances", NumberArray({distances.begin(), distances.end()}))
      .Set("class", Json::Int(cls));
}

// Object numbers, not indices, in the order in which ClassMembers holds them.
Json Members(const ClassMembers& members, int cls) {
  const std::span<const int> of = members.Of(cls);
  return IntArray({of.begin(), of.end()});
}

// Each algorithm's passes, and before them what its prompts were answered, if it asks.
void SetPasses(Json& out, const TextBook&, const ThresholdRun& run, int M) {
  // This algorithm is reported as a single pass that is also the final one, so its array has one
  // entry and no verdict.
  Json objects = Json::Array();
  for (int i = 1; i <= run.N; ++i) {
    const ThresholdStep& step = run.steps[i];
    objects.Push(ObjectRow(i, run.Distances(i), step.cls).Set("founded", Json::Bool(step.founded)));
  }
  out.Set("passes",
          Json::Array().Push(
              Json::Object()
                  .Set("pass", Json::Int(1))
                  .Set("threshold", Json::Number(run.threshold))
                  .Set("prototypes", Prototypes(run.prototypes, run.partition.ClassCount, M))
                  .Set("objects", std::move(objects))
                  .Set("final", Json::Bool(true))));
}

void SetPasses(Json& out, const TextBook& texts, const MaximinRun& run, int) {
  Json passes = Json::Array();
  int number = 0;
  for (const MaximinPass& pass : run.passes) {
    Json objects = Json::Array();
    for (int i = 1; i <= run.N; ++i)
      objects.Push(ObjectRow(i, pass.table.Row(i), pass.table.nearest[i]));
    // The bound is the class count of this pass, not of the final partition, so "classes" and
    // "prototypes" have the same length within a pass but may differ from one pass to the next.
    Json classes = Json::Array();
    for (int k = 1; k <= pass.ClassCount; ++k) {
      const MaximinClass& cls = pass.classes[k];
      classes.Push(Json::Object()
                       .Set("class", Json::Int(k))
                       .Set("members", Members(pass.members, k))
                       .Set("farthest", Json::Int(cls.farthest))
                       .Set("distance", Json::Number(cls.distance))
                       .Set("beyond", Json::Bool(cls.beyond)));
    }
    passes.Push(Json::Object()
                    .Set("pass", Json::Int(++number))
                    .Set("threshold", Json::Number(pass.threshold))
                    .Set("prototypes", Prototypes(pass.prototypes, pass.ClassCount, run.M))
                    .Set("objects", std::move(objects))
                    .Set("classes", std::move(classes))
                    .Set("final", Json::Bool(pass.final))
                    .Set("verdict", Verdict(texts, pass.final, Text::kMaximinReason)));
  }
  out.Set("passes", std::move(passes));
}

void SetPasses(Json& out, const TextBook& texts, const KMeansRun& run, int M) {
  // The object numbers answered as starting prototypes, in class order.
  std::vector<int> named;
  for (int k = 1; k <= run.answers.ClassCount; ++k) named.push_back(run.answers.objects[k]);
  out.Set("answers", Json::Object()
                         .Set("ClassCount", Json::Int(run.answers.ClassCount))
                         .Set("prototypes", IntArray(named)));
  Json passes = Json::Array();
  // A pass is reported with the prototypes it started from, which are those the pass before it
  // ended with; the first pass starts from run.initial. The pointer refers into the run, which
  // stays unchanged throughout, so no rows are copied. The count travels with it, since the number
  // of classes can change between passes.
  const PrototypeRows* before = &run.initial;
  int before_class_count = run.answers.ClassCount;
  int number = 0;
  for (const KMeansPass& pass : run.passes) {
    Json objects = Json::Array();
    for (int i = 1; i <= run.N; ++i)
      objects.Push(ObjectRow(i, pass.table.Row(i), pass.table.nearest[i]));
    Json classes = Json::Array();
    // These are the prototypes the pass ended with. "prototypes" below has the count the pass
    // began with, so the two lists may differ in length.
    for (int k = 1; k <= pass.KeptClassCount(); ++k)
      classes.Push(Json::Object()
                       .Set("class", Json::Int(k))
                       .Set("members", Members(pass.members, k))
                       .Set("prototype", Features(pass.prototypes[k], M)));
    passes.Push(Json::Object()
                    .Set("pass", Json::Int(++number))
                    .Set("prototypes", Prototypes(*before, before_class_count, M))
                    .Set("objects", std::move(objects))
                    .Set("dropped", IntArray(pass.dropped))
                    .Set("classes", std::move(classes))
                    .Set("final", Json::Bool(pass.final))
                    .Set("verdict", Verdict(texts, pass.final, Text::kKMeansReason)));
    // Moved on only after the pass is pushed; done earlier, the pass would show its own result as
    // its starting point.
    before = &pass.prototypes;
    before_class_count = pass.KeptClassCount();
  }
  out.Set("passes", std::move(passes));
}

void SetPasses(Json& out, const TextBook&, const SpectrumRun& run, int) {
  std::vector<int> sequence;
  std::vector<Real> values, drops;
  for (int k = 1; k <= run.N; ++k) {
    sequence.push_back(run.sequence[k]);
    values.push_back(run.values[k]);
  }
  // Drops exist for places 2..N-1 of the sequence, so the first entry belongs to place 2: N = 5
  // gives five values but three drops. With N below 3 the array is empty.
  for (int k = 2; k <= run.N - 1; ++k) drops.push_back(run.drops[k]);
  Json classes = Json::Array();
  for (int c = 1; c <= run.partition.ClassCount; ++c) {
    // Found by scanning ClassOf once per class, which lists members in increasing object number.
    std::vector<int> members;
    for (int i = 1; i <= run.N; ++i)
      if (run.partition.ClassOf[i] == c) members.push_back(i);
    classes.Push(Json::Object().Set("class", Json::Int(c)).Set("members", IntArray(members)));
  }
  out.Set("passes",
          Json::Array().Push(Json::Object()
                                 .Set("pass", Json::Int(1))
                                 .Set("mean_distance", Json::Number(run.coefficient.mean_distance))
                                 .Set("A", Json::Number(run.coefficient.A))
                                 .Set("sequence", IntArray(sequence))
                                 .Set("values", NumberArray(values))
                                 .Set("drops", NumberArray(drops))
                                 .Set("classes", std::move(classes))
                                 .Set("final", Json::Bool(true))));
}

}  // namespace

std::string ReportJson(const ReportRun& run) {
  Json values = Json::Array();
  for (int i = 1; i <= run.N; ++i) values.Push(Features(run.table[i], run.M));
  Json out = Json::Object();
  out.Set("algorithm", Json::String(AlgorithmAt(run.algorithm).report_name));
  out.Set("task", Json::Object()
                      .Set("N", Json::Int(run.N))
                      .Set("M", Json::Int(run.M))
                      .Set("values", std::move(values)));
  // The verdicts stay in the Russian of the first edition whatever the language of the run:
  // a program that reads the JSON compares them, and the same run gives the same bytes.
  const TextBook& texts = TextsOf(Language::kRussian);
  // The variant's alternative selects the overload at compile time, so a new kind of run needs a
  // SetPasses of its own. K-means adds "answers" ahead of "passes" here.
  std::visit([&out, &texts, M = run.M](const auto& result) { SetPasses(out, texts, result, M); },
             run.passes);

  std::vector<int> class_of;
  for (int i = 1; i <= run.N; ++i) class_of.push_back(run.partition.ClassOf[i]);
  out.Set("partition", Json::Object()
                           .Set("ClassOf", IntArray(class_of))
                           .Set("ClassCount", Json::Int(run.partition.ClassCount)));

  const QualityAssessment& q = run.quality;
  std::vector<int> sizes;
  std::vector<Real> within;
  // A class with fewer than two members has no pairs, and ComputeQuality leaves its mean at the
  // initial 0; it is written as 0, not null.
  for (int c = 1; c <= q.ClassCount; ++c) {
    sizes.push_back(q.members[c]);
    within.push_back(q.within_class[c]);
  }
  // ComputeQuality sets J2 and both criteria together, so the last three are all null when fewer
  // than two classes have members.
  out.Set("quality", Json::Object()
                         .Set("mean_distance", Json::Number(q.coefficient.mean_distance))
                         .Set("A", Json::Number(q.coefficient.A))
                         .Set("P", Json::Int(2))
                         .Set("class_sizes", IntArray(sizes))
                         .Set("within_class", NumberArray(within))
                         .Set("J1", Json::Number(q.J1))
                         .Set("J2", Optional(q.J2))
                         .Set("J1_minus_J2", Optional(q.difference))
                         .Set("ratio", Optional(q.ratio)));
  return out.Text();
}

}  // namespace ct
