#include "WallStepsFixture.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <set>

using namespace calcinfotest;

namespace {

// A column of floor 1 from its upper end 1000002 at (0, 0, 3000) down to 1000001.
class PlumbColumnTest : public WallStepsTest {
 protected:
  static constexpr int32_t kLower = 1000001, kUpper = 1000002, kLine = 1000101;

  CPCL& ColumnWithLowerEndAt(float x, float y) {
    Install(1);
    Node(kLower, x, y, 0);
    Node(kUpper, 0, 0, 3000);
    Line(kLine, kUpper, kLower);
    return Column(kLine);
  }
};

TEST_F(PlumbColumnTest, OffByFiftyIsLeftAlone) {
  for (const auto& [x, y] : {std::pair{50.0f, 0.0f}, std::pair{-50.0f, 49.9f}}) {
    CPCL& column = ColumnWithLowerEndAt(x, y);
    pipeline.AdjustVerticalMembers();
    EXPECT_EQ(column.gridLine->id, kLine);
    EXPECT_EQ(store.nodes.size(), 2u);
    EXPECT_EQ(store.gridLines.size(), 1u);
  }
}

TEST_F(PlumbColumnTest, FurtherOffGetsAPlumbLowerNodeTiedToTheOldOne) {
  CPCL& column = ColumnWithLowerEndAt(50.1f, 0);
  CPJD& lower = store.nodes.at(kLower);
  lower.deadTotal = 12;
  lower.rigidFloor = 3;
  pipeline.AdjustVerticalMembers();

  ASSERT_NE(column.gridLine->id, kLine);
  EXPECT_EQ(column.gridLine->nodeI, kUpper);
  EXPECT_EQ(column.gridLine->pairedLine, kLine);
  EXPECT_TRUE(store.gridLines.count(kLine));  // the old line stays
  const CPJD& plumb = NodeAt(column.gridLine->nodeJ);
  EXPECT_TRUE(calcinfotest::IsAt(plumb.Position(), 0, 0, 0));
  EXPECT_EQ(plumb.replacementNode, kLower);  // the rigid-link master
  EXPECT_EQ(plumb.deadTotal, 0.0f);
  EXPECT_EQ(plumb.rigidFloor, 0);
  EXPECT_EQ(plumb.floor, 1);
}

TEST_F(PlumbColumnTest, SupportedLowerNodeHandsItsRecordsOn) {
  CPCL& column = ColumnWithLowerEndAt(0, 120);
  CPJD& lower = store.nodes.at(kLower);
  lower.kind = kSupportNode;
  lower.replacementNode = 777;
  store.nodeConstraints[kLower] = {0, 0, 1, 1, 1, 0, 0, 0};
  store.nodeAxes[kLower] = {1, 0, 0, 0, 1, 0};
  store.nodeDofValues[kLower] = {5, -9999, -9999, -9999, -9999, -9999};
  store.nodeLinks.Put(kLower, SpecialDefine::SNLProp{});
  pipeline.AdjustVerticalMembers();

  const int32_t plumb = column.gridLine->nodeJ;
  ASSERT_NE(plumb, kLower);
  EXPECT_EQ(NodeAt(plumb).replacementNode, 777);  // keeps the support's own master
  EXPECT_EQ(NodeAt(plumb).kind, kSupportNode);
  EXPECT_EQ(store.nodeConstraints.at(plumb), store.nodeConstraints.at(kLower));
  EXPECT_EQ(store.nodeAxes.at(plumb), store.nodeAxes.at(kLower));
  EXPECT_EQ(store.nodeDofValues.at(plumb)[0], 5.0);
  EXPECT_TRUE(store.nodeLinks.Contains(plumb));
  EXPECT_FALSE(store.nodeLinks.Contains(kLower));
}

// Wall A of floor 1 whose bottom runs 100 mm off its top in y, with node 1000005 halfway along its
// bottom (two bottom lines), and an inclined wall B beside it sharing A's bottom-j corner.
class PlumbWallTest : public WallStepsTest {
 protected:
  void SetUp() override {
    Install(2);
    Node(1000001, 0, 100, 0);
    Node(1000005, 3000, 100, 0);
    Node(1000002, 6000, 100, 0);
    Node(1000003, 6000, 0, 3000);
    Node(1000004, 0, 0, 3000);
    Node(1000006, 9000, 100, 0);
    Node(1000007, 9000, 0, 3000);
    Line(1000011, 1000001, 1000005);
    Line(1000015, 1000005, 1000002);
    Line(1000012, 1000002, 1000003);
    Line(1000013, 1000003, 1000004);
    Line(1000014, 1000004, 1000001);
    Line(1000021, 1000002, 1000006);
    Line(1000022, 1000006, 1000007);
    Line(1000023, 1000007, 1000003);
    Wall(1000001, {1000001, 1000002, 1000003, 1000004}, {1000011, 1000015, 1000012, 1000013, 1000014});
    Wall(1000002, {1000002, 1000006, 1000007, 1000003}, {1000021, 1000022, 1000023, 1000012}).offset = 100;
  }
};

TEST_F(PlumbWallTest, LowerCornersMoveUnderTheTopAndTheBottomFollows) {
  pipeline.AdjustVerticalMembers();
  const CPWA& a = *store.walls.Find(1000001);
  const CPJD& bottomI = NodeAt(a.corners[kvq::model::kBottomI]);
  const CPJD& bottomJ = NodeAt(a.corners[kvq::model::kBottomJ]);
  EXPECT_TRUE(calcinfotest::IsAt(bottomI.Position(), 0, 0, 0));
  EXPECT_TRUE(calcinfotest::IsAt(bottomJ.Position(), 6000, 0, 0));
  EXPECT_EQ(bottomI.replacementNode, 1000001);
  EXPECT_EQ(bottomJ.replacementNode, 1000002);

  // The boundary runs through the new nodes: the middle node is projected onto the new bottom.
  std::vector<int32_t> ends;
  for (int32_t id : a.boundary) {
    const CPWG& line = store.gridLines.at(id);
    ends.push_back(line.nodeI);
    ends.push_back(line.nodeJ);
  }
  const CPWG& firstBottom = store.gridLines.at(a.boundary[0]);
  EXPECT_EQ(firstBottom.nodeI, a.corners[kvq::model::kBottomI]);
  EXPECT_EQ(firstBottom.pairedLine, 1000011);
  const CPJD& middle = NodeAt(firstBottom.nodeJ);
  EXPECT_TRUE(calcinfotest::IsAt(middle.Position(), 3000, 0, 0));
  EXPECT_EQ(middle.replacementNode, 1000005);
  EXPECT_EQ(std::count(ends.begin(), ends.end(), 1000001) + std::count(ends.begin(), ends.end(), 1000002), 0);
  EXPECT_EQ(store.gridLines.at(a.boundary[3]).id, 1000013);  // the top line is found again

  // The inclined wall is not adjusted itself, but takes the replaced corner of its floor.
  const CPWA& b = *store.walls.Find(1000002);
  EXPECT_EQ(b.corners[kvq::model::kBottomI], a.corners[kvq::model::kBottomJ]);
  EXPECT_EQ(b.corners[kvq::model::kBottomJ], 1000006);
}

TEST_F(PlumbWallTest, AWallOfTheNextFloorDoesNotSeeTheReplacements) {
  // Wall C of floor 2 on A's old bottom-j corner (a made-up shape): plumb, so it keeps its nodes.
  Node(2000007, 6000, 100, 3000);
  Node(2000008, 0, 100, 3000);
  Line(2000011, 1000001, 1000002);
  Wall(2000001, {1000001, 1000002, 2000007, 2000008}, {2000011});
  pipeline.AdjustVerticalMembers();
  EXPECT_EQ(store.walls.Find(2000001)->corners[kvq::model::kBottomJ], 1000002);
}

TEST_F(WallStepsTest, ArcWallKeepsItsBottomNodesButAdjustsItsSides) {
  // A quarter arc about node 9 whose bottom lies 200 outside its top, with a node halfway along the
  // bottom and one halfway down side i.
  Install(1);
  Node(1000009, 0, 0, 0);
  Node(1000001, 1200, 0, 0);
  Node(1000002, 0, 1200, 0);
  Node(1000003, 0, 1000, 3000);
  Node(1000004, 1000, 0, 3000);
  Node(1000005, 848.5281f, 848.5281f, 0);
  Node(1000006, 1100, 0, 1500);
  Line(1000011, 1000001, 1000005, 1000009);
  Line(1000012, 1000005, 1000002, 1000009);
  Line(1000013, 1000002, 1000003);
  Line(1000014, 1000003, 1000004, 1000009);
  Line(1000015, 1000004, 1000006);
  Line(1000016, 1000006, 1000001);
  const CPWA& wall =
      Wall(1000001, {1000001, 1000002, 1000003, 1000004}, {1000011, 1000012, 1000013, 1000014, 1000015, 1000016});
  pipeline.AdjustVerticalMembers();

  EXPECT_TRUE(IsAt(NodeAt(wall.corners[kvq::model::kBottomI]).Position(), 1000, 0, 0));
  EXPECT_TRUE(IsAt(NodeAt(wall.corners[kvq::model::kBottomJ]).Position(), 0, 1000, 0));
  std::set<int32_t> ends;
  for (int32_t id : wall.boundary) ends.insert({store.gridLines.at(id).nodeI, store.gridLines.at(id).nodeJ});
  EXPECT_TRUE(ends.count(1000005));   // the bottom's middle node stays where it was
  EXPECT_FALSE(ends.count(1000006));  // the side's is replaced by one on the plumb side
  const auto onSide = std::find_if(ends.begin(), ends.end(), [&](int32_t id) { return NodeAt(id).z == 1500; });
  ASSERT_NE(onSide, ends.end());
  EXPECT_TRUE(IsAt(NodeAt(*onSide).Position(), 1000, 0, 1500));
  EXPECT_EQ(NodeAt(*onSide).replacementNode, 1000006);
}

}  // namespace
