/*
 * Writes the header's two lines from the values it is handed, computing nothing.
 */
#include "algorithms/potential_header.h"

namespace ct {

void WritePotentialHeader(Screen& screen, const PotentialCoefficient& coefficient) {
  const TextBook& texts = screen.Texts();
  screen.Write(texts[Text::kMeanDistanceLabel]);
  screen.WriteFixed(coefficient.mean_distance, 5, 2);
  screen.EndLine();
  screen.Write(texts[Text::kCoefficientLabel]);
  screen.WriteFixed(coefficient.A, 4, 2);
  screen.Write(texts[Text::kPowerLabel]);
  // The exponent is a literal, not read from `coefficient`; another power must be changed here
  // too.
  screen.WriteInt(2, 3);
  screen.EndLine();
}

}  // namespace ct
