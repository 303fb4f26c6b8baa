// The index of points by whole-millimetre cube.
#include "export/common/NearPointIndex.h"

#include <cmath>

namespace kvq::exporter {

namespace {
// The reach of a lookup in each axis (mm).
constexpr double kReach = 1.0;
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

void NearPointIndex::Add(double x, double y, double z, int index) { cubes_[CubeOf(x, y, z)].push_back(index); }

std::vector<int> NearPointIndex::Candidates(double x, double y, double z) const {
  // A point within 1 mm lies in the cube of the position shifted by -1, 0 or +1 in each axis.
  const Cube low = CubeOf(x - kReach, y - kReach, z - kReach);
  const Cube high = CubeOf(x + kReach, y + kReach, z + kReach);
  std::vector<int> found;
  for (std::int64_t cx = low.x; cx <= high.x; ++cx)
    for (std::int64_t cy = low.y; cy <= high.y; ++cy)
      for (std::int64_t cz = low.z; cz <= high.z; ++cz)
        if (auto at = cubes_.find({cx, cy, cz}); at != cubes_.end())
          found.insert(found.end(), at->second.begin(), at->second.end());
  return found;
}

}  // namespace kvq::exporter
