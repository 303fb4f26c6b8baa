/*
 * Gathers the rigid-floor masters touched by temperature into a set, then turns them into warnings
 * by floor. Beam elements and walls are the two ways in, so a node's own temperature loads count
 * only when it is an end of a beam element or a top corner of a wall. The store is only read, and
 * the log is the sole output.
 */
#include "generation/adjust/RigidFloorTemperature.h"

#include "generation/adjust/ModelCheckMarks.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelCheckStringIds.h"

#include <algorithm>
#include <set>

namespace kvq::gen {

namespace {

template <class List>
bool HasTemperatureCase(const List& loads) {
  return std::any_of(loads.begin(), loads.end(),
                     [](const auto& entry) { return IsTemperatureCase(entry.loadCase) != 0; });
}

// Adds the node's rigid-floor master when the node has one and temperature acts on it, through the
// member or its own loads.
void CollectMaster(const CPDataSS& store, int32_t nodeId, bool memberTemperature, std::set<int32_t>& masters) {
  const CPJD* node = store.FindNode(nodeId);
  if (node == nullptr || node->rigidFloor < 1) return;
  if (memberTemperature || HasTemperatureCase(node->loads)) masters.insert(node->rigidFloor);
}

}  // namespace

void WarnTemperatureInRigidFloors(const CPDataSS& store) {
  std::set<int32_t> masters;
  for (const auto& [id, element] : store.beamElements) {
    // An element without a member is not skipped, because the loads of its end nodes can still
    // bring in their masters.
    const bool temperature = element.member != nullptr && HasTemperatureCase(element.member->lineLoads);
    CollectMaster(store, element.nodeI, temperature, masters);
    CollectMaster(store, element.nodeJ, temperature, masters);
  }
  for (const auto& [id, wall] : store.walls) {
    const bool temperature = std::any_of(wall.lineLoads.begin(), wall.lineLoads.end(),
                                         [](const auto& line) { return HasTemperatureCase(line.second); });
    CollectMaster(store, wall.corners[kvq::model::kTopI], temperature, masters);
    CollectMaster(store, wall.corners[kvq::model::kTopJ], temperature, masters);
  }
  std::set<int32_t> reportedFloors;
  for (int32_t master : masters) {
    const CPJD* node = store.FindNode(master);
    // The floor is marked only after its master is found, so a master that does not resolve cannot
    // silence it. Masters 12 and 40 both on floor 3 give one warning.
    if (node == nullptr || !reportedFloors.insert(node->floor).second) continue;
    LogWarning(LoadResString(kStrTemperatureInRigidFloor), node->floor);
  }
}

}  // namespace kvq::gen
