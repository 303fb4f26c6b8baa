#include "diagrams/SlabLoadSources.h"

#include "building/KvqFloors.h"
#include "building/KvqRooms.h"
#include "building/Parameters.h"
#include "generation/SlabLoads.h"
#include "model/CPLoad.h"
#include "model/HostFloor.h"
#include "model/Slab.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"

#include <algorithm>

namespace kvq::diagrams {

namespace {

constexpr int kRoomSlabsParameter = 118;
constexpr int kRoomSlabsShown = 11802;
constexpr int32_t kFloorSlabKind = 2;
constexpr int32_t kMidSlabKind = 3;

// The collection lists the dead-load case for every meshed slab, for the infill walls it may
// carry; it counts as a line or point load only when it holds one.
void DropEmptyDeadEntry(std::map<int, std::vector<float>>& lineAndPointLoads) {
  const auto dead = lineAndPointLoads.find(kSlabDeadCase);
  if (dead != lineAndPointLoads.end() &&
      std::all_of(dead->second.begin(), dead->second.end(), [](float v) { return v == 0.0f; }))
    lineAndPointLoads.erase(dead);
}

// The project's own cases: the host room's, or the special slab's list entries; then every case of
// the line and point loads not yet listed, with 0. At most 200; more are cut with a warning.
std::vector<CaseValue> CustomCases(const CPSB& slab, int room, bool special,
                                   const std::map<int, std::vector<float>>& lineAndPointLoads) {
  std::vector<CaseValue> cases;
  if (room > 0)
    cases = RoomProjectCases(room);
  else if (special)
    cases = ListProjectCases(slab);
  for (const auto& [code, pressures] : lineAndPointLoads) {
    if (code == kSlabDeadCase || code == kSlabLiveCase || code == kSlabAirDefenceCase || code == kSlabWaterCase)
      continue;
    if (std::none_of(cases.begin(), cases.end(), [code = code](const CaseValue& c) { return c.code == code; }))
      cases.push_back({code, 0.0f});
  }
  if (cases.size() > static_cast<std::size_t>(kCustomCaseCapacity)) {
    LogWarning(LoadResString(kStrSlabCustomCasesCut), slab.id, kCustomCaseCapacity, kCustomCaseCapacity);
    cases.resize(static_cast<std::size_t>(kCustomCaseCapacity));
  }
  return cases;
}

}  // namespace

bool ShowsSurfaceLoads(const CPSB& slab) {
  if (slab.slabKind != kFloorSlabKind && slab.slabKind != kMidSlabKind) return false;
  return kvqGetPvel(kRoomSlabsParameter)->Int() == kRoomSlabsShown || slab.numberOnFloor <= 0;
}

float RoomLoad(int room, void (ModelRelationData::*read)(int, double&) const) {
  double load = 0.0;
  (Get()->*read)(room, load);
  return static_cast<float>(load);
}

std::vector<CaseValue> RoomProjectCases(int room) {
  int count = 0;
  std::vector<int> codes(kCustomCaseCapacity);
  std::vector<double> values(kCustomCaseCapacity);
  kvqGetSlabCustomLoad(room, &count, codes.data(), values.data(), kCustomCaseCapacity);
  std::vector<CaseValue> cases;
  for (std::size_t k = 0; k < static_cast<std::size_t>(std::clamp(count, 0, kCustomCaseCapacity)); ++k)
    cases.push_back({codes[k], static_cast<float>(values[k])});
  return cases;
}

std::vector<CaseValue> ListProjectCases(const CPSB& slab) {
  std::vector<CaseValue> cases;
  if (slab.loads)
    for (const auto& [loadCase, load] : *slab.loads)
      if (loadCase > kFirstProjectCase && load) cases.push_back({loadCase, load->values[0]});
  return cases;
}

float ListSum(const CPSB& slab, int code) {
  float sum = 0.0f;
  if (slab.loads)
    for (const auto& [loadCase, load] : *slab.loads)
      if (loadCase == code && load) sum += load->values[0];
  return sum;
}

bool HostAddsSelfWeight() {
  int on = 0;
  kvqGetLbzz(&on);
  return on != 0;
}

SlabCaseLoads CollectSlabCaseLoads(const CPDataSS& store, const CPSB& slab) {
  const int room = slab.numberOnFloor;
  const bool special = slab.IsSpecSlabValueSet();
  if (!special && room != 0) kvq::model::SelectHostFloor(slab.floor);
  SlabCaseLoads loads;
  CollectSlabLineAndPointLoads(store, slab, loads.lineAndPointLoads);
  DropEmptyDeadEntry(loads.lineAndPointLoads);
  std::vector<CaseValue>& positions = loads.positions;
  const float selfWeight = (room > 0 ? HostAddsSelfWeight() : special) ? CalcSlabSelfWeight(store, slab) : 0.0f;
  if (room > 0) {
    positions.push_back({kSlabDeadCase, RoomLoad(room, &ModelRelationData::RoomDeadLoad) + selfWeight});
    positions.push_back({kSlabLiveCase, RoomLoad(room, &ModelRelationData::RoomLiveLoad)});
    const bool midSlab = Get()->IsMidSlabNo(room);
    positions.push_back(
        {kSlabAirDefenceCase, midSlab ? 0.0f : RoomLoad(room, &ModelRelationData::RoomAirDefenceLoad)});
    positions.push_back({kSlabWaterCase, ListSum(slab, kSlabWaterCase)});
    const std::vector<CaseValue> custom = CustomCases(slab, room, special, loads.lineAndPointLoads);
    positions.insert(positions.end(), custom.begin(), custom.end());
    return loads;
  }
  positions.push_back({kSlabDeadCase, slab.deadPressure + selfWeight});
  positions.push_back({kSlabLiveCase, slab.livePressure});
  if (special && slab.loads) positions.push_back({kSlabWaterCase, ListSum(slab, kSlabWaterCase)});
  for (const CaseValue& c : CustomCases(slab, room, special, loads.lineAndPointLoads))
    positions.push_back({c.code, ListSum(slab, c.code)});
  return loads;
}

}  // namespace kvq::diagrams
