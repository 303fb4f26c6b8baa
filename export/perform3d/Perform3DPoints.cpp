// The PERFORM-3D model's point lists: node positions merged within 1 mm, loads summed per point.
#include "export/common/ExportGeometry.h"
#include "export/perform3d/Perform3DModel.h"

#include <algorithm>
#include <cmath>

namespace kvq::perform3d {

namespace {
// Points closer than this in each axis are one point.
constexpr double kSamePoint = 1.0;
}  // namespace

void AddPerform3DPoint(Perform3DModel& model, const Perform3DPoint& point) {
  const auto near = [&point](const Perform3DPoint& other) {
    return std::fabs(double{other.x} - point.x) <= kSamePoint && std::fabs(double{other.y} - point.y) <= kSamePoint &&
           std::fabs(double{other.z} - point.z) <= kSamePoint;
  };
  bool known = false;
  model.nodeIndex.ForEachCandidate(point.x, point.y, point.z, [&](int index) {
    known = known || near(model.nodePoints[static_cast<std::size_t>(index)]);
  });
  if (known) return;
  model.nodeIndex.Add(point.x, point.y, point.z, static_cast<int>(model.nodePoints.size()));
  model.nodePoints.push_back(point);
}

void AddPerform3DPointLoad(Perform3DLoads& loads, const Perform3DPoint& point, const std::array<float, 6>& values) {
  int first = -1;
  loads.index.ForEachCandidate(point.x, point.y, point.z, [&](int index) {
    const Perform3DPoint& other = loads.points[static_cast<std::size_t>(index)];
    if (kvq::exporter::CoordDistance(other.x, other.y, other.z, point.x, point.y, point.z) < 1 &&
        (first < 0 || index < first))
      first = index;
  });
  if (first >= 0) {
    auto& sum = loads.values[static_cast<std::size_t>(first)];
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += values[k];
    return;
  }
  loads.index.Add(point.x, point.y, point.z, static_cast<int>(loads.points.size()));
  loads.points.push_back(point);
  loads.values.push_back(values);
}

}  // namespace kvq::perform3d
