// The design response spectrum of frequent earthquakes as (period, value) points: a rising line to
// 0.1 s, the plateau to Tg, the decaying branch to 5 Tg and, when the code's last period lies
// beyond, the linear branch to it. The points lie on a 0.06 s grid, with Tg and 5 Tg added where
// the grid misses them.
#include "export/midas/MgtSpectrum.h"

#include <algorithm>
#include <cmath>

namespace kvq::midas {

namespace {

constexpr double kStep = 0.06;
constexpr double kNear = 0.005;

struct Coefficients {
  float gamma = 0.0f;  // exponent of the decaying branch
  float eta1 = 0.0f;   // slope of the linear branch
  float eta2 = 0.0f;   // damping adjustment
  float tMax = 0.0f;   // last period of the curve
};

Coefficients CoefficientsOf(SpectrumCode code, float damping) {
  const double zeta = damping;
  const double f = 0.05 - zeta;
  Coefficients c;
  if (code == SpectrumCode::kShanghai) {
    c.gamma = static_cast<float>(0.9 + f / (0.5 + 5.0 * zeta));
    c.eta1 = static_cast<float>(0.02 * (1.0 + f / (0.06 + 2.4 * zeta)));
    c.eta2 = static_cast<float>(1.0 + f / (0.06 + 1.7 * zeta));
    c.tMax = 10.0f;
  } else {
    c.gamma = static_cast<float>(0.9 + f / (0.3 + 6.0 * zeta));
    c.eta1 = static_cast<float>(0.02 + f / (4.0 + 32.0 * zeta));
    c.eta2 = static_cast<float>(1.0 + f / (0.08 + 1.6 * zeta));
    c.tMax = 6.0f;
  }
  c.eta1 = std::max(c.eta1, 0.0f);
  c.eta2 = std::max(c.eta2, 0.55f);
  return c;
}

// Grid period i of a branch starting at base, formed in double and kept as a float.
double GridPeriod(int i, double base) { return static_cast<float>(i * kStep + base); }

// The number of whole grid steps from base up to end.
int StepsBetween(double base, double end) { return static_cast<int>((end - base) / kStep); }

class PointList {
 public:
  explicit PointList(SpectrumPoints& points) : points_(points) {}
  void Add(double period, double value) {
    points_.periods.push_back(static_cast<float>(period));
    points_.values.push_back(static_cast<float>(value));
  }

 private:
  SpectrumPoints& points_;
};

}  // namespace

SpectrumPoints DesignSpectrumPoints(const SpectrumInput& input) {
  const Coefficients c = CoefficientsOf(input.code, input.damping);
  const double tMax = c.tMax;
  const double tg = input.tg;
  const double alpha = input.alphaMax;
  const double eta2 = c.eta2;
  const double gamma = c.gamma;
  const double eta1 = c.eta1;
  SpectrumPoints points;
  PointList list(points);

  // The rising line and the start of the plateau.
  list.Add(0.0, 0.45 * alpha);
  list.Add(0.06, 0.45 * alpha + 0.6 * (eta2 - 0.45) * alpha);
  list.Add(0.1, eta2 * alpha);
  list.Add(0.12, eta2 * alpha);

  // The plateau on the grid up to Tg, then Tg itself unless the grid reached it.
  const int plateau = StepsBetween(0.12, tg);
  for (int i = 1; i <= plateau; ++i) list.Add(GridPeriod(i, 0.12), eta2 * alpha);
  const double a = GridPeriod(plateau, 0.12);
  if (tg - a > kNear) list.Add(tg, eta2 * alpha);

  // The decaying branch up to 5 Tg.
  const double t5 = static_cast<float>(5.0 * tg);
  const int decay = StepsBetween(a, t5);
  for (int i = 1; i <= decay; ++i) {
    const double t = GridPeriod(i, a);
    if (std::fabs(t - tg) < kNear) continue;
    list.Add(t, std::pow(tg / t, gamma) * eta2 * alpha);
  }
  const double b = GridPeriod(decay, a);
  const double endOfDecay = std::pow(0.2, gamma) * eta2;
  if (t5 - b > kNear) list.Add(t5, endOfDecay * alpha);

  // The linear branch up to the code's last period.
  if (tMax <= t5) return points;
  const int linear = StepsBetween(b, tMax);
  for (int i = 1; i <= linear; ++i) {
    const double t = GridPeriod(i, b);
    if (std::fabs(t - t5) < kNear) continue;
    list.Add(t, (endOfDecay - eta1 * (t - t5)) * alpha);
  }
  const double e = GridPeriod(linear, b);
  if (tMax - e > kNear) list.Add(tMax, (endOfDecay - eta1 * (tMax - t5)) * alpha);
  return points;
}

}  // namespace kvq::midas
