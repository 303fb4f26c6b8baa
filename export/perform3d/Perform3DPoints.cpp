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

std::size_t NearPointIndex::CubeHash::operator()(const Cube& c) const {
  const auto mix = [](std::uint64_t h, std::int64_t v) {
    return (h ^ static_cast<std::uint64_t>(v)) * 0x100000001b3ull;
  };
  return static_cast<std::size_t>(mix(mix(mix(0xcbf29ce484222325ull, c.x), c.y), c.z));
}

NearPointIndex::Cube NearPointIndex::CubeOf(double x, double y, double z) {
  return {static_cast<std::int64_t>(std::floor(x)), static_cast<std::int64_t>(std::floor(y)),
          static_cast<std::int64_t>(std::floor(z))};
}

void NearPointIndex::Add(const Perform3DPoint& point, int index) {
  cubes_[CubeOf(point.x, point.y, point.z)].push_back(index);
}

std::vector<int> NearPointIndex::Candidates(const Perform3DPoint& point) const {
  // A point within 1 mm lies in the cube of the position shifted by -1, 0 or +1 in each axis.
  const Cube low = CubeOf(point.x - kSamePoint, point.y - kSamePoint, point.z - kSamePoint);
  const Cube high = CubeOf(point.x + kSamePoint, point.y + kSamePoint, point.z + kSamePoint);
  std::vector<int> found;
  for (std::int64_t x = low.x; x <= high.x; ++x)
    for (std::int64_t y = low.y; y <= high.y; ++y)
      for (std::int64_t z = low.z; z <= high.z; ++z)
        if (auto at = cubes_.find({x, y, z}); at != cubes_.end()) found.insert(found.end(), at->second.begin(), at->second.end());
  return found;
}

void AddPerform3DPoint(Perform3DModel& model, const Perform3DPoint& point) {
  const auto near = [&point](const Perform3DPoint& other) {
    return std::fabs(double{other.x} - point.x) <= kSamePoint && std::fabs(double{other.y} - point.y) <= kSamePoint &&
           std::fabs(double{other.z} - point.z) <= kSamePoint;
  };
  for (int index : model.nodeIndex.Candidates(point))
    if (near(model.nodePoints[static_cast<std::size_t>(index)])) return;
  model.nodeIndex.Add(point, static_cast<int>(model.nodePoints.size()));
  model.nodePoints.push_back(point);
}

void AddPerform3DPointLoad(Perform3DLoads& loads, const Perform3DPoint& point, const std::array<float, 6>& values) {
  int first = -1;
  for (int index : loads.index.Candidates(point)) {
    const Perform3DPoint& other = loads.points[static_cast<std::size_t>(index)];
    if (kvq::exporter::CoordDistance(other.x, other.y, other.z, point.x, point.y, point.z) < 1 &&
        (first < 0 || index < first))
      first = index;
  }
  if (first >= 0) {
    auto& sum = loads.values[static_cast<std::size_t>(first)];
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += values[k];
    return;
  }
  loads.index.Add(point, static_cast<int>(loads.points.size()));
  loads.points.push_back(point);
  loads.values.push_back(values);
}

}  // namespace kvq::perform3d
