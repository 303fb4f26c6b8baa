// Civil air-defence members of a basement floor: the slabs with a civil-defence load, the beams and
// walls around them, the columns at their corners, and the columns and walls under the
// civil-defence columns and walls of the floors above.
#include "specdef/DefaultRules.h"
#include "specdef/RuleInputs.h"

#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "building/WepModel.h"
#include "services/Invariant.h"

#include <set>
#include <vector>
#include "building/MemberKinds.h"

using namespace kvq::specdef;

namespace {

constexpr int kBasementFloorsParameter = 106;
constexpr double kLeastCivilDefenceLoad = 0.001;

template <class Record>
void ClearDefault(Record& record) {
  if (record.civilDefence < 0) record.civilDefence = 0;
}

// Makes the member a civil-defence member unless the engineer decided; whether it is one.
template <class Record>
bool MarkDefault(Record& record) {
  if (record.civilDefence <= 0) record.civilDefence = -1;
  return Magnitude(record.civilDefence) == 1;
}

// The beams or walls on a grid line: at most all of the floor's.
std::vector<std::int32_t> MembersOnGrid(int kind, int grid) {
  const ModelRelationData& floor = Relations();
  std::vector<std::int32_t> members(kind == kBeamKind ? floor.beams.size() : floor.walls.size());
  int count = 0;
  kvqGetJJWGJEx(kind, grid, &count, members.data(), static_cast<int>(members.size()));
  members.resize(static_cast<std::size_t>(count));
  return members;
}

void ClearDefaults(SpecDefStore& store) {
  for (auto& r : store.beams) ClearDefault(r);
  for (auto& r : store.columns) ClearDefault(r);
  for (auto& r : store.braces) ClearDefault(r);
  for (auto& r : store.walls) ClearDefault(r);
  for (auto& r : store.slabs) ClearDefault(r);
}

// Marks the members of the current floor, entering its civil-defence columns and walls in the carry
// of its standard floor s.
class FloorMarks {
 public:
  FloorMarks(SpecDefStore& store, int s) : store_(store), carry_(store.civilDefenceCarry[s]) {}

  // Rooms with a civil-defence load, their edge beams and walls and their corner columns.
  void MarkRooms() {
    const ModelRelationData& floor = Relations();
    std::set<std::int32_t> edges, corners;
    for (int room = 1; room <= floor.roomCount; ++room) {
      int hole = 0;
      double load = 0;
      kvqRoomIsHole(room, &hole);
      kvqGetRoomRf(room, &load);
      if (hole != 0 || load < kLeastCivilDefenceLoad) continue;
      std::vector<std::int32_t> grids(kRoomEdgeCapacity);
      int count = 0;
      kvqGetRoomEdge(room, &count, grids.data(), kRoomEdgeCapacity);
      for (int e = 0; e < count; ++e) {
        const std::int32_t g = grids[static_cast<std::size_t>(e)];
        if (g < 1 || static_cast<std::size_t>(g) > floor.grids.size()) continue;
        edges.insert(g);
        corners.insert({floor.grids[g - 1].jointI, floor.grids[g - 1].jointJ});
      }
      if (static_cast<std::size_t>(room) <= store_.slabs.size()) MarkDefault(store_.slabs[room - 1]);
    }
    for (std::int32_t g : edges) {
      for (std::int32_t beam : MembersOnGrid(kBeamKind, g))
        if (static_cast<std::size_t>(beam) <= store_.beams.size()) MarkDefault(store_.beams[beam - 1]);
      MarkWallsOn(g);
    }
    for (std::int32_t joint : corners) MarkColumnOn(joint);
  }

  // The columns and walls under the civil-defence columns and walls of floor u, mapped to floor i.
  void CarryFrom(const std::set<int>& above, const wepFloorRelation& relation) {
    for (int entry : above) {
      if (entry > 0) {
        if (const std::int32_t joint = relation.JointAt(entry)) MarkColumnOn(joint);
      } else {
        for (std::int32_t grid : relation.GridsAt(-entry)) MarkWallsOn(grid);
      }
    }
  }

 private:
  void MarkWallsOn(std::int32_t grid) {
    for (std::int32_t wall : MembersOnGrid(kWallKind, grid))
      if (static_cast<std::size_t>(wall) <= store_.walls.size() && MarkDefault(store_.walls[wall - 1]))
        carry_.insert(-grid);
  }

  void MarkColumnOn(std::int32_t joint) {
    const std::vector<std::int32_t> column = Relations().JointColumn(joint);
    if (!column.empty() && static_cast<std::size_t>(column.front()) <= store_.columns.size() &&
        MarkDefault(store_.columns[column.front() - 1]))
      carry_.insert(joint);
  }

  SpecDefStore& store_;
  std::set<int>& carry_;
};

}  // namespace

void DefaultCivilDefenceMembers(SpecDefStore* store) {
  const ModelRelationData& floor = Relations();
  KVQ_ASSERT(store->beams.size() == floor.beams.size() && store->columns.size() == floor.columns.size() &&
             store->braces.size() == floor.braces.size() && store->walls.size() == floor.walls.size() &&
             store->slabs.size() == static_cast<std::size_t>(floor.slabCount));
  const int s = CurrentStandardFloor();
  const std::vector<int> naturals = NaturalFloorsOf(s);
  if (naturals.empty()) return;
  ClearDefaults(*store);
  const int basementFloors = IntParameter(kBasementFloorsParameter);
  if (basementFloors < naturals.front()) return;
  FloorMarks marks(*store, s);
  marks.MarkRooms();
  for (int i : naturals) {
    if (i > basementFloors) continue;
    std::vector<std::int32_t> above;
    StructModelRelationExport::RelUpFlr(i, above);
    std::set<std::int32_t> visited;
    for (std::int32_t u : above) {
      if (!visited.insert(u).second || u < 1 || u > *floor.naturalCount) continue;
      const auto carried = store->civilDefenceCarry.find(floor.naturalToStandard[u - 1]);
      if (carried == store->civilDefenceCarry.end()) continue;
      // A copy: the carry of this floor grows while it is read when u shares its standard floor.
      const std::set<int> entries = carried->second;
      marks.CarryFrom(entries, wepProjectInfo::Instance().FloorRelationAt(u - 1, i - 1, 0));
    }
  }
}
