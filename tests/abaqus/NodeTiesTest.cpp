// Rigid connectors of the ABAQUS export from node ties: linked nodes and node constraints.
#include "AnalysisStoreBuilder.h"
#include "export/abaqus/model/FeaInfoReader.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::abaqus;
using kvqtest::StoreId;

TEST(AbaqusNodeTies, LinkedNodesBecomeRigidConnectors) {
  kvqtest::AnalysisStoreBuilder builder;
  const int a = StoreId(1, 1), b = StoreId(1, 2), c = StoreId(1, 3), d = StoreId(1, 4), e = StoreId(1, 5),
            f = StoreId(1, 6);
  builder.Node(a, 0, 0, 0).replacementNode = b;  // plumb pair: b above a
  builder.Node(b, 0, 0, 3000).constructionStage = 4;
  builder.Node(c, 5000, 0, 0).replacementNode = d;  // same position: no connector
  builder.Node(d, 5000, 0, 0);
  builder.Node(e, 0, 0, 3000).replacementNode = f;  // level pair along X
  builder.Node(f, 4000, 0, 3000);
  builder.Node(e, 0, 0, 3000).constructionStage = 7;
  DataModel model;
  model.m_nNextElemId = 100;
  FeaInfoReader reader;
  reader.ReadLinkedNodes(model, builder.Store());

  ASSERT_EQ(model.m_mapRigidLink.size(), 2u);
  const DmConnector& plumb = model.m_mapRigidLink.at(100);
  EXPECT_EQ(plumb.node, a);
  EXPECT_EQ(plumb.partner, b);
  // From b down to a, and global X across it (a plumb pair's bar axes have no normal).
  EXPECT_EQ(plumb.name, CString(L"0.000000,0.000000,-1.000000,1.00,0.00,0.00"));
  EXPECT_EQ(plumb.dofs, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(plumb.elasticKind, 0);
  EXPECT_EQ(plumb.values, (std::array<double, 6>{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(plumb.stageOrFloor, 1);  // a's floor: a has no stage
  // 101 went to the pair at one position; the level pair takes the vertical as its normal.
  const DmConnector& level = model.m_mapRigidLink.at(102);
  EXPECT_EQ(level.name, CString(L"-1.000000,0.000000,0.000000,0.00,0.00,1.00"));
  EXPECT_EQ(level.stageOrFloor, 7);
  EXPECT_EQ(model.m_nNextElemId, 103);
  EXPECT_EQ(model.m_mapNode.size(), 6u);  // every tied node is exported
  EXPECT_EQ(model.m_mapOrientation.size(), 2u);
}

TEST(AbaqusNodeTies, ConstraintsWithATiedDegreeOfFreedomBetweenExportNodes) {
  kvqtest::AnalysisStoreBuilder builder;
  const int slave = StoreId(1, 1), master = StoreId(1, 2), loose = StoreId(1, 3), support = StoreId(1, 4),
            away = StoreId(1, 5), absent = StoreId(1, 6);
  builder.Node(slave, 0, 0, 3000);
  builder.Node(master, 1000, 0, 3000);
  builder.Node(loose, 2000, 0, 3000);
  builder.Node(support, 3000, 0, 0, kSupportNode);
  builder.Node(away, 4000, 0, 3000);
  builder.Node(absent, 5000, 0, 3000);
  CPDataSS& store = builder.Store();
  store.nodeConstraints[slave] = {master, 9, 1, 1, 0, 0, 0, 1};
  store.nodeConstraints[loose] = {master, 0, 0, 0, 0, 0, 0, 0};    // nothing tied
  store.nodeConstraints[support] = {master, 0, 1, 1, 1, 1, 1, 1};  // support nodes are passed over
  store.nodeConstraints[away] = {absent, 0, 1, 1, 1, 1, 1, 1};     // master not exported
  DataModel model;
  FeaInfoReader reader;
  for (int id : {slave, master, loose, support, away}) reader.EnsureExportNode(model, store, id);
  model.m_nNextElemId = 40;
  reader.ReadNodeConstraintLinks(model, store);

  ASSERT_EQ(model.m_mapRigidLink.size(), 1u);
  const DmConnector& tie = model.m_mapRigidLink.at(40);
  EXPECT_EQ(tie.node, slave);
  EXPECT_EQ(tie.partner, master);
  EXPECT_EQ(tie.dofs, (std::array<int, 6>{1, 1, 0, 0, 0, 1}));
  EXPECT_EQ(tie.name, CString(L"1.00,0.00,0.00,0.00,1.00,0.00"));
  EXPECT_EQ(model.m_mapOrientation.at(tie.name), 0);
  EXPECT_EQ(model.m_nNextElemId, 41);
  EXPECT_FALSE(model.m_mapNode.contains(absent));
}

}  // namespace
