#pragma once
// The engineer's load combinations as the .e2k file writes them.
#include "export/etabs/E2kFile.h"

#include <array>

namespace kvq::etabs {

// The factors of one combination in the order of the host's table: DEAD, LIVE, WIND+X, WIND-X,
// WIND+Y, WIND-Y, EX, EY and the vertical seismic factor.
using CombinationFactors = std::array<double, 9>;

// Writes combination "UDComb<number>" (variant 0), or its eccentric forms "UDComb<number>_1" and
// "_2" (variants 1 and 2, which take the seismic cases EX_1 and EY_1, or EX_2 and EY_2). A factor of
// magnitude 0.05 or less, or one whose load case the file does not hold, is left out.
void WriteCombination(E2kOutput& out, int number, int variant, const CombinationFactors& factors);

}  // namespace kvq::etabs
