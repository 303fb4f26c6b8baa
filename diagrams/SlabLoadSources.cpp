#include "diagrams/SlabLoadSources.h"

#include "building/KvqFloors.h"
#include "building/KvqRooms.h"
#include "building/Parameters.h"
#include "model/CPLoad.h"
#include "model/Slab.h"

#include <algorithm>

namespace kvq::diagrams {

namespace {

constexpr int kRoomSlabsParameter = 118;
constexpr int kRoomSlabsShown = 11802;
constexpr int32_t kFloorSlabKind = 2;
constexpr int32_t kMidSlabKind = 3;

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

}  // namespace kvq::diagrams
