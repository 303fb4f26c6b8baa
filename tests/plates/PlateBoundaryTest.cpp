#include "PlateTestModel.h"

#include <algorithm>

using namespace kvq::model;

using namespace platetest;

namespace {

// A 6000 × 4000 horizontal slab at z 3000: corners 1 (0,0), 2 (6000,0), 3 (6000,4000), 4 (0,4000);
// lines 21 (1-2), 22 (2-3), 23 (3-4), 24 (4-1), some of them stored end j to end i.
class RectangleSlab : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Node(1, 0, 0, 3000);
    model.Node(2, 6000, 0, 3000);
    model.Node(3, 6000, 4000, 3000);
    model.Node(4, 0, 4000, 3000);
    model.Line(21, 1, 2);
    model.Line(22, 3, 2);
    model.Line(23, 3, 4);
    model.Line(24, 1, 4);
    slab.id = 1000005;
    slab.floor = 1;
    slab.numberOnFloor = 5;
  }
  PlateModel model;
  CPSB slab;
};

TEST_F(RectangleSlab, OrderBoundaryChainsShuffledLinesFromTheLowestCornerTowardsTheNext) {
  std::vector<int32_t> shuffled{21, 22, 23, 24};
  do {
    slab.boundary = shuffled;
    ASSERT_TRUE(slab.OrderBoundary());
    EXPECT_EQ(slab.boundary, (std::vector<int32_t>{21, 22, 23, 24}));
    std::vector<int32_t> loop;
    slab.BoundaryNodeLoop(loop);
    EXPECT_EQ(loop, (std::vector<int32_t>{1, 2, 3, 4}));  // counter-clockwise seen from above
  } while (std::next_permutation(shuffled.begin(), shuffled.end()));
}

TEST_F(RectangleSlab, LocalAxesOfAHorizontalSlabAreTheGlobalAxes) {
  slab.boundary = {24, 23, 21, 22};
  ASSERT_TRUE(slab.OrderBoundary());
  Axis3f x{}, y{}, normal{};
  float deviation = -1.0f;
  slab.LocalAxes(x, y, normal, deviation);
  EXPECT_TRUE(AxisNear(x, 1, 0, 0));
  EXPECT_TRUE(AxisNear(y, 0, 1, 0));
  EXPECT_TRUE(AxisNear(normal, 0, 0, 1));
  EXPECT_EQ(deviation, 0.0f);
}

TEST_F(RectangleSlab, StoredSlabAxesOfTheHostWin) {
  modeltest::FakeHost host;
  host.slabAxes = {0, 1, 0, -1, 0, 0};
  slab.boundary = {21, 22, 23, 24};
  slab.hostEntityId = 77;
  Axis3f x{}, y{}, normal{};
  float deviation = 0.0f;
  slab.LocalAxes(x, y, normal, deviation);
  EXPECT_TRUE(AxisNear(x, 0, 1, 0));
  EXPECT_TRUE(AxisNear(y, -1, 0, 0));
  EXPECT_TRUE(AxisNear(normal, 0, 0, 1));
}

