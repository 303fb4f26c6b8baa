// Floors and nodes of the ABAQUS export model: storey heights, the bar nodes, support springs and
// their connectors, node links with their reference vectors, couplings and node pairs.
#include "AnalysisStoreBuilder.h"
#include "ExportStoreFactory.h"
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "export/abaqus/model/NodeLinks.h"
#include "export/abaqus/model/OrientationText.h"
#include "host/Project.h"
#include "model/Node.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kvq::abaqus;
using kvqtest::StoreId;

TEST(AbaqusFloors, StoreyHeightsElevationsAndAWarningForAStoreyWithoutHeight) {
  const std::filesystem::path root = std::filesystem::current_path();
  kvqtest::InstallHostStoreys({{-1.5, 3600}, {2.1, 0}, {2.1, 3300}}, root);
  kvqhost::SetProjectName(kvq::FromFsPath(root / "demo"));
  kvqtest::WriteBytes(root / "EPWARNING.LOG", "");
  kvqSetPvel(106, 1);
  kvqtest::AnalysisStoreBuilder builder;
  builder.Store().floorCount = 3;
  DataModel model;
  model.m_mapFloor[3] = {3, 9, 3, 1, 1};  // an existing entry stays
  FeaInfoReader reader;
  reader.ReadFloors(model, builder.Store());
  EXPECT_EQ(model.m_mapFloor.at(1), (DmFloor{1, 1, 1, 3600, -1500}));
  EXPECT_EQ(model.m_mapFloor.at(2), (DmFloor{2, 2, 2, 3300, 2100}));
  EXPECT_EQ(model.m_mapFloor.at(3), (DmFloor{3, 9, 3, 1, 1}));
  EXPECT_EQ(model.m_nFloorCount, 3);
  EXPECT_EQ(model.m_nBasementFloors, 1);
  EXPECT_EQ(kvq::AnsiToWide(kvqtest::ReadBytes(root / "EPWARNING.LOG")),
            L"[WARNING]\r\n楼层层高异常或者存在空间层!\r\n");
}

class AbaqusNodes : public ::testing::Test {
 protected:
  // Floor 1 has a beam of two nodes at 3000; floor 0 the supports below them.
  void SetUp() override {
    builder.Node(StoreId(0, 1), 0, 0, 0, kSupportNode);
    builder.Node(StoreId(0, 2), 6000, 0, 0, kSupportNode);
    builder.Node(StoreId(1, 1), 0, 0, 3000);
    builder.Node(StoreId(1, 2), 6000, 0, 3000);
    builder.SegmentedBeam(StoreId(1, 11), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101));
    builder.SegmentedColumn(StoreId(1, 21), {StoreId(0, 1), StoreId(1, 1)}, StoreId(1, 201));
    builder.SegmentedColumn(StoreId(1, 22), {StoreId(0, 2), StoreId(1, 2)}, StoreId(1, 202));
    model.m_nNextElemId = 40;
  }
  void Springs(int node, std::array<double, 6> k) { builder.Store().nodeSprings[node] = k; }
  void Tie(int node, int partner, std::array<int, 6> flags = {}) {
    kvq::model::NodeConstraint tie{};
    tie[0] = partner;
    for (std::size_t i = 0; i < 6; ++i) tie[2 + i] = flags[i];
    builder.Store().nodeConstraints[node] = tie;
  }

  kvqtest::AnalysisStoreBuilder builder;
  DataModel model;
  FeaInfoReader reader;
};

