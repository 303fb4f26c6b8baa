// Crane-load positions along their tracks after the adjustment moved the track's nodes: each
// position moves back by how far its node's foot on the track moved along the track.
#include "generation/adjust/LoadAdjustSteps.h"
#include "geometry/GeLine.h"
#include "model/DataStore.h"

#include <cmath>

namespace {

// Places in a crane-load record: the node at each end and its position along the track (mm).
constexpr int kNodePlaces[2] = {14, 15};
constexpr int kPositionPlaces[2] = {4, 5};
constexpr double kNodeIdRounding = 0.001;

int32_t NodeIdOf(double stored) { return static_cast<int32_t>(stored + kNodeIdRounding); }

gePoint2d OwnPlanPosition(const CPDataSS& data, int32_t node) {
  const CPJD* stored = data.FindNode(node);
  return stored != nullptr ? gePoint2d(stored->x, stored->y) : gePoint2d(0.0, 0.0);
}

}  // namespace

namespace kvq::gen {

void ShiftCranePositions(CPDataSS& data) {
  for (auto& [key, records] : data.loads.craneLoads) {
    if (!records || records->size() < 2) continue;
    const auto& first = records->front().values;
    const geLine2d track(OwnPlanPosition(data, NodeIdOf(first[kNodePlaces[0]])),
                         OwnPlanPosition(data, NodeIdOf(first[kNodePlaces[1]])));
    if (track.Length() <= 0.0) continue;  // a track of no length gives no direction to move along
    const double direction = track.Direction1();
    for (int end = 0; end < 2; ++end) {
      for (CPLoadData::SCraneLoad& record : *records) {
        const int32_t node = NodeIdOf(record.values[kNodePlaces[end]]);
        if (node == 0) continue;
        const Point3f moved = data.GetNodeCoord(node);
        const gePoint2d before = track.GetPerpFoot(OwnPlanPosition(data, node));
        const gePoint2d after = track.GetPerpFoot(gePoint2d(moved.x, moved.y));
        const double along = (after.x - before.x) * std::cos(direction) + (after.y - before.y) * std::sin(direction);
        record.values[kPositionPlaces[end]] -= along;
      }
    }
  }
}

}  // namespace kvq::gen
