// The nodes of a MIDAS model: analysis nodes with their masses, supports, axes and loads, nodes
// added at positions, the position index, and the stages nodes end in.
#include "AnalysisStoreBuilder.h"
#include "building/Parameters.h"
#include "export/midas/MidasNodes.h"
#include "host/CommandFunc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using kvq::midas::MidasBuildContext;
using kvq::midas::MidasModel;
using kvqtest::StoreId;

class MidasNodesTest : public ::testing::Test {
 protected:
  MidasNodesTest() { kvqSetPvel(309, 0.5f); }
  kvqtest::AnalysisStoreBuilder builder;
  MidasBuildContext context;
  MidasModel model;
};

TEST_F(MidasNodesTest, AnAnalysisNodeTakesItsMassSupportStageAndLoadsAsItsRigidFloorAllows) {
  struct Case {
    const char* what;
    int kind;
    int rigidFloor, masterCode;
    float dead, live;
    int vertical;  // analysis parameter 604
    int floor, constructionStage;
    // Expected:
    std::array<float, 3> masses;
    bool fixed, pinned, massNode;
    std::size_t loads;
    int stage;
  };
  // Dead 100 and live 40 with the live-load mass factor 0.5: (100 + 0.5 × 40) × 0.1 = 12 t.
  // clang-format off
  const Case cases[] = {
      {"free node, horizontal seismic only", kFreeNode, 0, 0, 100, 40, 60401, 2, 0, {12, 12, 0}, false, false, true, 2, 2},
      {"vertical by factor: Z as X", kFreeNode, 0, 0, 100, 40, 60403, 2, 0, {12, 12, 12}, false, false, true, 2, 2},
      {"vertical by spectrum: Z as X", kFreeNode, 0, 0, 100, 40, 60404, 2, 0, {12, 12, 12}, false, false, true, 2, 2},
      {"rigid-floor master: no mass, no loads", kFreeNode, -1, 0, 100, 40, 60403, 2, 0, {0, 0, 0}, false, false, false, 0, 2},
      {"slave of a rigid floor keeps both", kFreeNode, StoreId(2, 9), 0, 100, 40, 60401, 2, 0, {12, 12, 0}, false, false, true, 2, 2},
      {"forced master: mass kept, not written", kFreeNode, StoreId(2, 9), -2, 100, 40, 60401, 2, 0, {12, 12, 0}, false, false, false, 0, 2},
      {"forced reference unset: a master's loads", kFreeNode, -1, -9999, 100, 40, 60401, 2, 0, {0, 0, 0}, false, false, false, 2, 2},
      {"upward totals: no negative mass", kFreeNode, 0, 0, -50, 0, 60401, 2, 0, {0, 0, 0}, false, false, false, 2, 2},
      {"fixed support", kSupportNode, 0, 0, 0, 0, 60401, 0, 0, {0, 0, 0}, true, false, false, 2, 1},
      {"support under a meshed wall", kWallBottomSupportNode, 0, 0, 0, 0, 60401, 0, 0, {0, 0, 0}, true, false, false, 2, 1},
      {"basement soil node: pinned", kBasementNode, 0, 0, 0, 0, 60401, 1, 0, {0, 0, 0}, false, true, false, 2, 1},
      {"construction step wins over the floor", kFreeNode, 0, 0, 0, 0, 60401, 5, 3, {0, 0, 0}, false, false, false, 2, 3},
      {"floor 5 stays stage 5 whatever the stage count", kFreeNode, 0, 0, 0, 0, 60401, 5, 0, {0, 0, 0}, false, false, false, 2, 5},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kvqtest::AnalysisStoreBuilder store;
    const int id = StoreId(c.floor, 1);
    CPJD& node = store.Node(id, 1000, 2000, 3000, c.kind);
    node.rigidFloor = c.rigidFloor;
    node.masterCode = c.masterCode;
    node.deadTotal = c.dead;
    node.liveTotal = c.live;
    node.constructionStage = c.constructionStage;
    store.NodalLoad(node, 1, {0, 0, -10, 0, 0, 0});
    store.NodalLoad(node, 2, {1, 0, -3, 0, 0, 4}, 2);
    store.NodalLoad(node, 1, {0, 0, -2, 0, 0, 0}, kvq::model::kLoadSelfWeight);  // never a nodal load
    kvqSetPvel(604, c.vertical);
    MidasBuildContext ctx;
    MidasModel m;
    m.stageCount = 3;

    ASSERT_EQ(kvq::midas::AddAnalysisNode(ctx, store.Store(), m, node), id);
    const kvq::midas::MidasNode& added = m.nodes.at(id);
    EXPECT_EQ(added.number, 1);
    EXPECT_EQ(added.key, id);
    EXPECT_EQ(added.masses, c.masses);
    EXPECT_EQ(added.stage, c.stage);
    EXPECT_EQ(added.rigidFloorReference, c.rigidFloor);
    EXPECT_EQ(m.fixedNodes.count(id), c.fixed ? 1u : 0u);
    EXPECT_EQ(m.pinnedNodes.count(id), c.pinned ? 1u : 0u);
    EXPECT_EQ(m.massNodes.size(), c.massNode ? 1u : 0u);
    ASSERT_EQ(m.nodalLoads.size(), c.loads);
    if (c.loads == 2) {
      EXPECT_EQ(m.nodalLoads[0].loadCase, 1);
      EXPECT_EQ(m.nodalLoads[0].nodeNumber, 1);
      EXPECT_EQ(m.nodalLoads[0].values, (std::vector<float>{0, 0, -10, 0, 0, 0}));
      EXPECT_EQ(m.nodalLoads[1].loadCase, 2);
      EXPECT_EQ(m.nodalLoads[1].values, (std::vector<float>{1, 0, -3, 0, 0, 4}));
    }
    EXPECT_EQ(m.nodeAnalysisIds, (std::map<int, int>{{1, id}}));
    EXPECT_TRUE(m.localAxisNodes.empty());
  }
}

