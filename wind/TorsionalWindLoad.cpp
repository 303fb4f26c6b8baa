// The torsional equivalent load of rectangular sections, GB 50009-2012, Appendix H.3, with the
// torsional base-moment coefficient CT' (H.3.3).
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/Pi.h"
#include "wind/FactorSupport.h"
#include "wind/WindFactors.h"

#include <algorithm>
#include <cmath>

namespace kvq::wind {

namespace {

constexpr double kPi = 3.1415927;
constexpr double kTorsionPeakFactor = 4.5;  // 1.8 g of (H.3.2), g = 2.5
// H.3.1 applies to depth ratios D/B of 1.5 to 5; the load is computed from 1.4 to 5.1.
constexpr double kLeastDepthRatio = 1.4;
constexpr double kGreatestDepthRatio = 5.1;

// The torsional spectrum energy F(U, J, b) at the reduced velocity U.
double SpectrumEnergy(double velocity, double j, double b, double width, double depth) {
  const double sum = width * width + depth * depth;
  const double larger = std::max(width, depth);
  return 0.14 * j * j * std::pow(velocity, 2 * b) * depth * sum * sum /
         (kvq::kPi * larger * larger * width * width * width);
}

// FT at the reduced velocity UT = TT1 vH / sqrt(BD): the low-velocity fit up to 4.5, the
// high-velocity fit from 6, a logarithmic interpolation between.
double TorsionSpectrum(double velocity, double width, double depth) {
  const double d = depth / width;
  const double j1 = (0.97 - 1.1 * d) / (0.85 * d + d * d + 3.3) + 0.17;
  const double b1 = (d + 3.6) / (d * d - 5.1 * d + 9.1) + 0.14 / d + 0.14;
  const double j2 = (0.077 * d - 0.16) / (d * d - 0.96 * d + 0.42) + 0.35 / d + 0.095;
  const double b2 = (0.44 * d * d - 0.0064) / (d * d * d * d - 0.26 * d * d + 0.1) + 0.2;
  if (velocity <= 4.5) return SpectrumEnergy(velocity, j1, b1, width, depth);
  if (velocity >= 6) return SpectrumEnergy(velocity, j2, b2, width, depth);
  const double f45 = SpectrumEnergy(4.5, j1, b1, width, depth);
  const double f6 = SpectrumEnergy(6, j2, b2, width, depth);
  return f45 * std::exp(3.5 * std::log(f6 / f45) * std::log(velocity / 4.5));
}

}  // namespace

double TorsionalCoefCT(double width, double depth) {
  if (!InputsPositive(L"CT'", {{L"B", width}})) return 0;
  const double ct = std::pow(0.0066 + 0.015 * depth * depth / (width * width), 0.78);
  LogFactor(L"CT'", ct);
  return ct;
}

double TorsionalWindLoad(double period, double w0, double damping, int category, double width, double depth,
                         double z, double height) {
  if (!InputsPositive(L"wTk", {{L"B", width}, {L"D", depth}})) return 0;
  const double ratio = depth / width;
  if (ratio < kLeastDepthRatio || ratio > kGreatestDepthRatio) return 0;
  if (!InputsPositive(L"wTk", {{L"TT1", period}, {L"w0", w0}, {L"ζ1", damping}})) return 0;
  // At and below the base there is no torsional load; a height at or below it would divide by 0.
  if (height > 0 && !InputsPositive(L"wTk", {{L"z", z}})) return 0;
  const double relativeHeight = height > 0 ? z / height : 1;

  const double r2 = (width * width * width * depth / 12 + width * depth * depth * depth / 12) / (width * depth);
  LogFactor(LoadResString(kStrWindLogRadiusOfGyration), std::sqrt(r2));
  const double kt = (width * width + depth * depth) * 0.05 / r2 * std::pow(relativeHeight, -0.1);
  LogFactor(L"KT", kt);
  const double vH = TopWindSpeed(height, w0, category);
  const double ft = TorsionSpectrum(period * vH / std::sqrt(width * depth), width, depth);
  LogFactor(L"FT", ft);
  const double rt = kt * std::sqrt(kPi * ft / (4 * damping));
  LogFactor(L"RT", rt);
  const double muH = HeightFactor2012(height, category);
  LogFactor(L"μH", muH);
  const double load = kTorsionPeakFactor * w0 * muH * TorsionalCoefCT(width, depth) * std::pow(relativeHeight, 0.9) *
                      std::sqrt(1 + rt * rt);
  LogFactor(L"wTk(kN/m2)", load);
  return load;
}

}  // namespace kvq::wind
