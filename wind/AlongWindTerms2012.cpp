// The terms of the along-wind vibration factor of GB 50009-2012, clause 8.4: the turbulence
// intensity at 10 m, the correlation coefficients, the resonance factor and the first mode shape.
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "wind/CrossWindTables.h"
#include "wind/FactorSupport.h"
#include "wind/WindFactors.h"

#include <algorithm>
#include <cmath>

namespace kvq::wind {

namespace {

constexpr double kPi = 3.1415927;

// ρx and ρz of 8.4.6: 10 sqrt(L + s e^(−L/s) − s) / L for a length L and the scale s; 0 below 1e-6.
double Correlation(double length, double scale, const wchar_t* name) {
  if (length < 1e-6) return 0;
  const double rho = 10 * std::sqrt(length + scale * std::exp(-length / scale) - scale) / length;
  LogFactor(name, rho);
  return rho;
}

}  // namespace

double TurbulenceIntensityOf(int category) {
  constexpr double kIntensity[] = {0.12, 0.14, 0.23, 0.39};  // GB 50009-2012, 8.4.5
  return kIntensity[CategoryColumn(category)];
}

double TurbulenceIntensity10(int category) {
  const double intensity = TurbulenceIntensityOf(category);
  LogFactor(L"I10", intensity);
  return intensity;
}

double CorrelationX(double width) { return Correlation(width, 50, L"ρx"); }

double CorrelationZ(double height) { return Correlation(height, 60, L"ρz"); }

double ResonanceFactor(double period, double damping, double w0, int category) {
  if (!InputsPositive(L"R", {{L"T1", period}, {L"ζ1", damping}, {L"w0", w0}})) return 0;
  constexpr double kTerrain[] = {1.28, 1.0, 0.54, 0.26};  // kw of GB 50009-2012, 8.4.4
  const double kw = kTerrain[CategoryColumn(category)];
  const double x2 = std::max(900 / (period * period * kw * w0), 25.0);
  const double r = std::sqrt(kPi * x2 / (std::pow(1 + x2, 4.0 / 3.0) * 6 * damping));
  LogFactor(L"kw", kw);
  LogFactor(L"x1", std::sqrt(x2));
  LogFactor(L"R", r);
  return r;
}

double ModeShapeG03(double z, double height, int mode) {
  const auto column = static_cast<std::size_t>(std::clamp(mode, 1, 4) - 1);
  const double t = height > 0 ? z / height : 1;
  const double phi =
      InterpolateClamped(kBuildingModeHeights, t, [&](std::size_t row) { return kBuildingModeShapes[row][column]; });
  LogFactor(LoadResString(kStrWindLogPhiTable), phi);
  return phi;
}

double CantileverModeShape(double z, double height) {
  const double phi = CantileverShape(z, height);
  LogFactor(L"φ(z)", phi);
  return phi;
}

}  // namespace kvq::wind
