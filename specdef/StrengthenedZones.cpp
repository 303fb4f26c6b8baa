// Whether a member stands in a tower's bottom strengthening zone or on a strengthened storey.
#include "specdef/DefaultRules.h"
#include "building/MemberKinds.h"
#include "specdef/RuleInputs.h"
#include "specdef/TowerQueries.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"

#include <optional>
#include <span>
#include <utility>

using namespace kvq::specdef;

namespace {

TowerQueries& Installed() {
  static TowerQueries queries;
  return queries;
}

// The entity id of the joint a member stands on (a wall's first grid joint, a column's joint, a
// brace's first joint), 0 when the member is none of these or not on floor s.
std::int32_t MemberJointId(int s, int id, int& kind) {
  int floorOfMember = 0, number = 0;
  kind = 0;
  if (!kvqGetGJById(id, &floorOfMember, &kind, &number) || floorOfMember != s) return 0;
  ModelRelationData& floor = Relations();
  floor.ReadFlr(s);
  std::int32_t joint = 0;
  if (kind == kWallKind) {
    const kvqhost::HostWall* wall = NumberedRecord(floor.walls, number);
    const kvqhost::HostGrid* grid = wall ? NumberedRecord(floor.grids, wall->grid) : nullptr;
    joint = grid ? grid->jointI : 0;
  } else if (kind == kColumnKind) {
    const kvqhost::HostColumn* column = NumberedRecord(floor.columns, number);
    joint = column ? column->joint : 0;
  } else if (kind == kBraceKind) {
    const kvqhost::HostBrace* brace = NumberedRecord(floor.braces, number);
    joint = brace ? brace->jointI : 0;
  }
  const kvqhost::HostJoint* record = NumberedRecord(floor.joints, joint);
  return record ? record->id : 0;
}

// Calls visit with each tower storey the joint stands in (its natural floor, tower and storey), on
// the natural floors of s that have towers, until it answers true.
template <class Visit>
bool AnyTowerStorey(int s, std::int32_t jointId, Visit visit) {
  const TowerQueries& towers = Installed();
  if (jointId == 0 || !towers.towerCount || !towers.jointTower || !towers.storey) return false;
  const std::span<const std::int32_t> standards = StandardFloorsOfNaturals();
  for (std::size_t n = 0; n < standards.size(); ++n) {
    const int j = static_cast<int>(n + 1);
    if (standards[n] != s || towers.towerCount(j) == 0) continue;
    const int tower = towers.jointTower(j, jointId);
    const std::optional<TowerStorey> storey = towers.storey(j, tower);
    if (storey && visit(j, tower, *storey)) return true;
  }
  return false;
}

bool IsStrengthenedStorey(int floor, int tower, const TowerStorey& storey) {
  if (storey.strengthenedStorey) return true;
  const TowerQueries& towers = Installed();
  return towers.anyLinkedTower && towers.anyLinkedTower(floor, tower, [&towers](int linkedFloor, int linkedTower) {
    const std::optional<TowerStorey> linked = towers.storey(linkedFloor, linkedTower);
    return linked && linked->strengthenedStorey;
  });
}

}  // namespace

namespace kvq::specdef {

TowerQueries SetTowerQueries(TowerQueries queries) { return std::exchange(Installed(), std::move(queries)); }

void InitialiseTowerData() {
  if (Installed().initialise) Installed().initialise();
}

}  // namespace kvq::specdef

int InBottomStrengthenedZone(int s, int id) {
  int kind = 0;
  int flag = 0;
  AnyTowerStorey(s, MemberJointId(s, id, kind), [&flag](int, int, const TowerStorey& storey) {
    flag = storey.bottomStrengthenedZone;
    return flag != 0;
  });
  return flag;
}

int OnStrengthenedFloor(int s, int id) {
  int kind = 0;
  const std::int32_t joint = MemberJointId(s, id, kind);
  if (kind != kWallKind && kind != kColumnKind) return 0;
  return AnyTowerStorey(s, joint, IsStrengthenedStorey) ? 1 : 0;
}
