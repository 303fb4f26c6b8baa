#pragma once
// The plan of a floor reduced to points and straight segments (the joints, and the grid lines that
// carry a beam or a wall), and the closed polygons it forms: the faces the segments enclose (the
// bays between members) or the outer boundary of each connected part of the plan. Points and
// segments are numbered from 1 by their position in their lists; a loop lists segment numbers in
// the order it passes them.
#include <cstdint>
#include <set>
#include <vector>

namespace kvq::services {

struct GraphPoint {
  float x = 0;
  float y = 0;
};

// The point numbers of a segment's two ends.
struct GraphSegment {
  std::int32_t a = 0;
  std::int32_t b = 0;
};

using SegmentLoop = std::vector<std::int32_t>;

// What TraceClosedPolygons returns.
inline constexpr int kOuterBoundaries = 1;  // the outline of each connected part, counter-clockwise
inline constexpr int kEnclosedFaces = 2;    // the faces the segments enclose, counter-clockwise

// A walk longer than this, or than twice the segments left after pruning (a walk passes each
// segment at most once each way), ends the tracing (it can only happen in a malformed graph).
inline constexpr int kMaxLoopSteps = 2000;

}  // namespace kvq::services

// The graph of the host's current floor: point i is joint i; then, for every beam in beam order
// and every wall in wall order, the two joints of its grid line in the grid line's order, once per
// pair of joints (a grid line carrying a beam and a wall gives one segment, in the beam's place).
// Segments are appended to those the list holds.
void CollectFloorGraph(std::vector<kvq::services::GraphPoint>& points,
                       std::vector<kvq::services::GraphSegment>& segments);

// The closed loops of the graph, as the mode asks (kOuterBoundaries or kEnclosedFaces; any other
// mode gives none). Segments that hang off the graph (chains ending at a point met by no other
// segment) belong to no loop. loopPoints, when given, receives the ends of every segment left
// after those are dropped. A segment whose ends are not two different points of the list is left
// out. A lone loop counts as a face whatever its orientation. When one walk needs more than
// kMaxLoopSteps steps and more than twice the segments, the tracing stops and returns the loops
// closed so far as they were traced.
void TraceClosedPolygons(const std::vector<kvq::services::GraphPoint>& points,
                         const std::vector<kvq::services::GraphSegment>& segments, int mode,
                         std::vector<kvq::services::SegmentLoop>& loops, std::set<std::int32_t>* loopPoints);

// Appends the chain of point numbers a loop passes, one per segment: it starts with the end of the
// first segment that the second does not share. A loop of fewer than two segments gives nothing.
void SegmentLoopToNodes(const std::vector<kvq::services::GraphSegment>& segments,
                        const kvq::services::SegmentLoop& loop, std::vector<std::int32_t>& chain);