TEST_F(RectangleSlab, NodeSetLoopDescriptionAndClosure) {
  slab.boundary = {21, 22, 23, 24};
  std::vector<int32_t> nodes;
  slab.BoundaryNodeSet(nodes);
  EXPECT_EQ(nodes, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_TRUE(slab.IsClosedBoundary());
  CString text;
  EXPECT_EQ(std::wstring(slab.Describe(text).GetString()), L"1000005:1层5号，(3000,2000,3000)");

  CPSB empty;
  empty.id = 7;
  empty.floor = 2;
  empty.numberOnFloor = 3;
  EXPECT_EQ(std::wstring(empty.Describe(text).GetString()), L"7:2层3号");
  EXPECT_TRUE(empty.IsClosedBoundary());

  // The loop starts at the end of the first line that the second line does not touch.
  slab.boundary = {23, 22, 21, 24};
  slab.BoundaryNodeLoop(nodes);
  EXPECT_EQ(nodes, (std::vector<int32_t>{4, 3, 2, 1}));
}

TEST_F(RectangleSlab, MeshAreaAndMeshNodes) {
  slab.boundary = {21, 22, 23, 24};
  std::vector<int32_t> nodes, set;
  EXPECT_EQ(slab.MeshArea(), 0.0f);
  slab.MeshNodeIds(nodes);
  slab.BoundaryNodeSet(set);
  EXPECT_EQ(nodes, set);

  slab.mesh = std::make_shared<CPSup>();
  slab.mesh->points = {{3, 0, 6000, 4000}, {0, 0, 3000, 2000}, {1, 0, 0, 0}, {2, 0, 6000, 0}, {4, 0, 0, 4000}};
  EXPECT_FLOAT_EQ(slab.MeshArea(), 24e6f);
  slab.MeshNodeIds(nodes);
  EXPECT_EQ(nodes, (std::vector<int32_t>{3, 1, 2, 4}));
}

TEST(PlateBoundary, LowestCornerCountsFiftyMillimetresAsLevel) {
  struct Case {
    const char* what;
    Point3f first, second;
    int32_t lowest;
  };
  const Case cases[] = {
      {"lower by more than 50 wins", {0, 0, 100}, {500, 500, 40}, 2},
      {"30 apart is level, smaller x wins", {500, 0, 30}, {0, 0, 0}, 2},
      {"level and x within 50, smaller y wins", {40, 500, 0}, {0, 0, 30}, 2},
      {"level, x and y within 50: the first stays", {40, 40, 0}, {0, 0, 30}, 1},
      {"the first is already lowest", {0, 0, 0}, {0, 0, 51}, 1},
  };
  for (const Case& c : cases) {
    PlateModel model;
    model.Node(1, c.first.x, c.first.y, c.first.z);
    model.Node(2, c.second.x, c.second.y, c.second.z);
    model.Line(31, 1, 2);
    CPPlate plate;
    plate.boundary = {31};
    EXPECT_EQ(plate.LowestCorner(), c.lowest) << c.what;
  }
  CPPlate none;
  EXPECT_EQ(none.LowestCorner(), 0);
}

TEST(PlateBoundary, OpenOrBranchingBoundariesAreRefusedAndKept) {
  PlateModel model;
  model.Node(1, 0, 0, 0);
  model.Node(2, 4000, 0, 0);
  model.Node(3, 0, 3000, 0);
  model.Node(4, -2000, -2000, 0);
  model.Node(5, 4000, 3000, 0);
  model.Line(41, 1, 2);
  model.Line(42, 2, 3);
  model.Line(43, 3, 1);
  model.Line(44, 4, 1);  // dangling from a corner of the triangle
  model.Line(45, 2, 5);
  model.Line(46, 5, 3);

  CPPlate triangle;
  triangle.boundary = {41, 42, 43};
  EXPECT_TRUE(triangle.IsClosedBoundary());
  EXPECT_TRUE(triangle.OrderBoundary());

  CPPlate dangling;
  dangling.boundary = {41, 42, 43, 44};
  EXPECT_FALSE(dangling.IsClosedBoundary());
  EXPECT_FALSE(dangling.OrderBoundary());
  EXPECT_EQ(dangling.boundary, (std::vector<int32_t>{41, 42, 43, 44}));

  // Two triangles sharing the line 2-3: nodes 2 and 3 end three lines each, and the walk from
  // node 1 runs 2, 5, 3, 2 and ends there.
  CPPlate branching;
  branching.boundary = {41, 42, 43, 45, 46};
  EXPECT_FALSE(branching.IsClosedBoundary());
  EXPECT_FALSE(branching.OrderBoundary());
  EXPECT_EQ(branching.boundary, (std::vector<int32_t>{41, 42, 43, 45, 46}));

  CPPlate open;
  open.boundary = {41, 42};
  EXPECT_FALSE(open.OrderBoundary());

  CPPlate missingLine;
  missingLine.boundary = {41, 42, 99};
  EXPECT_FALSE(missingLine.OrderBoundary());
  EXPECT_FALSE(missingLine.IsClosedBoundary());
}

// A boundary of 300 lines has more ends than the closure check keeps on the stack: a closed ring
// of them closes, the ring without one line or with a chord across it does not.
TEST(PlateBoundary, ClosureOfALongBoundary) {
  PlateModel model;
  constexpr int32_t kCount = 300;
  for (int32_t k = 0; k < kCount; ++k) model.Node(1 + k, static_cast<float>(k), static_cast<float>(k % 2), 0);
  std::vector<int32_t> ring;
  for (int32_t k = 0; k < kCount; ++k) ring.push_back(model.Line(1000 + k, 1 + k, 1 + (k + 1) % kCount));
  const int32_t chord = model.Line(2000, 1, 1 + kCount / 2);

  CPPlate closed;
  closed.boundary = ring;
  EXPECT_TRUE(closed.IsClosedBoundary());
  CPPlate open;
  open.boundary.assign(ring.begin() + 1, ring.end());
  EXPECT_FALSE(open.IsClosedBoundary());
  CPPlate withChord;
  withChord.boundary = ring;
  withChord.boundary.push_back(chord);
  EXPECT_FALSE(withChord.IsClosedBoundary());
}

TEST(PlateAxes, VerticalAndDownwardFacingPlates) {
  PlateModel model;
  // A vertical plate in the x-z plane: the normal is horizontal.
  CPPlate wallPlane;
  wallPlane.boundary = model.Loop(1, 51, {{0, 0, 0}, {6000, 0, 0}, {6000, 0, 3000}, {0, 0, 3000}});
  Axis3f x{}, y{}, normal{};
  float deviation = -1.0f;
  wallPlane.LocalAxes(x, y, normal, deviation);
  EXPECT_TRUE(AxisNear(x, 1, 0, 0));
  EXPECT_TRUE(AxisNear(y, 0, 0, 1));
  EXPECT_TRUE(AxisNear(normal, 0, -1, 0));
  EXPECT_EQ(deviation, 0.0f);

  // A sloping plate walked clockwise from above: its corner plane faces down, so x and y change
  // places and the normal's x and z change sign.
  CPPlate slope;
  slope.boundary = model.Loop(11, 61, {{0, 0, 0}, {0, 4000, 3000}, {6000, 4000, 3000}, {6000, 0, 0}});
  slope.LocalAxes(x, y, normal, deviation);
  EXPECT_TRUE(AxisNear(x, 1, 0, 0));
  EXPECT_TRUE(AxisNear(y, 0, 0.8f, 0.6f));
  EXPECT_TRUE(AxisNear(normal, 0, 0.6f, 0.8f));

  // Sloping along x, walked clockwise from above: the normal's x changes sign, its y does not.
  CPPlate slopeAlongX;
  slopeAlongX.boundary = model.Loop(21, 71, {{0, 0, 0}, {0, 6000, 0}, {4000, 6000, 3000}, {4000, 0, 3000}});
  slopeAlongX.LocalAxes(x, y, normal, deviation);
  EXPECT_TRUE(AxisNear(x, 0.8f, 0, 0.6f));
  EXPECT_TRUE(AxisNear(y, 0, 1, 0));
  EXPECT_TRUE(AxisNear(normal, -0.6f, 0, 0.8f));

  // A node in the middle of an edge makes a straight corner, which proposes no plane.
  CPPlate splitEdge;
  splitEdge.boundary =
      model.Loop(31, 81, {{0, 0, 0}, {0, 4000, 3000}, {3000, 4000, 3000}, {6000, 4000, 3000}, {6000, 0, 0}});
  splitEdge.LocalAxes(x, y, normal, deviation);
  EXPECT_TRUE(AxisNear(normal, 0, 0.6f, 0.8f));
  EXPECT_NEAR(deviation, 0.0f, 1e-3f);
}

TEST(PlateAxes, NearlyLevelPlatesTakeTheGlobalAxes) {
  struct Case {
    float rise;  // over 4000 in y
    bool global;
  };
  // A normal within 0.9992 of vertical counts as vertical: 150 over 4000 does, 200 does not.
  const Case cases[] = {{150, true}, {200, false}};
  for (const Case& c : cases) {
    PlateModel model;
    CPPlate plate;
    plate.boundary = model.Loop(1, 11, {{0, 0, 0}, {6000, 0, 0}, {6000, 4000, c.rise}, {0, 4000, c.rise}});
    Axis3f x{}, y{}, normal{};
    float deviation = 0.0f;
    plate.LocalAxes(x, y, normal, deviation);
    EXPECT_TRUE(AxisNear(x, 1, 0, 0)) << c.rise;
    EXPECT_EQ(AxisNear(y, 0, 1, 0), c.global) << c.rise;
    EXPECT_EQ(AxisNear(normal, 0, 0, 1), c.global) << c.rise;
  }
}

}  // namespace
