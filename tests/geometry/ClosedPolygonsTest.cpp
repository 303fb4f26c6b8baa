// Closed polygons of floor graphs: the faces the segments enclose and the outline of each
// connected part, both counter-clockwise; dangling members pruned; the floor graph of the host's
// current floor.
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"
#include "services/FloorGraph.h"
#include "services/GeometryHelpers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

using namespace kvq::services;
using Loops = std::vector<SegmentLoop>;
using Chain = std::vector<std::int32_t>;

namespace {

struct Graph {
  std::vector<GraphPoint> points;
  std::vector<GraphSegment> segments;

  Loops Trace(int mode, std::set<std::int32_t>* loopPoints = nullptr) const {
    Loops loops;
    TraceClosedPolygons(points, segments, mode, loops, loopPoints);
    return loops;
  }
  float Area(const SegmentLoop& loop) const {
    Chain chain;
    SegmentLoopToNodes(segments, loop, chain);
    std::vector<float> x, y;
    for (std::int32_t p : chain) x.push_back(points[p - 1].x), y.push_back(points[p - 1].y);
    return PolygonSignedAreaF(static_cast<int>(chain.size()), x.data(), y.data());
  }
};

std::set<std::int32_t> Members(const SegmentLoop& loop) { return {loop.begin(), loop.end()}; }

// Points 1 to 4: the square (x0, y0) to (x0 + size, y0 + size), counter-clockwise from its lower
// left corner, numbered from first.
void AddSquare(Graph& g, float x0, float y0, float size) {
  const auto first = static_cast<std::int32_t>(g.points.size() + 1);
  g.points.insert(g.points.end(), {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}});
  for (std::int32_t k = 0; k < 4; ++k) g.segments.push_back({first + k, first + (k + 1) % 4});
}

TEST(ClosedPolygons, ATreeOfMembersEnclosesNothing) {
  Graph tree{{{0, 0}, {10, 0}, {10, 10}, {20, 0}}, {{1, 2}, {2, 3}, {2, 4}}};
  std::set<std::int32_t> loopPoints{99};
  EXPECT_TRUE(tree.Trace(kEnclosedFaces, &loopPoints).empty());
  EXPECT_TRUE(loopPoints.empty());
  EXPECT_TRUE(tree.Trace(kOuterBoundaries).empty());
}

TEST(ClosedPolygons, ACantileverOffARectangleIsPruned) {
  Graph g;
  AddSquare(g, 0, 0, 6000);
  g.points.push_back({9000, 9000});
  g.segments.push_back({3, 5});
  std::set<std::int32_t> loopPoints;
  EXPECT_EQ(g.Trace(kEnclosedFaces, &loopPoints), (Loops{{1, 2, 3, 4}}));
  EXPECT_EQ(loopPoints, (std::set<std::int32_t>{1, 2, 3, 4}));
  // The outline was walked clockwise from the first turn left, 2 -> 1, and turned round.
  EXPECT_EQ(g.Trace(kOuterBoundaries), (Loops{{2, 3, 4, 1}}));
  EXPECT_GT(g.Area({2, 3, 4, 1}), 0.0f);
}

TEST(ClosedPolygons, TwoBaysSharingASideGiveTwoFacesAndOneOutline) {
  // 6 --- 5 --- 4
  // |     |     |
  // 1 --- 2 --- 3
  Graph g{{{0, 0}, {6000, 0}, {12000, 0}, {12000, 6000}, {6000, 6000}, {0, 6000}},
          {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}}};
  const Loops faces = g.Trace(kEnclosedFaces);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(Members(faces[0]), (std::set<std::int32_t>{1, 7, 5, 6}));
  EXPECT_EQ(Members(faces[1]), (std::set<std::int32_t>{2, 3, 4, 7}));
  for (const SegmentLoop& face : faces) EXPECT_EQ(g.Area(face), 36e6f);
  const Loops outline = g.Trace(kOuterBoundaries);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(Members(outline[0]), (std::set<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(g.Area(outline[0]), 72e6f);
}

TEST(ClosedPolygons, ABridgeIsWalkedTwiceByTheOutline) {
  Graph g;
  AddSquare(g, 0, 0, 10);
  AddSquare(g, 30, 0, 10);
  g.segments.push_back({2, 5});  // segment 9
  EXPECT_EQ(g.Trace(kEnclosedFaces).size(), 2u);
  const Loops outline = g.Trace(kOuterBoundaries);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0].size(), 10u);
  EXPECT_EQ(std::count(outline[0].begin(), outline[0].end(), 9), 2);
}

