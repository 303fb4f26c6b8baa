// Ordering a plate's boundary lines into a chain that starts at its lowest corner.
#include "model/Plate.h"

#include "model/PlateStoreAccess.h"

#include <cmath>
#include <map>

using namespace kvq::model;

namespace {

// The first and the second boundary line recorded against a node (a third overwrites the second).
struct LinesAtNode {
  int32_t first = 0;
  int32_t second = 0;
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
  std::map<int32_t, const CPWG*> lines;
  std::map<int32_t, LinesAtNode> linesAt;
  for (int32_t lineId : boundary) {
    const CPWG* line = FindGridLine(lineId);
    if (line == nullptr) return false;
    lines[lineId] = line;
    for (int32_t node : {line->nodeI, line->nodeJ}) {
      LinesAtNode& at = linesAt[node];
      (at.first == 0 ? at.first : at.second) = lineId;
    }
  }

  const int32_t start = LowestCorner();
  const LinesAtNode& atStart = linesAt[start];
  if (atStart.first == 0 || atStart.second == 0) return false;
  const int32_t towardsA = OtherEnd(*lines[atStart.first], start);
  const int32_t towardsB = OtherEnd(*lines[atStart.second], start);
  const bool viaSecond = HeadsTowards(Own(towardsB), Own(towardsA));

  std::vector<int32_t> chain{viaSecond ? atStart.second : atStart.first};
  int32_t current = viaSecond ? towardsB : towardsA;
  // A node shared by three lines can send the walk round a loop that misses the start; a chain
  // longer than the boundary has gone astray.
  while (current != start) {
    if (chain.size() >= boundary.size()) return false;
    const LinesAtNode& at = linesAt[current];
    int32_t next = 0;
    if (chain.back() == at.first) {
      next = at.second;
    } else if (at.second != 0 && chain.back() == at.second) {
      next = at.first;
    }
    if (next == 0) return false;
    chain.push_back(next);
    current = OtherEnd(*lines[next], current);
  }
  boundary = chain;
  return true;
}
