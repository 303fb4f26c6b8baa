// The second step of the calculation information: columns and vertical walls whose lower end lies
// more than 50 mm in plan off their upper end get a new lower node right under the upper end, at
// the old lower node's elevation, tied to the old node as its rigid-link slave. The nodes along the
// adjusted wall edges and the wall's boundary grid lines follow.
#include "generation/calcinfo/CalcInfoSteps.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/LoadRegistry.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/PlanGeometry.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <vector>

using namespace kvq::model;
using kvq::gen::FloorRunningNumbers;

using kvq::gen::DescriptionOf;

namespace {

constexpr float kOffPlumb = 50.0f;        // plan offset beyond which an end is moved, mm
constexpr int32_t kCornerTolerance = 10;  // a wall corner node is reused within 10 mm per coordinate
constexpr int32_t kAnyIndexHit = -1;      // any node the index finds is reused
constexpr double kFootTolerance = 0.1;

bool OffPlumb(const Point3f& lower, const Point3f& upper) {
  return std::fabs(upper.x - lower.x) > kOffPlumb || std::fabs(upper.y - lower.y) > kOffPlumb;
}

int FloorOfId(int32_t id) { return id / kIdsPerFloor; }

// The store's node under id, or a node record of the store added at its copy's position; -9999
// when the floor has no counter (reported, naming the member) or its ids are used up.
int32_t AddNodeCopy(CPDataSS& store, CPJD& copy, FloorRunningNumbers& numbers, int32_t tolerance, const CPObj& owner) {
  int* counter = numbers.At(copy.floor);
  if (counter == nullptr) {
    LogWarning(LoadResString(kStrFloorBeyondCounters), copy.floor, DescriptionOf(owner).GetString());
    return kUnsetId;
  }
  return store.FindOrAddNode(copy, *counter, tolerance);
}

int32_t AddLineCopy(CPDataSS& store, CPWG& copy, int32_t oldId, FloorRunningNumbers& numbers, const CPObj& owner) {
  int* counter = numbers.At(FloorOfId(oldId));
  if (counter == nullptr) {
    LogWarning(LoadResString(kStrFloorBeyondCounters), FloorOfId(oldId), DescriptionOf(owner).GetString());
    return kUnsetId;
  }
  return store.AddGridLine(copy, *counter);
}

// The node records that describe a supported lower node move on with it to the new node.
void MoveSupportRecords(CPDataSS& store, int32_t from, int32_t to) {
  if (auto at = store.nodeConstraints.find(from); at != store.nodeConstraints.end())
    store.nodeConstraints[to] = at->second;
  if (const SpecialDefine::SNLProp* link = store.nodeLinks.Find(from)) {
    store.nodeLinks.Put(to, *link);
    store.nodeLinks.Erase(from);
  }
  if (auto at = store.nodeAxes.find(from); at != store.nodeAxes.end()) store.nodeAxes[to] = at->second;
  if (auto at = store.nodeDofValues.find(from); at != store.nodeDofValues.end()) store.nodeDofValues[to] = at->second;
}

class VerticalMemberAdjustment {
 public:
  explicit VerticalMemberAdjustment(CPDataSS& store)
      : store_(store), nodeNumbers_(store.nodes, store.floorCount), lineNumbers_(store.gridLines, store.floorCount) {
    store_.RebuildNodeIndex();
    store_.RebuildGridLineIndex();
  }

  void AdjustColumn(CPCL& column);
  void AdjustWall(CPWA& wall);

 private:
  // A corner that the wall pass moved, or found moved by an earlier wall of the floor.
  struct CornerMove {
    int32_t former = 0;
    bool replaced = false;
  };
  CornerMove MoveLowerCorner(CPWA& wall, WallCorner lower, WallCorner upper);
  void FollowEdge(const CPWA& wall, int32_t edge, std::vector<int32_t> nodes, const std::array<int32_t, 4>& former);
  void RedrawBoundary(CPWA& wall);

