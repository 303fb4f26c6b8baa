// The slabs of a floor: one slab per room and mid slab whose boundary closes, on the grid lines of
// the beams and walls that carry its edges, with the members inside it.
#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElementMaterials.h"
#include "generation/loading/HollowSlabs.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/MemberDefinitions.h"
#include "generation/loading/SlabBoundaries.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"
#include "services/LogManager.h"

#include <cstdlib>
#include <memory>

using namespace kvq::gen;

namespace {

constexpr int32_t kRigidSlab = 0;
constexpr int32_t kThinnestSlab = 11;  // mm: holes and thinner rooms carry no slab

std::vector<int32_t> ItemLines(const FloorLoading& floor, const std::vector<int32_t>& items) {
  std::vector<int32_t> lines;
  lines.reserve(items.size());
  for (const int32_t item : items)
    if (const int32_t line = SlabItemLine(floor, item); line != 0) lines.push_back(line);
  return lines;
}

// The tower of the first joint of the slab's first edge.
int32_t SlabTower(const FloorLoading& floor, const std::vector<int32_t>& grids) {
  const ModelRelationData& host = *Get();
  if (grids.empty() || grids.front() < 1 || static_cast<std::size_t>(grids.front()) > host.grids.size()) return 0;
  const int32_t joint = host.grids[static_cast<std::size_t>(grids.front() - 1)].jointI;
  return floor.jointTowers[static_cast<std::size_t>(joint - 1)].tower;
}

// True when the slab's boundary lines close; a slab whose boundary does not close is reported
// (floor and host id) and makes no slab. Fewer than three lines close nothing: a room with two of
// its edges carried is as open as one with three.
bool BoundaryCloses(const CPSB& slab) {
  if (slab.boundary.size() > 2 && slab.IsClosedBoundary()) return true;
  LogWarning(LoadResString(kStrSlabBoundaryOpen).GetString(), slab.floor, slab.hostEntityId);
  return false;
}

void StoreMidSlab(CPProcSS& pipeline, CPSB& slab) {
  const ModelRelationData& host = *Get();
  MidSlabRec record;
  kvqGetMidSlabByNo(slab.numberOnFloor - host.roomCount, &record, 0);
  slab.hostEntityId = record.id;
  slab.thickness = static_cast<int32_t>(record.thickness);
  pipeline.ApplySpecialDefs(slab);
  if (slab.slabKind == kRigidSlab || !BoundaryCloses(slab)) return;
  slab.deadPressure = static_cast<float>(record.dead);
  slab.livePressure = static_cast<float>(record.live);
  pipeline.data->AddSlab(slab);
  AssignElementMaterial(pipeline, *pipeline.data->slabs.Find(slab.id));
}

void StoreRoomSlab(CPProcSS& pipeline, const FloorLoading& floor, CPSB& slab,
                   const std::map<int32_t, HollowSlabStiffness>& hollow) {
  const int32_t room = slab.numberOnFloor;
  int hole = 0;
  kvqGetRoomId(room, &slab.hostEntityId);
  kvqGetRoomThick(room, &slab.thickness);
  kvqRoomIsHole(room, &hole);
  pipeline.ApplySpecialDefs(slab);
  AssignConstructionStep(pipeline, slab, floor.hostFloorId);
  if (hole != 0 || slab.thickness < kThinnestSlab) return;
  if (slab.slabKind == kRigidSlab || !BoundaryCloses(slab)) return;
  if (const auto found = hollow.find(room); found != hollow.end()) {
    slab.thickness = found->second.thickness;
    slab.factor = found->second.factor;
  }
  pipeline.data->AddSlab(slab);
  CPSB& stored = *pipeline.data->slabs.Find(slab.id);
  AssignElementMaterial(pipeline, stored);
  CollectMemberLoads(pipeline, stored);
  pipeline.MarkFloorLevelSlab(stored);
}

}  // namespace

namespace kvq::gen {

void LoadFloorSlabs(CPProcSS& pipeline, StructureLoading& run) {
  const FloorLoading& floor = run.current;
  SlabBoundaryLists boundaries;
  SlabInnerMembers inner;
  BuildSlabBoundaries(pipeline, run, boundaries, inner);
  std::map<int32_t, HollowSlabStiffness> hollow;
  ReadHollowSlabStiffness(pipeline, hollow);
  const ModelRelationData& host = *Get();
  std::vector<int32_t> grids;  // of one slab at a time
  for (std::size_t k = 0; k < boundaries.size(); ++k) {
    const auto number = static_cast<int32_t>(k) + 1;
    CPSB slab;
    slab.boundary = ItemLines(floor, boundaries[k]);
    slab.id = floor.floor * kIdsPerFloor + number;
    slab.floor = floor.floor;
    slab.numberOnFloor = number;
    SlabEdgeGrids(number, grids);
    slab.tower = SlabTower(floor, grids);
    std::vector<int32_t> members;
    for (auto [at, end] = inner.equal_range(number); at != end; ++at) members.push_back(at->second);
    if (const std::vector<int32_t> lines = ItemLines(floor, members); !lines.empty())
      slab.attachedNodes = std::make_shared<std::vector<int32_t>>(lines);
    if (host.IsMidSlabNo(number))
      StoreMidSlab(pipeline, slab);
    else
      StoreRoomSlab(pipeline, floor, slab, hollow);
  }
}

}  // namespace kvq::gen
