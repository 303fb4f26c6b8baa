// Grid lines that the joint adjustment turned inside out: a short line whose ends were moved past
// each other (or an arc whose end moved round past the other) collapses onto the end that crossed
// over. Walls built on such a line follow with their opposite edge, the merge is repeated on the
// related floors, and everything is applied to the model at once.
#include "generation/adjust/FrameJointTables.h"
#include "generation/adjust/NodeMerges.h"
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace kvq::gen;
using kvq::model::kBottomI;
using kvq::model::kBottomJ;
using kvq::model::kTopI;
using kvq::model::kTopJ;

namespace {

constexpr float kShortestExamined = 50.0f;  // mm in plan: shorter lines are not examined
constexpr float kLevel = 50.0f;             // mm between the ends' heights, less
constexpr float kOnTheWay = -10.0f;         // mm: how far off its way a crossed-over end may lie
constexpr double kReversed = 160.0;         // degrees between the line's old and new direction

using NodePair = std::pair<int32_t, int32_t>;

NodePair Sorted(int32_t a, int32_t b) { return {std::min(a, b), std::max(a, b)}; }

float PlanDistance(const Point3f& a, const Point3f& b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct CollapseContext {
  const CPDataSS& data;
  const std::set<int32_t>& wallNodes;
  NodeMergeMap& map;

  Point3f Own(int32_t node) const {
    const CPJD* stored = data.FindNode(node);
    return stored != nullptr ? stored->Position() : Point3f{};
  }
  bool Adjusted(int32_t node) const { return data.adjustedCoords.contains(node); }
};

// An arc whose moved end went round past the other end, in the sense the arc runs from its first
// end to its second (the shorter way).
void DecideArc(const CollapseContext& c, const CPWG& line) {
  const Point3f centre = c.Own(line.arcCentre), i = c.Own(line.nodeI), j = c.Own(line.nodeJ);
  const float sense = (i.x - centre.x) * (j.y - centre.y) - (i.y - centre.y) * (j.x - centre.x) < 0.0f ? -1.0f : 1.0f;
  const Point3f movedI = c.data.GetNodeCoord(line.nodeI), movedJ = c.data.GetNodeCoord(line.nodeJ);
  if (c.Adjusted(line.nodeI) &&
      sense * ((j.y - centre.y) * (movedI.x - centre.x) - (j.x - centre.x) * (movedI.y - centre.y)) < 0.0f) {
    c.map[line.nodeJ] = line.nodeI;
  } else if (c.Adjusted(line.nodeJ) &&
             sense * ((movedJ.y - centre.y) * (i.x - centre.x) - (movedJ.x - centre.x) * (i.y - centre.y)) < 0.0f) {
    c.map[line.nodeI] = line.nodeJ;
  }
}

// `mover` went past `other` (which lies on its way from its old to its new place): one of the two
// merges into the other; an end already merged elsewhere hands its target on, and a wall node is
// preferred as the survivor.
void CrossedOver(const CollapseContext& c, int32_t mover, int32_t other) {
  const auto merged = c.map.find(other);
  if (merged != c.map.end() && merged->second != mover) {
    c.map[mover] = merged->second;
  } else if (c.wallNodes.contains(other) && !c.wallNodes.contains(mover)) {
    c.map[mover] = other;
  } else {
    c.map[other] = mover;
  }
}

float Angle3d(const Point3f& a, const Point3f& b) {
  const float la = std::hypot(a.x, a.y, a.z), lb = std::hypot(b.x, b.y, b.z);
  const double cosine = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / (static_cast<double>(la) * lb), -1.0, 1.0);
  return static_cast<float>(std::acos(cosine) * 180.0 / 3.1415926535898);
}

void DecideStraight(const CollapseContext& c, const CPWG& line) {
  const int32_t nodeI = line.nodeI, nodeJ = line.nodeJ;
  const Point3f i = c.Own(nodeI), j = c.Own(nodeJ);
  if (!(PlanDistance(i, j) > kShortestExamined) || !(std::fabs(i.z - j.z) < kLevel)) return;
  const Point3f movedI = c.data.GetNodeCoord(nodeI), movedJ = c.data.GetNodeCoord(nodeJ);
  const bool iAdjusted = c.Adjusted(nodeI), jAdjusted = c.Adjusted(nodeJ);
  if (iAdjusted && PlanDistance(movedI, i) - PlanDistance(movedJ, i) - PlanDistance(movedJ, movedI) > kOnTheWay) {
    CrossedOver(c, nodeI, nodeJ);
  } else if (jAdjusted &&
             PlanDistance(movedJ, j) - PlanDistance(movedI, j) - PlanDistance(movedJ, movedI) > kOnTheWay) {
    CrossedOver(c, nodeJ, nodeI);
  } else if (iAdjusted && jAdjusted) {
    const Point3f before{j.x - i.x, j.y - i.y, j.z - i.z};
    const Point3f after{movedJ.x - movedI.x, movedJ.y - movedI.y, movedJ.z - movedI.z};
    if (Angle3d(before, after) > kReversed) {
      if (c.map.contains(nodeJ)) {
        c.map[nodeI] = nodeJ;
      } else {
        c.map[nodeJ] = nodeI;
      }
    }
  }
}

bool MergesBetween(const NodeMergeMap& map, int32_t a, int32_t b) {
  const auto fromA = map.find(a), fromB = map.find(b);
  return (fromA != map.end() && fromB != map.end()) || (fromA != map.end() && fromA->second == b) ||
         (fromB != map.end() && fromB->second == a);
}

// Edges of walls by their corner pair: top edges first (a later wall replacing an earlier one),
// then bottom edges not yet taken. The base corners of a long wall whose base collapses stay.
std::map<NodePair, int32_t> WallEdges(const CPDataSS& data, const NodeMergeMap& map, float wallLength,
                                      KeptNodes& kept) {
  std::map<NodePair, int32_t> edges;
  for (const auto& [id, wall] : data.walls) edges[Sorted(wall.corners[kTopI], wall.corners[kTopJ])] = id;
  for (const auto& [id, wall] : data.walls) {
    const int32_t bottomI = wall.corners[kBottomI], bottomJ = wall.corners[kBottomJ];
    if (!edges.try_emplace(Sorted(bottomI, bottomJ), id).second) continue;
    if (MergesBetween(map, bottomI, bottomJ) && wall.UnadjustedPlanLength() > wallLength) {
      kept.insert(bottomI);
      kept.insert(bottomJ);
    }
  }
  return edges;
}

// Every node of the wall's edge other than `survivor` merges into it.
void CollapseEdge(CPProcSS& pipeline, NodeMergeMap& map, const CPWA& wall, int32_t edge, int32_t survivor) {
  for (int32_t node : kvq::gen::WallEdgeNodeList(wall, edge))
    if (node != survivor) MergeNodeInto(pipeline, map, node, survivor);
}

// The walls on collapsing lines follow with their opposite edge (a long wall keeps its base), every
// merge is repeated on the related floors, and the whole map is applied to the model.
void ApplyCollapses(CPProcSS& pipeline, NodeMergeMap& map) {
  const CPDataSS& data = *pipeline.data;
  const JointNodeMap joints = BuildJointNodeMap(data);
  const float wallLength = static_cast<float>(kvq::gen::DecimalDesignKey(L"墙长忽略", L"180"));
  KeptNodes kept;
  const std::map<NodePair, int32_t> edges = WallEdges(data, map, wallLength, kept);
  // Entries added while walking are visited when their key comes later.
  for (auto entry = map.begin(); entry != map.end(); ++entry) {
    const int32_t merged = entry->first, target = entry->second;
    const auto edge = edges.find(Sorted(merged, target));
    if (edge == edges.end()) continue;
    const CPWA* wall = data.walls.Find(edge->second);
    if (wall == nullptr) continue;
    const auto& corners = wall->corners;
    if (merged == corners[kTopI] || merged == corners[kTopJ]) {
      CollapseEdge(pipeline, map, *wall, kvq::model::kBottomEdge,
                   target == corners[kTopI] ? corners[kBottomI] : corners[kBottomJ]);
      PropagateMergeToRelatedFloors(pipeline, merged, target, joints, map, kAllRelatedFloors);
    } else if (wall->UnadjustedPlanLength() <= wallLength) {
      CollapseEdge(pipeline, map, *wall, kvq::model::kTopEdge,
                   target == corners[kBottomI] ? corners[kTopI] : corners[kTopJ]);
      PropagateMergeToRelatedFloors(pipeline, merged, target, joints, map, kAllRelatedFloors);
    } else {
      kept.insert(merged);  // a long wall keeps its base node
    }
  }
  ApplyNodeMerges(pipeline, map, kept);
}

}  // namespace

void CPProcSS::CollapseMovedGridLines() {
  if (data == nullptr) return;
  std::set<int32_t> wallNodes;
  for (const auto& [id, wall] : data->walls) {
    std::vector<int32_t> nodes;
    wall.BoundaryNodeSet(nodes);
    wallNodes.insert(nodes.begin(), nodes.end());
  }

  NodeMergeMap map;
  const CollapseContext context{*data, wallNodes, map};
  for (const auto& [id, line] : data->gridLines) {
    if (line.IsArc()) {
      DecideArc(context, line);
    } else {
      DecideStraight(context, line);
    }
  }

  // Most models have no line turned inside out: then there is nothing to apply, and the joint map
  // and the wall edges are not made.
  if (!map.empty()) ApplyCollapses(*this, map);
  MergeDuplicateGridLines(*this);
}
