#include "algorithms/potential_header.h"

namespace ct {

void WritePotentialHeader(Console& con, const PotentialCoefficient& coefficient) {
  con.Write("Ср.расстояние : ");
  con.WriteFixed(coefficient.MeanDistance, 5, 2);
  con.EndLine();
  con.Write("A= ");
  con.WriteFixed(coefficient.A, 4, 2);
  con.Write(" P= ");
  con.WriteInt(2, 3);
  con.EndLine();
}

}  // namespace ct
