// The loads of rooms, slabs and walls that the solid elements take, as the host model gives them.
#include "model/AnalysisHost.h"

#include "building/KvqLoads.h"
#include "building/KvqRooms.h"
#include "building/LoadLibraries.h"
#include "model/HostFloor.h"
#include "model/Wall.h"

namespace kvq::model {

namespace {

using FootprintReader = int (*)(int, int, int, int*, double*, double*, double*, int);
using FootprintCounter = int (*)(int, int, int*);

std::vector<FootprintLoad> ReadFootprints(int floor, int slab, int32_t loadCase, FootprintCounter counter,
                                          FootprintReader reader) {
  std::vector<FootprintLoad> loads;
  if (SelectHostFloor(floor) == 0) return loads;
  int count = 0;
  counter(slab, loadCase, &count);
  for (int n = 1; n <= count; ++n) {  // the host numbers a room's loads of a case from 1
    double x[kFootprintCapacity], y[kFootprintCapacity], value = 0;
    int points = 0;
    if (reader(slab, loadCase, n, &points, x, y, &value, kFootprintCapacity) == 0) continue;
    FootprintLoad load;
    for (int k = 0; k < points && k < kFootprintCapacity; ++k) load.footprint.emplace_back(x[k], y[k]);
    load.value = value;
    loads.push_back(std::move(load));
  }
  return loads;
}

// The loads on a member of the current floor: (case, definition index) pairs.
std::vector<std::pair<int, int>> MemberLoads(int kind, int number) {
  constexpr int kCapacity = 1000;  // loads on one member the host lists at most
  std::vector<int> cases(kCapacity), definitions(kCapacity);
  int stored = 0;
  kvqGetLoad(kind, number, &stored, cases.data(), definitions.data(), kCapacity);
  std::vector<std::pair<int, int>> loads;
  for (int k = 0; k < stored && k < kCapacity; ++k) loads.emplace_back(cases[k], definitions[k]);
  return loads;
}

}  // namespace

int AnalysisHostAccess::RoomCount(int floor) const {
  if (SelectHostFloor(floor) == 0) return 0;
  int count = 0;
  kvqGetRoomCnt(&count);
  return count;
}

double AnalysisHostAccess::SlabLoadArea(int floor, int room) const {
  int standard = SelectHostFloor(floor);
  return standard == 0 ? 0.0 : StructModelTransLoad::GetFBLoadArea(standard, room);
}

bool AnalysisHostAccess::RoomLoads(int floor, int room, RoomLoadSet& loads) const {
  if (SelectHostFloor(floor) == 0) return false;
  if (kvqGetRoomDeadLoad(room, &loads.dead) == 0) return false;
  kvqGetRoomLiveLoad(room, &loads.live);
  kvqGetRoomRf(room, &loads.airDefence);
  constexpr int kCapacity = 200;
  int count = 0, cases[kCapacity];
  double values[kCapacity];
  kvqGetSlabCustomLoad(room, &count, cases, values, kCapacity);
  for (int k = 0; k < count && k < kCapacity; ++k) loads.custom.emplace_back(cases[k], values[k]);
  return true;
}

bool AnalysisHostAccess::MidSlabLoads(int floor, int midSlab, double& dead, double& live) const {
  if (SelectHostFloor(floor) == 0) return false;
  MidSlabRec record;
  if (kvqGetMidSlabByNo(midSlab, &record, 1) == 0) return false;
  dead = record.dead;
  live = record.live;
  return true;
}

double AnalysisHostAccess::SlabSelfWeight(const CPSB&) const { return 0.0; }

std::vector<int32_t> AnalysisHostAccess::SlabLoadCases(int floor, int slab) const {
  std::vector<int32_t> cases;
  if (SelectHostFloor(floor) == 0) return cases;
  for (const auto& [loadCase, definition] : MemberLoads(65, slab)) cases.push_back(loadCase);
  return cases;
}

std::vector<FootprintLoad> AnalysisHostAccess::SlabPointLoads(int floor, int slab, int32_t loadCase) const {
  return ReadFootprints(floor, slab, loadCase, kvqGetSlabPointLoadCnt, kvqGetSlabPointLoad);
}

std::vector<FootprintLoad> AnalysisHostAccess::SlabLineLoads(int floor, int slab, int32_t loadCase) const {
  return ReadFootprints(floor, slab, loadCase, kvqGetSlabLineLoadCnt, kvqGetSlabLineLoad);
}

std::vector<WallExtraLoad> AnalysisHostAccess::WallLoads(int floor, int wallNumber) const {
  std::vector<WallExtraLoad> loads;
  if (SelectHostFloor(floor) == 0) return loads;
  int definitionCount = 0;
  const kvqhost::HostLoadDef* definitions = nullptr;
  kvqGetLod(&definitionCount, &definitions);
  for (const auto& [loadCase, definition] : MemberLoads(1, wallNumber)) {
    if (definitions == nullptr || definition < 1 || definition > definitionCount) continue;
    WallExtraLoad load;
    load.loadCase = loadCase;
    const kvqhost::HostLoadDef& source = definitions[definition - 1];
    load.record.head = source.reserved;
    load.record.typeCode = source.type;
    load.record.lowerValue = source.r[0];
    load.record.upperValue = source.r[1];
    load.record.bandStart = source.r[2];
    load.record.bandHeight = source.r[3];
    load.record.tail = {source.r[4], source.r[5]};
    loads.push_back(load);
  }
  return loads;
}

}  // namespace kvq::model
