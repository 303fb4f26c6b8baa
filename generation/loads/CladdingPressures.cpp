// The loads of a cladding slab and the directions they act in.
#include "building/KvqLoads.h"
#include "building/ModelRelationData.h"
#include "generation/SlabLoads.h"
#include "model/CPLoad.h"
#include "model/Slab.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCladdingRightAngle = 1.5707963267949;
constexpr int32_t kVerticalCladdingLoad = 1;  // a plate load's direction kind: 1 vertical, 2 normal to the plate

// The host's surface direction of the slab's skin (unit length, or 0 without one), read on the last
// standard floor, where the skins are kept; the current floor is restored.
std::array<double, 3> SkinSurfaceDirection(int skinNumber) {
  ModelRelationData& host = *Get();
  const int current = host.currentFloor ? *host.currentFloor : 0;
  if (host.standardCount) host.ReadFlr(*host.standardCount);
  const kvqhost::Skin* skin = kvqGetSkin(skinNumber);
  std::array<double, 3> d = skin ? skin->surfaceDirection : std::array<double, 3>{};
  if (current > 0) host.ReadFlr(current);
  const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (length > 0.0)
    for (double& c : d) c /= length;
  return d;
}

}  // namespace

std::vector<CladdingPressure> CladdingPressuresOf(const CPSB& slab, const std::array<float, 3>& x,
                                                  const std::array<float, 3>& y, const std::array<float, 3>& normal) {
  std::vector<CladdingPressure> pressures;
  if (!slab.loads || slab.loads->empty()) return pressures;
  const std::array<double, 3> d = SkinSurfaceDirection(slab.numberOnFloor);
  const double cosine = std::clamp(d[0] * normal[0] + d[1] * normal[1] + d[2] * normal[2], -1.0, 1.0);
  const double s = std::acos(cosine) > kCladdingRightAngle ? -1.0 : 1.0;
  for (const auto& [loadCase, load] : *slab.loads) {
    if (load == nullptr) continue;
    CladdingPressure pressure;
    pressure.loadCase = loadCase;
    pressure.value = load->values[0];
    pressure.direction = load->direction == kVerticalCladdingLoad
                             ? std::array<double, 3>{-s * x[2], -s * y[2], -s * normal[2]}
                             : std::array<double, 3>{0.0, 0.0, -s};
    pressures.push_back(pressure);
  }
  return pressures;
}
