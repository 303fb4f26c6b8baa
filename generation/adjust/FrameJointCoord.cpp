// Frame joints where eccentric members meet are moved to where those members really meet. The
// joints are listed with the members at them (walls and wall-like beams first, then columns, then
// beams), each joint's position is decided from its list, and the wall nodes and column bases
// follow the moved joints. The node table is never changed: every move goes into the store's
// adjusted coordinates.
#include "generation/adjust/FrameJointTables.h"
#include "generation/adjust/NodeMerges.h"
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "geometry/GeShape.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <span>

using namespace kvq::gen;

namespace {

constexpr float kWallLikeRise = 200.0f;      // mm between the ends of a wall-like beam, at most
constexpr float kWallLikeSlope = 0.3f;       // of its plan length, at most
constexpr float kColumnBaseShift = 50.0f;    // mm in plan between a column's top and base
constexpr float kSameAsMaster = 10.0f;       // mm between a node and its master
constexpr float kSamePlace = 1.0f;           // mm between a moved column base and a wall's corner
constexpr std::size_t kColumnsPerJoint = 2;  // a joint's list takes a column while it holds fewer

Point3f OwnPosition(const CPDataSS& data, int32_t node) {
  const CPJD* stored = data.FindNode(node);
  return stored != nullptr ? stored->Position() : Point3f{};
}

float PlanDistance(const Point3f& a, const Point3f& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A straight beam of plate-like section (rectangular, variable rectangle or steel-concrete) that the
// engineer made a transfer beam, nearly level and not a small section: it carries like a wall.
bool IsWallLikeBeam(const CPDataSS& data, const CPBE& beam) {
  if (beam.ArcCentreNode() != 0 || beam.gridLine == nullptr) return false;
  const geSect* sect = beam.section != nullptr ? GetMemberSect(*beam.section) : nullptr;
  const int shape = sect != nullptr ? sect->ShapeType() : 0;
  const bool plateLike = shape == kShapeRect || shape == kShapeVariableRect ||
                         (beam.material != nullptr && beam.material->Kind() == CPMat::kSteelConcrete);
  if (!plateLike || (beam.specialKind != 1 && beam.specialCode != 1)) return false;
  const float rise = std::fabs(OwnPosition(data, beam.NodeI()).z - OwnPosition(data, beam.NodeJ()).z);
  if (rise > kWallLikeRise || rise > kWallLikeSlope * beam.Length(1)) return false;
  return !beam.IsSmallSection();
}

// Orders joint members by floor and node; a stable sort by it keeps each joint's members in the
// order they were listed.
bool JointBefore(const FloorJointMember& a, const FloorJointMember& b) {
  return a.floor != b.floor ? a.floor < b.floor : a.node < b.node;
}

// The joints of the floors with their members: walls and wall-like beams, then up to two members in
// all counting the columns, then beams at joints that hold no wall and no column.
void ListJointMembers(const CPDataSS& data, bool wallCheck, FrameJointTables& tables) {
  std::vector<FloorJointMember>& members = tables.jointMembers;
  for (const auto& [id, wall] : data.walls) {
    if (wall.HasNoHostNumber()) continue;
    members.push_back({wall.floor, wall.corners[kvq::model::kTopI], {kJointWall, id}});
    members.push_back({wall.floor, wall.corners[kvq::model::kTopJ], {kJointWall, id}});
    for (int32_t node : WallEdgeNodeList(wall, kvq::model::kBottomEdge)) tables.underWallNodes.insert(node);
  }
  for (const auto& [id, beam] : data.beams)
    if (IsWallLikeBeam(data, beam)) tables.wallLikeBeams.insert(id);
  for (int32_t id : tables.wallLikeBeams) {
    const CPBE& beam = *data.beams.Find(id);
    for (int32_t node : {beam.NodeI(), beam.NodeJ()}) {
      if (wallCheck && tables.underWallNodes.contains(node)) continue;
      members.push_back({beam.floor, node, {kJointWall, -id}});
    }
  }
  for (const auto& [id, column] : data.columns)
    if (column.gridLine != nullptr) members.push_back({column.floor, column.NodeI(), {kJointColumn, id}});
  std::stable_sort(members.begin(), members.end(), JointBefore);
  // A joint takes a column while it holds fewer than two members.
  std::size_t kept = 0;
  for (std::size_t first = 0, end = 0; first < members.size(); first = end) {
    std::size_t held = 0;
    for (end = first; end < members.size() && !JointBefore(members[first], members[end]); ++end)
      if (members[end].member.kind != kJointColumn || held < kColumnsPerJoint) members[kept++] = members[end], ++held;
  }
  members.resize(kept);

  // Every joint listed so far holds a wall or a column: a beam end joins only a joint not listed.
  // The beams come floor after floor, so an end is searched among its floor's joints alone, a
  // stretch of the list small enough to stay in cache (the range is found again when the floor
  // changes). Positions, not iterators: the list grows meanwhile.
  const std::size_t walledOrColumned = members.size();
  std::size_t floorFirst = 0, floorEnd = 0;
  const auto listed = [&](const FloorJointMember& end) {
    if (floorFirst == floorEnd || members[floorFirst].floor != end.floor) {
      const auto [first, last] =
          std::equal_range(members.begin(), members.begin() + walledOrColumned, end,
                           [](const FloorJointMember& a, const FloorJointMember& b) { return a.floor < b.floor; });
      floorFirst = first - members.begin();
      floorEnd = last - members.begin();
    }
    return std::binary_search(members.begin() + floorFirst, members.begin() + floorEnd, end, JointBefore);
  };
  for (const auto& [id, beam] : data.beams) {
    if (tables.wallLikeBeams.contains(id) || beam.HasNoHostNumber() || beam.HasNoHostEntity() ||
        beam.gridLine == nullptr)
      continue;
    for (int32_t node : {beam.NodeI(), beam.NodeJ()}) {
      const FloorJointMember end{beam.floor, node, {kJointBeam, id}};
      if (!listed(end)) members.push_back(end);
    }
  }
  std::stable_sort(members.begin() + walledOrColumned, members.end(), JointBefore);
  std::inplace_merge(members.begin(), members.begin() + walledOrColumned, members.end(), JointBefore);

  for (const FloorJointMember& entry : members) tables.jointNodes.push_back(entry.node);
  std::sort(tables.jointNodes.begin(), tables.jointNodes.end());
  tables.jointNodes.erase(std::unique(tables.jointNodes.begin(), tables.jointNodes.end()), tables.jointNodes.end());
}

// Each joint, floor by floor and node by node, goes where its members meet.
void PlaceJoints(CPDataSS& data, bool wallCheck, const FrameJointTables& tables) {
  const std::vector<FloorJointMember>& members = tables.jointMembers;
  std::vector<JointMember> list;
  for (std::size_t first = 0, end = 0; first < members.size(); first = end) {
    list.clear();
    for (end = first; end < members.size() && !JointBefore(members[first], members[end]); ++end)
      list.push_back(members[end].member);
    const int32_t node = members[first].node;
    const Point3f own = OwnPosition(data, node);
    float x = own.x, y = own.y;
    const int underWall = wallCheck && tables.underWallNodes.contains(node) ? 1 : 0;
    if (CalcAdjustedJointPos(data, node, list, underWall, &x, &y) == 1) data.adjustedCoords[node] = {x, y, own.z};
  }
}

// A column base tied to a master at the same place goes where the master went; any other base that
// no joint list holds goes under its column's moved top. Returns the bases moved under their tops.
std::vector<int32_t> MoveColumnBases(CPDataSS& data, const FrameJointTables& tables) {
  std::vector<int32_t> moved;
  for (const auto& [id, column] : data.columns) {
    if (column.HasNoHostEntity() || column.gridLine == nullptr) continue;
    const int32_t top = column.NodeI(), base = column.NodeJ();
    const auto constraint = data.nodeConstraints.find(base);
    if (constraint != data.nodeConstraints.end() && constraint->second[0] != 0) {
      const int32_t master = constraint->second[0];
      const CPJD* baseNode = data.FindNode(base);
      const CPJD* masterNode = data.FindNode(master);
      const auto moved = data.adjustedCoords.find(master);
      if (baseNode != nullptr && masterNode != nullptr && moved != data.adjustedCoords.end() &&
          baseNode->ArcOrLineDistance(*masterNode, nullptr) < kSameAsMaster)
        data.adjustedCoords[base] = moved->second;
      continue;
    }
    const Point3f topAt = data.GetNodeCoord(top), baseAt = data.GetNodeCoord(base);
    if (PlanDistance(topAt, baseAt) >= kColumnBaseShift && !tables.InSomeJointList(base)) {
      data.adjustedCoords[base] = {topAt.x, topAt.y, baseAt.z};
      moved.push_back(base);
    }
  }
  return moved;
}

// A base moved under its column's top can come to stand on the bottom corner of a wall beside it (a
// wall whose offset moved it to the side, as it moved the joints at its top): the corner merges
// into the base, so that column and wall stand on one node and share the side line, whose mesh
// nodes then cut the column.
void JoinMovedBasesToWallCorners(CPProcSS& pipeline, const std::vector<int32_t>& moved) {
  if (moved.empty()) return;
  const CPDataSS& data = *pipeline.data;
  struct MovedBase {
    int32_t id;
    int floor;
    Point3f at;
  };
  std::vector<MovedBase> bases;
  for (int32_t base : moved) {
    if (const CPJD* baseNode = data.FindNode(base)) bases.push_back({base, baseNode->floor, data.GetNodeCoord(base)});
  }
  NodeMergeMap map;
  for (const auto& [id, wall] : data.walls) {
    for (int32_t corner : {wall.corners[kvq::model::kBottomI], wall.corners[kvq::model::kBottomJ]}) {
      const CPJD* cornerNode = data.FindNode(corner);
      if (cornerNode == nullptr || map.contains(corner)) continue;
      const Point3f at = data.GetNodeCoord(corner);
      for (const MovedBase& base : bases) {
        const Point3f& b = base.at;
        if (base.id != corner && base.floor == cornerNode->floor &&
            std::hypot(at.x - b.x, at.y - b.y, at.z - b.z) < kSamePlace) {
          MergeNodeInto(pipeline, map, corner, base.id);
          break;
        }
      }
    }
  }
  if (map.empty()) return;
  ApplyNodeMerges(pipeline, map, {});
  MergeDuplicateGridLines(pipeline);
}

}  // namespace

namespace kvq::gen {

bool FrameJointTables::InSomeJointList(int32_t node) const {
  return std::binary_search(jointNodes.begin(), jointNodes.end(), node);
}

std::vector<int32_t> WallEdgeNodeList(const CPWA& wall, int32_t edge) {
  std::vector<int32_t> nodes;
  const kvq::model::WallEdgeRequest request{edge, &nodes};
  CollectWallEdgeNodes(wall, std::span(&request, 1));
  return nodes;
}

}  // namespace kvq::gen

void CPProcSS::AdjustFrameJointCoord() {
  if (data == nullptr) return;
  const bool wallCheck = DecimalDesignKey(L"框架节点上层有墙时不调整坐标", L"0") != 0.0;
  FrameJointTables tables;
  ListJointMembers(*data, wallCheck, tables);
  PlaceJoints(*data, wallCheck, tables);
  MoveWallTopEdges(*data, tables);
  MoveWallNodesWithCorners(*data, tables);
  AlignWallSideEdges(*data);
  JoinMovedBasesToWallCorners(*this, MoveColumnBases(*data, tables));
}
