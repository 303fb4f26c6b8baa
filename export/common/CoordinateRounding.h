#pragma once
// Positions in the exported files are whole millimetres. A coordinate, an elevation or an offset
// becomes the nearest whole millimetre (a half away from zero), never the truncated one: a node the
// model computes at 2999.9998 mm lies at 3000, where its neighbours are, not at 2999.
#include <algorithm>
#include <cmath>
#include <limits>

namespace kvq::exporter {

// The nearest whole millimetre, as a real number (the export records hold coordinates as floats).
inline double NearestMillimetre(double value) { return std::round(value); }

// The nearest whole millimetre as an int, held to the int range; a value that is not a number
// gives 0 (the generation refuses such coordinates before any export runs).
inline int NearestMillimetreInt(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::round(value), kLowest, kHighest));
}

}  // namespace kvq::exporter
