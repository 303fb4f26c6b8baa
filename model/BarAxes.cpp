#include "model/BarAxes.h"

#include <cmath>
#include "services/Pi.h"

namespace kvq::model {

namespace {
using kvq::kPi;
constexpr float kLevelTolerance = 50.0f;
}  // namespace

Axis3f Cross(const Axis3f& a, const Axis3f& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Axis3f Normalized(const Axis3f& v) {
  const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (length <= 0.0f) return v;
  return {v[0] / length, v[1] / length, v[2] / length};
}

bool IsLevelBar(const Point3f& start, const Point3f& end) { return std::fabs(start.z - end.z) < kLevelTolerance; }

BarAxes InclinedBarAxes(const Point3f& start, const Point3f& end) {
  BarAxes axes;
  axes.x = Normalized({end.x - start.x, end.y - start.y, end.z - start.z});
  if (IsLevelBar(start, end)) {
    axes.second = {0.0f, 0.0f, 1.0f};
    axes.third = {axes.x[1], -axes.x[0], 0.0f};
  } else {
    axes.third = Normalized({axes.x[1], -axes.x[0], 0.0f});
    axes.second = Cross(axes.third, axes.x);
  }
  return axes;
}

void TurnBySectionAngle(BarAxes& axes, float angleDegrees) {
  if (std::fabs(angleDegrees) <= 1.0f) return;
  const double turn = -angleDegrees * kPi / 180.0;
  const float c = static_cast<float>(std::cos(turn));
  const float s = static_cast<float>(std::sin(turn));
  const Axis3f across = Cross(axes.x, axes.third);
  axes.third = Normalized(
      {axes.third[0] * c + across[0] * s, axes.third[1] * c + across[1] * s, axes.third[2] * c + across[2] * s});
  axes.second = Cross(axes.third, axes.x);
}

}  // namespace kvq::model
