// Whether a member stands in a tower's bottom strengthening zone or on a strengthened storey.
#include "specdef/DefaultRules.h"
#include "building/MemberKinds.h"
#include "specdef/RuleInputs.h"
#include "specdef/TowerQueries.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"

#include <optional>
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

// Calls visit with each tower storey the joint stands in, on the natural floors of s that have
// towers, until it answers true.
template <class Visit>
bool AnyTowerStorey(int s, std::int32_t jointId, Visit visit) {
  const TowerQueries& towers = Installed();
  if (jointId == 0 || !towers.towerCount || !towers.jointTower || !towers.storey) return false;
  for (int j : NaturalFloorsOf(s)) {
    if (towers.towerCount(j) == 0) continue;
    const std::optional<TowerStorey> storey = towers.storey(j, towers.jointTower(j, jointId));
    if (storey && visit(*storey)) return true;
  }
  return false;
}

bool IsStrengthenedStorey(const TowerStorey& storey) {
  if (storey.strengthenedStorey) return true;
  for (const auto& [floor, tower] : storey.linkedTowers) {
    const std::optional<TowerStorey> linked = Installed().storey(floor, tower);
    if (linked && linked->strengthenedStorey) return true;
  }
  return false;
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
  AnyTowerStorey(s, MemberJointId(s, id, kind), [&flag](const TowerStorey& storey) {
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
