// Export nodes, floors and towers, and per-floor numbers of the ABAQUS model converter.
#include "AnalysisStoreBuilder.h"
#include "LogRecorder.h"
#include "TowerDataFixture.h"
#include "building/Parameters.h"
#include "export/abaqus/model/FeaInfoReader.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace kvq::abaqus;
using kvqtest::OneBayStorey;
using kvqtest::StoreId;

TEST(AbaqusConverterNodes, RestraintsAndMassesOfExportNodes) {
  kvqSetPvel(309, 0.5f);
  kvqtest::AnalysisStoreBuilder builder;
  struct Case {
    const char* label;
    int kind;
    bool supportEntry;
    float dead, live;
    int massControl;
    bool fixed;
    float mass;
  };
  const Case cases[] = {
      {"a support without a support entry is fixed", kSupportNode, false, 0, 0, 0, true, 0},
      {"a support with a support entry is not", kSupportNode, true, 0, 0, 0, false, 0},
      {"a wall-bottom node always is", kWallBottomSupportNode, true, 0, 0, 0, true, 0},
      {"mass (D + psi L) x 0.1", kFreeNode, false, 10, 4, 0, false, 1.2f},
      {"negative mass control: no mass", kFreeNode, false, 10, 4, -1, false, 0},
      {"a negative mass is none", kFreeNode, false, -20, 4, 0, false, 0},
      {"a basement node", kBasementNode, false, 0, 0, 0, false, 0},
  };
  DataModel model;
  FeaInfoReader reader;
  int number = 0;
  for (const Case& c : cases) {
    const int id = StoreId(2, ++number);
    CPJD& node = builder.Node(id, 100.0f * number, 0, 6000, c.kind);
    node.tower = 1;
    node.deadTotal = c.dead;
    node.liveTotal = c.live;
    node.rigidFloor = c.massControl;
    node.nodeValue = 7.5f;
    node.replacementNode = 42;
    if (c.supportEntry) builder.Store().nodeConstraints[id] = {};
    EXPECT_EQ(reader.AddExportNode(model, builder.Store(), node), id);
    EXPECT_EQ(model.m_mapFixedNode.contains(id), c.fixed) << c.label;
    EXPECT_FLOAT_EQ(model.m_mapNode.at(id).mass, c.mass) << c.label;
    EXPECT_EQ(model.m_mapKind4Node.contains(id), c.kind == kBasementNode) << c.label;
  }
  const DmNode& first = model.m_mapNode.at(StoreId(2, 1));
  EXPECT_EQ(first.analysisValue, 7.5f);
  EXPECT_EQ(first.partner, 42);
  EXPECT_EQ(model.m_mapFloorTowers, (DataModel::IntMap<DataModel::IntList>{{2, {1}}}));

  // Adjusted coordinates win; an existing record stays as it was.
  builder.Store().adjustedCoords[StoreId(2, 1)] = {1, 2, 3};
  const DmNode before = model.m_mapNode.at(StoreId(2, 1));
  reader.AddExportNode(model, builder.Store(), builder.Store().nodes.at(StoreId(2, 1)));
  EXPECT_EQ(model.m_mapNode.at(StoreId(2, 1)), before);
  const int moved = StoreId(2, 99);
  builder.Node(moved, 0, 0, 0);
  builder.Store().adjustedCoords[moved] = {1, 2, 3};
  EXPECT_EQ(reader.EnsureExportNode(model, builder.Store(), moved), 1);
  EXPECT_EQ(model.m_mapNode.at(moved).z, 3.0);

  // Basement floors fixed: floor 2 is within two basement floors.
  DataModel basement;
  basement.m_bBasementFixed = 1;
  basement.m_nBasementFloors = 2;
  reader.AddExportNode(basement, builder.Store(), builder.Store().nodes.at(StoreId(2, 4)));
  EXPECT_TRUE(basement.m_mapFixedNode.contains(StoreId(2, 4)));
}

