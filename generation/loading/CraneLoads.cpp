// Crane loads of a floor: the crane records name two host joints (their wheel positions) and the
// elevations of the rails there; the loads go to the nodes made at those joints at the rails'
// elevation, once the floor's members are built.
#include "generation/loading/FloorMembers.h"

#include "building/KvqLoads.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvq::gen {

namespace {

constexpr int kJointPlaces[2] = {14, 15};    // the two joints of a crane record
constexpr int kElevationPlaces[2] = {8, 9};  // the rail elevation at each of them, mm
constexpr float kAtCraneElevation = 50.0f;   // mm

// A joint number stored as a float, read as the host reads it.
int32_t JointAt(const kvqhost::HostCrane& crane, int end) {
  return static_cast<int32_t>(crane.values[kJointPlaces[end]] + 0.001f);
}

// The crane-load list a record goes into (floor × 1,000,000 + its member number) and its length;
// 0 and no list when the record names no whole member number of the floor's range.
std::size_t CraneListSize(CPLoadData& loads, int floor, const CPLoadData::HostCraneRecord& record,
                          std::vector<CPLoadData::SCraneLoad>*& list) {
  list = nullptr;
  const float member = record[CPLoadData::SCraneLoad::kMemberNumberPlace];
  if (!(member >= 0.0f && member < static_cast<float>(kIdsPerFloor)) || member != std::trunc(member)) return 0;
  const auto found = loads.craneLoads.find(floor * kIdsPerFloor + static_cast<int32_t>(member));
  if (found == loads.craneLoads.end() || !found->second) return 0;
  list = found->second.get();
  return list->size();
}

}  // namespace

void ReadFloorCranes(StructureLoading& run) {
  FloorLoading& floor = run.current;
  int count = 0;
  const kvqhost::HostCrane* cranes = nullptr;
  kvqReadCraneLoad(floor.standardFloor, &count, &cranes);
  floor.cranes.assign(cranes, cranes + (cranes ? count : 0));
}

void NoteCraneJoint(FloorLoading& floor, int32_t joint, int32_t node, int32_t endOffset) {
  if (floor.cranes.empty()) return;
  for (const kvqhost::HostCrane& crane : floor.cranes)
    for (int end = 0; end < 2; ++end)
      if (JointAt(crane, end) == joint &&
          std::fabs(static_cast<float>(endOffset) - crane.values[kElevationPlaces[end]]) > kAtCraneElevation)
        return;
  floor.craneJointNodes[joint] = node;
}

// The node ids replace the joint references in the stored record, whose values are doubles: a node
// id does not fit a single-precision float exactly.
void AddFloorCraneLoads(CPProcSS& pipeline, StructureLoading& run) {
  const FloorLoading& floor = run.current;
  CPLoadData& loads = pipeline.data->loads;
  for (const kvqhost::HostCrane& crane : floor.cranes) {
    int32_t nodes[2] = {0, 0};
    for (int end = 0; end < 2; ++end) {
      auto found = floor.craneJointNodes.find(JointAt(crane, end));
      nodes[end] = found == floor.craneJointNodes.end() ? 0 : found->second;
    }
    if (nodes[0] == 0 || nodes[1] == 0) continue;
    CPLoadData::HostCraneRecord record;
    std::copy(std::begin(crane.values), std::end(crane.values), record.begin());
    std::vector<CPLoadData::SCraneLoad>* list = nullptr;
    const std::size_t before = CraneListSize(loads, floor.floor, record, list);
    loads.AddCraneLoad(floor.floor, record);
    if (CraneListSize(loads, floor.floor, record, list) != before + 1) continue;
    for (int end = 0; end < 2; ++end) list->back().values[kJointPlaces[end]] = nodes[end];
  }
}

}  // namespace kvq::gen
