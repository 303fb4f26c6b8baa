// The tags of diagram entities and the hover tip built from them, over a hand-made store.
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "diagrams/DiagramPanel.h"
#include "diagrams/DiagramState.h"
#include "diagrams/EntityTags.h"
#include "host/GraphicFunc.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>

using namespace kvq::diagrams;

namespace {

// Node 11 carries a dead nodal load and loads of cases 10001 (named by the project) and 13 (no
// name in the tip); beam segment 101 and column 201 a distributed dead load of 5 over their
// length. Wall 301 runs 6000 mm along x from node 1 (0, 0); its grid line 7 starts 3000 mm from
// that corner at node 5 and is 6000 long, its grid line 8 is the wall's own bottom line.
class DiagramTipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::BuildingModel model;
    model.projectName = L"tip";
    model.loadCases = {{.code = 10001, .name = L"吊挂"}};
    kvqhost::InstallBuildingModel(std::move(model), std::filesystem::current_path());
    CPDataSS& store = GetAnalysisData();
    CurrentAnalysisData = &store;
    store.loads.usedCases = {1, 2, 10001};

    CPJD& node = PlaceNode(11, 500, 500, 3000);
    node.loads = {
        {1, &Nodal({0, 0, -10, 0, 0, 0})}, {10001, &Nodal({1, 2, 3, 4, 5, 6})}, {13, &Nodal({0, 0, 1, 0, 0, 0})}};
    CPLoadLn& even = Line(kvq::model::kDistributedForce, {{0, 5}, {-1, 5}});
    CPBeamEle segment;
    segment.id = 101;
    segment.lineLoads = {{1, &even}};
    store.beamElements.Put(101, segment);
    CPCL column;
    column.id = 201;
    column.lineLoads = {{1, &even}};
    store.columns.Put(201, column);

    PlaceNode(1, 0, 0, 0);
    PlaceNode(2, 6000, 0, 0);
    PlaceNode(3, 6000, 0, 3000);
    PlaceNode(4, 0, 0, 3000);
    PlaceNode(5, 3000, 0, 0);
    PlaceNode(6, 9000, 0, 0);
    GridLine(7, 5, 6);
    GridLine(8, 1, 2);
    CPWA wall;
    wall.id = 301;
    wall.corners = {1, 2, 3, 4};
    wall.lineLoads[7] = {{2, &Line(kvq::model::kConcentratedForce, {{1.5f, 20}})},
                         {1, &Line(kvq::model::kConcentratedForce, {{-0.25f, 30}})},
                         {1, &Line(kvq::model::kConcentratedMoment, {{1, 1}})}};
    wall.lineLoads[8] = {{1, &Line(kvq::model::kDistributedForce, {{0, 10}, {-1, 10}})}};
    store.walls.Put(301, wall);
  }

  static CPJD& PlaceNode(int32_t id, float x, float y, float z) {
    CPJD& node = GetAnalysisData().nodes[id];
    node.id = id;
    node.SetPosition({x, y, z});
    return node;
  }
  static void GridLine(int32_t id, int32_t i, int32_t j) {
    CPWG& line = GetAnalysisData().gridLines[id];
    line.id = id;
    line.nodeI = i;
    line.nodeJ = j;
  }
  CPLoadJD& Nodal(std::array<float, 6> components) {
    CPLoadJD& load = nodal_.emplace_back();
    load.components = components;
    return load;
  }
  CPLoadLn& Line(int32_t distribution, std::vector<std::array<float, 2>> points) {
    CPLoadLn& load = lines_.emplace_back();
    load.distribution = distribution;
    load.pointCount = static_cast<int32_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
      load.points[k][0] = points[k][0];
      load.points[k][1] = points[k][1];
    }
    return load;
  }

  static hoxEntityId Point() {
    hoxEntityId id = 0;
    GraphicFunc::AddPoint2d(0, 0, &id);
    return id;
  }
  // The tip over an entity tagged as (kind, number).
  static std::wstring TipOver(int kind, int32_t number) {
    const hoxEntityId entity = Point();
    TagDiagramEntity(entity, kind, number);
    hoxXDataDict dict;
    GraphicFunc::GetXDataDictAt(entity, dict);
    CString tip = L"left over";
    ShowDiagramTip(dict, tip);
    return std::wstring(tip);
  }

  std::deque<CPLoadJD> nodal_;
  std::deque<CPLoadLn> lines_;
};

TEST_F(DiagramTipTest, EachKindListsItsLoadsByCase) {
  struct Case {
    int kind;
    int32_t number;
    std::wstring tip;
  };
  const Case cases[] = {
      {kTagNode, 11,
       L"荷载(kN,m):\n"
       L"恒:fx:0.00 fy:0.00 fz:-10.00 mx:0.00 my:0.00 mz:0.00\n"
       L"吊挂:fx:1.00 fy:2.00 fz:3.00 mx:4.00 my:5.00 mz:6.00\n"
       L":fx:0.00 fy:0.00 fz:1.00 mx:0.00 my:0.00 mz:0.00\n"},
      {kTagBeam, 101, L"荷载(kN,m):\n恒:0.00,5.00 -1.00,5.00 \n"},
      {kTagColumn, 201, L"荷载(kN,m):\n恒:0.00,5.00 -1.00,5.00 \n"},
      // 3.0 m to the grid line's start, plus 1.5 m, or plus a quarter of its 6 m; the moment adds an
      // empty line; 10 kN/m over the 6 m of a 6 m wall is 10 high.
      {kTagWall, 301, L"荷载(kN,m):\n活:4.50,20.00\n恒:4.50,30.00\n\n恒:0,10.00 -1,10.00\n"},
      {kTagBrace, 101, L""},
      {kTagNode, 12, L""},   // not in the store
      {kTagWall, 302, L""},  // not in the store
  };
  for (const Case& c : cases) EXPECT_EQ(TipOver(c.kind, c.number), c.tip) << c.kind << " " << c.number;
}

TEST_F(DiagramTipTest, AnUntaggedEntityHasNoTip) {
  hoxXDataDict dict;
  dict.SetXDataset(L"QOTAR", {hoxXData(12), hoxXData(101)});
  CString tip = L"left over";
  ShowDiagramTip(dict, tip);
  EXPECT_TRUE(tip.IsEmpty());
}

// The shell standing in for transfer beam 101 is wall -101: tagged, indexed and tipped as the beam.
TEST_F(DiagramTipTest, ATransferBeamShellIsTaggedAsItsBeam) {
  EXPECT_EQ(TipOver(kTagWall, -101), L"荷载(kN,m):\n恒:0.00,5.00 -1.00,5.00 \n");
  EXPECT_EQ(DiagramEntityIndex().count({kTagBeam, 101}), 1u);
  EXPECT_EQ(DiagramEntityIndex().count({kTagWall, -101}), 0u);
}

// The index keeps the entity tagged last for each object.
TEST_F(DiagramTipTest, TheIndexKeepsTheLastEntityOfEachObject) {
  const hoxEntityId first = Point();
  const hoxEntityId second = Point();
  TagDiagramEntity(first, kTagColumn, 201);
  TagDiagramEntity(second, kTagColumn, 201);
  TagDiagramEntity(first, kTagNode, 11);
  const std::map<std::pair<int, int>, hoxEntityId> expected = {{{kTagNode, 11}, first}, {{kTagColumn, 201}, second}};
  EXPECT_EQ(DiagramEntityIndex(), expected);
}

}  // namespace
