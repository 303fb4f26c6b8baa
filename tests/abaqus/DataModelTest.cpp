// The ABAQUS export model as a value: the initial values of a new model and of new records, and
// copies and assignments of a filled model that share nothing with their source.
#include "export/abaqus/model/DataModel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace kvq::abaqus;

DmBarElem LoadedBar(int number) {
  DmBarElem bar;
  bar.number = number;
  bar.section = L"B300X600";
  bar.nodeI = 1000001;
  bar.nodeJ = 1000002;
  DmLoadEntry load;
  load.loadCase = 1;
  load.loadType = 3;
  load.points = {{0.0f, -10.0f}, {6.0f, -10.0f}};
  bar.loads.push_back(load);
  bar.rebar.Edit().sideAreas = {400, 400, 300, 300};
  bar.rebar.Edit().layers = {{{50, 50, 201.1f, L"HRB400"}, {250, 50, 201.1f, L"HRB400"}}};
  return bar;
}

// A model with something in the kinds of members a conversion fills: records by number and name,
// nested maps, sets, lists, fixed arrays, texts and scalars.
DataModel FilledModel() {
  DataModel model;
  DmMaterial concrete;
  concrete.name = L"C30";
  concrete.kind = 1;
  concrete.concreteGrade = 30;
  model.m_mapMaterial[concrete.name] = concrete;
  for (int id : {1000003, 1000001, 1000002}) {
    DmNode node;
    node.id = id;
    node.floor = 1;
    node.x = id % 10 * 1000.0;
    node.springs = {0, 0, 1000, 0, 0, 0};
    model.m_mapNode[id] = node;
  }
  model.m_mapBarElem[7] = LoadedBar(7);
  model.m_mapBarIndex[1][1][0][1000011].push_back(7);
  model.m_mapBarElem[8] = LoadedBar(8);
  model.m_mapBarSetA[L"VBeam+1"].push_back(8);
  model.m_mapSectionSetGroup[L"S1"][L"Set1"] = 0;
  model.m_mapWallPanels[{1, 1}].push_back({1000031, L"C30", 200, 1, {1500, 900, 1200, 1500, 0, 0}, 0, {3, 4}, {}});
  model.m_setSlabId = {1000051, 1000052};
  model.m_arrFloorMaxNode[1] = 9;
  model.m_dExtent = {0, 0, 6000, 6000};
  model.m_strWavePath[0] = L"D:\\waves\\ELC.txt";
  model.m_strProjectFolder = L"D:\\projects\\demo";
  model.m_nNextElemId = 12;
  model.m_nAnalysisKind = 3;
  model.m_mapBeamShellPoint[{-1000001, 1}] = {1, 0, 0, 3000};
  return model;
}

TEST(AbaqusDataModel, NewModelAndRecordsStartFromTheirDocumentedValues) {
  const DataModel model;
  const DmBarRebar rebar;
  const DmBarElem bar;
  const DmNodeLoad load;
  struct Row {
    const char* what;
    double actual;
    double expected;
  };
  const Row rows[] = {
      {"next element id", static_cast<double>(model.m_nNextElemId), 1},
      {"wall self-weight", static_cast<double>(model.m_bWallSelfWeight), 1},
      {"bar self-weight", static_cast<double>(model.m_bBarSelfWeight), 1},
      {"explicit increment", model.m_dExplicitIncrement, 0.00001},
      {"bar rebar as steel", static_cast<double>(model.m_bBarRebarAsSteel), 0},
      {"coupling-beam refinement", static_cast<double>(model.m_bCouplingBeamRefine), 0},
      {"direct increment", static_cast<double>(model.m_bDirectIncrement), 0},
      {"beams as shells", static_cast<double>(model.m_bBeamAsShell), 0},
      {"last node of floor 299", static_cast<double>(model.m_arrFloorMaxNode[299]), 0},
      {"material kind", static_cast<double>(DmMaterial{}.kind), 6},
      {"slab thickness", static_cast<double>(DmSlab{}.thickness), 120},
      {"slab kind", static_cast<double>(DmSlab{}.slabKind), 1},
      {"shell thickness", static_cast<double>(DmShellElem{}.thickness), 120},
      {"rebar side areas", static_cast<double>(rebar.sideAreas.size()), 4},
      {"rebar side values", static_cast<double>(rebar.sideValues.size()), 4},
      {"rebar side counts", static_cast<double>(rebar.sideCounts.size()), 4},
      {"rebar factor 1", rebar.factor1, 1},
      {"rebar factor 2", rebar.factor2, 1},
      {"bar design factor 1", bar.design->factor1, 1},
      {"bar design factor 2", bar.design->factor2, 1},
      {"node-load components", static_cast<double>(load.components.size()), 6},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.what;
  EXPECT_EQ(rebar.sideAreas, (std::array<float, 4>{0, 0, 0, 0}));
  EXPECT_EQ(rebar.sideCounts, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(rebar.layers.empty());
  EXPECT_TRUE(bar.section.IsEmpty());
  EXPECT_TRUE(model.m_mapNode.empty() && model.m_mapMaterial.empty() && model.m_vecSlab.empty() &&
              model.m_setHingeJoinNode.empty() && model.m_strResultFile.IsEmpty());
  EXPECT_EQ(model, DataModel());
}

TEST(AbaqusDataModel, CopyOfAFilledModelSharesNothing) {
  const DataModel source = FilledModel();
  DataModel copy(source);
  ASSERT_EQ(copy, source);

  copy.m_mapNode.clear();
  DmBarElem& bar = copy.m_mapBarElem.at(7);
  bar.loads[0].points[3.0f] = -99;
  bar.section = L"B400X800";  // the section key text is shared between the two until one takes another
  bar.rebar.Edit().layers[0][0].area = 0;
  bar.rebar.Edit().sideAreas[0] = 0;
  copy.m_mapBarIndex[1][1][0][1000011].clear();
  copy.m_mapWallPanels[{1, 1}][0].nodes.push_back(5);
  copy.m_strWavePath[0] = L"other";

  EXPECT_NE(copy, source);
  EXPECT_EQ(source, FilledModel());
  EXPECT_EQ(source.m_mapNode.size(), 3u);
  const DmBarElem& kept = source.m_mapBarElem.at(7);
  EXPECT_EQ(kept.loads[0].points.size(), 2u);
  EXPECT_EQ(kept.section, L"B300X600");
  EXPECT_FLOAT_EQ(kept.rebar->layers[0][0].area, 201.1f);
  EXPECT_FLOAT_EQ(kept.rebar->sideAreas[0], 400);
  EXPECT_EQ(source.m_mapBarIndex.at(1).at(1).at(0).at(1000011), (std::vector<int>{7}));
}

TEST(AbaqusDataModel, AssignmentCopiesContentAndOrder) {
  const DataModel source = FilledModel();
  DataModel target;
  target.m_mapNode[5] = DmNode{};  // replaced, not merged
  target = source;
  EXPECT_EQ(target, source);
  std::vector<int> order;
  for (const auto& [id, node] : target.m_mapNode) order.push_back(id);
  EXPECT_EQ(order, (std::vector<int>{1000001, 1000002, 1000003}));

  target.m_mapBarElem.at(7).rebar.Edit().layers.clear();
  EXPECT_EQ(source.m_mapBarElem.at(7).rebar->layers.size(), 1u);

  DataModel same = FilledModel();
  const DataModel& alias = same;
  same = alias;
  EXPECT_EQ(same, source);
}

}  // namespace
