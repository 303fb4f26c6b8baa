// Wall-supporting transfer beams found from the floors above: a beam whose two end joints both
// carry one wall of a floor directly above (of another standard floor) carries that wall.
#include "specdef/AutoDefinitions.h"
#include "specdef/BeamClassification.h"
#include "specdef/BeamMarks.h"
#include "specdef/DefaultRules.h"
#include "specdef/RuleInputs.h"

#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "building/WepModel.h"
#include "services/FloorModelData.h"
#include "services/Invariant.h"
#include "specrecords/SpecialDefinitions.h"
#include "specdef/view/SpecView.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr std::int32_t kConcreteMaterial = 6;
constexpr std::int32_t kNoMaterial = 0;
// A beam narrower or lower than this carries no wall, mm.
constexpr std::int32_t kSmallestCarryingSize = 101;

// Whether a beam of the current floor cannot carry a wall, whatever stands above it: a cantilever, a
// beam of a material other than concrete, a small section, a beam on a grid line with a wall.
bool CannotCarryWall(const ModelRelationData& floor, const SpecialDefine::SBeam& record, const kvqhost::HostBeam& beam,
                     const std::set<std::int32_t>& wallGrids) {
  if (record.role == kCantileverSpan || wallGrids.count(beam.grid)) return true;
  if (beam.sect < 1 || beam.sect > floor.beamSectionCount) return true;
  const kvqhost::HostSection& section = floor.beamSections[beam.sect - 1];
  if (section.material != kConcreteMaterial && section.material != kNoMaterial) return true;
  return section.b < kSmallestCarryingSize || section.h < kSmallestCarryingSize;
}

// The walls of the upper floor's data standing at a joint, walls of section code 37 left out.
std::set<std::int32_t> CarriedWallsAt(CSMLayData& upper, std::int32_t joint) {
  std::set<std::int32_t> walls;
  const kvq::services::JointWallRecord* record = joint > 0 ? upper.WallsAtJoint(joint) : nullptr;
  if (record == nullptr) return walls;
  for (int i = 0; i < record->count && i < static_cast<int>(std::size(record->members)); ++i) {
    const std::int32_t wall = record->members[i];
    if (wall >= 1 && static_cast<std::size_t>(wall) <= upper.hostWalls.size() &&
        !IsSkippedWall(upper.hostWalls[wall - 1]))
      walls.insert(wall);
  }
  return walls;
}

bool ShareAWall(const std::set<std::int32_t>& a, const std::set<std::int32_t>& b) {
  return std::any_of(a.begin(), a.end(), [&](std::int32_t wall) { return b.count(wall) != 0; });
}

// Which beams of the current floor are decided, and which of those carry a wall.
struct WallSupportDecisions {
  explicit WallSupportDecisions(const ModelRelationData& floor, std::size_t count)
      : decided(count, false), carries(count, false) {
    for (std::size_t b = 0; b < count; ++b) byId.emplace(floor.beams[b].id, b);
  }
  // Marks the undecided beams among the host ids as carrying a wall.
  void MarkCarrying(const std::set<int>& ids) {
    for (int id : ids)
      if (const auto found = byId.find(id); found != byId.end() && !decided[found->second])
        decided[found->second] = carries[found->second] = true;
  }
  std::vector<bool> decided, carries;
  std::map<std::int32_t, std::size_t> byId;
};

// Looks at the undecided beams of the current floor (natural floor i, its floor model given) under
// natural floor u.
void DecideUnderFloor(int i, int u, const wepModelFloor& floor, const SpecDefStore& store,
                      const std::set<std::int32_t>& wallGrids, WallSupportDecisions& decisions) {
  const ModelRelationData& relations = Relations();
  CSMLayData upper;
  upper.LoadFloorModel(u);
  for (std::size_t b = 0; b < decisions.decided.size(); ++b) {
    if (decisions.decided[b]) continue;
    if (CannotCarryWall(relations, store.beams[b], relations.beams[b], wallGrids)) {
      decisions.decided[b] = true;
      continue;
    }
    const int number = static_cast<int>(b) + 1;
    const auto wallsI = CarriedWallsAt(upper, StructModelRelationExport::JDMap(i, relations.BeamJointI(number), u));
    const auto wallsJ = CarriedWallsAt(upper, StructModelRelationExport::JDMap(i, relations.BeamJointJ(number), u));
    if (!ShareAWall(wallsI, wallsJ)) continue;  // looked at again under the next floor above
    std::set<int> ids{relations.beams[b].id};
    CollectBeamSpanSegs(floor, number, ids);
    decisions.MarkCarrying(ids);
  }
}

}  // namespace

void MarkWallSupportingBeams(SpecDefStore* store) {
  KVQ_ASSERT(store != nullptr);
  const int s = CurrentStandardFloor();
  ModelRelationData& relations = Relations();
  relations.ReadFlr(s);
  std::set<std::int32_t> wallGrids;
  for (const kvqhost::HostWall& wall : relations.walls) wallGrids.insert(wall.grid);
  WallSupportDecisions decisions(relations, std::min(store->beams.size(), relations.beams.size()));
  const int i = FirstNaturalFloor(s);
  if (wepModelFloor* floor = FloorModelOf(s)) {
    floor->Prepare(kFloorTopologyFlags);
    std::vector<std::int32_t> upperFloors;
    StructModelRelationExport::RelUpFlr(i, upperFloors);
    const int naturalCount = relations.naturalCount && relations.naturalToStandard ? *relations.naturalCount : 0;
    for (std::int32_t u : upperFloors)
      if (u >= 1 && u <= naturalCount && relations.naturalToStandard[u - 1] != s)
        DecideUnderFloor(i, u, *floor, *store, wallGrids, decisions);
  }
  for (std::size_t b = 0; b < store->beams.size(); ++b) {
    if (b < decisions.carries.size() && decisions.carries[b])
      store->beams[b].geometryMarks |= kCarriesUpperWall;
    else
      store->beams[b].geometryMarks &= ~kCarriesUpperWall;
  }
}

void SpecDefStore::AutoTransferBeams() {
  const int s = CurrentStandardFloor();
  const std::vector<int> naturalFloors = NaturalFloorsOf(s);
  const int n = naturalFloors.empty() ? 0 : naturalFloors.back();
  ModelRelationData& relations = Relations();
  relations.ReadFlr(s);
  beams.assign(relations.beams.size(), SpecialDefine::SBeam{});
  ClassifyFloorBeams(this);
  MarkWallSupportingBeams(this);
  for (std::size_t j = 0; j < beams.size(); ++j) {
    const std::int32_t id = relations.beams[j].id;
    GetSBeam(id, beams[j]);
    BeamDefaultRule(beams[j], n);
    PutSBeam(id, beams[j]);
  }
}