TEST_F(MidasNodesTest, ANodeEnteredTwiceKeepsItsFirstNumber) {
  CPJD& node = builder.Node(StoreId(1, 1), 0, 0, 3000);
  EXPECT_EQ(kvq::midas::AddAnalysisNode(context, builder.Store(), model, node), node.id);
  EXPECT_EQ(kvq::midas::AddAnalysisNode(context, builder.Store(), model, node), node.id);
  EXPECT_EQ(model.nodes.at(node.id).number, 1);
  EXPECT_EQ(context.nodeCounter, 2);
  EXPECT_EQ(model.nodeAnalysisIds.size(), 1u);
}

TEST_F(MidasNodesTest, CoordinatesThatAreNotNumbersAddNothingAndAreTold) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  CPJD& own = builder.Node(StoreId(1, 1), nan, 0, 3000, kSupportNode);
  CPJD& adjusted = builder.Node(StoreId(1, 2), 0, 0, 3000);
  builder.Store().adjustedCoords[adjusted.id] = {0, 0, -inf};  // the adjusted position is the one read
  CPJD& fine = builder.Node(StoreId(1, 3), 0, 0, 3000);
  builder.Store().adjustedCoords[fine.id] = {10, 20, 3010};

  EXPECT_EQ(kvq::midas::AddAnalysisNode(context, builder.Store(), model, own), 0);
  EXPECT_EQ(kvq::midas::AddAnalysisNode(context, builder.Store(), model, adjusted), 0);
  EXPECT_EQ(kvq::midas::AddAnalysisNode(context, builder.Store(), model, fine), fine.id);
  EXPECT_EQ(model.nodes.size(), 1u);
  EXPECT_TRUE(model.fixedNodes.empty());
  EXPECT_EQ(model.nodes.at(fine.id).number, 1);  // the skipped nodes took no number
  EXPECT_EQ(model.nodes.at(fine.id).z, 3010);
  EXPECT_EQ(context.positionIndex.size(), 1u);
  int told = 0;
  for (const std::wstring& line : kvqhost::CommandLineLines())
    if (line.find(L"1000001") != std::wstring::npos || line.find(L"1000002") != std::wstring::npos) ++told;
  EXPECT_EQ(told, 2);
}

