// Closed loops of a floor graph. Segments hanging off the graph are dropped first; then every
// segment is walked once in each direction, always turning at a point to the segment that comes
// next clockwise after the one arrived on, so that the face walked around stays on the left. That
// walk traces each enclosed face counter-clockwise (positive area) and the outline of each
// connected part clockwise.
#include "services/FloorGraph.h"
#include "services/StableSort.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include "services/Pi.h"

using namespace kvq::services;

namespace {

using kvq::kPi;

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

// Lists per point kept in one array: the entries of point p are entries[start[p] .. start[p] + count[p]).
template <class Entry>
struct PerPoint {
  std::vector<std::size_t> start;
  std::vector<std::size_t> count;
  std::vector<Entry> entries;

  // Room for the given number of entries of each point (indexed by point number).
  void Lay(const std::vector<std::size_t>& sizes) {
    start.assign(sizes.size() + 1, 0);
    for (std::size_t p = 0; p < sizes.size(); ++p) start[p + 1] = start[p] + sizes[p];
    count.assign(sizes.size(), 0);
    entries.resize(start.back());
  }
  void Add(std::size_t p, const Entry& entry) { entries[start[p] + count[p]++] = entry; }
  Entry* Begin(std::size_t p) { return entries.data() + start[p]; }
  const Entry* Begin(std::size_t p) const { return entries.data() + start[p]; }
  const Entry* End(std::size_t p) const { return Begin(p) + count[p]; }
};

// Points and segments are numbered from 1; the tables below are indexed by those numbers, and the
// lists of each point lie in one array, so that the tracing allocates a few arrays per graph.
class LoopTracer {
 public:
  LoopTracer(const std::vector<GraphPoint>& points, const std::vector<GraphSegment>& segments)
      : points_(points), segments_(segments.size() + 1), live_(segments.size() + 1, false) {
    const auto pointCount = static_cast<std::int32_t>(points.size());
    std::vector<std::size_t> degree(points.size() + 1, 0);
    for (std::size_t s = 0; s < segments.size(); ++s) {
      const GraphSegment& g = segments[s];
      const bool valid = g.a >= 1 && g.a <= pointCount && g.b >= 1 && g.b <= pointCount && g.a != g.b;
      if (!valid) continue;
      segments_[s + 1] = g;
      live_[s + 1] = true;
      ++liveCount_;
      ++degree[g.a];
      ++degree[g.b];
    }
    atNode_.Lay(degree);
    for (std::size_t number = 1; number < segments_.size(); ++number) {
      if (!live_[number]) continue;
      atNode_.Add(segments_[number].a, static_cast<std::int32_t>(number));
      atNode_.Add(segments_[number].b, static_cast<std::int32_t>(number));
    }
  }

