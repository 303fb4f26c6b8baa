// The nodes and grid lines along each edge of a wall.
#include "model/Wall.h"
#include "model/WallEdgeLines.h"

#include "model/DataStore.h"
#include "model/PlanGeometry.h"
#include "model/PlateStoreAccess.h"
#include "model/WallPointTests.h"
#include "services/StackLists.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>

using namespace kvq::model;

namespace {

struct EdgeCorners {
  WallCorner start;
  WallCorner end;
};

// Where each edge starts and ends in the boundary loop, by edge code.
constexpr EdgeCorners kEdgeCorners[] = {
    {kTopJ, kTopI},        // top
    {kBottomI, kBottomJ},  // bottom
    {kTopI, kBottomI},     // side of end i
    {kBottomJ, kTopJ},     // side of end j
};

bool IsEdgeCode(int32_t edge) { return edge >= kTopEdge && edge <= kSideJEdge; }

template <class List>
bool Contains(const List& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Plan arc length from a to b about the centre.
float ArcBetween(const Point3f& a, const Point3f& b, const Point3f& centre) {
  return ArcLength2d(a.x, a.y, b.x, b.y, centre.x, centre.y);
}

}  // namespace

namespace {

// The lists of one walk along a wall's edges: a wall's boundary has a few grid lines.
using WalkLists = kvq::services::StackLists<>;

using LineList = std::pmr::vector<const CPWG*>;
using NodeList = std::pmr::vector<int32_t>;

// The grid line stored under the id in the current store; null for an unknown id or when no store
// is current. The walks look their lines up in the store they read once, not through
// FindGridLine's calls for each line.
const CPWG* GridLineIn(const CPDataSS* store, int32_t lineId) {
  return store != nullptr ? store->gridLines.FindValue(lineId) : nullptr;
}

// The wall's boundary grid lines in boundary order, each looked up once (null for an unknown id):
// a walk along an edge reads every one of them two or three times.
LineList BoundaryLines(const CPWA& wall, WalkLists& lists) {
  const CPDataSS* store = CurrentAnalysisData;
  LineList lines = lists.List<const CPWG*>();
  lines.reserve(wall.boundary.size());
  for (int32_t lineId : wall.boundary) lines.push_back(GridLineIn(store, lineId));
  return lines;
}

// CPWA::BoundaryNodeLoop with the k-th boundary grid line given by lineAt(k), into a std::vector
// or a NodeList.
template <class LineAt, class Nodes>
void BoundaryNodeLoopOf(const CPWA& wall, LineAt lineAt, Nodes& nodes) {
  nodes.reserve(wall.boundary.size());
  nodes.assign(1, wall.corners[kBottomI]);
  for (size_t k = 0; k + 1 < wall.boundary.size(); ++k) {
    const CPWG* line = lineAt(k);
    if (line == nullptr || !HasEnd(*line, nodes.back())) break;  // the chain breaks off here
    nodes.push_back(OtherEnd(*line, nodes.back()));
  }
  if (wall.corners[kBottomJ] != wall.corners[kBottomI] || nodes.size() < 2) return;
  // A wall with a pointed bottom runs from its apex to top-j first.
  for (size_t k = 1; k < nodes.size(); ++k) {
    if (nodes[k] == wall.corners[kTopJ]) return;
    if (nodes[k] == wall.corners[kTopI]) {
      std::reverse(nodes.begin() + 1, nodes.end());
      return;
    }
  }
}

// A WallEdgeRequest whose list is a NodeList.
struct EdgeNodesRequest {
  int32_t edge = kTopEdge;
  NodeList* nodes = nullptr;
};

// CollectWallEdgeNodes along a boundary loop already made, for WallEdgeRequests or EdgeNodesRequests.
template <class Request>
void CollectEdgeNodesAlong(const CPWA& wall, std::span<const int32_t> loop, std::span<const Request> requests);

}  // namespace

void CPWA::BoundaryNodeLoop(std::vector<int32_t>& nodes) const {
  const CPDataSS* store = CurrentAnalysisData;
  BoundaryNodeLoopOf(*this, [this, store](size_t k) { return GridLineIn(store, boundary[k]); }, nodes);
}

void CollectWallEdgeNodes(const CPWA& wall, std::span<const WallEdgeRequest> requests) {
  const CPDataSS* store = CurrentAnalysisData;
  WalkLists lists;
  NodeList loop = lists.List<int32_t>();
  BoundaryNodeLoopOf(wall, [&wall, store](size_t k) { return GridLineIn(store, wall.boundary[k]); }, loop);
  CollectEdgeNodesAlong(wall, std::span<const int32_t>(loop), requests);
}

namespace {

// An edge's nodes: its start corner, the loop's nodes at places from to to - 1, and its end corner
// (once, when the corners are one node).
struct EdgeStretch {
  int32_t start = 0;
  int32_t end = 0;
  std::size_t from = 0;
  std::size_t to = 0;
};

// The stretch of the loop between the first place of the edge's start corner and the next place of
// its end corner (to the loop's end when it does not come again); none for an edge whose corners
// are one node or whose start is not on the loop.
EdgeStretch StretchOf(const CPWA& wall, std::span<const int32_t> loop, int32_t edge) {
  const EdgeCorners& at = kEdgeCorners[edge];
  EdgeStretch stretch{wall.corners[at.start], wall.corners[at.end]};
  const auto first = std::find(loop.begin(), loop.end(), stretch.start);
  if (first != loop.end() && stretch.start != stretch.end) {
    stretch.from = static_cast<std::size_t>(first - loop.begin()) + 1;
    stretch.to = static_cast<std::size_t>(std::find(first + 1, loop.end(), stretch.end) - loop.begin());
  }
  return stretch;
}

template <class Request>
void CollectEdgeNodesAlong(const CPWA& wall, std::span<const int32_t> loop, std::span<const Request> requests) {
  for (const Request& request : requests) {
    request.nodes->clear();
    if (!IsEdgeCode(request.edge)) continue;
    const EdgeStretch stretch = StretchOf(wall, loop, request.edge);
    request.nodes->push_back(stretch.start);
    request.nodes->insert(request.nodes->end(), loop.begin() + stretch.from, loop.begin() + stretch.to);
    if (stretch.end != stretch.start) request.nodes->push_back(stretch.end);
  }
}

// The nodes of the edges asked for, from the wall's boundary lines (from BoundaryLines): the loop
// is walked once for all of them.
void EdgeNodesOf(const CPWA& wall, const LineList& lines, std::span<const EdgeNodesRequest> requests,
                 WalkLists& lists) {
  NodeList loop = lists.List<int32_t>();
  BoundaryNodeLoopOf(wall, [&lines](size_t k) { return lines[k]; }, loop);
  CollectEdgeNodesAlong(wall, std::span<const int32_t>(loop), requests);
}

// Visits the grid lines of the wall's boundary (lines, from BoundaryLines) whose both ends are
// among the edge's nodes, in boundary order, as long as visit returns true.
template <class Visit>
void VisitLinesAlong(const CPWA& wall, const LineList& lines, const NodeList& edgeNodes, Visit visit) {
  for (size_t k = 0; k < lines.size(); ++k) {
    const CPWG* line = lines[k];
    if (line != nullptr && Contains(edgeNodes, line->nodeI) && Contains(edgeNodes, line->nodeJ) &&
        !visit(wall.boundary[k], *line))
      return;
  }
}

// Visits the grid lines of the wall's boundary (lines, from BoundaryLines) that run along the edge
// (both ends among the edge's nodes), in boundary order, as long as visit returns true.
template <class Visit>
void VisitEdgeGridLines(const CPWA& wall, const LineList& lines, int32_t edge, WalkLists& lists, Visit visit) {
  NodeList edgeNodes = lists.List<int32_t>();
  const EdgeNodesRequest request{edge, &edgeNodes};
  EdgeNodesOf(wall, lines, std::span<const EdgeNodesRequest>(&request, 1), lists);
  VisitLinesAlong(wall, lines, edgeNodes, visit);
}

bool IsArcLine(const CPWG* line) { return line != nullptr && line->arcCentre != 0; }

// CPWA::ArcCentreNode from the wall's boundary lines (from BoundaryLines).
int32_t ArcCentreOf(const CPWA& wall, const LineList& lines, WalkLists& lists) {
  if (std::none_of(lines.begin(), lines.end(), IsArcLine)) return 0;
  int32_t centre = 0;
  VisitEdgeGridLines(wall, lines, kTopEdge, lists, [&centre](int32_t, const CPWG& line) {
    centre = line.arcCentre;
    return false;
  });
  return centre;
}

}  // namespace

void CPWA::EdgeGridLines(int32_t edge, std::vector<int32_t>& lines) const {
  lines.clear();
  WalkLists lists;
  VisitEdgeGridLines(*this, BoundaryLines(*this, lists), edge, lists, [&lines](int32_t lineId, const CPWG&) {
    lines.push_back(lineId);
    return true;
  });
}

void EachEdgeGridLines(const CPWA& wall, std::array<std::vector<int32_t>, 4>& lines) {
  WalkLists lists;
  const LineList boundaryLines = BoundaryLines(wall, lists);
  std::array<NodeList, 4> edgeNodes{lists.List<int32_t>(), lists.List<int32_t>(), lists.List<int32_t>(),
                                    lists.List<int32_t>()};
  const std::array<EdgeNodesRequest, 4> requests{EdgeNodesRequest{kTopEdge, &edgeNodes[kTopEdge]},
                                                 {kBottomEdge, &edgeNodes[kBottomEdge]},
                                                 {kSideIEdge, &edgeNodes[kSideIEdge]},
                                                 {kSideJEdge, &edgeNodes[kSideJEdge]}};
  EdgeNodesOf(wall, boundaryLines, requests, lists);
  for (const EdgeNodesRequest& request : requests) {
    std::vector<int32_t>& edgeLines = lines[static_cast<std::size_t>(request.edge)];
    edgeLines.clear();
    VisitLinesAlong(wall, boundaryLines, *request.nodes, [&edgeLines](int32_t lineId, const CPWG&) {
      edgeLines.push_back(lineId);
      return true;
    });
  }
}

namespace {

// Whether the node is among the edge's nodes.
bool OnEdge(const EdgeStretch& stretch, std::span<const int32_t> loop, int32_t node) {
  return node == stretch.start || node == stretch.end ||
         std::find(loop.begin() + stretch.from, loop.begin() + stretch.to, node) != loop.begin() + stretch.to;
}

// Whether the line runs along one of the edges: both its ends among that edge's nodes.
bool AlongAnyEdge(const std::array<EdgeStretch, 4>& stretches, std::span<const int32_t> loop, const CPWG& line) {
  return std::any_of(stretches.begin(), stretches.end(), [&](const EdgeStretch& stretch) {
    return OnEdge(stretch, loop, line.nodeI) && OnEdge(stretch, loop, line.nodeJ);
  });
}

// The same for a line that joins the loop's nodes at places a and b, whose ends are then on an edge
// at least where the places fall in its stretch: true answers the question, false leaves it open.
bool AlongAnyEdgeAt(const std::array<EdgeStretch, 4>& stretches, std::size_t a, std::size_t b,
                    std::span<const int32_t> loop) {
  const auto onAt = [loop](const EdgeStretch& stretch, std::size_t place) {
    return (stretch.from <= place && place < stretch.to) || loop[place] == stretch.start || loop[place] == stretch.end;
  };
  return std::any_of(stretches.begin(), stretches.end(),
                     [&](const EdgeStretch& stretch) { return onAt(stretch, a) && onAt(stretch, b); });
}

// The longest boundary IsPlainLoop reads on the stack; a longer one takes the general walk.
constexpr std::size_t kPlainLoopLines = 8;

// Whether the wall's boundary is a plain loop: every grid line known and joining the node the walk
// stands on to the next, from bottom-i round to bottom-i again, which the loop passes only at its
// start, with the other corners first met in the order bottom-j, top-j, top-i. The four edges'
// stretches then cover the loop end to end, so that every boundary line runs along an edge: what
// AnyEdgeGridLines answers for a straight four-sided wall, whose lines may be split, without a
// walk along the edges.
bool IsPlainLoop(const CPWA& wall, const CPDataSS* store) {
  // Four corners on distinct places take four lines at least.
  const std::size_t count = wall.boundary.size();
  if (count < 4 || count > kPlainLoopLines) return false;
  std::array<int32_t, kPlainLoopLines> nodes{};
  int32_t node = wall.corners[kBottomI];
  for (std::size_t k = 0; k < count; ++k) {
    const CPWG* line = GridLineIn(store, wall.boundary[k]);
    if (line == nullptr || !HasEnd(*line, node)) return false;
    nodes[k] = node;
    node = OtherEnd(*line, node);
  }
  if (node != wall.corners[kBottomI]) return false;
  const auto loop = std::span<const int32_t>(nodes.data(), count);
  const auto firstAt = [loop](int32_t corner) { return std::ranges::find(loop, corner) - loop.begin(); };
  const std::ptrdiff_t bottomJ = firstAt(wall.corners[kBottomJ]), topJ = firstAt(wall.corners[kTopJ]),
                       topI = firstAt(wall.corners[kTopI]);
  const bool bottomIOnce = std::find(loop.begin() + 1, loop.end(), wall.corners[kBottomI]) == loop.end();
  return bottomIOnce && 0 < bottomJ && bottomJ < topJ && topJ < topI && topI < std::ssize(loop);
}

}  // namespace

void AnyEdgeGridLines(const CPWA& wall, std::vector<int32_t>& lines) {
  if (IsPlainLoop(wall, CurrentAnalysisData)) {
    lines.insert(lines.end(), wall.boundary.begin(), wall.boundary.end());
    return;
  }
  WalkLists lists;
  const LineList boundaryLines = BoundaryLines(wall, lists);
  NodeList loop = lists.List<int32_t>();
  BoundaryNodeLoopOf(wall, [&boundaryLines](size_t k) { return boundaryLines[k]; }, loop);
  const std::span<const int32_t> nodes(loop);
  const std::array<EdgeStretch, 4> stretches{StretchOf(wall, nodes, kTopEdge), StretchOf(wall, nodes, kBottomEdge),
                                             StretchOf(wall, nodes, kSideIEdge), StretchOf(wall, nodes, kSideJEdge)};
  // The k-th boundary line mostly joins the loop's k-th node to the next (the last one closing the
  // loop): its places then answer without a search of the edges' nodes.
  for (size_t k = 0; k < boundaryLines.size(); ++k) {
    const CPWG* line = boundaryLines[k];
    if (line == nullptr) continue;
    bool along = false;
    if (k < nodes.size()) {
      const std::size_t next = (k + 1) % nodes.size();
      const bool joins = (line->nodeI == nodes[k] && line->nodeJ == nodes[next]) ||
                         (line->nodeJ == nodes[k] && line->nodeI == nodes[next]);
      along = joins && AlongAnyEdgeAt(stretches, k, next, nodes);
    }
    if (along || AlongAnyEdge(stretches, nodes, *line)) lines.push_back(wall.boundary[k]);
  }
}

bool AnyArcGridLine(const CPDataSS* store) {
  if (store == nullptr) return false;
  return std::any_of(store->gridLines.begin(), store->gridLines.end(),
                     [](const auto& entry) { return entry.second.IsArc(); });
}

// The walk along the top edge stops at its first grid line. The centre is that of a boundary grid
// line, so a wall none of whose boundary lines is an arc (nearly every wall) needs no walk.
int32_t CPWA::ArcCentreNode() const {
  const CPDataSS* store = CurrentAnalysisData;
  const bool anyArc = std::any_of(boundary.begin(), boundary.end(),
                                  [store](int32_t lineId) { return IsArcLine(GridLineIn(store, lineId)); });
  if (!anyArc) return 0;
  WalkLists lists;
  return ArcCentreOf(*this, BoundaryLines(*this, lists), lists);
}

void CPWA::EdgeNodes(int32_t edge, std::vector<int32_t>& nodes) const {
  const WallEdgeRequest request{edge, &nodes};
  CollectMeshEdgeNodes(*this, {&request, 1});
}

namespace {

// An edge's grid line with the positions of its ends and, for an arc, of its centre; for a straight
// line, the box outside which no point lies on it.
struct PlacedLine {
  const CPWG* line;
  Point3f a, b, centre;
  LineReachBox<double> reach;
};

// Whether the node at p lies on the placed line: at one of its ends, or on it by the walls' rule.
bool OnPlacedLine(int32_t node, const Point3f& p, const PlacedLine& placed) {
  if (HasEnd(*placed.line, node)) return true;
  if (placed.line->IsArc()) return IsPointOnWallArc(p, placed.a, placed.b, placed.centre);
  return !placed.reach.Excludes(p) && IsPointOnWallSegment(p, placed.a, placed.b);
}

// How a meshed wall's edge tests a node: about the arc centre for the top and bottom of an arc wall,
// else against the edge's lines.
enum class EdgeRule : std::uint8_t { kLines, kArcTop, kArcBottom };

struct EdgeTest {
  EdgeRule rule = EdgeRule::kLines;
  std::span<const PlacedLine> lines;
  std::vector<int32_t>* nodes = nullptr;
};

// A pass over a wall's mesh serves up to the four edges at once.
constexpr std::size_t kEdgesPerPass = 4;
using EdgeTests = std::array<EdgeTest, kEdgesPerPass>;

// The lines of each edge asked for (at most kEdgesPerPass), placed into placedLines, which holds
// them all; the boundary is walked once for all the edges.
void PlaceEdgeLines(const CPDataSS& store, const CPWA& wall, const LineList& boundaryLines,
                    std::span<const WallEdgeRequest> requests, WalkLists& lists,
                    std::pmr::vector<PlacedLine>& placedLines, EdgeTests& tests) {
  std::array<NodeList, kEdgesPerPass> edgeNodes{lists.List<int32_t>(), lists.List<int32_t>(), lists.List<int32_t>(),
                                                lists.List<int32_t>()};
  std::array<EdgeNodesRequest, kEdgesPerPass> edgeRequests;
  for (std::size_t k = 0; k < requests.size(); ++k) {
    // Each list takes its whole room at once (at most the loop's nodes and the end corner): grown
    // step by step, it would leave each smaller block behind in the walk's buffer.
    edgeNodes[k].reserve(wall.boundary.size() + 1);
    edgeRequests[k] = {requests[k].edge, &edgeNodes[k]};
  }
  EdgeNodesOf(wall, boundaryLines, std::span(edgeRequests.data(), requests.size()), lists);
  placedLines.reserve(boundaryLines.size());  // the edges share no line but at a degenerate wall
  std::array<std::size_t, kEdgesPerPass + 1> first{};
  for (std::size_t k = 0; k < requests.size(); ++k) {
    VisitLinesAlong(wall, boundaryLines, edgeNodes[k], [&](int32_t, const CPWG& line) {
      const Point3f a = store.GetNodeCoord(line.nodeI), b = store.GetNodeCoord(line.nodeJ);
      if (line.IsArc())
        placedLines.push_back({&line, a, b, WallArcCentre(store, line), {}});
      else
        placedLines.push_back({&line, a, b, Point3f{}, WallSegmentReach(a, b)});
      return true;
    });
    first[k + 1] = placedLines.size();
  }
  // The views are taken once the list has stopped growing.
  for (std::size_t k = 0; k < requests.size(); ++k)
    tests[k].lines = std::span<const PlacedLine>(placedLines).subspan(first[k], first[k + 1] - first[k]);
}

// CollectMeshEdgeNodes for at most kEdgesPerPass edges of a meshed wall.
void CollectMeshEdgeNodesInOnePass(const CPWA& wall, std::span<const WallEdgeRequest> requests) {
  const CPDataSS& store = *CurrentAnalysisData;
  WalkLists lists;
  const LineList lines = BoundaryLines(wall, lists);
  std::pmr::vector<PlacedLine> placedLines = lists.List<PlacedLine>();
  EdgeTests tests;
  PlaceEdgeLines(store, wall, lines, requests, lists, placedLines, tests);
  const int32_t centreNode = ArcCentreOf(wall, lines, lists);
  // The corner and centre positions serve only the tests about an arc centre.
  Point3f centre, topI, topJ, bottomI;
  if (centreNode != 0) {
    centre = Adjusted(centreNode);
    topI = Adjusted(wall.corners[kTopI]);
    topJ = Adjusted(wall.corners[kTopJ]);
    bottomI = Adjusted(wall.corners[kBottomI]);
  }
  for (std::size_t k = 0; k < requests.size(); ++k) {
    const int32_t edge = requests[k].edge;
    tests[k].rule = centreNode != 0 && edge == kTopEdge      ? EdgeRule::kArcTop
                    : centreNode != 0 && edge == kBottomEdge ? EdgeRule::kArcBottom
                                                             : EdgeRule::kLines;
    tests[k].nodes = requests[k].nodes;
    tests[k].nodes->reserve(wall.mesh->points.size());
  }

  auto onArcTop = [&](int32_t node) {
    const float z = Own(node).z;
    if (std::fabs(topJ.z - topI.z) <= 50.0f) return std::fabs(z - topI.z) <= 50.0f;
    const float topLength = ArcBetween(topI, topJ, centre);
    if (topLength <= 0.0f) return false;
    const float heightShare = (z - topI.z) / (topJ.z - topI.z);
    return std::fabs(heightShare - ArcBetween(topI, Adjusted(node), centre) / topLength) < 0.001f;
  };
  for (const MeshPoint& point : wall.mesh->points) {
    const int32_t node = point.nodeId;
    if (node <= 0) continue;
    // The node's position, read at the first edge that tests it against its lines and kept for
    // the others.
    std::optional<Point3f> position;
    for (const EdgeTest& test : std::span(tests.data(), requests.size())) {
      bool accepted = false;
      switch (test.rule) {
        case EdgeRule::kArcTop: accepted = onArcTop(node); break;
        case EdgeRule::kArcBottom: accepted = std::fabs(Own(node).z - bottomI.z) < 80.0f; break;
        case EdgeRule::kLines:
          if (test.lines.empty()) break;
          if (!position) position = store.GetNodeCoord(node);
          accepted = std::any_of(test.lines.begin(), test.lines.end(),
                                 [&](const PlacedLine& placed) { return OnPlacedLine(node, *position, placed); });
          break;
      }
      if (accepted) test.nodes->push_back(node);
    }
  }
}

}  // namespace

void CollectMeshEdgeNodes(const CPWA& wall, std::span<const WallEdgeRequest> requests) {
  for (const WallEdgeRequest& request : requests) request.nodes->clear();
  if (!wall.mesh) {
    CollectWallEdgeNodes(wall, requests);
    return;
  }
  for (std::size_t done = 0; done < requests.size(); done += kEdgesPerPass)
    CollectMeshEdgeNodesInOnePass(wall, requests.subspan(done, std::min(kEdgesPerPass, requests.size() - done)));
  // An edge no mesh node lies on gets its corner list.
  for (const WallEdgeRequest& request : requests)
    if (request.nodes->empty()) CollectWallEdgeNodes(wall, {&request, 1});
}