TEST_F(MidasNodesTest, LocalAxesAreOfUnitLengthAndAZeroVectorStaysZero) {
  CPJD& node = builder.Node(StoreId(0, 1), 0, 0, 0, kSupportNode);
  builder.NodeAxes(node.id, {2, 0, 0}, {0, 3, 4});
  CPJD& degenerate = builder.Node(StoreId(0, 2), 6000, 0, 0, kSupportNode);
  builder.NodeAxes(degenerate.id, {0, 0, 0}, {0, -5, 0});
  kvq::midas::AddAnalysisNode(context, builder.Store(), model, node);
  kvq::midas::AddAnalysisNode(context, builder.Store(), model, degenerate);

  ASSERT_EQ(model.localAxisNodes.size(), 2u);
  EXPECT_EQ(model.localAxisNodes[0].number, 1);
  EXPECT_EQ(model.localAxisNodes[0].axis1, (std::array<double, 3>{1, 0, 0}));
  EXPECT_NEAR(model.localAxisNodes[0].axis2[1], 0.6, 1e-15);
  EXPECT_NEAR(model.localAxisNodes[0].axis2[2], 0.8, 1e-15);
  EXPECT_EQ(model.localAxisNodes[1].axis1, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(model.localAxisNodes[1].axis2, (std::array<double, 3>{0, -1, 0}));
  EXPECT_EQ(model.nodes.at(node.id).axis2, model.localAxisNodes[0].axis2);
}

TEST_F(MidasNodesTest, NodesAtPositionsShareTheKeyOfTheirPositionTextAndUseANumberEachTime) {
  CPJD& analysis = builder.Node(StoreId(1, 7), 500, 0, 3000);
  ASSERT_EQ(kvq::midas::AddAnalysisNode(context, builder.Store(), model, analysis), analysis.id);

  struct Case {
    const char* what;
    float x, y, z;
    int key, number;
  };
  const Case cases[] = {
      {"a new position", 2000, 0, 3000, -1, 2},
      {"0.004 mm away: the same text, a number used up", 2000.004f, 0, 3000, -1, 3},
      {"1.0049 gives the text 1.00", 1.0049f, 0, 0, -2, 4},
      {"1.0051, 0.0002 further, gives 1.01: another node", 1.0051f, 0, 0, -3, 5},
      {"at the analysis node: its id", 500, 0, 3000.001f, analysis.id, 6},
  };
  for (const Case& c : cases) {
    int number = 0;
    EXPECT_EQ(kvq::midas::AddNodeAt(context, model, c.x, c.y, c.z, 1, number, 4), c.key) << c.what;
    EXPECT_EQ(number, c.number) << c.what;
  }
  EXPECT_EQ(context.nextAddedKey, -4);
  EXPECT_EQ(context.nodeCounter, 7);
  ASSERT_EQ(model.addedNodes.size(), 3u);
  EXPECT_EQ(model.addedNodes.at(-1).number, 2);
  EXPECT_EQ(model.addedNodes.at(-1).x, 2000);  // the first node at a position stays
  EXPECT_EQ(model.addedNodes.at(-2).number, 4);
  EXPECT_EQ(model.addedNodes.at(-3).number, 5);
  EXPECT_EQ(model.addedNodes.at(-3).stage, 4);
  EXPECT_EQ(model.addedNodes.at(-3).floor, 1);
  EXPECT_EQ(model.nodes.size(), 1u);
}

TEST_F(MidasNodesTest, AnAnalysisNodeStaysUnderItsIdWhereAnotherNodeHoldsThePosition) {
  int number = 0;
  ASSERT_EQ(kvq::midas::AddNodeAt(context, model, 0, 0, 3000, 1, number, 1), -1);
  CPJD& analysis = builder.Node(StoreId(1, 1), 0, 0, 3000);
  EXPECT_EQ(kvq::midas::AddAnalysisNode(context, builder.Store(), model, analysis), analysis.id);
  EXPECT_EQ(model.nodes.at(analysis.id).number, 2);
  // The position keeps answering the node first put there.
  EXPECT_EQ(kvq::midas::AddNodeAt(context, model, 0, 0, 3000, 1, number, 1), -1);
}

TEST_F(MidasNodesTest, NodesEndInADeclaredStageNoLaterThanTheirFirstElement) {
  const auto node = [this](int key, int stage) {
    kvq::midas::MidasNode record;
    record.key = key;
    record.stage = stage;
    if (key > 0)
      model.nodes[key] = record;
    else
      model.addedNodes[key] = record;
  };
  node(1, 5);   // on floor 5 of a model with stages 1 and 3: ends in its earliest element's stage
  node(2, 5);   // only on the stage-3 column
  node(3, 2);   // no element: the latest declared stage before its own
  node(4, 0);   // no element, before every stage: the first
  node(-1, 9);  // an added node of a plate
  model.stages = {{1, 1}, {3, 3}};
  kvq::midas::MidasLine column;
  column.nodeI = 1;
  column.nodeJ = 2;
  column.stage = 3;
  model.lineElements[10] = column;
  kvq::midas::MidasPlate plate;
  plate.nodes = {1, -1};
  plate.stage = 1;
  model.plates.push_back(plate);

  kvq::midas::SettleNodeStages(model);
  EXPECT_EQ(model.nodes.at(1).stage, 1);
  EXPECT_EQ(model.nodes.at(2).stage, 3);
  EXPECT_EQ(model.nodes.at(3).stage, 1);
  EXPECT_EQ(model.nodes.at(4).stage, 1);
  EXPECT_EQ(model.addedNodes.at(-1).stage, 1);

  // Without declared stages nothing moves.
  MidasModel plain;
  plain.nodes[1].stage = 5;
  kvq::midas::SettleNodeStages(plain);
  EXPECT_EQ(plain.nodes.at(1).stage, 5);
}

}  // namespace