TEST_F(AbaqusNodes, SpringsOnTheirOwnOnAGroundConnectorOrAConnectorToTheLinkedNode) {
  model.m_nAnalysisKind = 3;
  Springs(StoreId(0, 1), {100, 200, 0, 0, 0, 5});     // exported, grounded 500 below
  Springs(StoreId(0, 2), {0, 0, 5000, 0, 0, 0.009});  // only vertical: below the sum of 0.01
  builder.Node(StoreId(1, 3), 6000, 2000, 3000);
  Springs(StoreId(1, 3), {1, 1, 1, 1, 1, 1});  // linked: a connector to its partner only
  Tie(StoreId(1, 3), StoreId(1, 2));
  builder.Store().nodes.at(StoreId(1, 3)).constructionStage = 4;
  reader.ReadNodes(model, builder.Store());

  EXPECT_EQ(model.m_vecSpringNode, std::vector<int>{StoreId(0, 1)});
  EXPECT_EQ(*model.m_mapNode.at(StoreId(0, 1)).springs, (std::vector<double>{100, 200, 0, 0, 0, 5}));
  EXPECT_TRUE(model.m_mapNode.at(StoreId(0, 2)).springs->empty());
  EXPECT_FALSE(model.m_mapNode.contains(StoreId(1, 3)));

  // Connectors are numbered in the order of the spring table: the floor-0 node first.
  ASSERT_EQ(model.m_mapLinkConnector.size(), 1u);
  const DmConnector& linked = model.m_mapLinkConnector.at(41);
  EXPECT_EQ(linked.node, StoreId(1, 3));
  EXPECT_EQ(linked.partner, StoreId(1, 2));
  EXPECT_EQ(linked.stageOrFloor, 4);
  EXPECT_EQ(linked.name, CString(L"0.000000,1.000000,0.000000,0.00,0.00,1.00"));  // along y: z is the reference

  // The ground node: next number of floor 0 (after its two nodes), 500 below, restrained.
  const int ground = StoreId(0, 3);
  ASSERT_TRUE(model.m_mapNode.contains(ground));
  EXPECT_DOUBLE_EQ(model.m_mapNode.at(ground).z, -500.0);
  EXPECT_TRUE(model.m_mapFixedNode.contains(ground));
  ASSERT_EQ(model.m_mapRigidLink.size(), 1u);
  const DmConnector& grounded = model.m_mapRigidLink.at(40);
  EXPECT_EQ(grounded.node, StoreId(0, 1));
  EXPECT_EQ(grounded.partner, ground);
  EXPECT_EQ(grounded.dofs, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(grounded.elasticKind, 1);
  EXPECT_EQ(grounded.values, (std::array<double, 6>{100, 200, 0, 0, 0, 5}));
  EXPECT_EQ(grounded.name, CString(L"0.000000,0.000000,1.000000,0.00,1.00,0.00"));
  EXPECT_EQ(model.m_mapOrientation, (DataModel::TextMap<int>{{grounded.name, 0}, {linked.name, 1}}));
  EXPECT_EQ(model.m_nNextElemId, 42);
}

TEST_F(AbaqusNodes, ConnectorOrientationsNeverRunAlongTheirReference) {
  struct Case {
    Vec3 node, partner;
    const wchar_t* key;
  };
  const Case cases[] = {
      {{0, 0, 500}, {0, 0, 0}, L"0.000000,0.000000,1.000000,0.00,1.00,0.00"},
      {{3, 0, 4}, {0, 0, 0}, L"0.600000,0.000000,0.800000,0.00,1.00,0.00"},
      {{0, -7, 0}, {0, 0, 0}, L"0.000000,-1.000000,0.000000,0.00,0.00,1.00"},
      {{0.0001, 2000, 0}, {0, 0, 0}, L"0.000000,1.000000,0.000000,0.00,0.00,1.00"},
      {{5, 5, 5}, {5, 5, 5}, L"1.000000,0.000000,0.000000,0.00,1.00,0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConnectorOrientationKey(c.node, c.partner), CString(c.key));
  EXPECT_EQ(DirectionText({1e-7, 0, 0}, {0, 0, 0}), CString(L"0.000000,0.000000,0.000000,"));
}

TEST_F(AbaqusNodes, LinksTakeTheirValuesPerDegreeOfFreedomAndARunningNumber) {
  kvqtest::LogRecorder log;
  builder.Node(StoreId(1, 5), 0, 0, 6000);
  SpecialDefine::SNLProp link;
  link.linkType = 3;
  link.dofActive = {1, 0, 1, 0, 0, 0};
  link.ke = {10, 11, 12, 13, 14, 15};
  link.ce = {20, 21, 22, 23, 24, 25};
  link.dofNonlinear = {1, 1, 0, 0, 0, 0};
  link.k = {30, 31, 32, 33, 34, 35};
  link.p2 = {40, 41, 42, 43, 44, 45};
  link.p3 = {50, 51, 52, 53, 54, 55};
  link.p4 = {60, 61, 62, 63, 64, 65};
  builder.Store().nodeLinks.Put(StoreId(1, 5), link);  // partner: the floor's first node, plumb below
  Tie(StoreId(1, 5), StoreId(1, 1));
  builder.Store().nodeLinks.Put(StoreId(1, 2), link);  // no partner on a floor above 0: dropped
  builder.Store().nodeLinks.Put(StoreId(0, 2), link);  // floor 0 without partner: nodes 0
  builder.NodeAxes(StoreId(0, 2), {0, 2, 0}, {1, 0, 0});
  reader.ReadNodes(model, builder.Store());

  ASSERT_EQ(model.m_vecNodeLink.size(), 2u);
  const DmNodeLink& ground = model.m_vecNodeLink[0];
  EXPECT_EQ(ground.nodeI, 0);
  EXPECT_EQ(ground.nodeJ, 0);
  EXPECT_EQ(ground.angle, 90);  // atan2(1, 0) x 57.3 = 90.007
  EXPECT_EQ(ground.number, 40);
  const DmNodeLink& tied = model.m_vecNodeLink[1];
  EXPECT_EQ(tied.nodeI, StoreId(1, 5));
  EXPECT_EQ(tied.nodeJ, StoreId(1, 1));
  EXPECT_EQ(tied.floor, 1);
  EXPECT_EQ(tied.stageOrFloor, 1);
  EXPECT_EQ(tied.number, 41);
  EXPECT_EQ(tied.dofs, (std::array<int, 6>{1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(tied.values[0], (std::array<float, 6>{10, 0, 12, 0, 0, 0}));
  EXPECT_EQ(tied.values[2], (std::array<float, 6>{30, 0, 32, 0, 0, 0}));
  EXPECT_EQ(tied.values[5], (std::array<float, 6>{60, 0, 62, 0, 0, 0}));
  EXPECT_EQ(tied.values[6], (std::array<float, 6>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(tied.reference, (std::array<double, 3>{0, 1, 0}));  // the node above its partner
  // An isolator's partner, an export node, is flagged; the link node itself is not an export node.
  EXPECT_EQ(model.m_mapNode.at(StoreId(1, 1)).linkFlag, 1);
  EXPECT_EQ(model.m_nNextElemId, 42);
  EXPECT_EQ(log.warnings, std::vector<std::wstring>{L"由于0节点丢失,相关约束信息被忽略"});
}

TEST_F(AbaqusNodes, CouplingsOfTiedNodesWithoutLinkTakeRigidOrSpringValues) {
  builder.Node(StoreId(1, 6), 100, 0, 3000);
  Tie(StoreId(1, 6), StoreId(1, 1), {1, 1, 0, 0, 0, 1});
  Springs(StoreId(1, 6), {0, 0, 2.5, 0, 7, 0});
  builder.Node(StoreId(1, 7), 200, 0, 3000);
  Tie(StoreId(1, 7), 0, {1, 1, 1, 1, 1, 1});  // no master: no coupling
  reader.ReadNodes(model, builder.Store());
  ASSERT_EQ(model.m_vecNodeCoupling.size(), 1u);
  EXPECT_EQ(model.m_vecNodeCoupling[0].master, StoreId(1, 1));
  EXPECT_EQ(model.m_vecNodeCoupling[0].slave, StoreId(1, 6));
  EXPECT_EQ(model.m_vecNodeCoupling[0].dofs, (std::vector<double>{-1, -1, 2.5, 0, 7, -1}));
}

TEST_F(AbaqusNodes, AFixedBasementGetsTheBarNodesOnly) {
  model.m_bBasementFixed = 1;
  Springs(StoreId(0, 1), {100, 200, 0, 0, 0, 5});
  builder.Store().nodeLinks.Put(StoreId(0, 2), SpecialDefine::SNLProp{});
  builder.Node(StoreId(1, 6), 100, 0, 3000);
  Tie(StoreId(1, 6), StoreId(1, 1));
  reader.ReadNodes(model, builder.Store());
  EXPECT_EQ(model.m_mapNode.size(), 4u);
  EXPECT_TRUE(model.m_vecSpringNode.empty());
  EXPECT_TRUE(model.m_mapRigidLink.empty() && model.m_mapLinkConnector.empty());
  EXPECT_TRUE(model.m_vecNodeLink.empty() && model.m_vecNodeCoupling.empty());
  // The per-floor numbering is in place: floor 1's last element is the column segment 202.
  EXPECT_EQ(model.m_arrFloorMaxElem[1], 202);
  EXPECT_EQ(model.m_arrFloorMaxNode[1], 6);
}

TEST_F(AbaqusNodes, MinorBeamsLeaveTheirNodesOutWhenAskedAndNodePairsAreListedInThrees) {
  model.m_bIgnoreMinor = 1;
  model.m_mapMinorMember[{1, 11}] = {};
  builder.Store().columnElements.Clear();
  reader.ReadNodes(model, builder.Store());
  EXPECT_TRUE(model.m_mapNode.empty());
  model.m_nAnalysisKind = 5;  // the hand-over keeps every member
  reader.ReadNodes(model, builder.Store());
  EXPECT_EQ(model.m_mapNode.size(), 2u);

  auto& pairs = builder.Store().nodeCouplings;
  pairs[4] = {1, 2};
  pairs[5] = {2, 0};  // tied, not between two nodes: not listed
  pairs[6] = {2, 3};
  pairs[9] = {7, 8};
  reader.ReadNodeFlags(model, builder.Store());
  EXPECT_EQ(model.m_vecNodeFlagA, (std::vector<int>{1, 2, 4, 2, 3, 6, 7, 8, 9}));
  EXPECT_EQ(model.m_vecNodeFlagB, std::vector<int>(9, 0));
}

TEST(AbaqusLinkReference, LevelPlumbAndInclinedLinks) {
  struct Case {
    std::array<float, 3> node, partner;
    std::array<double, 3> reference;
  };
  const Case cases[] = {
      {{0, 0, 0}, {3000, 0, 49}, {0, 0, 1}},         {{0, 0, 3000}, {49, 0, 0}, {0, 1, 0}},
      {{0, 0, 0}, {0, 49, 3000}, {0, -1, 0}},        {{0, 0, 0}, {3000, 0, 4000}, {-0.8f, 0, 0.6f}},
      {{0, 0, 4000}, {0, 3000, 0}, {0, 0.8f, 0.6f}},
  };
  for (const Case& c : cases) {
    const std::array<double, 3> got = LinkReferenceVector(c.node, c.partner);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.reference[i], 1e-6) << i;
  }
}

}  // namespace
