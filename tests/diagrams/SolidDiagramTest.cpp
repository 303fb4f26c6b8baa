// The solid diagram of a small hand-made store: one extrusion per solid element, by floor of the list.
#include "DrawnEntities.h"
#include "diagrams/DiagramState.h"
#include "host/GraphicFunc.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace kvq::diagrams;
using nlohmann::json;

namespace {

// A 400 x 600 column foot at the origin, 3000 high: bottom nodes 1 (0, 0), 2 (400, 0), 7 (400, 600),
// 3 (0, 600); top nodes 4, 5, 8, 6 above them.
class SolidDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CPDataSS& store = GetAnalysisData();
    CurrentAnalysisData = &store;
    store.floorCount = 3;
    const float plan[4][2] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    const int32_t bottom[4] = {1, 2, 7, 3}, top[4] = {4, 5, 8, 6};
    for (int k = 0; k < 4; ++k) {
      Node(bottom[k], plan[k][0], plan[k][1], 0);
      Node(top[k], plan[k][0], plan[k][1], 3000);
    }
    store.adjustedCoords[1] = {-500, -500, 0};  // solids take the nodes' own positions
  }

  void Node(int32_t id, float x, float y, float z) {
    CPJD& node = GetAnalysisData().nodes[id];
    node.id = id;
    node.SetPosition({x, y, z});
  }
  static std::shared_ptr<CPSupSolid> Solid(std::vector<kvq::model::SolidBrick> bricks) {
    auto solid = std::make_shared<CPSupSolid>();
    solid->bricks = std::move(bricks);
    return solid;
  }
  static void Column(int32_t id, int32_t floor, std::shared_ptr<CPSupSolid> solid) {
    CPCL column;
    column.id = id;
    column.floor = floor;
    column.solid = std::move(solid);
    GetAnalysisData().columns.Put(id, column);
  }

  static json Drawn(std::vector<int> floors) {
    ModuleDiagramSettings().viewKind = kViewSolid;
    ModuleDiagramSettings().floors = std::move(floors);
    GetDiagramBase();
    GetDiagramDrawer()->Draw();
    return diagramtest::DrawnEntities();
  }
};

TEST_F(SolidDiagramTest, WedgesAndHexahedraExtrudeTheirBottomFace) {
  Column(201, 1,
         Solid({{1, 2, 3, 4, 5, 6, 0, 0},     // a wedge: a triangle
                {1, 2, 7, 3, 4, 5, 8, 6},     // a hexahedron: a quadrilateral
                {1, 0, 7, 3, 4, 5, 8, 6}}));  // a zero node drops its vertex
  const json entities = Drawn({1});
  ASSERT_EQ(entities.size(), 3u);
  const json profiles = json::array({json::array({{0, 0}, {400, 0}, {0, 600}}),
                                     json::array({{0, 0}, {400, 0}, {400, 600}, {0, 600}}),
                                     json::array({{0, 0}, {400, 600}, {0, 600}})});
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(entities[k]["type"], "extrude");
    EXPECT_EQ(entities[k]["layer"], "VORNMODEL_COLUMN");
    EXPECT_EQ(entities[k]["coords"], json::array({0, 0, 0, 0, 0, 3000}));  // node 1 up to node 4
    EXPECT_EQ(entities[k]["extrude"]["profile"], profiles[k]);
    EXPECT_EQ(entities[k]["extrude"]["origin"], json::array({0, 0}));
    EXPECT_EQ(entities[k]["extrude"]["style"], 30);
  }
}

TEST_F(SolidDiagramTest, OnlyBeamsColumnsAndWallsWithSolidsOnListedFloors) {
  const kvq::model::SolidBrick hexahedron{1, 2, 7, 3, 4, 5, 8, 6};
  Column(201, 1, Solid({hexahedron}));
  Column(202, 2, Solid({hexahedron, hexahedron}));
  Column(203, 3, Solid({hexahedron}));  // its floor is not listed
  Column(204, 1, nullptr);              // no solid elements
  CPBR brace;
  brace.id = 301;
  brace.floor = 1;
  brace.solid = Solid({hexahedron});
  GetAnalysisData().braces.Put(brace.id, brace);
  CPSB slab;
  slab.id = 401;
  slab.floor = 1;
  slab.solid = Solid({hexahedron});
  GetAnalysisData().slabs.Put(slab.id, slab);

  EXPECT_EQ(Drawn({2, 1}).size(), 3u);  // floor 2's two elements, then floor 1's one
  GraphicFunc::ClearCurrentMdl();
  EXPECT_TRUE(Drawn({}).empty());
}

}  // namespace