  CPDataSS& store_;
  FloorRunningNumbers nodeNumbers_;
  FloorRunningNumbers lineNumbers_;
  int previousFloor_ = 0;
  std::map<int32_t, int32_t> replacement_;  // replaced node → the node that takes its place
  std::vector<int32_t> replaced_;           // of the wall being adjusted
};

void VerticalMemberAdjustment::AdjustColumn(CPCL& column) {
  if (column.gridLine == nullptr) return;
  const int32_t lowerId = column.NodeJ();
  const Point3f upper = store_.GetNodeCoord(column.NodeI());
  const CPJD* lower = store_.FindNode(lowerId);
  if (lower == nullptr || !OffPlumb(store_.GetNodeCoord(lowerId), upper)) return;

  CPJD copy = *lower;
  copy.x = upper.x;
  copy.y = upper.y;
  copy.deadTotal = 0.0f;
  copy.liveTotal = 0.0f;
  copy.rigidFloor = 0;
  copy.loads.clear();
  const bool supported = lower->kind == kSupportNode;
  copy.replacementNode = supported ? lower->replacementNode : lowerId;
  const int32_t newId = AddNodeCopy(store_, copy, nodeNumbers_, kAnyIndexHit, column);
  if (newId == kUnsetId) return;
  if (supported) MoveSupportRecords(store_, lowerId, newId);

  CPWG line = *column.gridLine;
  const int32_t oldLine = line.id;
  line.nodeJ = newId;
  line.pairedLine = oldLine;
  const int32_t lineId = AddLineCopy(store_, line, oldLine, lineNumbers_, column);
  if (lineId != kUnsetId) column.gridLine = &store_.gridLines.at(lineId);
}

VerticalMemberAdjustment::CornerMove VerticalMemberAdjustment::MoveLowerCorner(CPWA& wall, WallCorner lower,
                                                                               WallCorner upper) {
  const int32_t corner = wall.corners[lower];
  if (auto mapped = replacement_.find(corner); mapped != replacement_.end()) {
    wall.corners[lower] = mapped->second;
    return {corner, true};
  }
  const Point3f top = store_.GetNodeCoord(wall.corners[upper]);
  const CPJD* node = store_.FindNode(corner);
  if (wall.InclineKind() != 0 || node == nullptr || !OffPlumb(store_.GetNodeCoord(corner), top)) return {corner, false};
  CPJD copy = *node;
  copy.x = top.x;
  copy.y = top.y;
  copy.replacementNode = corner;
  copy.deadTotal = copy.liveTotal = copy.liveMassTotal = copy.nodeValue = 0.0f;
  copy.addedMass = {};
  copy.rigidFloor = 0;
  copy.loads.clear();
  const int32_t newId = AddNodeCopy(store_, copy, nodeNumbers_, kCornerTolerance, wall);
  if (newId == kUnsetId) return {corner, false};
  replacement_[corner] = newId;
  wall.corners[lower] = newId;
  return {corner, true};
}

// Moves the nodes between the edge's two ends onto the edge as the adjusted corners draw it: onto
// the plan line of the bottom edge, or along a side at their own height.
void VerticalMemberAdjustment::FollowEdge(const CPWA& wall, int32_t edge, std::vector<int32_t> nodes,
                                          const std::array<int32_t, 4>& former) {
  for (int32_t& node : nodes)
    for (std::size_t k = 0; k < former.size(); ++k)
      if (node == former[k]) node = wall.corners[k];
  if (nodes.size() <= 2) return;
  if (edge == kBottomEdge && wall.ArcCentreNode() != 0) return;
  const int32_t endA = wall.corners[edge == kSideJEdge ? kBottomJ : kBottomI];
  const int32_t endB = wall.corners[edge == kBottomEdge ? kBottomJ : edge == kSideIEdge ? kTopI : kTopJ];
  const Point3f a = store_.GetNodeCoord(endA), b = store_.GetNodeCoord(endB);
  for (int32_t p : nodes) {
    if (p == endA || p == endB) continue;
    const CPJD* node = store_.FindNode(p);
    if (node == nullptr) continue;
    const Point3f at = store_.GetNodeCoord(p);
    CPJD copy = *node;
    if (edge == kBottomEdge) {
      double u = 0.0, v = 0.0;
      IntersectLines2d(a.x, a.y, b.x, b.y, at.x, at.y, kFootTolerance, u, v);
      copy.x = static_cast<float>(u);
      copy.y = static_cast<float>(v);
    } else {
      const double rise = double(b.z) - a.z;
      const double t = rise != 0.0 ? (double(at.z) - a.z) / rise : 0.0;
      Point3f moved;
      InterpolatePoint(a, b, t, std::nullopt, moved);
      copy.SetPosition(moved);
    }
    copy.replacementNode = p;
    copy.deadTotal = copy.liveTotal = copy.liveMassTotal = 0.0f;
    copy.rigidFloor = 0;
    copy.loads.clear();
    const int32_t newId = AddNodeCopy(store_, copy, nodeNumbers_, kAnyIndexHit, wall);
    if (newId == kUnsetId || newId == p) continue;
    replacement_[p] = newId;
    replaced_.push_back(p);
  }
}

// The boundary drawn anew through the replaced nodes: lines whose two ends become one node drop out.
void VerticalMemberAdjustment::RedrawBoundary(CPWA& wall) {
  auto isReplaced = [this](int32_t node) {
    return std::find(replaced_.begin(), replaced_.end(), node) != replaced_.end();
  };
  auto through = [&](int32_t node) {
    if (!isReplaced(node)) return node;
    const auto mapped = replacement_.find(node);
    return mapped != replacement_.end() ? mapped->second : node;
  };
  std::vector<int32_t> boundary;
  for (int32_t lineId : wall.boundary) {
    const CPWG* line = store_.FindGridLine(lineId);
    if (line == nullptr) {
      boundary.push_back(lineId);
      continue;
    }
    CPWG copy = *line;
    copy.nodeI = through(line->nodeI);
    copy.nodeJ = through(line->nodeJ);
    if (copy.nodeI == copy.nodeJ) continue;
    copy.pairedLine = lineId;
    const int32_t newId = AddLineCopy(store_, copy, lineId, lineNumbers_, wall);
    boundary.push_back(newId != kUnsetId ? newId : lineId);
  }
  wall.boundary = std::move(boundary);
}

void VerticalMemberAdjustment::AdjustWall(CPWA& wall) {
  if (wall.floor != previousFloor_) replacement_.clear();
  previousFloor_ = wall.floor;
  replaced_.clear();

  const std::array<int32_t, 4> former = wall.corners;
  std::vector<int32_t> bottom, sideI, sideJ;
  const WallEdgeRequest requests[] = {{kBottomEdge, &bottom}, {kSideIEdge, &sideI}, {kSideJEdge, &sideJ}};
  CollectWallEdgeNodes(wall, requests);

  const CornerMove atI = MoveLowerCorner(wall, kBottomI, kTopI);
  const CornerMove atJ = MoveLowerCorner(wall, kBottomJ, kTopJ);
  for (const CornerMove& move : {atI, atJ})
    if (move.replaced) replaced_.push_back(move.former);

  FollowEdge(wall, kBottomEdge, bottom, former);
  if (atI.replaced) FollowEdge(wall, kSideIEdge, sideI, former);
  if (atJ.replaced) FollowEdge(wall, kSideJEdge, sideJ, former);
  if (!replaced_.empty()) RedrawBoundary(wall);
}

}  // namespace

void CPProcSS::AdjustVerticalMembers() {
  VerticalMemberAdjustment adjustment(*data);
  for (auto& [id, column] : data->columns) adjustment.AdjustColumn(column);
  for (auto& [id, wall] : data->walls) adjustment.AdjustWall(wall);
}
