// Joints and grid lines of one natural floor mapped to another.
#include "building/ModelRelationExport.h"
#include "building/WepModel.h"

#include "building/HostState.h"

#include <algorithm>
#include <cmath>

using namespace kvqhost;

namespace {

// Maps a joint or a grid line of one natural floor to its counterparts on another. FloorRelationAt
// takes floors counted from 0 and returns a wepFloorRelation that counts them from 1, as the
// lookup here expects. JointAt leaves the mapping to JDMap; GridsAt maps both end joints of a grid
// that way and collects the target grids that join or lie between them. Floors out of range give
// null or an empty result.
const StandardFloor* FloorOfNatural(int n) {
  const auto& naturals = State().model.naturalFloors;
  if (n < 1 || static_cast<std::size_t>(n) > naturals.size()) return nullptr;
  return FloorAt(naturals[n - 1].standardFloor);
}

bool IsArcGrid(const StandardFloor& floor, const HostGrid& grid) {
  const HostAxis* axis = RecordAt(floor.axes, grid.axis);
  return axis && axis->IsArc();
}

// Whether p lies on the segment from a to b, within the tolerance.
bool OnSegment(const HostJoint& p, const HostJoint& a, const HostJoint& b, double tolerance) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  // Coinciding ends give no direction and would divide by zero below, so the distance to a
  // decides.
  if (length == 0) return std::hypot(p.x - a.x, p.y - a.y) <= tolerance;
  const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length;
  const double across = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
  // From 0 to 6000 with a tolerance of 10, a point at 6008 and 5 to the side passes; one at 6012
  // does not.
  return across <= tolerance && along >= -tolerance && along <= length + tolerance;
}

}  // namespace

std::int32_t wepFloorRelation::JointAt(int joint) const {
  return IsEmpty() ? 0 : StructModelRelationExport::JDMap(fromFloor, joint, toFloor);
}

std::vector<std::int32_t> wepFloorRelation::GridsAt(int grid) const {
  const StandardFloor* from = IsEmpty() ? nullptr : FloorOfNatural(fromFloor);
  const StandardFloor* to = IsEmpty() ? nullptr : FloorOfNatural(toFloor);
  const HostGrid* g = from ? RecordAt(from->grids, grid) : nullptr;
  if (!g || !to) return {};
  const std::int32_t i = JointAt(g->jointI), j = JointAt(g->jointJ);
  const HostJoint* a = RecordAt(to->joints, i);
  const HostJoint* b = RecordAt(to->joints, j);
  if (!a || !b) return {};
  const bool arc = IsArcGrid(*from, *g);
  const double tolerance = State().model.distanceTolerance;
  std::vector<std::int32_t> grids;
  for (std::size_t k = 0; k < to->grids.size(); ++k) {
    const HostGrid& candidate = to->grids[k];
    // Ordering both pairs ignores a grid's direction: 7 to 4 matches 4 to 7. Arcs can match only
    // this way.
    const bool joinsEnds = std::minmax(candidate.jointI, candidate.jointJ) == std::minmax(i, j);
    const HostJoint* p = RecordAt(to->joints, candidate.jointI);
    const HostJoint* q = RecordAt(to->joints, candidate.jointJ);
    const bool liesOnSegment = !arc && !IsArcGrid(*to, candidate) && p && q && OnSegment(*p, *a, *b, tolerance) &&
                               OnSegment(*q, *a, *b, tolerance);
    // Grids are numbered from 1, so index 0 is returned as 1.
    if (joinsEnds || liesOnSegment) grids.push_back(static_cast<std::int32_t>(k + 1));
  }
  return grids;
}

wepFloorRelation wepProjectInfo::FloorRelationAt(int from, int to, int) const {
  const int count = static_cast<int>(State().model.naturalFloors.size());
  if (from < 0 || from >= count || to < 0 || to >= count) return {};
  return {from + 1, to + 1};
}
