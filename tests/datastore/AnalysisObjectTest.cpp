/*
 * Checks how the analysis objects start out, reset and describe themselves, and which type code
 * they report. The plain object resets everything including its id and floor, whereas nodes and
 * grid lines keep that header and clear only their own data. A node's description also depends on
 * the current store, which may hold an adjusted position for its id, so those tests set up a
 * CurrentStore first.
 */
#include "model/AnalysisObject.h"
#include "model/ElementTypeCode.h"
#include "model/GridLine.h"
#include "model/Node.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace kvq::model;

namespace {

// Id and floor use -9999 for unset, while the other fields use 0. The old text is there to show
// that Describe empties the string it is given.
TEST(AnalysisObject, DefaultIsUnsetAndDescribesAsEmpty) {
  CPObj object;
  EXPECT_EQ(object.id, -9999);
  EXPECT_EQ(object.floor, -9999);
  EXPECT_EQ(object.tower, 0);
  EXPECT_EQ(object.numberOnFloor, 0);
  EXPECT_EQ(object.hostEntityId, 0);
  CString text = L"old";
  EXPECT_TRUE(object.Describe(text).IsEmpty());
  EXPECT_TRUE(text.IsEmpty());
}

TEST(AnalysisObject, ResetReturnsToUnsetState) {
  CPObj object;
  object.id = 3000001;
  object.floor = 3;
  object.tower = 2;
  object.numberOnFloor = -4;
  object.hostEntityId = 77;
  object.Reset();
  EXPECT_EQ(object.id, -9999);
  EXPECT_EQ(object.floor, -9999);
  EXPECT_EQ(object.tower, 0);
  EXPECT_EQ(object.numberOnFloor, 0);
  EXPECT_EQ(object.hostEntityId, 0);
}

// Only a number below 0 means there is no host member; 0 itself still counts as a number.
TEST(AnalysisObject, NegativeNumberMeansNoHostMember) {
  CPObj object;
  object.numberOnFloor = -1;
  EXPECT_TRUE(object.HasNoHostNumber());
  object.numberOnFloor = 0;
  EXPECT_FALSE(object.HasNoHostNumber());
}

// Coordinates are rounded to whole numbers, not cut off: 2000.6 becomes 2001 and 4499.6 becomes
// 4500, while 1000.4 becomes 1000.
TEST(AnalysisObject, DescriptionHeadAndTwoPoints) {
  CPObj object;
  object.id = 12000007;
  object.floor = 12;
  object.numberOnFloor = 7;
  EXPECT_EQ(DescriptionHead(object).str(), L"12000007:12层7号");
  EXPECT_EQ(DescribeBetween(object, {1000.4f, 2000.6f, 3000.0f}, {0.0f, -1500.0f, 4499.6f}).str(),
            L"12000007:12层7号，(1000,2001,3000)-(0,-1500,4500)");
}

TEST(AnalysisObject, NodeDescribesItselfAtItsAdjustedPosition) {
  modeltest::CurrentStore current;
  CPJD node;
  node.id = 2000005;
  node.floor = 2;
  node.numberOnFloor = 5;
  node.SetPosition({100.0f, 200.0f, 3000.0f});
  current.store.nodes[node.id] = node;
  CString text;
  EXPECT_EQ(node.Describe(text).str(), L"2000005:2层5号，(100,200,3000)-(100,200,3000)");
  // Only the store changes here, not the node, so the new text proves that Describe looks up the
  // adjusted position by id and prefers it to the node's own. Both points of the text are that one
  // position.
  current.store.adjustedCoords[node.id] = {150.0f, 250.0f, 3000.0f};
  EXPECT_EQ(node.Describe(text).str(), L"2000005:2层5号，(150,250,3000)-(150,250,3000)");
}

TEST(AnalysisObject, NodeResetKeepsHeaderAndClearsEverythingElse) {
  CPJD node;
  node.id = 1000002;
  node.floor = 1;
  node.tower = 3;
  node.numberOnFloor = 2;
  node.hostEntityId = 9;
  node.SetPosition({1.0f, 2.0f, 3.0f});
  node.kind = kSupportNode;
  node.deadTotal = 5.0f;
  node.restraints = {1, 1, 1, 0, 0, 0};
  node.loads.push_back({1, nullptr});
  node.Reset();
  EXPECT_EQ(node.id, 1000002);
  EXPECT_EQ(node.floor, 1);
  EXPECT_EQ(node.tower, 3);
  EXPECT_EQ(node.numberOnFloor, 2);
  EXPECT_EQ(node.hostEntityId, 9);
  EXPECT_TRUE(modeltest::IsAt(node.Position(), 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(node.kind, kFreeNode);
  EXPECT_EQ(node.deadTotal, 0.0f);
  EXPECT_EQ(node.restraints, (std::array<uint8_t, 6>{}));
  EXPECT_TRUE(node.loads.empty());

  // This store has no adjusted position for the node, so the text shows the kept header with the
  // cleared coordinates.
  modeltest::CurrentStore current;
  CString text;
  EXPECT_EQ(node.Describe(text).str(), L"1000002:1层2号，(0,0,0)-(0,0,0)");
}

TEST(AnalysisObject, GridLineResetKeepsHeaderAndDescribesAsEmpty) {
  CPWG line;
  line.id = 3000007;
  line.floor = 3;
  line.nodeI = 1;
  line.nodeJ = 2;
  line.arcCentre = 3;
  line.pairedLine = 4;
  line.Reset();
  EXPECT_EQ(line.id, 3000007);
  EXPECT_EQ(line.floor, 3);
  EXPECT_EQ(line.nodeI, 0);
  EXPECT_EQ(line.nodeJ, 0);
  EXPECT_EQ(line.arcCentre, 0);
  EXPECT_EQ(line.pairedLine, 0);
  CString text = L"x";
  EXPECT_TRUE(line.Describe(text).IsEmpty());
}

// The fake host collects the messages. A node must give its code without one, so the list is
// checked to be empty before the grid line adds the only message.
TEST(ElementTypeCode, NodeIsMinusOneAndOtherClassesAreReported) {
  modeltest::FakeHost host;
  EXPECT_EQ(ElementTypeCode(CPJD()), -1);
  EXPECT_EQ(CPJD::NodeTypeCode(), -1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ElementTypeCode(CPWG()), -9999);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].str(), L"Not handled component load.");
}

}  // namespace
