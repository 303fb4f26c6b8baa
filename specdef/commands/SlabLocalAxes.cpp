// The local axes of picked slabs (rooms and mid slabs of the current floor).
#include "specdef/commands/SlabLocalAxes.h"

#include "building/MemberKinds.h"
#include "building/ModelRelationData.h"
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/MemberPicks.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/view3d/View3D.h"

#include <set>
#include <vector>

using SpecialDefine::SSlab;

namespace kvq::specdef {

namespace {

// Below this length the slab's normal counts as lying along x': the axes would be zero.
constexpr double kLeastAxisLength = 1e-6;

geVector3d FromFloats(const float* v) { return {v[0], v[1], v[2]}; }
geVector3d FromFloats(const std::array<float, 3>& v) { return FromFloats(v.data()); }

void StoreAxis(const geVector3d& axis, float* values) {
  values[0] = static_cast<float>(axis.x);
  values[1] = static_cast<float>(axis.y);
  values[2] = static_cast<float>(axis.z);
}

// The slab's number on the current floor (rooms first, then mid slabs); 0 when it has none. The
// host's id look-up knows rooms only, so the floor's slabs are searched.
int CurrentFloorSlab(std::int32_t hostId) {
  const ModelRelationData& floor = Relations();
  for (int slab = 1; slab <= floor.slabCount; ++slab) {
    std::int32_t id = 0;
    floor.SlabHostId(slab, id);
    if (id == hostId) return slab;
  }
  return 0;
}

// The slab's frame normal, when the current floor has the slab.
bool SlabNormal(std::int32_t hostId, geVector3d& normal) {
  const int number = CurrentFloorSlab(hostId);
  if (number == 0) return false;
  int count = 0;
  std::vector<float> outline;
  MemberFrame frame;
  if (!GetSlabOutline3D(0, number, count, outline, frame)) return false;
  normal = FromFloats(frame.Axis(3));
  return true;
}

// Gives one slab the axes of x' on its plane; a slab whose normal lies along x' keeps its axes
// and the engineer is told.
void SetSlabAxes(std::int32_t hostId, const geVector3d& xPrime, const geVector3d& n) {
  geVector3d s;
  if (!SlabNormal(hostId, s)) return;
  geVector3d x, y;
  SlabAxesOnPlane(s, xPrime, n, x, y);
  if (y.Length() < kLeastAxisLength) {
    CommandFunc::RefPrint(LoadResString(kStrSlabNormalAlongAxis), 1);
    return;
  }
  SSlab slab;
  GetSSlab(hostId, slab);
  StoreAxis(x, &slab.values[0]);
  StoreAxis(y, &slab.values[3]);
  PutSSlab(hostId, slab);
  GetSpecText()->RefreshLabel(SpecLabelOp<SSlab>{}, slab, hostId);
}

// One pick pass: the panel's axes (none when it refuses them) given to every slab selected.
void SetPickedSlabs(const SlabAxesPanel& panel, const std::vector<PickedMember>& members) {
  std::array<float, 3> xPanel{}, yPanel{};
  if (!panel.axes(xPanel, yPanel)) return;
  const geVector3d xPrime = FromFloats(xPanel);
  geVector3d n = xPrime.CrossProduct(FromFloats(yPanel));
  n.Normalize();
  for (const PickedMember& member : members)
    if (member.kind == kSlabKind) SetSlabAxes(member.hostId, xPrime, n);
}

}  // namespace

void SlabAxesOnPlane(geVector3d s, const geVector3d& xPrime, const geVector3d& n, geVector3d& x, geVector3d& y) {
  if (s.z * n.z < 0) s.Negate();
  y = s.CrossProduct(xPrime);
  x = y.CrossProduct(s);
}

void SlabLocalAxesCommand(const SlabAxesPanel& panel) {
  EnterSpecView();
  GetSpecText()->showRigidSlabBlocks = 0;
  InstallKindRedraw<SSlab>({});
  panel.show();
  PickMemberBatchesUntilEnd(
      nullptr, [&panel](const std::vector<PickedMember>& members) { SetPickedSlabs(panel, members); },
      LoadResString(kStrSlabAxesPrompt));
  panel.close();
}

}  // namespace kvq::specdef
