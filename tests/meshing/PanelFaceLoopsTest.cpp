// The panel face loops found again by their graph: every graph, met first or again and between
// others, gets the loops that tracing it gives, also where it differs from one met before only in
// the order of its segments.
#include "generation/meshing/PanelFaceLoops.h"

#include <gtest/gtest.h>

#include <vector>

using kvq::services::GraphPoint;
using kvq::services::GraphSegment;
using kvq::services::SegmentLoop;

namespace {

struct Graph {
  std::vector<GraphPoint> points;
  std::vector<GraphSegment> segments;
};

std::vector<SegmentLoop> Traced(const Graph& g) {
  std::vector<SegmentLoop> loops;
  TraceClosedPolygons(g.points, g.segments, kvq::services::kEnclosedFaces, loops, nullptr);
  return loops;
}

TEST(PanelFaceLoops, EachGraphGetsTheLoopsOfItsOwnTraceWhetherMetFirstOrAgain) {
  // A 2 x 1 panel of two faces; the same split at another height; the same points with a diagonal in
  // the first face (three faces); the panel with its corner at -0 (points and segments equal but for
  // the sign of a zero); the panel's segments in another order.
  const Graph split{{{0, 0}, {10, 0}, {20, 0}, {20, 10}, {10, 10}, {0, 10}},
                    {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}}};
  Graph higher = split;
  for (GraphPoint& p : higher.points)
    if (p.y > 0) p.y = 12;
  Graph diagonal = split;
  diagonal.segments.push_back({1, 5});
  Graph negativeZero = split;
  negativeZero.points[0].x = -0.0f;
  Graph reordered = split;
  std::swap(reordered.segments[0], reordered.segments[6]);
  const std::vector<const Graph*> sequence{&split, &higher, &split, &diagonal, &negativeZero,
                                           &reordered, &diagonal, &split, &reordered};
  ASSERT_EQ(Traced(split).size(), 2u);
  ASSERT_EQ(Traced(diagonal).size(), 3u);
  ASSERT_NE(Traced(reordered), Traced(split)) << "segment numbers name the loops' members";

  kvq::gen::PanelFaceLoops loops;
  for (std::size_t k = 0; k < sequence.size(); ++k)
    EXPECT_EQ(loops.Trace(sequence[k]->points, sequence[k]->segments), Traced(*sequence[k])) << "graph " << k;
}

}  // namespace
