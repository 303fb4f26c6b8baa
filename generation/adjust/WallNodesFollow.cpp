// Wall nodes that follow the wall's moved top corners: the nodes along a moved top edge, the nodes
// of walls whose corners moved (floor by floor from the top, so that a wall's moved base moves the
// wall below), and the inner nodes of sloping side edges.
#include "generation/adjust/FrameJointTables.h"
#include "geometry/WepGeo.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <map>

using kvq::model::kBottomEdge;
using kvq::model::kTopEdge;
using kvq::model::kTopI;
using kvq::model::kTopJ;

namespace {

constexpr std::size_t kLinesOfEdgeWithNodes = 5;  // fewer boundary lines leave no inner edge node
constexpr float kCornerMoved = 50.0f;             // mm a top corner moves before its edge follows
constexpr float kOnSegment = 5.0f;                // mm
constexpr double kFollowFootTolerance = 1.0;            // mm
constexpr float kNearCorner = 50.0f;              // mm in plan: a node this near a corner follows it
constexpr float kSlopingSide = 50.0f;             // mm between a side edge's corners in height

enum EdgeFlag : int { kOnTopEdge = 1, kOnBottomEdge = 2, kOnBothEdges = 3 };

Point3f OwnPosition(const CPDataSS& data, int32_t node) {
  const CPJD* stored = data.FindNode(node);
  return stored != nullptr ? stored->Position() : Point3f{};
}

float PlanDistance(const Point3f& a, const Point3f& b) { return std::hypot(a.x - b.x, a.y - b.y); }
float SpaceDistance(const Point3f& a, const Point3f& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// Where a node between the top corners of a straight wall goes when they moved from a, b to a2, b2:
// square onto the moved top when its foot lies between the corners, else at its own place along the
// old top carried over onto the new one.
Point3f OnMovedStraightTop(const Point3f& node, const Point3f& a, const Point3f& b, const Point3f& a2,
                           const Point3f& b2) {
  double u = 0.0, v = 0.0, parameter = 0.0;
  wepGeo::Linvp(a2.x, a2.y, b2.x, b2.y, node.x, node.y, kFollowFootTolerance, u, v, parameter);
  const Point3f foot{static_cast<float>(u), static_cast<float>(v), node.z};
  if (std::fabs(PlanDistance(a2, b2) - PlanDistance(a2, foot) - PlanDistance(foot, b2)) < kOnSegment) return foot;
  const float dx = a.x - b.x, dy = a.y - b.y;
  if (dx == 0.0f && dy == 0.0f) return node;  // a top of no length gives no place along it
  const float t = std::fabs(dx) > std::fabs(dy) ? (node.x - b.x) / dx : (node.y - b.y) / dy;
  return {b2.x + t * (a2.x - b2.x), b2.y + t * (a2.y - b2.y), b2.z + t * (a2.z - b2.z)};
}

// Where a node of an arc wall's top goes: along its own radius by half the growth of the corners'
// radii.
Point3f OnMovedArcTop(const Point3f& node, const Point3f& centre, const Point3f& a, const Point3f& b, const Point3f& a2,
                      const Point3f& b2) {
  const float growth =
      ((PlanDistance(centre, b2) + PlanDistance(centre, a2)) - (PlanDistance(centre, b) + PlanDistance(centre, a))) *
      0.5f;
  const double direction = std::atan2(node.y - centre.y, node.x - centre.x);
  return {static_cast<float>(node.x + std::cos(direction) * growth),
          static_cast<float>(node.y + std::sin(direction) * growth), node.z};
}

// The nodes of the boundary loop from the first top corner met up to the other one, both left out.
std::vector<int32_t> TopNodesBetweenCorners(const CPWA& wall) {
  const int32_t topI = wall.corners[kTopI], topJ = wall.corners[kTopJ];
  std::vector<int32_t> loop, between;
  wall.BoundaryNodeLoop(loop);
  if (topI == topJ) return between;
  const auto first = std::find_if(loop.begin(), loop.end(), [&](int32_t n) { return n == topI || n == topJ; });
  if (first == loop.end()) return between;
  const int32_t other = *first == topI ? topJ : topI;
  const std::size_t start = static_cast<std::size_t>(first - loop.begin());
  for (std::size_t step = 1; step < loop.size(); ++step) {
    const int32_t node = loop[(start + step) % loop.size()];
    if (node == other) break;
    between.push_back(node);
  }
  return between;
}

}  // namespace

namespace kvq::gen {

void MoveWallTopEdges(CPDataSS& data, FrameJointTables& tables) {
  for (const auto& [id, wall] : data.walls) {
    if (wall.boundary.size() < kLinesOfEdgeWithNodes) continue;
    const int32_t topI = wall.corners[kTopI], topJ = wall.corners[kTopJ];
    const Point3f a = OwnPosition(data, topI), b = OwnPosition(data, topJ);
    const Point3f a2 = data.GetNodeCoord(topI), b2 = data.GetNodeCoord(topJ);
    if (SpaceDistance(a, a2) < kCornerMoved && SpaceDistance(b, b2) < kCornerMoved) continue;
    const int32_t centreNode = wall.ArcCentreNode();
    const Point3f centre = OwnPosition(data, centreNode);
    for (int32_t node : TopNodesBetweenCorners(wall)) {
      const Point3f moved = centreNode != 0 ? OnMovedArcTop(OwnPosition(data, node), centre, a, b, a2, b2)
                                            : OnMovedStraightTop(data.GetNodeCoord(node), a, b, a2, b2);
      data.adjustedCoords[node] = moved;
      tables.movedAlongWall.insert(node);
    }
  }
}

void MoveWallNodesWithCorners(CPDataSS& data, const FrameJointTables& tables) {
  // Nothing follows when no wall's top corner moved: the tables below are not worth building.
  bool anyTopMoved = false;
  for (const auto& [id, wall] : data.walls) {
    if (data.adjustedCoords.contains(wall.corners[kTopI]) || data.adjustedCoords.contains(wall.corners[kTopJ])) {
      anyTopMoved = true;
      break;
    }
  }
  if (!anyTopMoved) return;

  // How many walls and wall-like beams stand on each grid line, which wall edges each node lies on,
  // and the column tops: nodes that other members hold in place.
  std::map<int32_t, int> lineUse;
  std::map<int32_t, int> edgeFlags;
  std::set<int32_t> columnTops;
  for (const auto& [id, wall] : data.walls) {
    for (int32_t line : wall.boundary) ++lineUse[line];
    for (int32_t node : WallEdgeNodeList(wall, kTopEdge)) edgeFlags[node] |= kOnTopEdge;
    for (int32_t node : WallEdgeNodeList(wall, kBottomEdge)) edgeFlags[node] |= kOnBottomEdge;
  }
  for (int32_t id : tables.wallLikeBeams) {
    const CPBE& beam = *data.beams.Find(id);
    ++lineUse[beam.gridLine->id];
    for (int32_t node : {beam.NodeI(), beam.NodeJ()})
      if (const auto flag = edgeFlags.find(node); flag != edgeFlags.end() && flag->second == kOnBottomEdge)
        flag->second = kOnBothEdges;
  }
  for (const auto& [id, column] : data.columns)
    if (column.gridLine != nullptr) columnTops.insert(column.NodeI());

  std::map<int32_t, std::vector<const CPWA*>> wallsByFloor;
  for (const auto& [id, wall] : data.walls)
    if (!wall.HasNoHostNumber()) wallsByFloor[wall.floor].push_back(&wall);

  for (auto floor = wallsByFloor.rbegin(); floor != wallsByFloor.rend(); ++floor) {
    if (floor->first < 1) break;
    for (const CPWA* wall : floor->second) {
      const int32_t topI = wall->corners[kTopI], topJ = wall->corners[kTopJ];
      const auto movedI = data.adjustedCoords.find(topI);
      const auto movedJ = data.adjustedCoords.find(topJ);
      const bool iMoved = movedI != data.adjustedCoords.end(), jMoved = movedJ != data.adjustedCoords.end();
      if (!iMoved && !jMoved) continue;
      // A wall standing on another wall or on a wall-like beam stays on it.
      const std::vector<int32_t> bottom = WallEdgeNodeList(*wall, kBottomEdge);
      const auto onBottom = [&](int32_t node) { return std::find(bottom.begin(), bottom.end(), node) != bottom.end(); };
      const bool standsOnAnother = std::any_of(wall->boundary.begin(), wall->boundary.end(), [&](int32_t id) {
        const CPWG* line = data.FindGridLine(id);
        return line != nullptr && onBottom(line->nodeI) && onBottom(line->nodeJ) && lineUse[id] > 1;
      });
      if (standsOnAnother) continue;
      const Point3f ownI = OwnPosition(data, topI), ownJ = OwnPosition(data, topJ);
      std::vector<int32_t> loop;
      wall->BoundaryNodeLoop(loop);
      for (int32_t node : loop) {
        if (node == topI || node == topJ || tables.movedAlongWall.contains(node) || columnTops.contains(node)) continue;
        if (const auto flag = edgeFlags.find(node); flag != edgeFlags.end() && flag->second == kOnBothEdges) continue;
        const Point3f own = OwnPosition(data, node);
        const float z = data.GetNodeCoord(node).z;
        if (iMoved && PlanDistance(own, ownI) <= kNearCorner) {
          data.adjustedCoords[node] = {movedI->second.x, movedI->second.y, z};
        } else if (jMoved && PlanDistance(own, ownJ) <= kNearCorner) {
          data.adjustedCoords[node] = {movedJ->second.x, movedJ->second.y, z};
        }
      }
    }
  }
}

void AlignWallSideEdges(CPDataSS& data) {
  for (const auto& [id, wall] : data.walls) {
    if (wall.boundary.size() < kLinesOfEdgeWithNodes) continue;
    for (int32_t edge : {kvq::model::kSideIEdge, kvq::model::kSideJEdge}) {
      const std::vector<int32_t> nodes = WallEdgeNodeList(wall, edge);
      if (nodes.size() <= 2) continue;
      // Side i runs from top-i down, side j from bottom-j up.
      const bool downwards = edge == kvq::model::kSideIEdge;
      const Point3f bottom = data.GetNodeCoord(downwards ? nodes.back() : nodes.front());
      const Point3f top = data.GetNodeCoord(downwards ? nodes.front() : nodes.back());
      if (std::fabs(top.z - bottom.z) < kSlopingSide) continue;
      for (std::size_t k = 1; k + 1 < nodes.size(); ++k) {
        const float z = data.GetNodeCoord(nodes[k]).z;
        const float t = (z - bottom.z) / (top.z - bottom.z);
        data.adjustedCoords[nodes[k]] = {bottom.x + t * (top.x - bottom.x), bottom.y + t * (top.y - bottom.y), z};
      }
    }
  }
}

}  // namespace kvq::gen
