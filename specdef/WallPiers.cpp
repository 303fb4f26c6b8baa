// The geometry of wall piers: the wall lines moved by their eccentricities, whether two of them
// run parallel, the corner point at each node where the wall faces cross, and the pier lengths of a
// wall with the flanges and corners at its ends.
#include "specdef/DefaultRules.h"
#include "specdef/RuleInputs.h"
#include "specdef/WallChainGeometry.h"
#include "specdef/WallChains.h"

#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "geometry/WepGeo.h"
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace kvq::specdef;
using kvq::services::MemberLine;

namespace {

// Lines closer to vertical than this (difference of the ends' x, mm) are ordered by y.
constexpr double kNearlyVertical = 5.0;
// Straight lines whose ends lie this close in x (or in y) run parallel (mm).
constexpr float kParallelEnds = 1.0f;
constexpr float kParallelAngle = 5.0f;    // degrees, as lines
constexpr double kConcentricArcs = 50.0;  // mm between the centres of parallel arcs
constexpr double kCrossingTolerance = 0.1;
// A flange is a wall (or beam) meeting the wall at an angle between these (degrees, as lines).
constexpr float kLeastFlangeAngle = 45.0f;
constexpr float kGreatestFlangeAngle = 135.0f;
// A corner point this close to its node is the node (mm).
constexpr double kCornerAtNode = 0.001;
constexpr double kFootTolerance = 0.1;

struct PlanPoint {
  double x = 0;
  double y = 0;
};

std::optional<PlanPoint> JointAt(std::int32_t joint) {
  const kvqhost::HostJoint* j = NumberedRecord(Relations().joints, joint);
  if (!j) return std::nullopt;
  return PlanPoint{j->x, j->y};
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

float LineDirection(const MemberLine& line) { return LineAngleDeg(line.x1, line.y1, line.x2, line.y2); }

int WallThickness(int w) {
  const kvqhost::HostWall* wall = NumberedRecord(Relations().walls, w);
  const kvqhost::HostWallSect* section = wall ? WallSectionOf(*wall) : nullptr;
  return section ? section->thickness : 0;
}

int BeamWidth(int b) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostBeam* beam = NumberedRecord(floor.beams, b);
  const kvqhost::HostSection* section =
      beam && floor.beamSections && beam->sect >= 1 && beam->sect <= floor.beamSectionCount
          ? &floor.beamSections[beam->sect - 1]
          : nullptr;
  return section ? section->b : 0;
}

// The flange allowance of the members at a node (walls, or beams when no other wall is there):
// half the width of one meeting the wall square enough (the last such), 0 when one continues it.
template <class GridOf, class WidthOf>
int FlangeOfMembers(const kvqhost::HostGrid& wallGrid, const std::vector<std::int32_t>& members, GridOf gridOf,
                    WidthOf widthOf) {
  const float direction = GridDirection(wallGrid);
  int allowance = 0;
  for (std::int32_t member : members) {
    const kvqhost::HostGrid* grid = gridOf(member);
    if (!grid || OnOneAxis(*grid, wallGrid)) return 0;
    const float angle = LineAngleBetween(direction, GridDirection(*grid));
    if (angle < kLeastFlangeAngle || angle > kGreatestFlangeAngle) return 0;
    allowance = widthOf(member) / 2;
  }
  return allowance;
}

int FlangeAllowance(int w, const kvqhost::HostGrid& wallGrid, std::int32_t joint) {
  const ModelRelationData& floor = Relations();
  std::vector<std::int32_t> others = floor.JointWalls(joint);
  std::erase(others, w);
  if (!others.empty()) return FlangeOfMembers(wallGrid, others, WallGrid, WallThickness);
  return FlangeOfMembers(wallGrid, floor.JointBeams(joint), BeamGrid, BeamWidth);
}

// How far the corner point of a node lies along the wall's line from the node: negative when the
// foot of its perpendicular lies inside the wall, positive beyond it.
double CornerShift(std::int32_t joint, const PlanPoint& start, const PlanPoint& end,
                   const std::vector<CornerPoint>& corners) {
  const std::optional<PlanPoint> node = JointAt(joint);
  if (!node || joint < 1 || static_cast<std::size_t>(joint) > corners.size()) return 0.0;
  const CornerPoint& corner = corners[static_cast<std::size_t>(joint) - 1];
  if (!corner.known || Distance(corner.x, corner.y, node->x, node->y) < kCornerAtNode) return 0.0;
  double u = 0, v = 0, along = 0;
  wepGeo::Linvp(start.x, start.y, end.x, end.y, corner.x, corner.y, kFootTolerance, u, v, along);
  const double shift = Distance(u, v, node->x, node->y);
  return along > 0.0 && along < 1.0 ? -shift : shift;
}

// The angle of a wall's grid line seen from a node: towards its other joint.
float DirectionFromJoint(const kvqhost::HostGrid& grid, std::int32_t joint) {
  const std::optional<PlanPoint> from = JointAt(joint);
  const std::optional<PlanPoint> to = JointAt(OtherJoint(grid, joint));
  if (!from || !to) return 0.0f;
  return LineAngleDeg(static_cast<float>(from->x), static_cast<float>(from->y), static_cast<float>(to->x),
                      static_cast<float>(to->y));
}

// The wall lines at a joint, in the order of their directions seen from it.
std::vector<MemberLine> WallLinesAt(std::int32_t joint, std::vector<int>& gridBuffer) {
  const ModelRelationData& floor = Relations();
  int count = 0;
  kvqJGrd(joint, &count, gridBuffer.data(), static_cast<int>(gridBuffer.size()));
  std::vector<std::pair<float, MemberLine>> lines;
  for (int k = 0; k < count; ++k) {
    const int grid = gridBuffer[static_cast<std::size_t>(k)];
    const int wall = kvqGetJJWGJ(1, grid);
    const kvqhost::HostGrid* g = NumberedRecord(floor.grids, grid);
    if (wall == 0 || !g) continue;
    MemberLine line;
    if (WallLineWithOffset(grid, static_cast<float>(floor.walls[wall - 1].eccentricity), line) == 0) continue;
    lines.emplace_back(DirectionFromJoint(*g, joint), line);
  }
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<MemberLine> ordered;
  for (auto& [direction, line] : lines) ordered.push_back(line);
  return ordered;
}

CornerPoint CornerOf(const PlanPoint& node, const std::vector<MemberLine>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t k = i + 1; k < lines.size(); ++k) {
      float x = 0, y = 0;
      if (!WallLinesAreParallel(lines[i], lines[k]) &&
          IntersectLineOrArc(lines[i], lines[k], x, y, static_cast<float>(node.x), static_cast<float>(node.y)) == 1)
        return {x, y, true};
    }
  const MemberLine& first = lines.front();
  const bool startNearer = Distance(first.x1, first.y1, node.x, node.y) <= Distance(first.x2, first.y2, node.x, node.y);
  return startNearer ? CornerPoint{first.x1, first.y1, true} : CornerPoint{first.x2, first.y2, true};
}

}  // namespace

