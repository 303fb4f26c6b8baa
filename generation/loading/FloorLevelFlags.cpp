// The floor-level flag of members: set on the members that belong to the level of their floor (the
// beams and columns of a floor's frame, its walls and slabs).
#include "generation/driver/CPProcSS.h"
#include "generation/loading/PipelineGeometry.h"

#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <array>
#include <cstdlib>
#include <vector>
#include "building/MemberKinds.h"

namespace {

constexpr std::size_t kBeamsOnGridAsked = 8;
constexpr int kMaxFloorLevelOffsets = 1000;  // mm: end offsets of a floor-level beam, summed
constexpr int kJointTopCode = 1;             // a brace end at its joint's top
constexpr int kBraceLevelMargin = 500;       // mm from the storey top

// The rules of beams, braces and columns leave the flag on a spatial floor (a negative host id).
bool CurrentFloorIsSpatial() {
  const ModelRelationData* host = Get();
  const int current = host->currentFloor ? *host->currentFloor : 0;
  int id = 0;
  return current > 0 && kvqGetBzcId(current, &id) != 0 && id < 0;
}

template <class Record>
const Record* HostRecord(const std::vector<Record>& records, int32_t number) {
  return number >= 1 && static_cast<std::size_t>(number) <= records.size() ? &records[number - 1] : nullptr;
}

// Every beam on the grid line: the list is never cut. The host answers at most as many as asked for,
// so a full answer asks again with twice the room (a grid line carries a few beams at most).
std::vector<int> BeamsOnGrid(int grid) {
  std::vector<int> beams(kBeamsOnGridAsked);
  int count = 0;
  while (kvqGetJJWGJEx(kBeamKind, grid, &count, beams.data(), static_cast<int>(beams.size())) ==
         static_cast<int>(beams.size()))
    beams.resize(beams.size() * 2);
  beams.resize(static_cast<std::size_t>(count));
  return beams;
}

// Calls visit with every beam on the grid line, in the host's order: a line's few beams are read
// into room on the stack, and only a line with more than that room holds asks BeamsOnGrid.
template <class Visit>
void ForEachBeamOnGrid(int grid, Visit visit) {
  std::array<int, kBeamsOnGridAsked> room{};
  int count = 0;
  const int answered = kvqGetJJWGJEx(kBeamKind, grid, &count, room.data(), static_cast<int>(room.size()));
  if (answered == static_cast<int>(room.size()) || count < 0 || count > static_cast<int>(room.size())) {
    for (const int number : BeamsOnGrid(grid)) visit(number);
    return;
  }
  for (int k = 0; k < count; ++k) visit(room[static_cast<std::size_t>(k)]);
}

int EndOffsetSum(const kvqhost::HostBeam& beam) { return std::abs(beam.dzI) + std::abs(beam.dzJ); }

}  // namespace

int MarkFloorLevelBeam(CPProcSS&, CPBE& beam) {
  if (CurrentFloorIsSpatial()) return 0;
  const ModelRelationData* host = Get();
  const kvqhost::HostBeam* own = HostRecord(host->beams, beam.numberOnFloor);
  if (own == nullptr) return 0;
  int chosen = 0, smallest = 0;
  ForEachBeamOnGrid(own->grid, [&](const int number) {
    const kvqhost::HostBeam* candidate = HostRecord(host->beams, number);
    if (candidate == nullptr) return;
    if (chosen == 0 || EndOffsetSum(*candidate) < smallest) chosen = number, smallest = EndOffsetSum(*candidate);
  });
  if (chosen != beam.numberOnFloor) return 0;
  if (smallest <= kMaxFloorLevelOffsets) beam.floorLevelFlag = 1;
  return 1;
}

int MarkFloorLevelBrace(CPProcSS&, CPBR& brace) {
  if (CurrentFloorIsSpatial()) return 0;
  const ModelRelationData* host = Get();
  const kvqhost::HostBrace* record = HostRecord(host->braces, brace.numberOnFloor);
  const int count = host->naturalCount ? *host->naturalCount : 0;
  if (record == nullptr || brace.floor < 1 || brace.floor > count) return brace.floorLevelFlag;
  const int highest = std::max(record->heightI, record->heightJ);
  const int storey = host->naturalHeights[brace.floor - 1];
  if (highest == kJointTopCode || std::abs(highest - storey) <= kBraceLevelMargin) brace.floorLevelFlag = 1;
  return brace.floorLevelFlag;
}

int MarkFloorLevelColumn(CPProcSS&, CPCL& column) {
  if (CurrentFloorIsSpatial()) return 0;
  const ModelRelationData* host = Get();
  const kvqhost::HostColumn* record = HostRecord(host->columns, column.numberOnFloor);
  const bool alone =
      record != nullptr && host->JointBeams(record->joint).empty() && host->JointWalls(record->joint).empty();
  column.floorLevelFlag = alone ? 1 : 0;
  return column.floorLevelFlag;
}

int MarkFloorLevelWall(CPProcSS&, CPWA& wall) {
  wall.floorLevelFlag = 1;
  return 1;
}

void CPProcSS::MarkFloorLevelSlab(CPSB& slab) {
  slab.floorLevelFlag = 1;
  for (int32_t line : slab.boundary)
    if (CPBE* beam = data->beams.Find(line)) beam->floorLevelFlag = 1;
}
