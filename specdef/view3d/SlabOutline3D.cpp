// The outline and frame of a slab of the current floor: rooms from the host's floor object, mid
// slabs from their outline.
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "specdef/view3d/FloorGeometry.h"
#include "specdef/view3d/View3D.h"

using namespace kvq::specdef;

namespace {

// A mid slab needs three points for a plane; with fewer it has no outline.
constexpr int kLeastPlanePoints = 3;

Vec3 PointAt(const std::vector<float>& points, int i) { return {points[3 * i], points[3 * i + 1], points[3 * i + 2]}; }

// Axis 2 along the first edge, axis 1 along the last edge back from the first point.
void MidSlabOutline(int slab, int height, int& count, std::vector<float>& points, MemberFrame& frame) {
  std::vector<double> x, y, z;
  int n = 0;
  Get()->RoomPolygon(slab, n, x, y, z);
  if (n < kLeastPlanePoints) return;
  for (int i = 0; i < n; ++i)
    points.insert(points.end(),
                  {static_cast<float>(x[i]), static_cast<float>(y[i]), static_cast<float>(height + z[i])});
  count = n;
  const Vec3 p0 = PointAt(points, 0);
  const Vec3 a2 = Normalized(PointAt(points, 1) - p0), a1 = Normalized(PointAt(points, n - 1) - p0);
  SetFrame(frame, a1, a2, Cross(a1, a2));
}

// Axis 3 the slab's upward normal, axis 2 across x, axis 1 completing the frame.
void RoomOutline(int naturalFloor, int slab, int height, int& count, std::vector<float>& points, MemberFrame& frame) {
  const wepModelFloor* floor = wepProjectInfo::Instance().FloorAt(naturalFloor - 1);
  const wepSlab* room = floor ? floor->SlabAt(slab - 1) : nullptr;
  if (!room) return;
  count = room->VertexCount();
  for (int i = 0; i < count; ++i) {
    const wepPoint2d p = room->Vertex(i);
    points.insert(points.end(), {static_cast<float>(p.x), static_cast<float>(p.y),
                                 static_cast<float>(room->VertexHeight(i) + height)});
  }
  const geVector3d normal = room->Normal();
  Vec3 n{static_cast<float>(normal.x), static_cast<float>(normal.y), static_cast<float>(normal.z)};
  if (n.z < 0) n = -1.0f * n;
  const Vec3 a2 = Normalized(Cross(n, {1, 0, 0}));
  SetFrame(frame, Normalized(Cross(a2, n)), a2, n);
}

}  // namespace

bool GetSlabOutline3D(int floorSelector, int slab, int& count, std::vector<float>& points, MemberFrame& frame) {
  const auto level = ResolveFloorSelector(floorSelector);
  if (!level) return false;
  count = 0;
  points.clear();
  if (Get()->IsMidSlabNo(slab))
    MidSlabOutline(slab, level->height, count, points, frame);
  else
    RoomOutline(level->naturalFloor, slab, level->height, count, points, frame);
  return count > 0;
}
