// The preparation of a natural floor before its members are read.
#include "generation/loading/FloorPreparation.h"

#include "building/KvqMembers.h"
#include "building/LoadLibraries.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElevationMatching.h"
#include "generation/loading/LoadingSteps.h"
#include "services/FrameTrace.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include "building/MemberKinds.h"

namespace kvq::gen {

namespace {

constexpr int32_t kFirstTower = 1;

// Rounds to the nearest millimetre instead of cutting off: 3.3f is slightly below 3.3 as a double,
// and truncation would turn it into 3299 instead of 3300.
int32_t Millimetres(double metres) { return static_cast<int32_t>(std::lround(metres * 1000.0)); }

// Per tower of the floor, its bottom and top elevation, mm: the floor's own on a spatial floor
// (and for a tower the tower data cannot place), else the tower data's.
std::map<int32_t, std::pair<int32_t, int32_t>> TowerElevations(const FloorLoading& floor,
                                                               std::vector<int32_t>& towers) {
  const StructureTowerInfo::CPTowPre* data = GetTowerData();
  // The tower table is indexed by floor - 1; a floor past its end counts as listing no towers.
  const std::size_t listed = static_cast<std::size_t>(floor.floor) <= data->m_vFlrTow.size()
                                 ? data->m_vFlrTow[static_cast<std::size_t>(floor.floor - 1)].size()
                                 : 0;
  // GetFzTower gets a raw pointer, so the buffer must have its room beforehand, at least one
  // entry, and is cut to the returned count afterwards.
  towers.assign(std::max<std::size_t>(listed, 1), 0);
  towers.resize(static_cast<std::size_t>(StructureTowerInfo::GetFzTower(floor.floor, towers.data())));
  std::map<int32_t, std::pair<int32_t, int32_t>> elevations;
  for (int32_t tower : towers) {
    // The base elevation is in metres and the height in millimetres: 3.3 and 3000 give a top of
    // 6.3, stored as 6300.
    float bottom = static_cast<float>(floor.baseElevation);
    float top = static_cast<float>(floor.baseElevation + floor.height * 0.001);
    if (floor.spatial || !StructureTowerInfo::GetTowerQ(floor.floor, tower, bottom, top)) {
      // The failed query had write access to both variables, so they are set again and not taken
      // as it left them.
      bottom = static_cast<float>(floor.baseElevation);
      top = static_cast<float>(floor.baseElevation + floor.height * 0.001);
    }
    elevations[tower] = {Millimetres(bottom), Millimetres(top)};
  }
  return elevations;
}

// The tower of every joint and that tower's elevations; a joint of no tower belongs to the floor's
// first tower (tower 1 when the floor lists none).
void FillJointTowers(FloorLoading& floor) {
  std::vector<int32_t> towers;
  floor.towerElevations = TowerElevations(floor, towers);
  const auto& elevations = floor.towerElevations;
  const int32_t fallback = towers.empty() ? kFirstTower : towers.front();
  // Used for a joint whose tower has no entry in the map, which includes every joint when the
  // floor lists no towers.
  const std::pair<int32_t, int32_t> own{Millimetres(floor.baseElevation),
                                        Millimetres(floor.baseElevation + floor.height * 0.001)};
  const auto& joints = Get()->joints;
  floor.jointTowers.resize(joints.size());
  for (std::size_t j = 0; j < joints.size(); ++j) {
    const int32_t assigned = StructureTowerInfo::GetJDTower(floor.floor, joints[j].id);
    const int32_t tower = assigned != 0 ? assigned : fallback;
    const auto found = elevations.find(tower);
    const auto [bottom, top] = found == elevations.end() ? own : found->second;
    // Keeps the resolved tower and the raw assignment side by side, so an assigned value of 0
    // still shows that the tower is only the fallback.
    floor.jointTowers[j] = {tower, bottom, top, joints[j].id, assigned};
  }
}

// Entry m answers for member number m + 1, because the host numbers members from 1.
std::vector<int32_t> FloorsBelow(int kind, int floor, std::size_t count) {
  std::vector<int32_t> floors(count);
  for (std::size_t m = 0; m < count; ++m)
    floors[m] = StructModelRelationExport::GJDwFlr(kind, floor, static_cast<int>(m + 1));
  return floors;
}

// Compares base elevations strictly, so floors of equal elevation do not rule each other out. With
// natural floors 2, 3 and 4 on one standard floor at 3.3, 6.6 and 9.9, only floor 2 gives true.
bool LowestOfStandard(const FloorLoading& floor) {
  const ModelRelationData* host = Get();
  for (int m = 1; m <= *host->naturalCount; ++m)
    if (m != floor.floor && host->naturalToStandard[m - 1] == floor.standardFloor &&
        host->baseElevations[m - 1] < floor.baseElevation)
      return false;
  return true;
}

// Needs the standard floor already read into the host, since the vectors are sized from its tables
// and the height query names a beam by kind and number alone. Results are stored by member number
// - 1.
void ReadHostLengthsAndHeights(FloorLoading& floor) {
  const ModelRelationData* host = Get();
  floor.beamTransferLengths.resize(host->beams.size());
  floor.beamEndHeights.resize(host->beams.size());
  for (std::size_t k = 0; k < host->beams.size(); ++k) {
    const int number = static_cast<int>(k + 1);
    floor.beamTransferLengths[k] = StructModelTransLoad::GetTLLen(floor.standardFloor, kBeamKind, number);
    kvqGetGJHHAll(kBeamKind, number, &floor.beamEndHeights[k][0], &floor.beamEndHeights[k][1]);
  }
  floor.wallTransferLengths.resize(host->walls.size());
  for (std::size_t w = 0; w < host->walls.size(); ++w)
    floor.wallTransferLengths[w] =
        StructModelTransLoad::GetTLLen(floor.standardFloor, kWallKind, static_cast<int>(w + 1));
}

}  // namespace

// Copies the tables by value, so later changes to the host's tables do not reach the snapshot.
HostFloorSnapshot::HostFloorSnapshot() {
  const ModelRelationData* host = Get();
  joints_ = host->joints;
  grids_ = host->grids;
  axes_ = host->axes;
  columns_ = host->columns;
  beams_ = host->beams;
  secondaryBeams_ = host->secondaryBeams;
  walls_ = host->walls;
  braces_ = host->braces;
  openings_ = host->openings;
}

// Overwrites whatever floor the host holds at that moment, so it belongs before another floor is
// read. No destructor does this; the caller has to call it.
void HostFloorSnapshot::Restore() const {
  ModelRelationData* host = Get();
  host->joints = joints_;
  host->grids = grids_;
  host->axes = axes_;
  host->columns = columns_;
  host->beams = beams_;
  host->secondaryBeams = secondaryBeams_;
  host->walls = walls_;
  host->braces = braces_;
  host->openings = openings_;
}

// Natural floor n counts from 1. The order of steps matters: ReadFlr fills the host tables, the
// lengths, heights and capital weights are taken from them, the snapshot is made, and only then
// does the matching correct the tables.
HostFloorSnapshot PrepareFloor(CPProcSS& pipeline, StructureLoading& run, int n, int prevFloor) {
  ModelRelationData* host = Get();
  // Drops everything kept for the previous floor; the raised joints and numbering counters live in
  // run itself and carry over.
  run.current = FloorLoading();
  FloorLoading& floor = run.current;
  floor.floor = n;
  floor.prevFloor = prevFloor;
  floor.standardFloor = host->naturalToStandard[n - 1];
  floor.hostFloorId = host->floorIds[n - 1];
  floor.floorKey = host->floorKeys[n - 1];
  floor.baseElevation = host->baseElevations[n - 1];
  floor.height = host->naturalHeights[n - 1];
  floor.spatial = host->IsSpatialFloor(n);
  host->ReadFlr(floor.standardFloor);
  ReadHostLengthsAndHeights(floor);
  kvq::services::Trace(L"ComputeColumnCapitalWeights");
  ComputeColumnCapitalWeights(pipeline, n, floor.capitalWeights);
  // Has to stand between ReadFlr and MatchMemberElevations: earlier it would hold another floor's
  // tables, later the corrected ones.
  HostFloorSnapshot snapshot;
  kvq::services::Trace(L"MatchMemberElevations");
  MatchMemberElevations(pipeline, n, run.raisedJoints, floor.beamEndShifts);
  FillJointTowers(floor);
  floor.columnFloorsBelow = FloorsBelow(kColumnKind, n, host->columns.size());
  floor.braceFloorsBelow = FloorsBelow(kBraceKind, n, host->braces.size());
  floor.wallFloorsBelow = FloorsBelow(kWallKind, n, host->walls.size());
  // The per-joint and per-member lists are sized from the host tables, so joint number j is found
  // at j - 1.
  floor.jointDone.assign(host->joints.size(), 0);
  floor.jointDefinitions.assign(host->joints.size(), std::nullopt);
  floor.lowestOfStandard = LowestOfStandard(floor);
  StructModelTransLoad::kvqJDUpFlrNums(n, floor.upFloorCounts);  // this storey's, not its standard floor's
  // Gives joints beyond the end of the returned list a count of 0, so that every joint number can
  // be looked up.
  floor.upFloorCounts.resize(host->joints.size(), 0);
  floor.beamGridLines.assign(host->beams.size(), 0);
  floor.wallGridLines.assign(host->walls.size(), 0);
  // Entry 0 is cleared only with the first floor. The floor's own counters start at its joint and
  // grid counts: with 40 joints the node counter starts at 40, leaving numbers 1 to 40 to the
  // joints themselves.
  if (n == 1) *run.nodeCounters.At(0) = *run.gridCounters.At(0) = 0;
  *run.nodeCounters.At(n) = static_cast<int>(host->joints.size());
  *run.gridCounters.At(n) = static_cast<int>(host->grids.size());
  return snapshot;
}

}  // namespace kvq::gen