int WallLineWithOffset(int g, float e, MemberLine& line) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostGrid* grid = NumberedRecord(floor.grids, g);
  const std::optional<PlanPoint> i = grid ? JointAt(grid->jointI) : std::nullopt;
  const std::optional<PlanPoint> j = grid ? JointAt(grid->jointJ) : std::nullopt;
  if (!i || !j) return 0;
  line = MemberLine{static_cast<float>(i->x), static_cast<float>(i->y), static_cast<float>(j->x),
                    static_cast<float>(j->y)};
  const bool arc = IsArcGrid(*grid);
  std::optional<PlanPoint> centre;
  if (arc) centre = JointAt(-NumberedRecord(floor.axes, grid->axis)->first);
  if (centre) {
    line.isArc = true;
    line.cx = static_cast<float>(centre->x);
    line.cy = static_cast<float>(centre->y);
  }
  if (std::fabs(e) < 1.0f) return arc ? 2 : 1;
  if (!arc) {
    const bool forwards = j->x > i->x + kNearlyVertical || (j->x > i->x - kNearlyVertical && j->y > i->y);
    if (!forwards) line = MemberLine{line.x2, line.y2, line.x1, line.y1};
    OffsetLineF(&line.x1, &line.y1, &line.x2, &line.y2, -e);
    return 1;
  }
  if (centre) {
    const double radius = Distance(centre->x, centre->y, i->x, i->y);
    const auto moved = [&](const PlanPoint& p, float& x, float& y) {
      const double distance = Distance(centre->x, centre->y, p.x, p.y);
      if (distance <= 0.0) return;
      const double scale = (radius + e) / distance;
      x = static_cast<float>(centre->x + (p.x - centre->x) * scale);
      y = static_cast<float>(centre->y + (p.y - centre->y) * scale);
    };
    moved(*i, line.x1, line.y1);
    moved(*j, line.x2, line.y2);
  }
  return 2;
}

