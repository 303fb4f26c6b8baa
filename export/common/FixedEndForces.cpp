// Closed forms of the fixed-end forces of point, uniform, triangular and trapezoidal member loads,
// and the member load of the export model as a chain of linear pieces.
#include "export/common/FixedEndForces.h"

#include <cmath>
#include <cstddef>

namespace kvq::exporter {

FixedEndForces UniformLoadFixedEndForces(float L, float a, float c, float w) {
  const float total = w * c;
  const float d1 = a + c / 2;  // the load's centre from end I
  const float d2 = L - d1;     // and from end J
  const float c2 = c * c;
  FixedEndForces result;
  result.vi = total * (12 * d2 * d2 * L - 8 * d2 * d2 * d2 + c2 * L - 2 * d2 * c2) / (4 * L * L * L);
  result.vj = total - result.vi;
  result.mi = -total * (12 * d1 * d2 * d2 - 3 * d2 * c2 + c2 * L) / (12 * L * L);
  result.mj = -total * (12 * d1 * d1 * d2 + 3 * d2 * c2 - 2 * c2 * L) / (12 * L * L);
  return result;
}

FixedEndForces TriangleLoadFixedEndForces(float L, float a, float c, float w) {
  const float d1 = a + 2 * c / 3;  // the centroid from end I
  const float d2 = L - d1;         // and from end J
  const float c2 = c * c;
  const float c3 = c2 * c;
  FixedEndForces result;
  result.vi = (w * c / (12 * L * L * L)) *
              (18 * d2 * d2 * L - 12 * d2 * d2 * d2 + c2 * L - 2 * d2 * c2 - 4 * c3 / 45);
  result.vj = w * c / 2 - result.vi;
  result.mi = -(w * c / (36 * L * L)) * (18 * d1 * d2 * d2 - 3 * d2 * c2 + c2 * L - 2 * c3 / 15);
  result.mj = -(w * c / (36 * L * L)) * (18 * d1 * d1 * d2 + 3 * d2 * c2 - 2 * c2 * L + 2 * c3 / 15);
  return result;
}

FixedEndForces PointLoadFixedEndForces(float L, float a, float b, float P) {
  const float L2 = L * L;
  const float L3 = L2 * L;
  return {P * b * b * (L + 2 * a) / L3, P * a * a * (L + 2 * b) / L3, -P * a * b * b / L2, -P * a * a * b / L2};
}

FixedEndForces TrapezoidLoadFixedEndForces(float L, float a, float c, float q1, float q2) {
  FixedEndForces result = UniformLoadFixedEndForces(L, a, c, q1);
  result += TriangleLoadFixedEndForces(L, a, c, q2 - q1);
  return result;
}

FixedEndStatus MemberLoadFixedEndForces(float L, int pointCount, std::array<ExportMemberLoad::Point, 4>& points,
                                        FixedEndForces& result) {
  if (pointCount < 1 || pointCount > static_cast<int>(points.size())) return FixedEndStatus::kNoPoints;
  // A member without length (or a length that is not a number) has no fixed-end forces: every
  // closed form divides by it.
  if (!(L > 0) || !std::isfinite(L)) return FixedEndStatus::kNoSpan;
  const auto count = static_cast<std::size_t>(pointCount);
  for (std::size_t k = 0; k < count; ++k) {
    if (points[k].position < 0) points[k].position = -points[k].position * L;
  }
  if (count == 1) {
    result = PointLoadFixedEndForces(L, points[0].position, L - points[0].position, points[0].value);
    return FixedEndStatus::kComputed;
  }
  FixedEndForces sum;
  for (std::size_t k = 0; k + 1 < count; ++k) {
    const auto& from = points[k];
    const auto& to = points[k + 1];
    sum += TrapezoidLoadFixedEndForces(L, from.position, to.position - from.position, from.value, to.value);
  }
  result = sum;
  return FixedEndStatus::kComputed;
}

std::array<float, 3> MemberAxes::DirectionComponents(int mode, int direction, float value) const {
  std::array<float, 3> components{};
  if (direction < 0 || direction > 2) return components;
  const auto along = static_cast<std::size_t>(direction);
  if (mode == 0) {
    components[along] = value;
  } else if (mode == 1) {
    for (std::size_t i = 0; i < 3; ++i) components[i] = value * axis[along][i];
  }
  return components;
}

}  // namespace kvq::exporter
