#include "algorithms/kmeans_prompts.h"

#include "input/int_field.h"

namespace ct {

namespace {

// The prompts, each field filled by `field(min, max)`, which leaves the cursor at the start
// of the row below; nothing when a field gives nothing.
template <typename Field>
std::optional<KMeansAnswers> Prompts(Screen& screen, int N, Field field) {
  KMeansAnswers answers;
  screen.ClearWindow();
  const TextBook& texts = screen.Texts();
  screen.Write(texts[Text::kClassCountPrompt]);
  screen.WriteInt(N);
  screen.Write(texts[Text::kRangeAfter]);
  const std::optional<int> count = field(2, N);
  if (!count) return std::nullopt;
  answers.ClassCount = *count;
  screen.Write(texts[Text::kPrototypeObjectsPrompt]);
  screen.EndLine();
  for (int k = 1; k <= answers.ClassCount; ++k) {
    screen.Write(texts[Text::kPrototypeClassBefore]);
    screen.WriteInt(k);
    screen.Write(texts[Text::kPrototypeClassAfter]);
    const std::optional<int> object = field(1, N);
    if (!object) return std::nullopt;
    answers.objects[k] = *object;
  }
  return answers;
}

}  // namespace

std::optional<KMeansAnswers> AskKMeansAnswers(Console& con, int N) {
  return Prompts(con, N, [&con](int min, int max) { return ReadIntField(con, min, max); });
}

void WriteKMeansAnswers(Screen& screen, int N, const KMeansAnswers& answers) {
  int asked = 0;  // the count, then objects 1..ClassCount
  Prompts(screen, N, [&](int, int) -> std::optional<int> {
    const int answer = asked == 0 ? answers.ClassCount : answers.objects[asked];
    ++asked;
    // As an accepted field leaves it: the digits typed, then the line ended. The blanks the
    // field writes first lie on the cleared screen in its own colours and change no cell.
    screen.WriteInt(answer);
    screen.EndLine();
    return answer;
  });
}

}  // namespace ct
