#include "specdef/view3d/FloorGeometry.h"

#include "building/ModelRelationData.h"
#include "services/GeometryHelpers.h"

namespace kvq::specdef {

std::optional<FloorLevel> ResolveFloorSelector(int selector) {
  const ModelRelationData& relation = *Get();
  if (!relation.naturalCount || !relation.naturalToStandard || !relation.naturalHeights) return std::nullopt;
  const int naturalCount = *relation.naturalCount;
  if (selector < 0) {
    if (-selector > naturalCount) return std::nullopt;
    return FloorLevel{-selector, relation.naturalHeights[-selector - 1]};
  }
  const int standard = selector == 0 ? (relation.currentFloor ? *relation.currentFloor : 0) : selector;
  for (int n = 0; n < naturalCount; ++n)
    if (relation.naturalToStandard[n] == standard) return FloorLevel{n + 1, relation.naturalHeights[n]};
  return std::nullopt;
}

int ArcCentreJoint(const kvqhost::HostGrid& grid) {
  const ModelRelationData& relation = *Get();
  const kvqhost::HostAxis* axis = RecordOf(relation.axes, grid.axis);
  if (!axis || !axis->IsArc() || !RecordOf(relation.joints, -axis->first)) return 0;
  return -axis->first;
}

Vec3 Normalized(Vec3 v) {
  Normalize3(&v.x, &v.y, &v.z);
  return v;
}

}  // namespace kvq::specdef

namespace kvq::specdef {

Vec3 AxisOf(const MemberFrame& frame, int k) {
  const float* axis = frame.Axis(k);
  return {axis[0], axis[1], axis[2]};
}

void SetFrame(MemberFrame& frame, Vec3 a1, Vec3 a2, Vec3 a3) {
  const Vec3 axes[3] = {a1, a2, a3};
  for (int k = 1; k <= 3; ++k) {
    float* axis = frame.Axis(k);
    axis[0] = axes[k - 1].x;
    axis[1] = axes[k - 1].y;
    axis[2] = axes[k - 1].z;
  }
}

}  // namespace kvq::specdef
