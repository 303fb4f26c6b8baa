// Nodal loads of the ABAQUS model converter: tables by case and group, loads of dropped nodes,
// short beams as connectors, and the balance of the nodal and wall loads the model receives.
#include "AnalysisStoreBuilder.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/CPLoad.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace kvq::abaqus;
using kvqtest::OneBayStorey;
using kvqtest::StoreId;

std::array<float, 6> Fz(float value) { return {0, 0, value, 0, 0, 0}; }
const NodeLoadVector kDown{0, 0, -10, 0, 0, 1};

// A nodal load of the analysis model on a node (kN).
void NodalLoad(kvqtest::AnalysisStoreBuilder& builder, int node, int loadCase, float fz, int origin = 0) {
  CPLoadJD load;
  load.origin = origin;
  load.components[2] = fz;
  const int id = builder.Store().loads.AddLoad(loadCase, load);
  builder.Store().nodes.at(node).loads.push_back({loadCase, &builder.Store().loads.NodalLoadAt(id)});
}

float TotalFz(const DataModel::NodeTable<DmNodeLoad>& table) {
  float total = 0;
  for (const auto& [node, load] : table) total += load.components[2];
  return total;
}

TEST(AbaqusConverterLoads, TablesByCaseAndGroup) {
  struct Case {
    int type, group;
    DataModel::NodeTable<DmNodeLoad> DataModel::*table;
  };
  const Case cases[] = {
      {1, 0, &DataModel::m_mapNodeLoad3}, {2, 0, &DataModel::m_mapNodeLoad4}, {1, 1, &DataModel::m_mapNodeLoad5},
      {2, 1, &DataModel::m_mapNodeLoad6}, {1, 2, &DataModel::m_mapNodeLoad7}, {2, 2, &DataModel::m_mapNodeLoad8},
  };
  FeaInfoReader reader;
  for (const Case& c : cases) {
    DataModel model;
    reader.AddNodeLoadGroup(model, c.type, 7, kDown, c.group);
    reader.AddNodeLoadGroup(model, c.type, 7, kDown, c.group);
    reader.AddNodeLoadGroup(model, c.type, 7, kDown, 3);  // no such group
    const DataModel::NodeTable<DmNodeLoad> expected{{7, {c.type, 7, {0, 0, -20, 0, 0, 2}}}};
    EXPECT_EQ(model.*c.table, expected) << c.type << " " << c.group;
    model.*c.table = {};
    EXPECT_EQ(model, DataModel()) << "only one table changes";
  }
  DataModel model;
  reader.AddNodeLoad(model, 3, 7, kDown);
  reader.AddNodeLoadGroup(model, 3, 7, kDown, 0);
  EXPECT_EQ(model, DataModel());
  reader.AddNodeLoad(model, 1, 7, kDown);
  reader.AddNodeLoad(model, 2, 8, kDown);
  EXPECT_EQ(model.m_mapNodeLoadDead.at(7).components, (std::array<float, 6>{0, 0, -10, 0, 0, 1}));
  EXPECT_EQ(model.m_mapNodeLoadLive.at(8).loadCase, 2);
}

TEST(AbaqusConverterLoads, DroppedNodesShareTheirLoadsOut) {
  FeaInfoReader reader;
  DataModel model;
  model.m_bIgnoreMinor = 1;
  model.m_mapNode[4] = {};
  model.m_mapNodeMerged = {{9, {3, 2, 3}}, {4, {2}}};  // 4 is still a node: it keeps its loads
  reader.AddNodeLoad(model, 1, 9, {0, 0, -10, 0, 0, 0});
  reader.AddNodeLoad(model, 2, 9, {0, 0, -6, 0, 0, 0});
  reader.AddNodeLoadGroup(model, 1, 9, {0, 0, -4, 0, 0, 0}, 0);
  reader.AddNodeLoadGroup(model, 1, 9, {0, 0, -8, 0, 0, 0}, 1);  // wall self-weight is not shared
  reader.AddNodeLoad(model, 1, 4, {0, 0, -100, 0, 0, 0});
  DataModel unset = model;
  unset.m_bIgnoreMinor = 0;
  reader.ShareLoadsOfDroppedNodes(unset);
  reader.ShareLoadsOfDroppedNodes(model);

  EXPECT_EQ(model.m_mapNodeMerged.at(9), (std::vector<int>{2, 3}));
  for (int target : {2, 3}) {
    EXPECT_EQ(model.m_mapNodeLoadDead.at(target).components, Fz(-5));
    EXPECT_EQ(model.m_mapNodeLoadLive.at(target).components, Fz(-3));
    EXPECT_EQ(model.m_mapNodeLoad3.at(target).components, Fz(-2));
    EXPECT_FALSE(model.m_mapNodeLoad5.contains(target));
  }
  EXPECT_EQ(model.m_mapNodeLoadDead.at(9).components, Fz(-10));  // the dropped node's records stay
  EXPECT_EQ(model.m_mapNodeLoadDead.size(), 4u);
  EXPECT_FALSE(unset.m_mapNodeLoadDead.contains(2));
}

