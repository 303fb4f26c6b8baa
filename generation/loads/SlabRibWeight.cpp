/*
 * Sums the weight of the ribs along a room's outline from the host's tables for the current floor,
 * so that floor has to be selected before the call. The room's edges are first gathered in the
 * order the host lists them, each with its grid line's axis and its rib, if any. Every ribbed edge
 * then counts as a prism of triangular section. A straight one is also corrected at both ends,
 * from its neighbours in that list, the width of the member on its grid line and the corner angle.
 */
#include "generation/loads/SlabRibWeight.h"

#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kvq::gen {

namespace {

constexpr double kHalfPi = 1.5708;

struct RoomEdge {
  int grid = 0;
  int axis = 0;      // the grid line's axis number
  bool arc = false;  // the axis is an arc
  std::optional<kvqhost::Haunch> rib;
};

const kvqhost::HostGrid* GridAt(const ModelRelationData& host, int grid) {
  return grid >= 1 && static_cast<std::size_t>(grid) <= host.grids.size() ? &host.grids[grid - 1] : nullptr;
}

std::vector<RoomEdge> RoomEdges(const ModelRelationData& host, int room, const std::vector<kvqhost::Haunch>& ribs) {
  std::vector<int> grids(kRoomEdgeCapacity);
  int count = 0;
  kvqGetRoomEdge(room, &count, grids.data(), kRoomEdgeCapacity);
  std::vector<RoomEdge> edges;
  for (int k = 0; k < count && k < kRoomEdgeCapacity; ++k) {
    RoomEdge edge;
    edge.grid = grids[k];
    if (const kvqhost::HostGrid* grid = GridAt(host, edge.grid)) {
      edge.axis = grid->axis;
      const bool known = grid->axis >= 1 && static_cast<std::size_t>(grid->axis) <= host.axes.size();
      edge.arc = known && host.axes[grid->axis - 1].first < 0;
    }
    // With several ribs on one grid line the last one listed is kept.
    for (const kvqhost::Haunch& rib : ribs)
      if (rib.memberId == edge.grid) edge.rib = rib;
    // Edges without a rib stay in the list too, because the corner step takes the entries before
    // and after as the adjoining edges.
    edges.push_back(edge);
  }
  return edges;
}

// The edge's length along its grid line (along the arc for an arc axis), mm.
double EdgeLength(const RoomEdge& edge) {
  if (edge.arc) {
    double length = 0.0;
    kvqGetd12(edge.grid, &length);
    return length;
  }
  double xi = 0, yi = 0, xj = 0, yj = 0;
  kvqNetcoo(edge.grid, &xi, &yi, &xj, &yj);
  return std::hypot(xj - xi, yj - yi);
}

// The width of the member the edge's grid line carries: its beam's section, else its wall's.
double SupportWidth(const ModelRelationData& host, int grid) {
  const int beam = kvqGetJJWGJ(12, grid);
  if (beam >= 1 && static_cast<std::size_t>(beam) <= host.beams.size()) {
    const int section = host.beams[beam - 1].sect;
    // A beam with a section number out of range gives 0 and the wall is not asked; the rib then
    // keeps its full length but still loses its corner wedges.
    return section >= 1 && section <= host.beamSectionCount ? host.beamSections[section - 1].b : 0.0;
  }
  const int wall = kvqGetJJWGJ(1, grid);
  if (wall >= 1 && static_cast<std::size_t>(wall) <= host.walls.size()) {
    const kvqhost::HostWallSect* section = host.WallSectObject(host.walls[wall - 1].sect);
    return section ? section->thickness : 0.0;
  }
  return 0.0;
}

// The angle (rad) between two grid lines at the joint they share; 0 when they share none.
double CornerAngle(const ModelRelationData& host, int gridA, int gridB) {
  const kvqhost::HostGrid* a = GridAt(host, gridA);
  const kvqhost::HostGrid* b = GridAt(host, gridB);
  if (!a || !b) return 0.0;
  int shared = 0;
  for (int ja : {a->jointI, a->jointJ})
    for (int jb : {b->jointI, b->jointJ})
      if (ja == jb) shared = ja;
  auto joint = [&](int n) -> const kvqhost::HostJoint* {
    return n >= 1 && static_cast<std::size_t>(n) <= host.joints.size() ? &host.joints[n - 1] : nullptr;
  };
  const kvqhost::HostJoint* corner = joint(shared);
  const kvqhost::HostJoint* endA = joint(a->jointI == shared ? a->jointJ : a->jointI);
  const kvqhost::HostJoint* endB = joint(b->jointI == shared ? b->jointJ : b->jointI);
  if (!corner || !endA || !endB) return 0.0;
  const double ax = endA->x - corner->x, ay = endA->y - corner->y;
  const double bx = endB->x - corner->x, by = endB->y - corner->y;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (!(la > 0.0) || !(lb > 0.0)) return 0.0;
  // Rounding can carry the quotient just past 1 for nearly parallel lines, where acos would give
  // NaN.
  return std::acos(std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0));
}

}  // namespace

double SlabRibWeight(int room, double unitWeight) {
  std::vector<kvqhost::Haunch> ribs(kHaunchCapacity);
  int count = 0;
  kvqGetRoomJY(room, &count, ribs.data(), kHaunchCapacity);
  ribs.resize(static_cast<std::size_t>(std::clamp(count, 0, kHaunchCapacity)));
  if (ribs.empty()) return 0.0;

  const ModelRelationData& host = *Get();
  const std::vector<RoomEdge> edges = RoomEdges(host, room, ribs);
  const std::size_t n = edges.size();
  double total = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    const RoomEdge& edge = edges[k];
    if (!edge.rib) continue;
    const double width = edge.rib->width, height = edge.rib->height;
    double length = EdgeLength(edge);
    double corners = 0.0;
    if (!edge.arc && edge.axis > 0) {
      const double support = SupportWidth(host, edge.grid);
      for (const RoomEdge* side : {&edges[(k + n - 1) % n], &edges[(k + 1) % n]}) {
        // Two pieces of one axis form no corner, and a neighbour without a rib has no wedge to
        // share.
        if (side->arc || side->axis <= 0 || side->axis == edge.axis || !side->rib) continue;
        // The cotangent of half the corner angle: about 1 at 90 degrees, so a 200 mm support takes
        // 100 mm off this end.
        const double cut = std::tan(kHalfPi - CornerAngle(host, edge.grid, side->grid) / 2.0);
        length -= support * 0.5 * cut;
        corners += width * (width * cut) * height / 6.0 * 1e-9;
      }
    }
    // A 6000 mm edge with a 300 by 150 mm rib and two such corners keeps 5800 mm: 0.1305 m³ less
    // two wedges of 0.00225 m³ leaves 0.126 m³, or 3.15 kN at 25 kN/m³.
    total += (length * 0.5 * width * height * 1e-9 - corners) * unitWeight;
  }
  return total;
}

}  // namespace kvq::gen
