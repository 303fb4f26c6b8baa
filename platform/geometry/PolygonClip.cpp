#include "geometry/PolygonClip.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>

namespace geClip {
namespace {

constexpr double kScale = 1000.0;  // clipper units per millimetre

ClipperLib::Path ToPath(const gePolygon2d& polygon) {
  ClipperLib::Path path;
  path.reserve(polygon.Points().size());
  for (const auto& p : polygon.Points()) {
    path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
                      static_cast<ClipperLib::cInt>(std::llround(p.y * kScale)));
  }
  return path;
}

ClipperLib::Paths ToPaths(const std::vector<gePolygon2d>& polygons) {
  ClipperLib::Paths paths;
  for (const auto& polygon : polygons) {
    if (polygon.GetCount() >= 3) paths.push_back(ToPath(polygon));
  }
  return paths;
}

gePolygon2d FromPath(const ClipperLib::Path& path) {
  std::vector<gePoint2d> points;
  points.reserve(path.size());
  for (const auto& ip : path)
    points.emplace_back(static_cast<double>(ip.X) / kScale, static_cast<double>(ip.Y) / kScale);
  return gePolygon2d(std::move(points));
}

void CollectRegions(const ClipperLib::PolyNode& node, std::vector<geRegion2d>& out) {
  for (const ClipperLib::PolyNode* child : node.Childs) {
    if (child->IsHole()) continue;
    geRegion2d region;
    region.outer = FromPath(child->Contour);
    if (region.outer.IsClockwise()) std::reverse(region.outer.Points().begin(), region.outer.Points().end());
    for (const ClipperLib::PolyNode* hole : child->Childs) {
      gePolygon2d ring = FromPath(hole->Contour);
      if (!ring.IsClockwise()) std::reverse(ring.Points().begin(), ring.Points().end());
      region.holes.push_back(std::move(ring));
      CollectRegions(*hole, out);  // islands inside a hole
    }
    out.push_back(std::move(region));
  }
}

ClipperLib::ClipType ToClipType(BooleanOp op) {
  switch (op) {
    case BooleanOp::kIntersection: return ClipperLib::ctIntersection;
    case BooleanOp::kUnion: return ClipperLib::ctUnion;
    case BooleanOp::kDifference: return ClipperLib::ctDifference;
    case BooleanOp::kXor: return ClipperLib::ctXor;
  }
  return ClipperLib::ctUnion;
}

ClipperLib::JoinType ToJoinType(CornerJoin join) {
  switch (join) {
    case CornerJoin::kMitre: return ClipperLib::jtMiter;
    case CornerJoin::kRound: return ClipperLib::jtRound;
    case CornerJoin::kSquare: return ClipperLib::jtSquare;
  }
  return ClipperLib::jtMiter;
}

// The ring without points closer than the tolerance to the point kept before them (the last
// point is also held against the first).
std::vector<gePoint2d> Thinned(const gePolygon2d& ring, double tolerance) {
  std::vector<gePoint2d> kept;
  for (const gePoint2d& p : ring.Points())
    if (kept.empty() || p.DistanceTo(kept.back()) >= tolerance) kept.push_back(p);
  while (kept.size() > 1 && kept.back().DistanceTo(kept.front()) < tolerance) kept.pop_back();
  return kept;
}

}  // namespace

std::vector<geRegion2d> PolygonBoolean(BooleanOp op, const std::vector<gePolygon2d>& subject,
                                       const std::vector<gePolygon2d>& clip) {
  ClipperLib::Clipper clipper;
  clipper.StrictlySimple(true);
  clipper.AddPaths(ToPaths(subject), ClipperLib::ptSubject, true);
  clipper.AddPaths(ToPaths(clip), ClipperLib::ptClip, true);
  ClipperLib::PolyTree tree;
  std::vector<geRegion2d> out;
  if (clipper.Execute(ToClipType(op), tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) CollectRegions(tree, out);
  return out;
}

std::vector<geRegion2d> OffsetRings(const std::vector<gePolygon2d>& rings, double distance, CornerJoin join,
                                    double mitreLimit) {
  // Bring the even-odd reading of the rings into the clipper's orientation form first.
  ClipperLib::Paths simple;
  ClipperLib::SimplifyPolygons(ToPaths(rings), simple, ClipperLib::pftEvenOdd);
  ClipperLib::ClipperOffset offset(mitreLimit, 0.25 * kScale);  // round corners within 0.25 mm
  offset.AddPaths(simple, ToJoinType(join), ClipperLib::etClosedPolygon);
  ClipperLib::PolyTree tree;
  offset.Execute(tree, distance * kScale);
  std::vector<geRegion2d> out;
  CollectRegions(tree, out);
  return out;
}

std::vector<std::vector<gePoint2d>> BooleanRings(BooleanOp op, const gePolygon2d& subject, const gePolygon2d& clip,
                                                 double tolerance) {
  std::vector<std::vector<gePoint2d>> rings;
  for (const geRegion2d& region : PolygonBoolean(op, {subject}, {clip})) {
    rings.push_back(Thinned(region.outer, tolerance));
    for (const gePolygon2d& hole : region.holes) rings.push_back(Thinned(hole, tolerance));
  }
  std::erase_if(rings, [](const std::vector<gePoint2d>& ring) { return ring.size() < 3; });
  return rings;
}

double RegionsArea(const std::vector<geRegion2d>& regions) {
  double sum = 0.0;
  for (const auto& region : regions) {
    sum += region.outer.Area();
    for (const auto& hole : region.holes) sum -= hole.Area();
  }
  return sum;
}

}  // namespace geClip
