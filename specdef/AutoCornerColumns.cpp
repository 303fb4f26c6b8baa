// Corner columns: the columns on the convex corners of a floor's outline.
#include "specdef/AutoDefinitions.h"
#include "specdef/FloorScope.h"
#include "specdef/RuleInputs.h"
#include "specdef/dialogs/OptionDialogs.h"

#include "building/KvqFloors.h"
#include "building/ModelRelationData.h"
#include "geometry/GeVector.h"
#include "services/FloorGraph.h"
#include "specrecords/SpecialDefinitions.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace kvq::specdef;
using kvq::services::GraphPoint;

namespace {

constexpr int kCornerWholeBuilding = 1;
constexpr std::int32_t kCornerColumn = 1;
// The outline must turn left by more than this at a corner, radians (45 degrees).
constexpr double kCornerTurn = 0.78539816339745;

// The axis of the grid line between two joints, by the joints in either order.
using GridAxes = std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t>;

GridAxes AxesByJointPair(const ModelRelationData& floor) {
  GridAxes axes;
  for (const kvqhost::HostGrid& grid : floor.grids) {
    axes.emplace(std::make_pair(grid.jointI, grid.jointJ), grid.axis);
    axes.emplace(std::make_pair(grid.jointJ, grid.jointI), grid.axis);
  }
  return axes;
}

geVector2d UnitFrom(const GraphPoint& from, const GraphPoint& to) {
  geVector2d d{static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y};
  d.Normalize();
  return d;
}

// The joints of the current floor's outline where it turns left by more than 45 degrees between
// grid lines of two different axes.
std::set<std::int32_t> CornerJoints() {
  std::vector<GraphPoint> points;
  std::vector<kvq::services::GraphSegment> segments;
  CollectFloorGraph(points, segments);
  std::vector<kvq::services::SegmentLoop> loops;
  TraceClosedPolygons(points, segments, kvq::services::kOuterBoundaries, loops, nullptr);
  const GridAxes axes = AxesByJointPair(Relations());
  std::set<std::int32_t> corners;
  for (const auto& loop : loops) {
    std::vector<std::int32_t> chain;
    SegmentLoopToNodes(segments, loop, chain);
    const std::size_t n = chain.size();
    for (std::size_t i = 0; i < n && n >= 3; ++i) {
      const std::int32_t f = chain[(i + n - 1) % n], g = chain[i], h = chain[(i + 1) % n];
      const auto fg = axes.find({f, g}), gh = axes.find({g, h});
      if (fg == axes.end() || gh == axes.end() || fg->second == gh->second) continue;
      const GraphPoint &pf = points[f - 1], &pg = points[g - 1], &ph = points[h - 1];
      if (UnitFrom(pf, pg).DirectionTo(UnitFrom(pg, ph)) > kCornerTurn) corners.insert(g);
    }
  }
  return corners;
}

void MarkFloorCornerColumns() {
  const std::set<std::int32_t> corners = CornerJoints();
  for (const kvqhost::HostColumn& column : Relations().columns) {
    if (!corners.count(column.joint)) continue;
    SpecialDefine::SColumn record;
    GetSColumn(column.id, record);
    record.cornerColumn = kCornerColumn;
    PutSColumn(column.id, record);
  }
}

bool IsSpatialStandardFloor(int s) {
  int hostId = 0;
  kvqGetBzcId(s, &hostId);
  return hostId < 0;
}

}  // namespace

void AutoCornerColumns(SpecDefStore*) {
  CDlgJZOption dialog;
  if (dialog.DoModal() != IDOK) return;
  OnStandardFloors(ChosenStandardFloors(dialog.scope == kCornerWholeBuilding), [](int s) {
    if (!IsSpatialStandardFloor(s)) MarkFloorCornerColumns();
  });
}
