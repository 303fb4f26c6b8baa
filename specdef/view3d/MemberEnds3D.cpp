// The 3D ends of the current floor's beams, braces and columns, and its joints' positions.
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "specdef/view3d/FloorGeometry.h"
#include "specdef/view3d/View3D.h"

#include <algorithm>

using namespace kvq::specdef;
using kvqhost::HostJoint;

namespace {

// The height code of a brace end that puts it at the plan level.
constexpr int kBracePlanLevel = 1;

const HostJoint* Joint(int n) { return RecordOf(Get()->joints, n); }

// A joint's position at the plan level H plus its own height offset.
Vec3 AtPlanLevel(const HostJoint& joint, int height) {
  return {static_cast<float>(joint.x), static_cast<float>(joint.y), static_cast<float>(height + joint.dz)};
}

void Write(Vec3 p, float& x, float& y, float& z) {
  x = p.x;
  y = p.y;
  z = p.z;
}

}  // namespace

bool GetBeamEnds3D(int floorSelector, int beam, float& xI, float& yI, float& zI, float& xJ, float& yJ, float& zJ,
                   float& xC, float& yC, float& zC, int& centreJoint) {
  const auto level = ResolveFloorSelector(floorSelector);
  const kvqhost::HostBeam* record = RecordOf(Get()->beams, beam);
  const kvqhost::HostGrid* grid = record ? RecordOf(Get()->grids, record->grid) : nullptr;
  const HostJoint* i = grid ? Joint(grid->jointI) : nullptr;
  const HostJoint* j = grid ? Joint(grid->jointJ) : nullptr;
  if (!level || !i || !j) return false;
  int hI = 0, hJ = 0;
  kvqGetGJHHAll(kBeamKind, beam, &hI, &hJ);
  Write({static_cast<float>(i->x), static_cast<float>(i->y), static_cast<float>(level->height + hI)}, xI, yI, zI);
  Write({static_cast<float>(j->x), static_cast<float>(j->y), static_cast<float>(level->height + hJ)}, xJ, yJ, zJ);
  centreJoint = ArcCentreJoint(*grid);
  if (centreJoint != 0) {
    const HostJoint* c = Joint(centreJoint);
    Write({static_cast<float>(c->x), static_cast<float>(c->y), std::min(zI, zJ)}, xC, yC, zC);
  }
  return true;
}

bool GetBraceEnds3D(int floorSelector, int brace, float& xI, float& yI, float& zI, float& xJ, float& yJ, float& zJ) {
  const auto level = ResolveFloorSelector(floorSelector);
  const kvqhost::HostBrace* record = RecordOf(Get()->braces, brace);
  const HostJoint* i = record ? Joint(record->jointI) : nullptr;
  const HostJoint* j = record ? Joint(record->jointJ) : nullptr;
  if (!level || !i || !j) return false;
  auto end = [&](const HostJoint& joint, float dx, float dy, int stored) {
    Vec3 p = AtPlanLevel(joint, level->height) + Vec3{dx, dy, 0};
    if (stored != kBracePlanLevel) p.z = static_cast<float>(stored);
    return p;
  };
  Write(end(*i, record->offsetXI, record->offsetYI, record->heightI), xI, yI, zI);
  Write(end(*j, record->offsetXJ, record->offsetYJ, record->heightJ), xJ, yJ, zJ);
  return true;
}

bool GetColumnEnds3D(int floorSelector, int column, float& x1, float& y1, float& z1, float& x2, float& y2, float& z2) {
  const auto level = ResolveFloorSelector(floorSelector);
  const kvqhost::HostColumn* record = RecordOf(Get()->columns, column);
  const HostJoint* joint = record ? Joint(record->joint) : nullptr;
  if (!level || !joint) return false;
  const Vec3 top = AtPlanLevel(*joint, level->height);
  Write(top, x1, y1, z1);
  Write({top.x, top.y, static_cast<float>(record->bottom)}, x2, y2, z2);
  return true;
}

bool GetNodePos3D(int floorSelector, int joint, float& x, float& y, float& z) {
  const auto level = ResolveFloorSelector(floorSelector);
  const HostJoint* record = Joint(joint);
  if (!level || !record) return false;
  Write(AtPlanLevel(*record, level->height), x, y, z);
  return true;
}
