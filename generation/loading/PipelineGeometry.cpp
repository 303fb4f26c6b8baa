// Plane geometry on doubles, the floor of an elevation and look-ups in the host's floor records.
#include "generation/loading/PipelineGeometry.h"

#include "building/BuildingModel.h"
#include "building/ModelRelationData.h"
#include "geometry/GeLine.h"
#include "geometry/GePolygon.h"
#include "geometry/GeTol.h"
#include "model/Wall.h"
#include "services/ModelCheckErrors.h"

#include <cmath>
#include "building/MemberKinds.h"

namespace {

constexpr float kFloorMargin = 50.0f;     // mm around a storey's bottom and top
constexpr double kNoOffset = 0.001;       // mm
constexpr int32_t kSkippedWallCode = 37;  // a wall section code that keeps the wall out
constexpr int kFlightValues = 8;          // kind, width, thickness, ... per flight
constexpr int kFlightThicknessPlace = 2;
constexpr int kFlightCount = 4;
constexpr float kSamePoint = 50.0f;  // mm, per coordinate in the point maps

// Moves (x, y) along its direction from the centre to distance r; a point at the centre stays.
void MoveToRadius(double& x, double& y, double cx, double cy, double r) {
  const double dx = x - cx, dy = y - cy;
  const double length = std::hypot(dx, dy);
  if (length <= 0.0) return;
  x = cx + dx / length * r;
  y = cy + dy / length * r;
}

const kvqhost::HostWall* CurrentWall(int wall) {
  const ModelRelationData* host = Get();
  return wall >= 1 && static_cast<std::size_t>(wall) <= host->walls.size() ? &host->walls[wall - 1] : nullptr;
}

}  // namespace

void ExtendRadiallyD(double& x1, double& y1, double& x2, double& y2, double cx, double cy, double d) {
  if (std::fabs(d) < kNoOffset) return;
  const double r = std::hypot(x1 - cx, y1 - cy) + d;
  MoveToRadius(x1, y1, cx, cy, r);
  MoveToRadius(x2, y2, cx, cy, r);
}

void FloorByElevation(float z, int& floor) {
  const ModelRelationData* host = Get();
  const int count = host->naturalCount ? *host->naturalCount : 0;
  for (int i = 1; i <= count; ++i) {
    const float bottom = static_cast<float>(host->baseElevations[i - 1] * 1000.0);
    if (bottom + kFloorMargin < z && z <= bottom + static_cast<float>(host->naturalHeights[i - 1]) + kFloorMargin) {
      floor = i;
      return;
    }
  }
  if (count > 0 && z <= static_cast<float>(host->baseElevations[0] * 1000.0) + kFloorMargin) floor = 1;
}

int ArcCentreJointOfWall(int wall) {
  const ModelRelationData* host = Get();
  const kvqhost::HostWall* w = CurrentWall(wall);
  if (!w || w->grid < 1 || static_cast<std::size_t>(w->grid) > host->grids.size()) return 0;
  const int axis = host->grids[w->grid - 1].axis;
  if (axis < 1 || static_cast<std::size_t>(axis) > host->axes.size()) return 0;
  const int32_t first = host->axes[axis - 1].first;
  return first < 0 ? -first : 0;
}

int WallSkipped(int wall) {
  const kvqhost::HostWall* w = CurrentWall(wall);
  const kvqhost::HostWallSect* section = w ? Get()->WallSectObject(w->sect) : nullptr;
  return section && section->code == kSkippedWallCode ? 1 : 0;
}

int FlightThickness(const kvqhost::StairDef& stair, int k) {
  const std::size_t place = static_cast<std::size_t>((k - 1) * kFlightValues + kFlightThicknessPlace);
  if (k < 1 || k > kFlightCount || place >= stair.flights.size()) return 0;
  return static_cast<int>(stair.flights[place]);
}

void AddWallCheckError(int code, const CPWA& wall) {
  AddModelCheckError(code, kWallKind, wall.floor, wall.numberOnFloor, wall.hostEntityId);
}

namespace kvq::gen {

bool PlanPointBeforeXY::operator()(const PlanPoint& a, const PlanPoint& b) const {
  if (a.x < b.x - kSamePoint) return true;
  return std::fabs(a.x - b.x) <= kSamePoint && a.y < b.y - kSamePoint;
}

bool PlanPointBeforeYX::operator()(const PlanPoint& a, const PlanPoint& b) const {
  if (a.y < b.y - kSamePoint) return true;
  return std::fabs(a.y - b.y) <= kSamePoint && a.x < b.x - kSamePoint;
}

}  // namespace kvq::gen
