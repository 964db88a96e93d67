// The K-means prompts: the class count, then each class's object of its first prototype. The
// console's reads the answers as keys; the report program's writes the answers it was given
// on a screen that no key reaches, as the prompts stand once answered.
#pragma once

#include <optional>

#include "console/console.h"
#include "passes/kmeans.h"

namespace ct {

// Clears the screen and asks for the class count, then for each class's object. Nothing
// when the user leaves a prompt with Esc.
std::optional<KMeansAnswers> AskKMeansAnswers(Console& con, int N);
// The same prompts on a cleared screen, each field showing its answer (ClassCount 2..N,
// objects 1..N).
void WriteKMeansAnswers(Screen& screen, int N, const KMeansAnswers& answers);

}  // namespace ct
