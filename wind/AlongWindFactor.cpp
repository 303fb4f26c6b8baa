// The along-wind vibration factor βz = 1 + ξ ν φz / μz of GB 50009-2001 and its terms. The pulsation
// factor and the mode shape follow the project's two tall-structure options, read on every call.
#include "building/Parameters.h"
#include "services/DesignControlKeys.h"
#include "services/Pi.h"
#include "wind/AlongWindTables.h"
#include "wind/FactorSupport.h"
#include "wind/WindFactors.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace kvq::wind {

namespace {

constexpr int kDampingParameter = 205;  // per cent
constexpr double kQuarterPi = 0.78539816339745;
// Below this period the structure is stiff enough that the wind does not excite it: βz = 1.
constexpr double kShortPeriod = 0.25;

bool KeyOn(const wchar_t* key) {
  CString value;
  ReadDesignControlKey(value, key, L"0", 1);
  return std::wcstol(value.GetString(), nullptr, 10) != 0;
}

// The design-control options "wind loads as for a tall structure" and "... whose width varies
// regularly with height".
struct TallStructureOptions {
  bool tall = KeyOn(L"风荷载按高耸结构计算");
  bool varyingWidth = KeyOn(L"风荷载按宽度沿高度规律变化的高耸结构计算");
};

double TallPulsation(double heightMm, std::size_t column) {
  return InterpolateClamped(kTallPulsationHeights, heightMm * 0.001,
                            [&](std::size_t row) { return kTallPulsation[row][column]; });
}

double BuildingPulsation(double heightMm, double widthMm, std::size_t column) {
  const double height = std::clamp(heightMm, 30000.0, 350000.0);
  const double aspect = height / std::max(widthMm, 1.0);
  std::size_t band = 0;
  while (band < kBuildingBandLimits.size() && aspect > kBuildingBandLimits[band]) ++band;
  const auto& values = kBuildingPulsation[band][column];
  return InterpolateClamped(kBuildingPulsationHeights, height * 0.001, [&](std::size_t i) { return values[i]; });
}

// The width-varying mode shape at relative height t for one width-ratio column: from the row t_j
// with t_j ≤ t < t_j + 0.1, toward the next row unless t lies within 0.0001 of t_j.
double VaryingWidthModeShapeColumn(double t, std::size_t column) {
  const std::size_t last = kModeShapeHeights.size() - 1;
  if (t < kModeShapeHeights.front()) return kVaryingWidthModeShape.front()[column];
  if (t >= kModeShapeHeights.back()) return kVaryingWidthModeShape[last][column];
  std::size_t row = 0;
  while (row + 1 < last && kModeShapeHeights[row + 1] <= t) ++row;
  const double v = (t - kModeShapeHeights[row]) / 0.1;
  const double lower = kVaryingWidthModeShape[row][column];
  if (v <= 0.001) return lower;
  return lower + v * (kVaryingWidthModeShape[row + 1][column] - lower);
}

double VaryingWidthModeShape(double t, double widthRatio) {
  return InterpolateClamped(kModeShapeWidthRatios, widthRatio,
                            [&](std::size_t column) { return VaryingWidthModeShapeColumn(t, column); });
}

}  // namespace

double PulsationFactor(double heightMm, double widthMm, double baseWidthMm, double topWidthMm, int category) {
  const auto column = static_cast<std::size_t>(CategoryColumn(category));
  const TallStructureOptions options;
  if (!options.tall && !options.varyingWidth) return BuildingPulsation(heightMm, widthMm, column);
  double nu = TallPulsation(heightMm, column);
  if (options.varyingWidth) {
    const double widthFactor = baseWidthMm > 0 ? widthMm / baseWidthMm : 0;
    const double ratio = baseWidthMm > 0 ? topWidthMm / baseWidthMm : 0;
    const double correction = InterpolateClamped(kWidthRatios, ratio, [](std::size_t i) { return kWidthCorrection[i]; });
    if (widthFactor > 0 && correction > 0) nu = nu * correction * widthFactor;
  }
  return nu;
}

double PulsationAmplification(double w0, double period, int category) {
  const double damping = kvqGetPvel(kDampingParameter)->Float() * 0.01;
  if (!InputsPositive(L"ξ", {{L"w0", w0}, {L"T", period}, {L"ζ", damping}})) return 0;
  constexpr double kTerrain[] = {1.38, 1.0, 0.62, 0.32};
  const double k = category >= 1 && category <= 4 ? kTerrain[category - 1] : 1.0;
  const double x2 = 900 / std::max(w0 * period * period * k, 1e-10);
  return std::sqrt(1 + kvq::kPi * x2 / (6 * damping * std::pow(1 + x2, 4.0 / 3.0)));
}

double ModeShapeFactor(double zMm, double heightMm, double baseWidthMm, double topWidthMm) {
  const TallStructureOptions options;
  if (options.varyingWidth) {
    const double t = zMm / std::max({zMm, heightMm, 1.0});
    return VaryingWidthModeShape(t, baseWidthMm > 0 ? topWidthMm / baseWidthMm : 0);
  }
  if (options.tall) return CantileverShape(zMm, heightMm);
  return std::tan(kQuarterPi * std::pow(zMm / std::max({zMm, heightMm, 1.0}), 0.7));
}

double AlongWindFactor(double w0, double period, double zMm, double heightMm, double widthMm, double baseWidthMm,
                       double topWidthMm, int category) {
  if (period <= kShortPeriod) return 1;
  const double nu = PulsationFactor(heightMm, widthMm, baseWidthMm, topWidthMm, category);
  const double xi = PulsationAmplification(w0, period, category);
  const double phi = ModeShapeFactor(zMm, heightMm, baseWidthMm, topWidthMm);
  const double mu = HeightFactor(zMm, category);
  const double beta = 1 + phi * nu * xi / mu;
  LogFactor(L"βz", beta);
  return beta;
}

}  // namespace kvq::wind
