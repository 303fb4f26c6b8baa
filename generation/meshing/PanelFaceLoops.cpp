#include "generation/meshing/PanelFaceLoops.h"

#include <algorithm>
#include <bit>

namespace kvq::gen {

namespace {

using kvq::services::GraphPoint;
using kvq::services::GraphSegment;

// FNV-1a over the bits of the point coordinates and the segments' point numbers.
std::size_t KeyOf(const std::vector<GraphPoint>& points, const std::vector<GraphSegment>& segments) {
  uint64_t key = 14695981039346656037ull;
  const auto mix = [&key](uint32_t bits) { key = (key ^ bits) * 1099511628211ull; };
  for (const GraphPoint& p : points) {
    mix(std::bit_cast<uint32_t>(p.x));
    mix(std::bit_cast<uint32_t>(p.y));
  }
  for (const GraphSegment& s : segments) {
    mix(static_cast<uint32_t>(s.a));
    mix(static_cast<uint32_t>(s.b));
  }
  return static_cast<std::size_t>(key);
}

// The same to the bit: -0 and 0 differ, as they may in the tracer's angles.
bool SameGraph(const std::vector<GraphPoint>& p, const std::vector<GraphSegment>& s,
               const std::vector<GraphPoint>& q, const std::vector<GraphSegment>& t) {
  const auto samePoint = [](const GraphPoint& a, const GraphPoint& b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
  };
  const auto sameSegment = [](const GraphSegment& a, const GraphSegment& b) { return a.a == b.a && a.b == b.b; };
  return std::equal(p.begin(), p.end(), q.begin(), q.end(), samePoint) &&
         std::equal(s.begin(), s.end(), t.begin(), t.end(), sameSegment);
}

}  // namespace

const std::vector<kvq::services::SegmentLoop>& PanelFaceLoops::Trace(const std::vector<GraphPoint>& points,
                                                                     const std::vector<GraphSegment>& segments) {
  const std::size_t key = KeyOf(points, segments);
  const auto [first, last] = traced_.equal_range(key);
  for (auto at = first; at != last; ++at)
    if (SameGraph(points, segments, at->second.points, at->second.segments)) return at->second.loops;
  if (traced_.size() >= kMostGraphs) {
    TraceClosedPolygons(points, segments, kvq::services::kEnclosedFaces, untraced_, nullptr);
    return untraced_;
  }
  Traced& made = traced_.emplace(key, Traced{points, segments, {}})->second;
  TraceClosedPolygons(points, segments, kvq::services::kEnclosedFaces, made.loops, nullptr);
  return made.loops;
}

}  // namespace kvq::gen