  // Drops, repeatedly, every segment that ends at a point met by no other segment.
  void PruneDanglingChains() {
    for (std::size_t node = 1; node < atNode_.count.size(); ++node) {
      auto current = static_cast<std::int32_t>(node);
      while (atNode_.count[current] == 1) {
        const std::int32_t segment = *atNode_.Begin(current);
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
    std::vector<std::size_t> degree(points_.size() + 1, 0), outward(points_.size() + 1, 0);
    for (std::size_t number = 1; number < segments_.size(); ++number) {
      if (!live_[number]) continue;
      ++degree[segments_[number].a];
      ++degree[segments_[number].b];
      ++outward[segments_[number].a];
    }
    PerPoint<Direction> around;
    around.Lay(degree);
    pairsFrom_.Lay(outward);
    for (std::size_t number = 1; number < segments_.size(); ++number) {
      if (!live_[number]) continue;
      const GraphSegment& g = segments_[number];
      const auto n = static_cast<std::int32_t>(number);
      around.Add(g.a, {g.b, n, DirectionAngle(points_[g.a - 1], points_[g.b - 1])});
      around.Add(g.b, {g.a, n, DirectionAngle(points_[g.b - 1], points_[g.a - 1])});
      pairsFrom_.Add(g.a, {g.b, n});
    }
    turns_.reserve(around.entries.size());
    turnsStart_.assign(degree.size() + 1, 0);
    for (std::size_t j = 1; j < degree.size(); ++j) {
      turnsStart_[j] = turns_.size();
      Direction* list = around.Begin(j);
      const std::size_t size = around.count[j];
      StableSort(list, list + size, [](const Direction& p, const Direction& q) { return p.angle < q.angle; });
      for (std::size_t k = 0; k < size; ++k) {
        const std::size_t clockwise = (k + size - 1) % size;
        turns_.push_back({list[k].neighbour, static_cast<std::int32_t>(j), list[clockwise].neighbour});
      }
    }
    turnsStart_[degree.size()] = turns_.size();
  }

  void CollectLoopPoints(std::set<std::int32_t>& loopPoints) const {
    for (std::size_t number = 1; number < segments_.size(); ++number)
      if (live_[number]) loopPoints.insert({segments_[number].a, segments_[number].b});
  }

  // Walks every half-segment once; false when a walk ran longer than the bound (kMaxLoopSteps, or
  // twice the live segments on a larger graph, whose faces may be that long).
  bool Walk(std::vector<SegmentLoop>& loops) {
    std::vector<bool> used(turns_.size(), false);
    std::size_t firstUnused = 0;
    const GraphSegment& first =
        segments_[static_cast<std::size_t>(std::find(live_.begin(), live_.end(), true) - live_.begin())];
    std::int32_t from = first.a, at = first.b, start = first.a, second = first.b;
    SegmentLoop loop;
    loop.reserve(kLoopRoom);
    const std::size_t maxSteps = std::max<std::size_t>(kMaxLoopSteps, 2 * liveCount_ + 2);
    std::size_t steps = 0;
    for (;;) {
      const std::size_t found = TurnAt(from, at);
      if (found == kNoTurn) return false;
      const Turn& turn = turns_[found];
      used[found] = true;
      loop.push_back(SegmentOf(from, at));
      if (at == start && turn.next == second && loop.size() > 2) {
        loops.push_back(std::move(loop));
        loop.clear();
        loop.reserve(kLoopRoom);
        while (firstUnused < used.size() && used[firstUnused]) ++firstUnused;
        if (firstUnused == used.size()) return true;
        from = start = turns_[firstUnused].from;
        at = second = turns_[firstUnused].at;
        steps = 0;
        continue;
      }
      from = at;
      at = turn.next;
      if (++steps > maxSteps) return false;
    }
  }

 private:
  static constexpr std::size_t kNoTurn = static_cast<std::size_t>(-1);
  static constexpr std::size_t kLoopRoom = 8;

  void Forget(std::int32_t node, std::int32_t segment) {
    std::int32_t* begin = atNode_.Begin(node);
    std::int32_t* end = std::remove(begin, begin + atNode_.count[node], segment);
    atNode_.count[node] = static_cast<std::size_t>(end - begin);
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
      for (const NodePair* it = pairsFrom_.End(a); it != pairsFrom_.Begin(a);)
        if ((--it)->first == b) return it->second;
      return 0;
    };
    const std::int32_t forward = last(p, q);
    return forward != 0 ? forward : last(q, p);
  }

  const std::vector<GraphPoint>& points_;
  std::vector<GraphSegment> segments_;  // by segment number
  std::vector<bool> live_;              // by segment number: not dropped
  std::size_t liveCount_ = 0;
  PerPoint<std::int32_t> atNode_;        // by point: its live segments
  PerPoint<NodePair> pairsFrom_;         // by point a: (b, segment number)
  std::vector<Turn> turns_;              // grouped by the point turned at
  std::vector<std::size_t> turnsStart_;  // by point: its first turn
};

// The signed area of the loop's chain of points as the polygon library's moments give it: the sum
// over its edges, in double precision and in this order, of each cross product halved; then taken
// in single precision as the selection of loops compares it. 0 when a point is not in the list.
float LoopArea(const std::vector<GraphPoint>& points, const std::vector<GraphSegment>& segments,
               const SegmentLoop& loop, std::vector<std::int32_t>& chain) {
  chain.clear();
  SegmentLoopToNodes(segments, loop, chain);
  for (std::int32_t node : chain)
    if (node < 1 || static_cast<std::size_t>(node) > points.size()) return 0.0f;
  double area = 0.0;
  const std::size_t n = chain.size();
  for (std::size_t i = 0; i < n; ++i) {
    const GraphPoint& a = points[static_cast<std::size_t>(chain[i] - 1)];
    const GraphPoint& b = points[static_cast<std::size_t>(chain[(i + 1) % n] - 1)];
    const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
    const double cross = ax * by - bx * ay;
    area += cross / 2.0;
  }
  return static_cast<float>(area);
}

// Keeps the faces (positive area, or the only loop), or the outlines turned counter-clockwise.
void SelectLoops(const std::vector<GraphPoint>& points, const std::vector<GraphSegment>& segments, int mode,
                 std::vector<SegmentLoop>& loops) {
  const bool onlyLoop = loops.size() == 1;
  std::vector<SegmentLoop> kept;
  kept.reserve(loops.size());
  std::vector<std::int32_t> chain;
  for (SegmentLoop& loop : loops) {
    const bool face = onlyLoop || LoopArea(points, segments, loop, chain) > 0.0f;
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