TEST(AbaqusConverterLoads, ShortBeamAsARigidConnector) {
  kvqtest::AnalysisStoreBuilder builder;
  const OneBayStorey storey(builder);
  CPBE& beam = *builder.Store().beams.Find(OneBayStorey::kBeam);
  builder.LineLoad(beam.lineLoads, 1, 3, 2, {{0, -10}, {-1, -10}});  // 60 kN down over 6 m
  builder.LineLoad(beam.lineLoads, 1, 1, 3, {{1, -50}});              // along global 3: not vertical
  builder.LineLoad(beam.lineLoads, 2, 1, 2, {{1, 5}});                // upward live: not taken
  DataModel model;
  model.m_nNextElemId = 7;
  FeaInfoReader reader;
  const CPBeamEle& segment = *beam.segments[0];
  reader.ShortBeamToConnector(model, segment);

  EXPECT_EQ(model.m_nNextElemId, 8);
  const DmConnector& connector = model.m_mapRigidLink.at(7);
  EXPECT_EQ(connector.node, OneBayStorey::kCorner1);
  EXPECT_EQ(connector.partner, OneBayStorey::kBeamMiddle);
  EXPECT_EQ(connector.dofs, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(connector.elasticKind, 0);
  EXPECT_EQ(connector.values, (std::array<double, 6>{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(connector.stageOrFloor, 1);  // no stage: the floor
  // Half of 60 kN on each end (the length in m is 6000 × 0.001 in single precision).
  for (int node : {OneBayStorey::kCorner1, OneBayStorey::kBeamMiddle}) {
    for (const auto* table : {&model.m_mapNodeLoadDead, &model.m_mapNodeLoad3}) {
      const auto& load = table->at(node).components;
      EXPECT_FLOAT_EQ(load[2], -30000);
      EXPECT_EQ(load[0] + load[1] + load[3] + load[4] + load[5], 0);
    }
  }
  EXPECT_TRUE(model.m_mapNodeLoadLive.empty());

  beam.constructionStage = 3;
  reader.ShortBeamToConnector(model, segment);
  EXPECT_EQ(model.m_mapRigidLink.at(8).stageOrFloor, 3);
  EXPECT_FLOAT_EQ(model.m_mapNodeLoadDead.at(OneBayStorey::kCorner1).components[2], -60000);
}

TEST(AbaqusConverterLoads, NodalAndWallLoadsBalance) {
  kvqtest::AnalysisStoreBuilder builder;
  const OneBayStorey storey(builder);
  NodalLoad(builder, OneBayStorey::kCorner1, 1, -50);
  NodalLoad(builder, OneBayStorey::kBeamMiddle, 1, -5, 3);  // self-weight
  NodalLoad(builder, OneBayStorey::kCorner1 + 1, 2, -8);
  NodalLoad(builder, StoreId(0, 1), 4, -1000);  // another case: left out
  CPWA& wall = *builder.Store().walls.Find(OneBayStorey::kWall);
  auto& top = wall.lineLoads[OneBayStorey::kWallFirstLine + 2];
  builder.LineLoad(top, 1, 3, 2, {{0, -20}, {-1, -20}});  // 120 kN
  builder.LineLoad(top, 1, 1, 2, {{2, -30}});             // 30 kN at 2 m of 6 m
  builder.LineLoad(top, 1, 3, 2, {{0, -10}, {-1, -10}}, 3);  // 60 kN of self-weight
  builder.LineLoad(top, 2, 4, 2, {{0, -10}, {-1, -10}});  // a distributed moment: left out

  DataModel model;
  FeaInfoReader reader;
  reader.NodeLoadsToExport(model, builder.Store());
  reader.WallLoadsToNodes(model, builder.Store(), wall);

  // Every load arrives once, kN × 1000.
  EXPECT_FLOAT_EQ(TotalFz(model.m_mapNodeLoadDead), -(50 + 5 + 120 + 30 + 60) * 1000.0f);
  EXPECT_FLOAT_EQ(TotalFz(model.m_mapNodeLoadLive), -8000);
  EXPECT_FLOAT_EQ(TotalFz(model.m_mapNodeLoad3), -(50 + 120 + 30) * 1000.0f);
  EXPECT_FLOAT_EQ(TotalFz(model.m_mapNodeLoad4), -8000);
  EXPECT_FLOAT_EQ(TotalFz(model.m_mapNodeLoad5), -60000);  // wall self-weight
  EXPECT_FLOAT_EQ(TotalFz(model.m_mapNodeLoad7), -5000);   // bar self-weight
  // The wall's second end (top of its end j): half of each uniform load and P a²(L + 2b)/L³ of the
  // point load, a = 2, b = 4: 30 × 4 × 14 / 216 = 7.7778 kN.
  const DmNodeLoad& endJ = model.m_mapNodeLoadDead.at(StoreId(1, 4));
  EXPECT_NEAR(endJ.components[2], -(60000 + 30000 + 7777.78f), 0.05f);
  EXPECT_FLOAT_EQ(endJ.components[0], 0);
  EXPECT_FLOAT_EQ(endJ.components[1], 0);

  // Without the self-weight switches the self-weights stay out of the groups, not out of the totals.
  DataModel switchedOff;
  switchedOff.m_bWallSelfWeight = 0;
  switchedOff.m_bBarSelfWeight = 0;
  reader.NodeLoadsToExport(switchedOff, builder.Store());
  reader.WallLoadsToNodes(switchedOff, builder.Store(), wall);
  EXPECT_TRUE(switchedOff.m_mapNodeLoad5.empty());
  EXPECT_TRUE(switchedOff.m_mapNodeLoad7.empty());
  EXPECT_FLOAT_EQ(TotalFz(switchedOff.m_mapNodeLoadDead), TotalFz(model.m_mapNodeLoadDead));
}

}  // namespace
