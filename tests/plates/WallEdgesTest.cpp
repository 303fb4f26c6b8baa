#include "PlateTestModel.h"

#include "model/WallEdgeLines.h"

#include <utility>

using namespace kvq::model;

using namespace platetest;

namespace {

using Nodes = std::vector<int32_t>;

// The straight wall with nodes inserted on its top (node 5, lines 15 and 16) and on side i (node 6,
// lines 17 and 18).
CPWA SplitWall(PlateModel& model) {
  CPWA wall = StraightWall(model);
  model.Node(5, 3000, 0, 3000);
  model.Node(6, 0, 0, 1500);
  model.Line(15, kTJ, 5);
  model.Line(16, 5, kTI);
  model.Line(17, kTI, 6);
  model.Line(18, 6, kBI);
  wall.boundary = {kBottomLine, kSideJLine, 15, 16, 17, 18};
  return wall;
}

// A triangle whose bottom corners are its apex, node 1, under the straight wall's top corners; its
// boundary reaches top-i first.
CPWA ApexTriangle(PlateModel& model) {
  model.Node(1, 3000, 0, 0);
  model.Node(kTJ, 6000, 0, 3000);
  model.Node(kTI, 0, 0, 3000);
  model.Line(21, 1, kTI);
  model.Line(22, kTI, kTJ);
  model.Line(23, kTJ, 1);
  CPWA wall;
  wall.corners = {1, 1, kTJ, kTI};
  wall.boundary = {21, 22, 23};
  return wall;
}

// The four edge lists of a wall, collected in one call.
std::array<Nodes, 4> AllEdges(const CPWA& wall) {
  std::array<Nodes, 4> lists;
  const std::array<WallEdgeRequest, 4> requests{
      WallEdgeRequest{kTopEdge, &lists[0]}, {kBottomEdge, &lists[1]}, {kSideIEdge, &lists[2]}, {kSideJEdge, &lists[3]}};
  CollectWallEdgeNodes(wall, requests);
  return lists;
}

TEST(WallEdges, FourLinesGiveTheCornersOfEachEdge) {
  PlateModel model;
  const CPWA wall = StraightWall(model);
  Nodes loop;
  wall.BoundaryNodeLoop(loop);
  EXPECT_EQ(loop, (Nodes{kBI, kBJ, kTJ, kTI}));
  const std::array<Nodes, 4> edges = AllEdges(wall);
  EXPECT_EQ(edges[kTopEdge], (Nodes{kTJ, kTI}));
  EXPECT_EQ(edges[kBottomEdge], (Nodes{kBI, kBJ}));
  EXPECT_EQ(edges[kSideIEdge], (Nodes{kTI, kBI}));
  EXPECT_EQ(edges[kSideJEdge], (Nodes{kBJ, kTJ}));

  Nodes lines;
  wall.EdgeGridLines(kTopEdge, lines);
  EXPECT_EQ(lines, (Nodes{kTopLine}));
  wall.EdgeGridLines(kSideIEdge, lines);
  EXPECT_EQ(lines, (Nodes{kSideILine}));
  wall.EdgeGridLines(7, lines);
  EXPECT_TRUE(lines.empty());
}

TEST(WallEdges, NodesInsertedOnTheTopAndASide) {
  PlateModel model;
  const CPWA wall = SplitWall(model);
  Nodes loop;
  wall.BoundaryNodeLoop(loop);
  EXPECT_EQ(loop, (Nodes{kBI, kBJ, kTJ, 5, kTI, 6}));
  const std::array<Nodes, 4> edges = AllEdges(wall);
  EXPECT_EQ(edges[kTopEdge], (Nodes{kTJ, 5, kTI}));
  EXPECT_EQ(edges[kSideIEdge], (Nodes{kTI, 6, kBI}));
  EXPECT_EQ(edges[kSideJEdge], (Nodes{kBJ, kTJ}));
  Nodes lines;
  wall.EdgeGridLines(kTopEdge, lines);
  EXPECT_EQ(lines, (Nodes{15, 16}));
}

// A boundary whose chain breaks off at an unknown line: the loop stops at the break, an edge whose
// start corner is not on it holds its corners alone, and an edge whose end corner is not reached
// runs to the loop's end.
TEST(WallEdges, AChainThatBreaksOffEndsItsEdgesAtTheBreak) {
  PlateModel model;
  CPWA wall = StraightWall(model);
  model.Node(5, 3000, 0, 3000);
  model.Line(15, kTJ, 5);
  wall.boundary = {kBottomLine, kSideJLine, 15, 99, kSideILine};
  Nodes loop;
  wall.BoundaryNodeLoop(loop);
  EXPECT_EQ(loop, (Nodes{kBI, kBJ, kTJ, 5}));
  const std::array<Nodes, 4> edges = AllEdges(wall);
  EXPECT_EQ(edges[kTopEdge], (Nodes{kTJ, 5, kTI}));
  EXPECT_EQ(edges[kBottomEdge], (Nodes{kBI, kBJ}));
  EXPECT_EQ(edges[kSideIEdge], (Nodes{kTI, kBI}));
  EXPECT_EQ(edges[kSideJEdge], (Nodes{kBJ, kTJ}));
}

TEST(WallEdges, TriangularWallRunsFromItsApexToTopJFirst) {
  PlateModel model;
  const CPWA wall = ApexTriangle(model);
  Nodes loop;
  wall.BoundaryNodeLoop(loop);
  EXPECT_EQ(loop, (Nodes{1, kTJ, kTI}));
  const std::array<Nodes, 4> edges = AllEdges(wall);
  EXPECT_EQ(edges[kTopEdge], (Nodes{kTJ, kTI}));
  EXPECT_EQ(edges[kBottomEdge], (Nodes{1}));  // start and end are one corner
  EXPECT_EQ(edges[kSideIEdge], (Nodes{kTI, 1}));
  EXPECT_EQ(edges[kSideJEdge], (Nodes{1, kTJ}));
}

// All four edges' lines from one walk, as each edge alone gives them: a split top and side, and a
// triangle whose bottom edge is its apex alone and so holds no line.
TEST(WallEdges, EachEdgeGridLinesGivesTheLinesOfEveryEdge) {
  PlateModel model;
  const CPWA split = SplitWall(model);
  const CPWA triangle = ApexTriangle(model);

  const std::array<Nodes, 4> splitLines{Nodes{15, 16}, Nodes{kBottomLine}, Nodes{17, 18}, Nodes{kSideJLine}};
  const std::array<Nodes, 4> triangleLines{Nodes{22}, Nodes{}, Nodes{21}, Nodes{23}};
  for (const auto& [wall, expected] : {std::pair{&split, splitLines}, std::pair{&triangle, triangleLines}}) {
    std::array<Nodes, 4> lines{Nodes{99}, Nodes{99}, Nodes{99}, Nodes{99}};  // left over from a wall before
    EachEdgeGridLines(*wall, lines);
    EXPECT_EQ(lines, expected);
    for (const int32_t edge : {kTopEdge, kBottomEdge, kSideIEdge, kSideJEdge}) {
      Nodes alone;
      wall->EdgeGridLines(edge, alone);
      EXPECT_EQ(alone, lines[static_cast<std::size_t>(edge)]) << "edge " << edge;
    }
  }
}

// The lines along any edge, appended in boundary order: every line of a split wall and of a triangle
// whose loop runs against its boundary; not a line the chain cannot reach, nor one that closes the
// loop from side j's nodes to bottom-i where the top corners are not on the loop, nor the lines of a
// loop that comes back to bottom-i and goes on from there (its last node lies on no edge).
TEST(WallEdges, AnyEdgeGridLinesAppendsTheLinesOfAllFourEdges) {
  PlateModel model;
  const CPWA split = SplitWall(model);
  const CPWA triangle = ApexTriangle(model);
  CPWA unreached = StraightWall(model);
  model.Node(7, 1000, 0, 1000);
  model.Node(8, 2000, 0, 1000);
  model.Line(40, 7, 8);
  unreached.boundary = {kBottomLine, kSideJLine, kTopLine, 40};
  CPWA offTheTop = StraightWall(model);
  model.Line(50, kBJ, 7);
  model.Line(51, 7, kBI);
  offTheTop.boundary = {kBottomLine, 50, 51};
  CPWA twiceRound = StraightWall(model);
  model.Line(60, kBI, 7);
  model.Line(61, 7, kBI);
  twiceRound.boundary = {kBottomLine, kSideJLine, kTopLine, kSideILine, 60, 61};

  const std::pair<const CPWA*, Nodes> cases[] = {{&split, {kBottomLine, kSideJLine, 15, 16, 17, 18}},
                                                 {&triangle, {21, 22, 23}},
                                                 {&unreached, {kBottomLine, kSideJLine, kTopLine}},
                                                 {&offTheTop, {kBottomLine, 50}},
                                                 {&twiceRound, {kBottomLine, kSideJLine, kTopLine, kSideILine}}};
  for (const auto& [wall, expected] : cases) {
    Nodes lines{99};  // lines of a wall before
    AnyEdgeGridLines(*wall, lines);
    Nodes appended{99};
    appended.insert(appended.end(), expected.begin(), expected.end());
    EXPECT_EQ(lines, appended);
  }
}

TEST(WallEdges, EdgeNodesComeFromTheMeshInMeshOrder) {
  PlateModel model;
  CPWA wall = StraightWall(model);
  Nodes nodes;
  wall.EdgeNodes(kTopEdge, nodes);
  EXPECT_EQ(nodes, (Nodes{kTJ, kTI}));  // unmeshed: the edge's corner list

  model.Node(5, 3000, 0, 3000);  // on the top line
  model.Node(6, 3000, 0, 1500);  // inside the wall
  model.Node(7, 1500, 0, 2980);  // 20 below the top line: on it within 51
  wall.mesh = std::make_shared<CPSup>();
  wall.mesh->points = {{5, 0, 3000, 3000},   {6, 0, 3000, 1500}, {kTI, 0, 0, 3000}, {0, 0, 4500, 3000},
                       {kTJ, 0, 6000, 3000}, {7, 0, 1500, 2980}, {kBI, 0, 0, 0}};
  wall.EdgeNodes(kTopEdge, nodes);
  EXPECT_EQ(nodes, (Nodes{5, kTI, kTJ, 7}));
  wall.EdgeNodes(kBottomEdge, nodes);
  EXPECT_EQ(nodes, (Nodes{kBI}));
  wall.EdgeNodes(kSideJEdge, nodes);
  EXPECT_EQ(nodes, (Nodes{kTJ}));
  // A mesh without nodes on an edge falls back to the corner list.
  wall.mesh->points = {{6, 0, 3000, 1500}};
  wall.EdgeNodes(kSideIEdge, nodes);
  EXPECT_EQ(nodes, (Nodes{kTI, kBI}));
}

// The edges' lists of one CollectMeshEdgeNodes call, one per edge code asked for.
template <std::size_t kCount>
std::array<Nodes, kCount> MeshEdgesTogether(const CPWA& wall, const std::array<int32_t, kCount>& edges) {
  std::array<Nodes, kCount> lists;
  std::array<WallEdgeRequest, kCount> requests;
  for (std::size_t k = 0; k < kCount; ++k) {
    lists[k] = {99};  // left over from a wall before
    requests[k] = {edges[k], &lists[k]};
  }
  CollectMeshEdgeNodes(wall, requests);
  return lists;
}

// Edges asked for together come out in request order as each alone gives them: past four requests
// (a second pass over the mesh), an edge asked twice, and a code that names no edge.
TEST(WallEdges, MeshEdgeNodesOfSeveralEdgesAreThoseOfEachEdgeAlone) {
  PlateModel model;
  CPWA wall = StraightWall(model);
  model.Node(5, 3000, 0, 3000);  // on the top
  model.Node(6, 3000, 0, 1500);  // inside
  model.Node(7, 30, 0, 1500);    // 30 off side i: on it within 51
  model.Node(8, 3000, 0, 0);     // on the bottom
  wall.mesh = std::make_shared<CPSup>();
  wall.mesh->points = {{5, 0, 3000, 3000}, {6, 0, 3000, 1500}, {kTI, 0, 0, 3000}, {7, 0, 30, 1500},
                       {kTJ, 0, 6000, 3000}, {8, 0, 3000, 0},    {kBI, 0, 0, 0},    {kBJ, 0, 6000, 0}};
  const std::array<int32_t, 6> edges{kTopEdge, kBottomEdge, kSideIEdge, kSideJEdge, kTopEdge, 7};
  const std::array<Nodes, 6> together = MeshEdgesTogether(wall, edges);
  EXPECT_EQ(together[0], (Nodes{5, kTI, kTJ}));
  EXPECT_EQ(together[1], (Nodes{8, kBI, kBJ}));
  EXPECT_EQ(together[2], (Nodes{kTI, 7, kBI}));
  EXPECT_EQ(together[3], (Nodes{kTJ, kBJ}));
  EXPECT_EQ(together[4], together[0]);
  EXPECT_TRUE(together[5].empty());
  for (std::size_t k = 0; k < edges.size(); ++k) {
    Nodes alone{99};
    wall.EdgeNodes(edges[k], alone);
    EXPECT_EQ(alone, together[k]) << "request " << k;
  }

  // Unmeshed, each edge gets its corner list.
  wall.mesh.reset();
  const std::array<Nodes, 2> corners = MeshEdgesTogether(wall, std::array<int32_t, 2>{kSideJEdge, kTopEdge});
  EXPECT_EQ(corners[0], (Nodes{kBJ, kTJ}));
  EXPECT_EQ(corners[1], (Nodes{kTJ, kTI}));
}

// A top split into 300 grid lines of 20 mm: the walk's lists outgrow the room kept for a few
// lines and must carry on whole.
TEST(WallEdges, ATopOfManyGridLinesIsWalkedWhole) {
  PlateModel model;
  CPWA wall = StraightWall(model);
  constexpr int32_t kPieces = 300, kFirstNode = 100, kFirstLine = 1000;
  Nodes topNodes{kTJ}, topLines;
  for (int32_t k = 1; k < kPieces; ++k) topNodes.push_back(model.Node(kFirstNode + k, 6000.0f - 20.0f * k, 0, 3000));
  topNodes.push_back(kTI);
  wall.boundary = {kBottomLine, kSideJLine};
  for (int32_t k = 0; k < kPieces; ++k) {
    topLines.push_back(model.Line(kFirstLine + k, topNodes[k], topNodes[k + 1]));
    wall.boundary.push_back(topLines.back());
  }
  wall.boundary.push_back(kSideILine);

  EXPECT_EQ(AllEdges(wall)[kTopEdge], topNodes);
  Nodes lines;
  wall.EdgeGridLines(kTopEdge, lines);
  EXPECT_EQ(lines, topLines);
  wall.EdgeGridLines(kSideIEdge, lines);
  EXPECT_EQ(lines, (Nodes{kSideILine}));

  // Meshed, the top's nodes come back in mesh order: here from end i.
  wall.mesh = std::make_shared<CPSup>();
  for (auto node = topNodes.rbegin(); node != topNodes.rend(); ++node) {
    const Point3f at = model.NodeAt(*node).Position();
    wall.mesh->points.push_back({*node, 0, at.x, at.z});
  }
  Nodes nodes;
  wall.EdgeNodes(kTopEdge, nodes);
  EXPECT_EQ(nodes, Nodes(topNodes.rbegin(), topNodes.rend()));
}

// A quarter-arc wall of radius 5000 about kCentre at the origin, its top at 3000 at end i.
CPWA QuarterArcWall(PlateModel& model, float topHeightJ) {
  model.Node(kCentre, 0, 0, 0);
  return FourSidedWall(model, Polar(0, 5000, 0), Polar(90, 5000, 0), Polar(90, 5000, topHeightJ), Polar(0, 5000, 3000),
                       kCentre);
}

TEST(WallEdges, ArcWallWithASlopingTopAcceptsNodesOnTheSlope) {
  PlateModel model;
  CPWA wall = QuarterArcWall(model, 4000);
  const Point3f half = Polar(45, 5000, 0);
  model.Node(5, half.x, half.y, 3500);  // halfway along and halfway up
  model.Node(6, half.x, half.y, 3510);  // 0.01 of the rise too high
  model.Node(7, half.x, half.y, 70);    // near the bottom
  model.Node(8, half.x, half.y, 2000);  // inside
  wall.mesh = std::make_shared<CPSup>();
  wall.mesh->points = {{5, 0, 0, 0}, {6, 0, 0, 0}, {7, 0, 0, 0}, {8, 0, 0, 0}};
  Nodes nodes;
  wall.EdgeNodes(kTopEdge, nodes);
  EXPECT_EQ(nodes, (Nodes{5}));
  wall.EdgeNodes(kBottomEdge, nodes);
  EXPECT_EQ(nodes, (Nodes{7}));
}

TEST(WallEdges, ArcWallWithALevelTopAcceptsNodesWithinFiftyOfIt) {
  PlateModel model;
  CPWA wall = QuarterArcWall(model, 3000);
  const Point3f half = Polar(45, 5000, 0);
  model.Node(5, half.x, half.y, 3050);
  model.Node(6, half.x, half.y, 2940);
  wall.mesh = std::make_shared<CPSup>();
  wall.mesh->points = {{6, 0, 0, 0}, {5, 0, 0, 0}};
  Nodes nodes;
  wall.EdgeNodes(kTopEdge, nodes);
  EXPECT_EQ(nodes, (Nodes{5}));
}

// A store with an arc grid line anywhere may hold a wall with an arc centre; a store whose lines
// are all straight holds none, and neither does no store.
TEST(WallEdges, AnyArcGridLineTellsWhetherAWallCanHaveAnArcCentre) {
  PlateModel straight;
  const CPWA wall = StraightWall(straight);
  EXPECT_EQ(wall.ArcCentreNode(), 0);
  EXPECT_FALSE(AnyArcGridLine(&straight.Store()));
  straight.Node(70, 0, 5000, 0);
  straight.Line(71, kBI, kBJ, 70);  // an arc on no wall's boundary still counts
  EXPECT_TRUE(AnyArcGridLine(&straight.Store()));

  PlateModel arc;
  const CPWA arcWall = QuarterArcWall(arc, 3000);
  EXPECT_EQ(arcWall.ArcCentreNode(), kCentre);
  EXPECT_TRUE(AnyArcGridLine(&arc.Store()));
  EXPECT_FALSE(AnyArcGridLine(nullptr));
}

TEST(WallEdges, WallWithoutATopLineIsStraight) {
  PlateModel model;
  CPWA wall = QuarterArcWall(model, 3000);
  EXPECT_EQ(wall.ArcCentreNode(), kCentre);
  wall.boundary = {kBottomLine, kSideJLine};  // the top line is not on the boundary
  EXPECT_EQ(wall.ArcCentreNode(), 0);
  EXPECT_NEAR(wall.PlanLength(), 5000 * std::sqrt(2.0f), 0.01);
}

// On an arc wall the top and bottom follow the rules about the centre, the sides their lines: one
// call gives each edge as it alone does, and an edge no mesh node lies on its corner list.
TEST(WallEdges, MeshEdgeNodesOfAnArcWallTogether) {
  PlateModel model;
  CPWA wall = QuarterArcWall(model, 4000);
  const Point3f half = Polar(45, 5000, 0);
  model.Node(5, half.x, half.y, 3500);  // on the sloping top
  model.Node(7, half.x, half.y, 70);    // near the bottom
  model.Node(8, half.x, half.y, 2000);  // inside
  wall.mesh = std::make_shared<CPSup>();
  wall.mesh->points = {{5, 0, 0, 0}, {7, 0, 0, 0}, {8, 0, 0, 0}};
  const std::array<int32_t, 4> edges{kSideIEdge, kTopEdge, kBottomEdge, kSideJEdge};
  const std::array<Nodes, 4> together = MeshEdgesTogether(wall, edges);
  EXPECT_EQ(together[0], (Nodes{kTI, kBI}));
  EXPECT_EQ(together[1], (Nodes{5}));
  EXPECT_EQ(together[2], (Nodes{7}));
  EXPECT_EQ(together[3], (Nodes{kBJ, kTJ}));
  for (std::size_t k = 0; k < edges.size(); ++k) {
    Nodes alone;
    wall.EdgeNodes(edges[k], alone);
    EXPECT_EQ(alone, together[k]) << "edge " << edges[k];
  }
}

}  // namespace
