// The wind pressure height factor μz in its three forms.
#include "building/Parameters.h"
#include "wind/FactorSupport.h"
#include "wind/HeightFactorTables.h"
#include "wind/WindFactors.h"

#include <algorithm>
#include <cmath>

namespace kvq::wind {

namespace {

constexpr int kStructureSystemParameter = 101;
constexpr int kLowStructureSystem = 10120;

// The power law of a category between its lowest height and its gradient height, z in m clamped
// to [zLow, zHigh]. Just below the gradient height the laws of categories C and D of the 2001
// edition rise a little above the gradient value (3.1220 at 399.9 m for C, 3.1210 at 449.9 m for
// D); they are held at that value, so that μz never exceeds it.
double PowerLaw(const HeightFactorLaw& law, double gradientFactor, double z, double zLow, double zHigh) {
  z = std::clamp(z, zLow, zHigh);
  if (z <= law.zMin) return law.muMin;
  if (z >= law.zGradient) return gradientFactor;
  return std::min(law.a * std::pow(z / 10, law.alpha), gradientFactor);
}

}  // namespace

double HeightFactor(double zMm, int category) {
  return PowerLaw(kHeightFactorLaw2001[CategoryColumn(category)], kGradientFactor2001, zMm * 0.001, 5, 450);
}

double HeightFactor2012(double z, int category) {
  if (kvqGetPvel(kStructureSystemParameter)->Int() == kLowStructureSystem) {
    const std::size_t column = static_cast<std::size_t>(std::min(CategoryColumn(category), 2));
    return InterpolateClamped(kLowHeights, z, [&](std::size_t row) { return kLowHeightFactor[row][column]; });
  }
  return PowerLaw(kHeightFactorLaw2012[CategoryColumn(category)], kGradientFactor2012, z, 5, 550);
}

double HeightFactorTable(double z, int category) {
  const auto column = static_cast<std::size_t>(CategoryColumn(category));
  return InterpolateClamped(kFloorTableHeights, z, [&](std::size_t row) { return kFloorTableFactor[row][column]; });
}

}  // namespace kvq::wind
