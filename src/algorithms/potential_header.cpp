/*
 * Prints values computed beforehand, so the caller's next text starts on a fresh line.
 */
#include "algorithms/potential_header.h"

namespace ct {

void WritePotentialHeader(Console& con, const PotentialCoefficient& coefficient) {
  const TextBook& texts = con.Texts();
  con.Write(texts[Text::kMeanDistanceLabel]);
  con.WriteFixed(coefficient.mean_distance, 5, 2);
  con.EndLine();
  con.Write(texts[Text::kCoefficientLabel]);
  con.WriteFixed(coefficient.A, 4, 2);
  con.Write(texts[Text::kPowerLabel]);
  // The exponent is a literal here, not read from `coefficient`, so it does not follow a change
  // there.
  con.WriteInt(2, 3);
  con.EndLine();
}

}  // namespace ct
