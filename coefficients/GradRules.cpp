/*
 * Sorts two edge angles by sector and turns each into a signed gradient component.
 */
#include "coefficients/GradRules.h"

#include <cmath>

namespace kvq::coefficients {

namespace {
constexpr double kQuarter = 0.78539816339745;        // π/4
constexpr double kThreeQuarters = 2.35619449019235;  // 3π/4
}  // namespace

ColumnGradient ColumnOutlineGradient(double w, double v, float d) {
  ColumnGradient g;
  if (std::fabs(w) <= kQuarter)
    g.dT3 = d;
  else if (std::fabs(w) >= kThreeQuarters)
    g.dT3 = -d;
  else if (w > kQuarter)
    g.dT2 = d;
  else
    g.dT2 = -d;
  // Coming second, v overwrites w only within the same component: w = 0, v = 3.14 leave ΔT3 = -d,
  // while v = 1.57 gives ΔT3 = d and ΔT2 = d.
  if (std::fabs(v) <= kQuarter)
    g.dT3 = d;
  else if (std::fabs(v) >= kThreeQuarters)
    g.dT3 = -d;
  else if (v > kQuarter)
    g.dT2 = d;
  else
    g.dT2 = -d;
  return g;
}

}  // namespace kvq::coefficients
