// The concrete of a column capital and of the beam haunches inside it.
#include "generation/loading/ColumnCapitalFormulas.h"

#include <algorithm>
#include <cmath>

namespace kvq::gen {

namespace {
double At(const std::vector<double>& values, std::size_t n) { return n < values.size() ? values[n] : 0.0; }
}  // namespace

double CapitalVolume(const CapitalRecord& c, double columnArea) {
  const double top = c.topX * static_cast<double>(c.topY) * 1e-6;
  const double column = columnArea * 1e-6;
  const double mean = std::sqrt(top * column);
  return (mean + column + top) * c.slopeHeight / 3.0 * 0.001 +
         (c.dropX * 0.001) * (c.dropY * 0.001) * (c.dropThickness * 0.001) -
         (c.dropThickness + c.slopeHeight) * column * 0.001;
}

double HaunchVolume(const std::vector<double>& vertical, const std::vector<double>& horizontal, double width,
                    double height) {
  double volume = 0.0;
  if (!vertical.empty()) volume += (At(vertical, 6) + At(vertical, 2)) * width * At(vertical, 1) * 5e-10;
  if (!horizontal.empty()) {
    volume += (At(horizontal, 7) + At(horizontal, 4)) * height * At(horizontal, 3) * 5e-10 +
              (At(horizontal, 6) + At(horizontal, 2)) * height * At(horizontal, 1) * 5e-10;
  }
  return volume;
}

double CapitalEntry(double capitalWeight, double haunchWeight) { return std::max(0.0, capitalWeight - haunchWeight); }

}  // namespace kvq::gen