TEST(ClosedPolygons, ARingInsideABayIsTracedOnItsOwn) {
  Graph g;
  AddSquare(g, 0, 0, 100);
  AddSquare(g, 40, 40, 20);
  for (int mode : {kEnclosedFaces, kOuterBoundaries}) {
    SCOPED_TRACE(mode);
    const Loops loops = g.Trace(mode);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(Members(loops[0]), (std::set<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Members(loops[1]), (std::set<std::int32_t>{5, 6, 7, 8}));
    EXPECT_GT(g.Area(loops[0]), 0.0f);
    EXPECT_GT(g.Area(loops[1]), 0.0f);
  }
}

TEST(ClosedPolygons, SegmentsThatJoinNoTwoPointsAndUnknownModesAreLeftOut) {
  Graph g;
  AddSquare(g, 0, 0, 10);
  g.segments.insert(g.segments.end(), {{2, 2}, {3, 9}, {0, 1}});
  EXPECT_EQ(g.Trace(kEnclosedFaces), (Loops{{1, 2, 3, 4}}));
  EXPECT_TRUE(g.Trace(3).empty());
  EXPECT_TRUE(Graph{}.Trace(kEnclosedFaces).empty());
}

TEST(ClosedPolygons, ARingOfMoreThan2000SidesIsStillOneFace) {
  // The walk's bound grows with the graph: a face may pass every segment.
  for (const int sides : {1000, 2500}) {
    Graph ring;
    for (int k = 0; k < sides; ++k) {
      const double angle = 2 * 3.14159265358979 * k / sides;
      ring.points.push_back({static_cast<float>(1e5 * std::cos(angle)), static_cast<float>(1e5 * std::sin(angle))});
      ring.segments.push_back({k + 1, (k + 1) % sides + 1});
    }
    const Loops faces = ring.Trace(kEnclosedFaces);
    ASSERT_EQ(faces.size(), 1u) << sides;
    EXPECT_EQ(faces[0].size(), static_cast<std::size_t>(sides));
  }
}

TEST(ClosedPolygons, TheChainOfALoopStartsAtTheEndItsSecondSegmentDoesNotShare) {
  Chain chain;
  SegmentLoopToNodes({{1, 2}, {2, 3}, {3, 1}}, {1, 2, 3}, chain);
  EXPECT_EQ(chain, (Chain{1, 2, 3}));
  chain.clear();
  SegmentLoopToNodes({{2, 1}, {2, 3}, {3, 1}}, {1, 2, 3}, chain);
  EXPECT_EQ(chain, (Chain{1, 2, 3}));
  chain.clear();
  SegmentLoopToNodes({{2, 1}}, {1}, chain);
  EXPECT_TRUE(chain.empty());
}

TEST(FloorGraph, OneSegmentPerGridLineWithAMemberBeamsFirst) {
  kvqtest::TempFolder folder;
  nlohmann::json document =
      nlohmann::json::parse(kvqtest::ReadBytes(std::filesystem::path(KVQ_FIXTURES_DIR) / "building" /
                                               "two-standard-floors" / "two-standard-floors.building.json"));
  // A wall on grid line 1, which carries beam 1.
  document["standardFloors"][0]["walls"].push_back({{"id", 5003}, {"sect", 1}, {"grid", 1}});
  kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(document.dump()), folder.path());
  Get()->ReadModel();
  Get()->ReadFlr(1);
  std::vector<GraphPoint> points;
  std::vector<GraphSegment> segments;
  CollectFloorGraph(points, segments);
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points[2].x, 12000.0f);
  EXPECT_EQ(points[3].y, 6000.0f);
  std::vector<std::pair<int, int>> pairs;
  for (const GraphSegment& s : segments) pairs.emplace_back(s.a, s.b);
  // Beams on grid lines 1, 2, 3, 4, 6; then the walls on 5 and 7 (the one on 1 adds nothing).
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 5}, {5, 6}, {2, 5}, {1, 4}, {3, 6}}));
  std::string error;
  kvqhost::CloseBuildingModel(error);
}

}  // namespace