TEST(AbaqusConverterNodes, LookupsNeverAddToTheStore) {
  kvqtest::AnalysisStoreBuilder builder;
  const OneBayStorey storey(builder);
  const std::size_t nodes = builder.Store().nodes.size();
  DataModel model;
  FeaInfoReader reader;
  EXPECT_EQ(reader.EnsureExportNode(model, builder.Store(), StoreId(1, 77)), 0);
  std::vector<int> ids{StoreId(1, 77), OneBayStorey::kCorner1, OneBayStorey::kBeamMiddle};
  reader.AddExportNodes(model, builder.Store(), ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(builder.Store().nodes.size(), nodes);
  EXPECT_EQ(model.m_mapNode.size(), 2u);
  EXPECT_TRUE(FeaInfoReader::HasMissingNode(model, builder.Store(), {OneBayStorey::kCorner1 + 1}));
  EXPECT_FALSE(FeaInfoReader::HasMissingNode(model, builder.Store(), {OneBayStorey::kCorner1, StoreId(1, 77)}));
  EXPECT_FALSE(FeaInfoReader::HasMissingNode(model, builder.Store(), {}));

  // Flagged nodes: only the positions marked 1, and only when both lists are of one length.
  model.m_vecNodeFlagA = {StoreId(1, 3), StoreId(1, 4), StoreId(1, 77)};
  model.m_vecNodeFlagB = {1, 0, 1};
  reader.EnsureFlaggedNodes(model, builder.Store());
  EXPECT_TRUE(model.m_mapNode.contains(StoreId(1, 3)));
  EXPECT_FALSE(model.m_mapNode.contains(StoreId(1, 4)));
  EXPECT_EQ(builder.Store().nodes.size(), nodes);
}

TEST(AbaqusConverterNodes, FloorTowerPairs) {
  DataModel model;
  FeaInfoReader reader;
  reader.AddFloorTower(model, 0, 3);
  reader.AddFloorTower(model, 2, 0);
  EXPECT_TRUE(model.m_mapFloorTowerPair.empty());
  reader.AddFloorTower(model, 2, 3);
  reader.AddFloorTower(model, 2, 3);
  reader.AddFloorTower(model, 2, 1);
  reader.AddFloorTower(model, 1, 3);
  EXPECT_EQ(model.m_mapFloorTowers, (DataModel::IntMap<DataModel::IntList>{{1, {3}}, {2, {3, 1}}}));
  EXPECT_EQ(model.m_mapTowerFloors, (DataModel::IntMap<DataModel::IntList>{{1, {2}}, {3, {2, 1}}}));
  EXPECT_EQ(model.m_mapFloorTowerPair.size(), 3u);
}

TEST(AbaqusConverterNodes, TowerFloorLinks) {
  StructureTowerInfo::CPTowPre& towers = *GetTowerData();
  towertest::PutTower(towers, 1, 1, towertest::Rectangle(0, 0, 10, 10));
  towertest::PutTower(towers, 2, 1, towertest::Rectangle(0, 0, 10, 10)).vDownTow = {{1, 1}, {1, 2}};
  towertest::PutTower(towers, 2, 2, towertest::Rectangle(20, 0, 30, 10)).vDownTow = {{1, 1}};
  DataModel model;
  FeaInfoReader reader;
  const std::vector<std::pair<int, int>> floorTowers{{2, 1}, {1, 1}, {2, 2}, {3, 2}, {2, 9}};
  for (const auto& [floor, tower] : floorTowers) reader.AddFloorTower(model, floor, tower);
  model.m_mapFloorTower[{2, 2}] = {7, 7};  // an existing link stays
  reader.LinkTowerFloors(model);
  const DataModel::PairMap<DataModel::IntPair> expected{
      {{1, 1}, {0, 0}},  // no tower below
      {{2, 1}, {1, 1}},  // the first of two below
      {{2, 2}, {7, 7}},
      {{3, 2}, {0, 0}},  // a floor beyond the tower data
      {{2, 9}, {0, 0}},  // a tower not on its floor
  };
  EXPECT_EQ(model.m_mapFloorTower, expected);
}

TEST(AbaqusConverterNodes, PerFloorNumbersStayInTheirTables) {
  kvqtest::LogRecorder log;
  kvqtest::AnalysisStoreBuilder builder;
  const OneBayStorey storey(builder);
  DataModel model;
  FeaInfoReader reader;
  reader.InitFloorNumbering(builder.Store(), model);
  EXPECT_EQ(model.m_arrFloorMaxNode[0], 4);
  EXPECT_EQ(model.m_arrFloorMaxNode[1], 5);
  EXPECT_EQ(model.m_arrFloorMaxElem[1], 204);  // four column segments after two beam segments
  EXPECT_EQ(reader.NextFloorElementNumber(model, 1), StoreId(1, 205));
  EXPECT_EQ(reader.NextFloorElementNumber(model, 1), StoreId(1, 206));
  const int added = reader.NewExportNode(model, 1, 2, 3, 1, 1);
  EXPECT_EQ(added, StoreId(1, 6));
  EXPECT_EQ(model.m_mapNode.at(added).x, 1.0);
  EXPECT_EQ(model.m_mapFloorTowers.at(1), DataModel::IntList{1});
  EXPECT_EQ(log.ErrorCount(), 0u);
  // Numbers export nodes hold already are passed over, never taken over.
  model.m_mapNode[StoreId(1, 7)].id = StoreId(1, 7);
  model.m_mapNode[StoreId(1, 8)].id = StoreId(1, 8);
  EXPECT_EQ(reader.NewExportNode(model, 4, 5, 6, 1, 1), StoreId(1, 9));
  EXPECT_EQ(model.m_mapNode.at(StoreId(1, 9)).z, 6.0);
  model.m_mapNode.erase(StoreId(1, 7));
  model.m_mapNode.erase(StoreId(1, 8));
  model.m_mapNode.erase(StoreId(1, 9));

  for (int floor : {-1, 300, 1000}) {
    EXPECT_EQ(reader.NewExportNode(model, 0, 0, 0, floor, 1), 0);
    EXPECT_EQ(reader.NextFloorElementNumber(model, floor), 0);
  }
  EXPECT_EQ(model.m_mapNode.size(), 1u);
  ASSERT_EQ(log.ErrorCount(), 6u);
  EXPECT_NE(log.errors[2].find(L"300"), std::wstring::npos);

  // A model of more floors than the tables: the floors above 299 are reported, not written.
  builder.Node(StoreId(320, 5), 0, 0, 0);
  DataModel tall;
  reader.InitFloorNumbering(builder.Store(), tall);
  EXPECT_EQ(log.ErrorCount(), 7u);
  EXPECT_EQ(tall.m_arrFloorMaxNode[1], 5);
}

}  // namespace
