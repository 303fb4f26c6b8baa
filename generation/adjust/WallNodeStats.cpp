#include "generation/adjust/WallNodeStats.h"

#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/GeometryHelpers.h"

#include <cmath>
#include <vector>

using namespace kvq::model;

namespace {

constexpr float kParallelDegrees = 10.0f;
constexpr int kCrossing = -1;  // direction state of a node where walls of different directions meet

// -1 when a < b, 1 when a > b, 0 on a tie.
int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

namespace kvq::gen {

WallNodeStats::WallNodeStats(const CPDataSS& store, float threshold) {
  std::vector<int32_t> nodes;
  for (const auto& [id, wall] : store.walls) {
    const bool isShort = wall.PlanLength() <= threshold;
    const CPJD* topI = store.FindNode(wall.corners[kTopI]);
    const CPJD* topJ = store.FindNode(wall.corners[kTopJ]);
    const float dx = topI && topJ ? topJ->x - topI->x : 0.0f;
    const float dy = topI && topJ ? topJ->y - topI->y : 0.0f;
    wall.BoundaryNodeSet(nodes);
    for (int32_t node : nodes) {
      WallNodeStat& stat = stats_[node];
      stat.shortWalls += isShort ? 1 : 0;
      stat.walls += 1;
      AddWallDirection(stat, dx, dy);
    }
  }
  for (const auto& [id, beam] : store.beams) {
    stats_[beam.NodeI()].beams += 1;
    stats_[beam.NodeJ()].beams += 1;
  }
  for (const auto& [id, column] : store.columns) {
    stats_[column.NodeI()].columns += 1;
    stats_[column.NodeJ()].columns += 1;
  }
}

void WallNodeStats::AddWallDirection(WallNodeStat& stat, float dx, float dy) {
  if (stat.directionState == 0) {
    stat.directionState = 1;
    stat.firstDx = dx;
    stat.firstDy = dy;
    return;
  }
  if (stat.directionState == kCrossing) return;
  const float alpha = LineAngleDeg(0.0f, 0.0f, dx, dy);
  const float beta = LineAngleDeg(0.0f, 0.0f, stat.firstDx, stat.firstDy);
  const float delta = std::fabs(alpha - beta);
  const bool parallel = std::fabs(delta - 360.0f) <= kParallelDegrees ||
                        std::fabs(delta - 180.0f) <= kParallelDegrees || delta <= kParallelDegrees;
  stat.directionState = parallel ? stat.directionState + 1 : kCrossing;
}

const WallNodeStat& WallNodeStats::At(int32_t node) const {
  static const WallNodeStat kNone;
  const auto found = stats_.find(node);
  return found == stats_.end() ? kNone : found->second;
}

bool WallNodeStats::WallEndJStays(int32_t topI, int32_t topJ) const {
  const WallNodeStat& si = At(topI);
  const WallNodeStat& sj = At(topJ);
  if (si.directionState > 0 && sj.directionState == kCrossing) return true;
  if (si.directionState == kCrossing && sj.directionState > 0) return false;
  if (const int c = Compare(si.shortWalls, sj.shortWalls)) return c < 0;
  if (si.directionState > 0 && sj.directionState > 0)
    if (const int c = Compare(si.directionState, sj.directionState)) return c > 0;
  if (const int c = Compare(si.walls, sj.walls)) return c < 0;
  if (const int c = Compare(si.columns, sj.columns)) return c < 0;
  return !(si.beams > sj.beams);
}

bool WallNodeStats::GridLineEndIGoes(int32_t nodeI, int32_t nodeJ) const {
  const WallNodeStat& si = At(nodeI);
  const WallNodeStat& sj = At(nodeJ);
  if (si.directionState > 1 && sj.directionState == kCrossing) return true;
  if (si.directionState == kCrossing && sj.directionState > 1) return false;
  if (const int c = Compare(si.shortWalls, sj.shortWalls)) return c < 0;
  if (const int c = Compare(si.walls, sj.walls)) return c < 0;
  if (const int c = Compare(si.columns, sj.columns)) return c < 0;
  return si.beams <= sj.beams;
}

}  // namespace kvq::gen
