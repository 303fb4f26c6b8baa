// Bar axes in double and in single precision.
#include "export/abaqus/model/BarAxes.h"

#include <cmath>

namespace kvq::abaqus {

namespace {

// Ends closer in height than this (mm) make a level bar.
constexpr double kLevelBelow = 50;

template <class Scalar>
void Normalise(std::array<Scalar, 3>& v) {
  const Scalar length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (length > 0)
    for (Scalar& c : v) c /= length;
}

template <class Scalar>
BarAxesOf<Scalar> Axes(const std::array<Scalar, 3>& i, const std::array<Scalar, 3>& j) {
  BarAxesOf<Scalar> axes;
  axes.axis = {j[0] - i[0], j[1] - i[1], j[2] - i[2]};
  Normalise(axes.axis);
  const auto& a = axes.axis;
  axes.secondNormal = {a[1], -a[0], 0};
  if (std::fabs(i[2] - j[2]) < kLevelBelow) {
    axes.firstNormal = {0, 0, 1};
    return axes;
  }
  Normalise(axes.secondNormal);
  const auto& t = axes.secondNormal;
  axes.firstNormal = {t[1] * a[2] - t[2] * a[1], t[2] * a[0] - t[0] * a[2], t[0] * a[1] - t[1] * a[0]};
  return axes;
}

}  // namespace

BarAxesOf<double> BarLocalAxes(const std::array<double, 3>& pointI, const std::array<double, 3>& pointJ) {
  return Axes(pointI, pointJ);
}

BarAxesOf<float> BarLocalAxesF(const std::array<float, 3>& pointI, const std::array<float, 3>& pointJ) {
  return Axes(pointI, pointJ);
}

}  // namespace kvq::abaqus
