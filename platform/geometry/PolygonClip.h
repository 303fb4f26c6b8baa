#pragma once
// Polygon Boolean operations and offsets, on the integer polygon clipper (coordinates are taken
// to 0.001 mm).
#include "geometry/GePolygon.h"

#include <vector>

namespace geClip {

// One connected piece of a result: its outline counter-clockwise and its holes clockwise.
struct geRegion2d {
  gePolygon2d outer;
  std::vector<gePolygon2d> holes;
};

enum class BooleanOp { kIntersection, kUnion, kDifference, kXor };

// The Boolean of two sets of rings. Within each set the rings are filled even-odd, so a ring
// inside another is a hole whichever way it runs. Pieces that only touch along an edge or at a
// point come out as one piece (union) or nothing (intersection). Results are in the clipper's
// deterministic order.
std::vector<geRegion2d> PolygonBoolean(BooleanOp op, const std::vector<gePolygon2d>& subject,
                                       const std::vector<gePolygon2d>& clip);

enum class CornerJoin { kMitre, kRound, kSquare };

// Rings filled even-odd, grown by distance (shrunk when negative); holes shrink as the outline
// grows. Mitred corners fall back to squared ones beyond mitreLimit times the distance.
std::vector<geRegion2d> OffsetRings(const std::vector<gePolygon2d>& rings, double distance,
                                    CornerJoin join = CornerJoin::kMitre, double mitreLimit = 100.0);

// The Boolean of two single rings as plain rings: each result region's outline (counter-clockwise)
// followed by its holes (clockwise). A point closer than the tolerance to the point kept before it
// is dropped (the last is also held against the first), and so is a ring left with fewer than
// three points.
std::vector<std::vector<gePoint2d>> BooleanRings(BooleanOp op, const gePolygon2d& subject, const gePolygon2d& clip,
                                                 double tolerance);

// Total area of regions (outlines less holes).
double RegionsArea(const std::vector<geRegion2d>& regions);

}  // namespace geClip
