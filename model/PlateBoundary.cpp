// Ordering a plate's boundary lines into a chain that starts at its lowest corner.
#include "model/Plate.h"

#include "model/PlateStoreAccess.h"
#include "services/StackLists.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

using namespace kvq::model;

namespace {

// The first and the second boundary line recorded against a node (a third overwrites the second),
// by id and by the stored line.
struct LinesAtNode {
  int32_t first = 0;
  int32_t second = 0;
  const CPWG* firstLine = nullptr;
  const CPWG* secondLine = nullptr;
};

// The boundary lines met at each end node, kept in a list ascending by node. Its lists live in the
// caller's StackLists: a boundary has a few lines.
class BoundaryJunctions {
 public:
  explicit BoundaryJunctions(kvq::services::StackLists<>& lists) : lists_(lists), nodes_(lists.List<NodeLines>()) {}

  // False when a boundary line is not in the store.
  bool Build(const std::vector<int32_t>& boundary) {
    struct LineEnd {
      int32_t node;
      std::size_t order;  // place in the boundary walk, so that a node's lines keep boundary order
      int32_t lineId;
      const CPWG* line;
    };
    std::pmr::vector<LineEnd> ends = lists_.List<LineEnd>();
    ends.reserve(2 * boundary.size());
    for (int32_t lineId : boundary) {
      const CPWG* line = FindGridLine(lineId);
      if (line == nullptr) return false;
      ends.push_back({line->nodeI, ends.size(), lineId, line});
      ends.push_back({line->nodeJ, ends.size(), lineId, line});
    }
    std::sort(ends.begin(), ends.end(), [](const LineEnd& a, const LineEnd& b) {
      return a.node != b.node ? a.node < b.node : a.order < b.order;
    });
    nodes_.reserve(ends.size());
    for (const LineEnd& end : ends) {
      if (nodes_.empty() || nodes_.back().first != end.node) nodes_.emplace_back(end.node, LinesAtNode{});
      LinesAtNode& at = nodes_.back().second;
      if (at.first == 0) {
        at.first = end.lineId;
        at.firstLine = end.line;
      } else {
        at.second = end.lineId;
        at.secondLine = end.line;
      }
    }
    return true;
  }

  // The lines at node; none for a node off the boundary.
  LinesAtNode At(int32_t node) const {
    const auto entry = std::lower_bound(nodes_.begin(), nodes_.end(), node,
                                        [](const auto& held, int32_t wanted) { return held.first < wanted; });
    return entry != nodes_.end() && entry->first == node ? entry->second : LinesAtNode{};
  }

 private:
  using NodeLines = std::pair<int32_t, LinesAtNode>;
  kvq::services::StackLists<>& lists_;
  std::pmr::vector<NodeLines> nodes_;
};

// True when candidate lies lower than best by more than 50 mm; at the same level (within 50) when
// its x is smaller by more than 50; at the same level and x when its y is smaller by more than 50.
bool IsLowerCorner(const Point3f& candidate, const Point3f& best) {
  constexpr float kLevel = 50.0f;
  if (candidate.z < best.z - kLevel) return true;
  if (std::fabs(candidate.z - best.z) > kLevel) return false;
  if (candidate.x < best.x - kLevel) return true;
  if (std::fabs(candidate.x - best.x) > kLevel) return false;
  return candidate.y < best.y - kLevel;
}

// The walk heads towards b rather than a when b is lower; or, level with a (within 0.001), when
// it lies further in x; or, level and at the same x, when it lies further in y.
bool HeadsTowards(const Point3f& b, const Point3f& a) {
  constexpr float kSame = 0.001f;
  const bool level = std::fabs(b.z - a.z) < kSame;
  const bool sameX = std::fabs(b.x - a.x) < kSame;
  return b.z < a.z || (level && b.x > a.x) || (level && sameX && b.y > a.y);
}

}  // namespace

int32_t CPPlate::LowestCorner() const {
  std::vector<int32_t> nodes;
  BoundaryNodeSet(nodes);
  if (nodes.empty()) return 0;
  int32_t best = nodes.front();
  Point3f bestAt = Adjusted(best);
  for (int32_t node : nodes) {
    const Point3f at = Adjusted(node);
    if (IsLowerCorner(at, bestAt)) {
      best = node;
      bestAt = at;
    }
  }
  return best;
}

bool CPPlate::OrderBoundary() {
  kvq::services::StackLists<> lists;
  BoundaryJunctions junctions(lists);
  if (!junctions.Build(boundary)) return false;

  const int32_t start = LowestCorner();
  const LinesAtNode atStart = junctions.At(start);
  if (atStart.first == 0 || atStart.second == 0) return false;
  const int32_t towardsA = OtherEnd(*atStart.firstLine, start);
  const int32_t towardsB = OtherEnd(*atStart.secondLine, start);
  const bool viaSecond = HeadsTowards(Own(towardsB), Own(towardsA));

  std::vector<int32_t> chain{viaSecond ? atStart.second : atStart.first};
  chain.reserve(boundary.size());
  int32_t current = viaSecond ? towardsB : towardsA;
  // A node shared by three lines can send the walk round a loop that misses the start; a chain
  // longer than the boundary has gone astray.
  while (current != start) {
    if (chain.size() >= boundary.size()) return false;
    const LinesAtNode at = junctions.At(current);
    const CPWG* nextLine = nullptr;
    int32_t next = 0;
    if (chain.back() == at.first) {
      next = at.second;
      nextLine = at.secondLine;
    } else if (at.second != 0 && chain.back() == at.second) {
      next = at.first;
      nextLine = at.firstLine;
    }
    if (next == 0) return false;
    chain.push_back(next);
    current = OtherEnd(*nextLine, current);
  }
  boundary = std::move(chain);
  return true;
}
