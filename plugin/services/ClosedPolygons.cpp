// Closed loops of a floor graph. Segments hanging off the graph are dropped first; then every
// segment is walked once in each direction, always turning at a point to the segment that comes
// next clockwise after the one arrived on, so that the face walked around stays on the left. That
// walk traces each enclosed face counter-clockwise (positive area) and the outline of each
// connected part clockwise.
#include "plugin/services/FloorGraph.h"
#include "plugin/services/GeometryHelpers.h"
#include "plugin/services/StableSort.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace kvq::services;

namespace {

constexpr double kPi = 3.1415926535898;

using NodePair = std::pair<std::int32_t, std::int32_t>;

// A segment seen from one of its ends.
struct Direction {
  std::int32_t neighbour = 0;
  std::int32_t segment = 0;
  float angle = 0;
};

// Arriving at `at` from `from`, the walk goes on to `next`: the neighbour of `at` that comes next
// clockwise after `from` (the previous one in the order of direction angles).
struct Turn {
  std::int32_t from = 0;
  std::int32_t at = 0;
  std::int32_t next = 0;
};

// Degrees in [0, 360) of the direction from p to q, computed as the loops' orientation relies on:
// single-precision arc tangent and product, the division by pi in double precision.
float DirectionAngle(const GraphPoint& p, const GraphPoint& q) {
  const float dx = q.x - p.x;
  const float dy = q.y - p.y;
  const float degreesTimesPi = std::atan2(dy, dx) * 180.0f;
  float angle = static_cast<float>(degreesTimesPi / kPi);
  if (static_cast<double>(angle) < -0.01) angle += 360.0f;
  return angle;
}

// Points and segments are numbered from 1; the tables below are indexed by those numbers, so that
// every lookup is an index and the walks visit them in ascending number.
class LoopTracer {
 public:
  LoopTracer(const std::vector<GraphPoint>& points, const std::vector<GraphSegment>& segments)
      : points_(points), segments_(segments.size() + 1), live_(segments.size() + 1, false), atNode_(points.size() + 1) {
    const auto pointCount = static_cast<std::int32_t>(points.size());
    for (std::size_t s = 0; s < segments.size(); ++s) {
      const GraphSegment& g = segments[s];
      const bool valid = g.a >= 1 && g.a <= pointCount && g.b >= 1 && g.b <= pointCount && g.a != g.b;
      if (!valid) continue;
      const auto number = static_cast<std::int32_t>(s + 1);
      segments_[number] = g;
      live_[number] = true;
      ++liveCount_;
      atNode_[g.a].push_back(number);
      atNode_[g.b].push_back(number);
    }
  }

  // Drops, repeatedly, every segment that ends at a point met by no other segment.
  void PruneDanglingChains() {
    for (std::size_t node = 1; node < atNode_.size(); ++node) {
      auto current = static_cast<std::int32_t>(node);
      while (atNode_[current].size() == 1) {
        const std::int32_t segment = atNode_[current].front();
        const GraphSegment g = segments_[segment];
        const std::int32_t other = g.a == current ? g.b : g.a;
        live_[segment] = false;
        --liveCount_;
        Forget(current, segment);
        Forget(other, segment);
        current = other;
      }
    }
  }

  bool Empty() const { return liveCount_ == 0; }

  void BuildTurns() {
    std::vector<std::vector<Direction>> around(points_.size() + 1);
    pairsFrom_.assign(points_.size() + 1, {});
    for (std::size_t number = 1; number < segments_.size(); ++number) {
      if (!live_[number]) continue;
      const GraphSegment& g = segments_[number];
      const auto n = static_cast<std::int32_t>(number);
      around[g.a].push_back({g.b, n, DirectionAngle(points_[g.a - 1], points_[g.b - 1])});
      around[g.b].push_back({g.a, n, DirectionAngle(points_[g.b - 1], points_[g.a - 1])});
      pairsFrom_[g.a].push_back({g.b, n});
    }
    turnsStart_.assign(around.size() + 1, 0);
    for (std::size_t j = 1; j < around.size(); ++j) {
      turnsStart_[j] = turns_.size();
      auto& list = around[j];
      kvq::services::StableSort(list.begin(), list.end(),
                                [](const Direction& p, const Direction& q) { return p.angle < q.angle; });
      for (std::size_t k = 0; k < list.size(); ++k) {
        const std::size_t clockwise = (k + list.size() - 1) % list.size();
        turns_.push_back({list[k].neighbour, static_cast<std::int32_t>(j), list[clockwise].neighbour});
      }
    }
    turnsStart_[around.size()] = turns_.size();
  }

  void CollectLoopPoints(std::set<std::int32_t>& loopPoints) const {
    for (std::size_t number = 1; number < segments_.size(); ++number)
      if (live_[number]) loopPoints.insert({segments_[number].a, segments_[number].b});
  }

