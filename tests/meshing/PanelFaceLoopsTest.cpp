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

TEST(PanelFaceLoops, GraphsPastTheKeptOnesAreTracedStill) {
  // Squares one apart along x, each its own graph, every other one cut by a diagonal into two
  // faces: more of them than the memo keeps, then the first again and some past the bound again.
  const auto square = [](float x) {
    Graph g{{{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}};
    if (static_cast<int>(x) % 2 == 1) g.segments.push_back({1, 3});
    return g;
  };
  kvq::gen::PanelFaceLoops loops;
  for (int k = 0; k < 1100; ++k) {
    const Graph g = square(static_cast<float>(k));
    ASSERT_EQ(loops.Trace(g.points, g.segments), Traced(g)) << k;
  }
  ASSERT_EQ(Traced(square(1)).size(), 2u);
  for (int k : {0, 1099, 1050, 1}) {
    const Graph g = square(static_cast<float>(k));
    EXPECT_EQ(loops.Trace(g.points, g.segments), Traced(g)) << k;
  }
}

}  // namespace
