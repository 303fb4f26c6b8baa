// The along-wind vibration factor βz of GB 50009-2012, clause 8.4.3, with its background factor Bz
// (8.4.5), for buildings (bending-shear mode shape) and for towers (cantilever mode shape).
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "wind/FactorSupport.h"
#include "wind/WindFactors.h"

#include <algorithm>
#include <cmath>

namespace kvq::wind {

namespace {

// The fit constants k and a1 of Bz (GB 50009-2012, table 8.4.5-1) by category A … D.
struct BackgroundFit {
  double k[4];
  double a1[4];
};
constexpr BackgroundFit kBuildingFit{{0.944, 0.670, 0.295, 0.112}, {0.155, 0.187, 0.261, 0.346}};
constexpr BackgroundFit kTowerFit{{1.276, 0.910, 0.404, 0.155}, {0.186, 0.218, 0.292, 0.376}};
// The gradient heights (m) of categories A … D: the height H of Bz does not exceed them.
constexpr double kGradientHeight[] = {300, 350, 450, 550};
constexpr double kPeakFactorTimesTwo = 5;  // 2 g with g = 2.5
constexpr double kLeastW0 = 1e-6;

// z/H held within 0 … 1: the mode shapes are defined over the structure's height only (the
// bending-shear shape turns infinite at z/H = 2.69 and negative above). A structure without height
// is taken at its top.
double RelativeHeight(double z, double height) { return height > 0 ? std::clamp(z / height, 0.0, 1.0) : 1.0; }

double BendingShearShape(double relativeHeight) {
  const double phi = std::tan(0.7853981634 * std::pow(relativeHeight, 0.7));
  LogFactor(LoadResString(kStrWindLogPhiBendingShear), phi);
  return phi;
}

double TowerShape(double relativeHeight) { return CantileverModeShape(relativeHeight, 1); }

template <class ModeShape, class BeforeResult>
double Background(const BackgroundFit& fit, int category, double mu, double z, double height, double width,
                  ModeShape modeShape, BeforeResult beforeResult) {
  const int column = CategoryColumn(category);
  const double limitedHeight = std::min(height, kGradientHeight[column]);
  const double limitedWidth = std::min(width, 2 * height);
  const double phi = modeShape(RelativeHeight(z, height));
  const double product = fit.k[column] * std::pow(std::max(limitedHeight, 0.0), fit.a1[column]) *
                         CorrelationX(limitedWidth) * CorrelationZ(limitedHeight) * phi;
  beforeResult();
  if (!InputsPositive(L"Bz", {{L"μz", mu}})) return 0;
  const double bz = product / mu;
  LogFactor(L"Bz", bz);
  return bz;
}

template <class BackgroundOf>
double AlongWindFactor2012(double period, double w0, int category, double damping, double z, BackgroundOf background) {
  if (w0 <= kLeastW0) return 1;
  const double r = ResonanceFactor(period, damping, w0, category);
  const double bz = background(HeightFactor2012(z, category));
  const double intensity = TurbulenceIntensityOf(category);
  if (CategoryColumn(category) == 0) LogFactor(L"I10", intensity);
  const double beta = 1 + bz * kPeakFactorTimesTwo * intensity * std::sqrt(1 + r * r);
  LogFactor(L"βz", beta);
  return beta;
}

}  // namespace

double BuildingBackgroundFactor(int category, double mu, double z, double height, double width) {
  return Background(kBuildingFit, category, mu, z, height, width, BendingShearShape, [] {});
}

double TowerBackgroundFactor(int category, double mu, double z, double height, double width) {
  return Background(kTowerFit, category, mu, z, height, width, TowerShape, [] {
    // The shape-change factors of towers whose width changes with height; 1 for a constant width.
    LogFactor(L"θB", 1);
    LogFactor(L"θV", 1);
  });
}

double BuildingAlongWindFactor2012(double period, double w0, int category, double damping, double z, double height,
                                   double width) {
  return AlongWindFactor2012(period, w0, category, damping, z, [&](double mu) {
    return BuildingBackgroundFactor(category, mu, z, height, width);
  });
}

double TowerAlongWindFactor2012(double period, double w0, int category, double damping, double z, double height,
                                double width) {
  return AlongWindFactor2012(period, w0, category, damping, z, [&](double mu) {
    return TowerBackgroundFactor(category, mu, z, height, width);
  });
}

}  // namespace kvq::wind