// The index keeps every text it is given, over many blocks of texts and the longest texts alike,
// and answers a position by its text alone.
TEST(MidasPositionIndex, AnswersEveryPositionByItsTextAfterManyOthers) {
  kvq::midas::MidasPositionIndex index;
  const auto x = [](int k) { return static_cast<float>(k % 97) * 1250.5f; };
  const auto z = [](int k) { return static_cast<float>(k / 97) * 3300.0f; };
  for (int k = 1; k <= 20000; ++k) ASSERT_EQ(index.Register(x(k), -0.25f * static_cast<float>(k), z(k), k), 0) << k;
  EXPECT_EQ(index.Register(3.4e38f, -3.4e38f, 1.0f, -1), 0);
  EXPECT_EQ(index.Register(0.0f, 0.0f, 0.0f, -2), 0);
  // A negative zero is another text ("-0.00"), so another position.
  EXPECT_EQ(index.Register(-0.0f, 0.0f, 0.0f, -3), 0);
  EXPECT_EQ(index.Register(-0.004f, 0.0f, 0.0f, -4), -3);
  EXPECT_EQ(index.size(), 20003u);
  for (int k = 1; k <= 20000; ++k)
    ASSERT_EQ(index.Register(x(k) + 0.001f, -0.25f * static_cast<float>(k), z(k), -5), k) << k;
  EXPECT_EQ(index.Register(3.4e38f, -3.4e38f, 1.004f, -5), -1);
  EXPECT_EQ(index.size(), 20003u);

  // A copy answers alike and goes its own way.
  kvq::midas::MidasPositionIndex copy;
  copy = index;
  index = kvq::midas::MidasPositionIndex();
  EXPECT_EQ(copy.Register(x(20000), -5000.0f, z(20000), -6), 20000);
  EXPECT_EQ(copy.Register(1.0f, 2.0f, 3.0f, -7), 0);
  EXPECT_EQ(copy.size(), 20004u);
  EXPECT_EQ(index.Register(1.0f, 2.0f, 3.0f, -8), 0);
}