int WallLinesAreParallel(const MemberLine& first, const MemberLine& second) {
  if (!first.isArc && !second.isArc) {
    if (std::fabs(first.x1 - first.x2) < kParallelEnds && std::fabs(second.x1 - second.x2) < kParallelEnds) return 1;
    if (std::fabs(first.y1 - first.y2) < kParallelEnds && std::fabs(second.y1 - second.y2) < kParallelEnds) return 1;
    const float angle = LineAngleBetween(LineDirection(first), LineDirection(second));
    return angle < kParallelAngle || angle > 180.0f - kParallelAngle ? 1 : 0;
  }
  if (first.isArc && second.isArc) return Distance(first.cx, first.cy, second.cx, second.cy) < kConcentricArcs ? 1 : 0;
  const MemberLine& arc = first.isArc ? first : second;
  const MemberLine& straight = first.isArc ? second : first;
  double x1 = straight.x1, y1 = straight.y1, x2 = straight.x2, y2 = straight.y2;
  int status = -1;
  // Equal start and end angles: the arc's whole circle.
  wepGeo::Cirxp(arc.cx, arc.cy, Distance(arc.cx, arc.cy, arc.x1, arc.y1), 0.0, 0.0, x1, y1, x2, y2, kCrossingTolerance,
                status);
  return status == -1 || status == 1 ? 1 : 0;
}

void WallCornerPoints(std::vector<CornerPoint>& corners) {
  const ModelRelationData& floor = Relations();
  corners.assign(floor.joints.size(), {});
  int hostId = 0;
  kvqGetBzcId(CurrentStandardFloor(), &hostId);
  if (hostId < 0) {
    for (std::size_t k = 0; k < floor.joints.size(); ++k) corners[k] = {floor.joints[k].x, floor.joints[k].y, true};
    return;
  }
  // Wall lines meet only where the grid line of a wall ends: the other joints have no corner point,
  // and a floor of a few walls looks at a few joints. A joint at the end of several walls is done
  // at the first.
  std::vector<int> gridBuffer(floor.grids.size());
  for (const kvqhost::HostWall& wall : floor.walls) {
    const kvqhost::HostGrid* grid = NumberedRecord(floor.grids, wall.grid);
    if (grid == nullptr) continue;
    for (const std::int32_t joint : {grid->jointI, grid->jointJ}) {
      if (joint < 1 || static_cast<std::size_t>(joint) > floor.joints.size()) continue;
      const std::size_t k = static_cast<std::size_t>(joint) - 1;
      if (corners[k].known) continue;
      const std::vector<MemberLine> lines = WallLinesAt(joint, gridBuffer);
      if (!lines.empty()) corners[k] = CornerOf({floor.joints[k].x, floor.joints[k].y}, lines);
    }
  }
}

void WallPierLengths(int w, const std::vector<CornerPoint>& corners, float* first, float* second) {
  const kvqhost::HostGrid* grid = WallGrid(w);
  const std::optional<PlanPoint> start = grid ? JointAt(grid->jointI) : std::nullopt;
  const std::optional<PlanPoint> end = grid ? JointAt(grid->jointJ) : std::nullopt;
  if (!start || !end) {
    if (first) *first = 0.0f;
    if (second) *second = 0.0f;
    return;
  }
  double length = 0.0;
  kvqGetd12(Relations().walls[w - 1].grid, &length);
  int flangeStart = 0, flangeEnd = 0;
  double shiftStart = 0.0, shiftEnd = 0.0;
  if (!IsArcGrid(*grid)) {
    flangeStart = FlangeAllowance(w, *grid, grid->jointI);
    flangeEnd = FlangeAllowance(w, *grid, grid->jointJ);
    shiftStart = CornerShift(grid->jointI, *start, *end, corners);
    shiftEnd = CornerShift(grid->jointJ, *start, *end, corners);
  }
  double firstPart = 0.0, secondPart = 0.0;
  if (const std::optional<WallOpeningInfo> opening = CouplingBeamOpening(w)) {
    const double position = OpeningDistanceFromStart(*opening);
    firstPart = position;
    if (position > 1 && flangeStart > 1) firstPart = shiftStart + flangeStart + position;
    secondPart = length - (position + opening->width);
    if (secondPart > 1 && flangeEnd > 1) secondPart = flangeEnd + shiftEnd + secondPart;
  } else {
    firstPart = length;
    if (flangeStart > 1) firstPart = shiftStart + flangeStart + length;
    if (flangeEnd > 1) firstPart = flangeEnd + shiftEnd + firstPart;
  }
  if (first) *first = static_cast<float>(firstPart);
  if (second) *second = static_cast<float>(secondPart);
}