  // Walks every half-segment once; false when a walk ran longer than kMaxLoopSteps.
  bool Walk(std::vector<SegmentLoop>& loops) {
    std::vector<bool> used(turns_.size(), false);
    std::size_t firstUnused = 0;
    const GraphSegment& first =
        segments_[static_cast<std::size_t>(std::find(live_.begin(), live_.end(), true) - live_.begin())];
    std::int32_t from = first.a, at = first.b, start = first.a, second = first.b;
    SegmentLoop loop;
    int steps = 0;
    for (;;) {
      const std::size_t found = TurnAt(from, at);
      if (found == kNoTurn) return false;
      const Turn& turn = turns_[found];
      used[found] = true;
      loop.push_back(SegmentOf(from, at));
      if (at == start && turn.next == second && loop.size() > 2) {
        loops.push_back(std::move(loop));
        loop.clear();
        while (firstUnused < used.size() && used[firstUnused]) ++firstUnused;
        if (firstUnused == used.size()) return true;
        from = start = turns_[firstUnused].from;
        at = second = turns_[firstUnused].at;
        steps = 0;
        continue;
      }
      from = at;
      at = turn.next;
      if (++steps > kMaxLoopSteps) return false;
    }
  }

 private:
  static constexpr std::size_t kNoTurn = static_cast<std::size_t>(-1);

  void Forget(std::int32_t node, std::int32_t segment) {
    auto& list = atNode_[node];
    list.erase(std::remove(list.begin(), list.end(), segment), list.end());
  }

  // The turn made on arriving at `at` from `from` (of several, the last built).
  std::size_t TurnAt(std::int32_t from, std::int32_t at) const {
    if (at < 1 || static_cast<std::size_t>(at) + 1 >= turnsStart_.size()) return kNoTurn;
    for (std::size_t k = turnsStart_[at + 1]; k-- > turnsStart_[at];)
      if (turns_[k].from == from) return k;
    return kNoTurn;
  }

  // The segment from p to q, else the one from q to p (of several, the highest number); 0 for none.
  std::int32_t SegmentOf(std::int32_t p, std::int32_t q) const {
    auto last = [this](std::int32_t a, std::int32_t b) {
      const auto& list = pairsFrom_[a];
      for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->first == b) return it->second;
      return 0;
    };
    const std::int32_t forward = last(p, q);
    return forward != 0 ? forward : last(q, p);
  }

  const std::vector<GraphPoint>& points_;
  std::vector<GraphSegment> segments_;  // by segment number
  std::vector<bool> live_;              // by segment number: not dropped
  std::size_t liveCount_ = 0;
  std::vector<std::vector<std::int32_t>> atNode_;  // by point: its live segments
  std::vector<std::vector<NodePair>> pairsFrom_;   // by point a: (b, segment number)
  std::vector<Turn> turns_;                        // grouped by the point turned at
  std::vector<std::size_t> turnsStart_;            // by point: its first turn
};

float LoopArea(const std::vector<GraphPoint>& points, const std::vector<GraphSegment>& segments,
               const SegmentLoop& loop) {
  std::vector<std::int32_t> chain;
  SegmentLoopToNodes(segments, loop, chain);
  std::vector<float> x, y;
  for (std::int32_t node : chain) {
    if (node < 1 || static_cast<std::size_t>(node) > points.size()) return 0.0f;
    x.push_back(points[node - 1].x);
    y.push_back(points[node - 1].y);
  }
  return PolygonSignedAreaF(static_cast<int>(chain.size()), x.data(), y.data());
}

// Keeps the faces (positive area, or the only loop), or the outlines turned counter-clockwise.
void SelectLoops(const std::vector<GraphPoint>& points, const std::vector<GraphSegment>& segments, int mode,
                 std::vector<SegmentLoop>& loops) {
  const bool onlyLoop = loops.size() == 1;
  std::vector<SegmentLoop> kept;
  for (SegmentLoop& loop : loops) {
    const bool face = onlyLoop || LoopArea(points, segments, loop) > 0.0f;
    if (mode == kEnclosedFaces && face) kept.push_back(std::move(loop));
    if (mode == kOuterBoundaries && !face) {
      std::reverse(loop.begin(), loop.end());
      kept.push_back(std::move(loop));
    }
  }
  loops = std::move(kept);
}

}  // namespace

void TraceClosedPolygons(const std::vector<GraphPoint>& points, const std::vector<GraphSegment>& segments, int mode,
                         std::vector<SegmentLoop>& loops, std::set<std::int32_t>* loopPoints) {
  loops.clear();
  if (loopPoints) loopPoints->clear();
  if (points.empty() || segments.empty() || (mode != kOuterBoundaries && mode != kEnclosedFaces)) return;
  LoopTracer tracer(points, segments);
  tracer.PruneDanglingChains();
  if (tracer.Empty()) return;
  tracer.BuildTurns();
  if (loopPoints) tracer.CollectLoopPoints(*loopPoints);
  if (!tracer.Walk(loops)) return;
  SelectLoops(points, segments, mode, loops);
}
