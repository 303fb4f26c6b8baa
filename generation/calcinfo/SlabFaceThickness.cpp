#include "generation/calcinfo/SlabThickening.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kvq::gen {

std::optional<double> MeanOverFace(const kvq::model::MeshFace& face, const std::vector<float>& values) {
  if (face.pointCount < 3 || face.pointCount > static_cast<int16_t>(face.points.size())) return std::nullopt;
  double sum = 0.0;
  for (int k = 0; k < face.pointCount; ++k) {
    const int number = face.points[static_cast<std::size_t>(k)];
    if (number < 1 || static_cast<std::size_t>(number) > values.size()) return std::nullopt;
    sum += values[static_cast<std::size_t>(number - 1)];
  }
  return sum / face.pointCount;
}

int16_t WholeThickness(double depth) {
  constexpr double kLeast = std::numeric_limits<int16_t>::min(), kMost = std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(std::trunc(std::clamp(depth, kLeast, kMost)));
}

}  // namespace kvq::gen
