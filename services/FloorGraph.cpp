// The floor graph of the host's current floor, and the point chain of a loop.
#include "services/FloorGraph.h"

#include "building/ModelRelationData.h"

#include <algorithm>
#include <utility>

using namespace kvq::services;

namespace {

using JointPair = std::pair<std::int32_t, std::int32_t>;

JointPair Unordered(std::int32_t a, std::int32_t b) { return {std::min(a, b), std::max(a, b)}; }

}  // namespace

void CollectFloorGraph(std::vector<GraphPoint>& points, std::vector<GraphSegment>& segments) {
  const ModelRelationData& floor = *Get();
  points.resize(floor.joints.size());
  for (std::size_t i = 0; i < floor.joints.size(); ++i)
    points[i] = {static_cast<float>(floor.joints[i].x), static_cast<float>(floor.joints[i].y)};
  std::set<JointPair> known;
  for (const GraphSegment& s : segments) known.insert(Unordered(s.a, s.b));
  auto addGrid = [&](std::int32_t grid) {
    if (grid < 1 || static_cast<std::size_t>(grid) > floor.grids.size()) return;
    const kvqhost::HostGrid& g = floor.grids[grid - 1];
    if (g.jointI == g.jointJ || !known.insert(Unordered(g.jointI, g.jointJ)).second) return;
    segments.push_back({g.jointI, g.jointJ});
  };
  for (const kvqhost::HostBeam& beam : floor.beams) addGrid(beam.grid);
  for (const kvqhost::HostWall& wall : floor.walls) addGrid(wall.grid);
}

void SegmentLoopToNodes(const std::vector<GraphSegment>& segments, const SegmentLoop& loop,
                        std::vector<std::int32_t>& chain) {
  auto segmentAt = [&](std::size_t position) -> const GraphSegment* {
    const std::int32_t number = loop[position];
    return number >= 1 && static_cast<std::size_t>(number) <= segments.size() ? &segments[number - 1] : nullptr;
  };
  if (loop.size() < 2) return;
  const GraphSegment* first = segmentAt(0);
  const GraphSegment* second = segmentAt(1);
  if (!first || !second) return;
  const bool firstEndShared = first->a == second->a || first->a == second->b;
  chain.push_back(firstEndShared ? first->b : first->a);
  chain.push_back(firstEndShared ? first->a : first->b);
  for (std::size_t k = 1; k + 1 < loop.size(); ++k) {
    const GraphSegment* s = segmentAt(k);
    if (!s) return;
    chain.push_back(s->a + s->b - chain.back());
  }
}
