// The closed forms of the fixed-end forces of wall loads, each evaluated in the order written here,
// so that the floats of a conversion do not depend on the compiler's rearranging.
#include "export/etabs/EtabsFixedEndForces.h"

#include <cmath>
#include <cstddef>

namespace kvq::etabs {

FixedEndForces PointLoadFixedEnd(float L, float a, float b, float P) {
  const float L2 = L * L;
  FixedEndForces result;
  result.vi = P * b * b * (2 * a / L + 1) / L2;
  result.vj = P * a * a * (2 * b / L + 1) / L2;
  result.mi = -P * a * b * b / L2;
  result.mj = -P * a * a * b / L2;
  return result;
}

FixedEndForces UniformLoadFixedEnd(float L, float s, float c, float w) {
  return kvq::exporter::UniformLoadFixedEndForces(L, s, c, w);
}

FixedEndForces TriangleLoadFixedEnd(float L, float s, float c, float w) {
  const float W = w * c;
  const float h = s + 2 * c / 3;  // the centroid from end i
  const float e = L - h;          // and from end j
  const float c2 = c * c;
  const float c3 = c2 * c;
  FixedEndForces result;
  result.vi = (18 * e * e * L - 12 * e * e * e + c2 * L - 2 * e * c2 - 4 * c3 / 45) * W / (12 * L * L * L);
  result.vj = W / 2 - result.vi;
  result.mi = (18 * h * e * e - 3 * e * c2 + c2 * L - 2 * c3 / 15) * W / (-36 * L * L);
  result.mj = (18 * h * h * e + 3 * e * c2 - 2 * c2 * L + 2 * c3 / 15) * W / (-36 * L * L);
  return result;
}

FixedEndForces TrapezoidLoadFixedEnd(float L, float s, float c, float q1, float q2) {
  const bool risesTowardsJ = std::fabs(q2) > std::fabs(q1);
  FixedEndForces result = UniformLoadFixedEnd(L, s, c, risesTowardsJ ? q1 : q2);
  if (risesTowardsJ) {
    result += TriangleLoadFixedEnd(L, s, c, q2 - q1);
  } else {
    const FixedEndForces mirrored = TriangleLoadFixedEnd(L, L - s - c, c, q1 - q2);
    result += FixedEndForces{mirrored.vj, mirrored.vi, mirrored.mj, mirrored.mi};
  }
  return result;
}

FixedEndStatus WallFixedEndForces(float wallLength, int n, std::array<std::array<float, 2>, 4> pairs,
                                  FixedEndForces& result) {
  if (n < 1 || n > static_cast<int>(pairs.size())) return FixedEndStatus::kNoPoints;
  const float L = wallLength / 1000;
  // Every closed form divides by the span.
  if (!(L > 0) || !std::isfinite(L)) return FixedEndStatus::kNoSpan;
  const auto count = static_cast<std::size_t>(n);
  for (std::size_t k = 0; k < count; ++k) {
    if (pairs[k][0] < 0) pairs[k][0] = -pairs[k][0] * L;
    pairs[k][1] = pairs[k][1] * 1000;
  }
  if (count == 1) {
    result = PointLoadFixedEnd(L, pairs[0][0], L - pairs[0][0], pairs[0][1]);
    return FixedEndStatus::kComputed;
  }
  FixedEndForces sum = TrapezoidLoadFixedEnd(L, pairs[0][0], pairs[1][0] - pairs[0][0], pairs[0][1], pairs[1][1]);
  for (std::size_t k = 1; k + 1 < count; ++k)
    sum += TrapezoidLoadFixedEnd(L, pairs[k][0], pairs[k + 1][0] - pairs[k][0], pairs[k][1], pairs[k + 1][1]);
  result = sum;
  return FixedEndStatus::kComputed;
}

}  // namespace kvq::etabs
