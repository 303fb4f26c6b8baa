// Walls, wall and slab meshes and plate solids of the 3D line diagram drawn one by one.
#include "LineFixture.h"
#include "LogRecorder.h"
#include "diagrams/DiagramLayers.h"
#include "diagrams/EntityTags.h"
#include "diagrams/PlateMembers.h"

#include <cmath>

using namespace kvq::diagrams;
using linetest::json;

namespace {

// A 6000 x 3000 wall of floor 1 along x: corners 31 (0, 0, 0), 32 (6000, 0, 0), 33 (6000, 0, 3000),
// 34 (0, 0, 3000).
class PlateMembersTest : public linetest::LineDiagramTest {
 protected:
  void SetUp() override {
    LineDiagramTest::SetUp();
    Node(31, 1, 0, 0, 0);
    Node(32, 1, 6000, 0, 0);
    Node(33, 1, 6000, 0, 3000);
    Node(34, 1, 0, 0, 3000);
  }

  // Two 3000 x 3000 cells side by side, sharing the edge of points 2 and 5; point 2 is marked.
  static std::shared_ptr<CPSup> TwoCells(int16_t firstKind, int16_t secondKind) {
    auto mesh = Mesh({{0, 0}, {3000, 0}, {6000, 0}, {0, 3000}, {3000, 3000}, {6000, 3000}},
                     {{{1, 2, 5, 4}, firstKind}, {{2, 3, 6, 5}, secondKind}});
    mesh->points[1].pointValue = 1;
    return mesh;
  }
};

TEST_F(PlateMembersTest, ARectangularWallGivesItsFourBoundaryLinesTagged) {
  DrawWall(Scene(kWallLayer), Wall(301, 1, {31, 32, 33, 34}));
  const json entities = diagramtest::DrawnEntities();
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(entities, "VORNMODEL_WALL", "line")),
            (std::vector<json>{json::array({0, 0, 0, 6000, 0, 0}), json::array({6000, 0, 0, 6000, 0, 3000}),
                               json::array({0, 0, 3000, 6000, 0, 3000}), json::array({0, 0, 3000, 0, 0, 0})}));
  ASSERT_EQ(entities.size(), 4u);
  for (const json& e : entities) EXPECT_EQ(linetest::TagOf(e), json::array({1, 301}));
}

// The opening outline runs from the first corner's height plus the sill to the head, between the
// plan points start and start + width along the top; both sizes must be at least 2.
TEST_F(PlateMembersTest, AnOpeningAddsFourTaggedLinesOnTheHoleLayer) {
  struct Case {
    int16_t start, width, height, sill;
    std::vector<json> outline;
  };
  const auto box = [](double s, double e, double zb, double zt) {
    return std::vector<json>{json::array({s, 0, zb, e, 0, zb}), json::array({e, 0, zb, e, 0, zt}),
                             json::array({e, 0, zt, s, 0, zt}), json::array({s, 0, zt, s, 0, zb})};
  };
  const Case cases[] = {
      {1000, 900, 2100, 0, box(1000, 1900, 0, 2100)},
      {1000, 900, 2100, 600, box(1000, 1900, 600, 2700)},
      {0, 2, 2, 0, box(0, 2, 0, 2)},
      {1000, 1, 2100, 0, {}},
      {1000, 900, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width * 10000 + c.height * 10 + c.sill);
    GraphicFunc::ClearCurrentMdl();
    CPWA& wall = Wall(301, 1, {31, 32, 33, 34});
    wall.openingStart = c.start;
    wall.openingWidth = c.width;
    wall.openingHeight = c.height;
    wall.openingSill = c.sill;
    DrawWall(Scene(kWallLayer), wall);
    const json entities = diagramtest::DrawnEntities();
    const std::vector<json> hole = linetest::OnLayer(entities, "VORNMODEL_HOLE");
    EXPECT_EQ(linetest::CoordsOf(hole), c.outline);
    for (const json& e : hole) EXPECT_EQ(linetest::TagOf(e), json::array({1, 301}));
    EXPECT_EQ(CurrentLayer(), "VORNMODEL_WALL");
  }
}

// Centre 35 at (3000, -4000): the top and bottom grid lines and the opening's top and bottom are
// arcs of radius 5000 at their heights.
TEST_F(PlateMembersTest, AnArcWallUsesArcsForItsArcLinesAndItsOpening) {
  Node(35, 1, 3000, -4000, 0);
  CPWA& wall = Wall(301, 1, {31, 32, 33, 34}, 35);
  wall.openingStart = 1000;
  wall.openingWidth = 900;
  wall.openingHeight = 2100;
  wall.openingSill = 300;
  DrawWall(Scene(kWallLayer), wall);
  const json entities = diagramtest::DrawnEntities();
  std::vector<std::string> types;
  std::vector<json> arcCentres;
  for (const json& e : entities) {
    types.push_back(e["layer"].get<std::string>() + " " + e["type"].get<std::string>());
    if (e["type"] != "arc") continue;
    arcCentres.push_back(e["centre"]);
    EXPECT_EQ(e["radius"], 5000);
  }
  EXPECT_EQ(types, (std::vector<std::string>{"VORNMODEL_WALL arc", "VORNMODEL_WALL line", "VORNMODEL_WALL arc",
                                             "VORNMODEL_WALL line", "VORNMODEL_HOLE arc", "VORNMODEL_HOLE line",
                                             "VORNMODEL_HOLE arc", "VORNMODEL_HOLE line"}));
  EXPECT_EQ(arcCentres, (std::vector<json>{json::array({3000, -4000, 0}), json::array({3000, -4000, 3000}),
                                           json::array({3000, -4000, 300}), json::array({3000, -4000, 2400})}));
}

// An inclined wall (top 300 off its bottom) whose mesh marks the opening corners draws the outline
// through those mesh points, Q1 … Q4 = stored corners 1, 3, 4, 2; a corner outside the mesh falls
// back to the plan outline. The wall's y axis is (0, 300, 3000) / 3014.963.
TEST_F(PlateMembersTest, AnInclinedWallDrawsItsOpeningThroughTheMeshCorners) {
  Node(36, 1, 6000, 300, 3000);
  Node(37, 1, 0, 300, 3000);
  CPWA& wall = Wall(301, 1, {31, 32, 36, 37});
  wall.offset = 300;
  wall.openingStart = 1000;
  wall.openingWidth = 900;
  wall.openingHeight = 1500;
  wall.openingSill = 500;
  wall.mesh = Mesh({{1000, 500}, {1900, 500}, {1000, 2000}, {1900, 2000}}, {});
  wall.mesh->openingCorners = {1, 2, 3, 4};
  DrawWall(Scene(kWallLayer), wall);
  const double up = 300 / std::sqrt(9090000.0), high = 3000 / std::sqrt(9090000.0);
  const auto at = [&](double s, double t) { return std::array<double, 3>{s, up * t, high * t}; };
  const std::array<double, 3> q[4] = {at(1000, 500), at(1000, 2000), at(1900, 2000), at(1900, 500)};
  const std::vector<json> hole = linetest::OnLayer(diagramtest::DrawnEntities(), "VORNMODEL_HOLE");
  ASSERT_EQ(hole.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    const std::array<double, 3>& a = q[k];
    const std::array<double, 3>& b = q[(k + 1) % 4];
    for (int m = 0; m < 3; ++m) {
      EXPECT_NEAR(hole[k]["coords"][m].get<double>(), a[m], 0.01) << k;
      EXPECT_NEAR(hole[k]["coords"][3 + m].get<double>(), b[m], 0.01) << k;
    }
  }

  GraphicFunc::ClearCurrentMdl();
  wall.mesh->openingCorners = {1, 2, 3, 9};
  kvqtest::LogRecorder log;
  DrawWall(Scene(kWallLayer), wall);
  EXPECT_EQ(linetest::OnLayer(diagramtest::DrawnEntities(), "VORNMODEL_HOLE").size(), 4u);
  EXPECT_EQ(log.warnings, std::vector<std::wstring>{L"墙301的洞口角点9不在其网格中, 三维简图按平面位置画洞口"});
}

// Two quadrilaterals sharing an edge give seven lines; an edge's layer follows the largest kind of
// its cells (at least 0): kind 1 on the edge-mesh layer, any other on the mesh layer.
TEST_F(PlateMembersTest, MeshEdgesAreDrawnOnceOnTheLayerOfTheirLargestCellKind) {
  struct Case {
    int16_t first, second;
    const char* sharedLayer;
    std::size_t onEdgeLayer;
  };
  const Case cases[] = {
      {1, 0, "VORNMODEL_WMESHEX", 4},  // the first cell's four edges
      {1, 2, "VORNMODEL_WMESH", 3},
      {0, 0, "VORNMODEL_WMESH", 0},
      {1, 1, "VORNMODEL_WMESHEX", 7},
      {-1, -1, "VORNMODEL_WMESH", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first * 10 + c.second);
    GraphicFunc::ClearCurrentMdl();
    CPWA& wall = Wall(301, 1, {31, 32, 33, 34});
    wall.mesh = TwoCells(c.first, c.second);
    DrawWallMesh(Scene(kWallLayer), wall);
    const json entities = diagramtest::DrawnEntities();
    const std::vector<json> lines = [&] {
      std::vector<json> all = linetest::OnLayer(entities, "VORNMODEL_WMESH");
      for (const json& e : linetest::OnLayer(entities, "VORNMODEL_WMESHEX")) all.push_back(e);
      return all;
    }();
    EXPECT_EQ(lines.size(), 7u);
    EXPECT_EQ(linetest::OnLayer(entities, "VORNMODEL_WMESHEX").size(), c.onEdgeLayer);
    bool shared = false;
    for (const json& e : linetest::OnLayer(entities, c.sharedLayer))
      shared = shared || e["coords"] == json::array({3000, 0, 0, 3000, 0, 3000});
    EXPECT_TRUE(shared);
    EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(entities, "VORNMODEL_WBGAP", "point")),
              std::vector<json>{json::array({3000, 0, 0})});
    EXPECT_EQ(CurrentLayer(), "VORNMODEL_WALL");
  }
}

TEST_F(PlateMembersTest, AFilledMeshDrawsPlanesAndStillItsMarkedPoints) {
  CPWA& wall = Wall(301, 1, {31, 32, 33, 34});
  wall.mesh = TwoCells(1, 0);
  Settings().switches[kFillWallMesh] = 1;
  DrawWallMesh(Scene(kWallMeshLayer), wall);
  const json entities = diagramtest::DrawnEntities();
  ASSERT_EQ(entities.size(), 3u);
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(entities, "VORNMODEL_WMESH", "plane")),
            (std::vector<json>{json::array({0, 0, 0, 3000, 0, 0, 3000, 0, 3000, 0, 0, 3000}),
                               json::array({3000, 0, 0, 6000, 0, 0, 6000, 0, 3000, 3000, 0, 3000})}));
  EXPECT_EQ(linetest::OnLayer(entities, "VORNMODEL_WBGAP", "point").size(), 1u);
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_WMESH");
}

// Cells of other than three or four points, or naming a point outside the mesh, are left out and
// counted in one warning per plate; the good cells are still drawn.
TEST_F(PlateMembersTest, CellsOutsideTheirMeshAreLeftOutAndLogged) {
  CPWA& wall = Wall(301, 1, {31, 32, 33, 34});
  wall.mesh = Mesh({{0, 0}, {3000, 0}, {3000, 3000}}, {{{1, 2, 3}, 0}, {{1, 2, 7}, 0}, {{0, 1, 2}, 0}});
  wall.mesh->faces.push_back(wall.mesh->faces[0]);
  wall.mesh->faces.back().pointCount = 5;
  CPSB slab;
  slab.id = 401;
  slab.floor = 1;
  slab.globalPoints = 1;
  slab.mesh = wall.mesh;
  kvqtest::LogRecorder log;
  DrawWallMesh(Scene(kWallLayer), wall);
  DrawSlabMesh(Scene(kSlabMeshLayer), slab);
  Settings().switches[kFillWallMesh] = 1;
  DrawWallMesh(Scene(kWallLayer), wall);
  const json entities = diagramtest::DrawnEntities();
  EXPECT_EQ(linetest::OnLayer(entities, "VORNMODEL_WMESH", "line").size(), 3u);
  EXPECT_EQ(linetest::OnLayer(entities, "VORNMODEL_SMESH", "line").size(), 3u);
  EXPECT_EQ(linetest::OnLayer(entities, "VORNMODEL_WALL", "plane").size(), 1u);
  EXPECT_EQ(log.warnings, (std::vector<std::wstring>{L"墙301的网格有3个单元指向网格外的点, 三维简图未画这些单元",
                                                     L"板401的网格有3个单元指向网格外的点, 三维简图未画这些单元",
                                                     L"墙301的网格有3个单元指向网格外的点, 三维简图未画这些单元"}));
}

TEST_F(PlateMembersTest, ASlabMeshDrawsItsDistinctEdgesOnTheCurrentLayer) {
  CPSB slab;
  slab.id = 401;
  slab.floor = 1;
  slab.globalPoints = 1;
  slab.mesh = TwoCells(0, 0);
  for (auto& point : slab.mesh->points) point.z = 3000;
  DrawSlabMesh(Scene(kSlabMeshLayer), slab);
  const json entities = diagramtest::DrawnEntities();
  EXPECT_EQ(linetest::OnLayer(entities, "VORNMODEL_SMESH", "line").size(), 7u);
  EXPECT_EQ(entities.size(), 7u);
  EXPECT_EQ(entities[0]["coords"], json::array({0, 0, 3000, 3000, 0, 3000}));  // edge (1, 2) first
}

// Wall solids lie in the plane of the wall's normal (0, -1, 0) and y axis (0, 0, 1) through the
// first node, or on the horizontal plane for the slab layer; slab solids rise from the mean height
// of their bottom face. The stored node positions stay as they were.
TEST_F(PlateMembersTest, PlateSolidsAreExtrusionsAndLeaveTheNodesAlone) {
  const float section[4][3] = {{0, -100, 0}, {0, 100, 0}, {0, 100, 3000}, {0, -100, 3000}};
  for (int32_t k = 0; k < 4; ++k) {
    Node(41 + k, 1, section[k][0], section[k][1], section[k][2]);
    Node(45 + k, 1, 1000, section[k][1], section[k][2]);
  }
  Node(51, 1, 0, 0, 2900);
  Node(52, 1, 1000, 0, 2900);
  Node(53, 1, 1000, 1000, 3200);
  Node(54, 1, 0, 0, 3300);
  CPWA& wall = Wall(301, 1, {31, 32, 33, 34});
  wall.solid = Solid({{41, 42, 43, 44, 45, 46, 47, 48}});
  wall.openingWidth = wall.openingHeight = 900;
  CPSB slab;
  slab.id = 401;
  slab.floor = 1;
  slab.solid = Solid({{51, 52, 53, 54, 0, 0, 0, 0}});
  const auto before = Store().nodes;
  const std::size_t adjustedBefore = Store().adjustedCoords.size();

  DrawWall(Scene(kWallLayer), wall);
  DrawSlabMesh(Scene(kSlabMeshLayer), slab);
  wall.solid->solidAux = 1;
  DrawWallSolids(Scene(kWallLayer), wall);
  const json entities = diagramtest::DrawnEntities();
  ASSERT_EQ(entities.size(), 3u);
  EXPECT_EQ(entities[0]["layer"], "VORNMODEL_WALL");
  EXPECT_EQ(entities[0]["coords"], json::array({0, -100, 0, 1000, -100, 0}));
  EXPECT_EQ(entities[0]["extrude"]["profile"], json::array({{0, 0}, {-200, 0}, {-200, 3000}, {0, 3000}}));
  EXPECT_EQ(entities[1]["layer"], "VORNMODEL_SMESH");
  EXPECT_EQ(entities[1]["coords"], json::array({0, 0, 3000, 0, 0, 3300}));  // mean of 2900, 2900, 3200
  EXPECT_EQ(entities[1]["extrude"]["profile"], json::array({{0, 0}, {1000, 0}, {1000, 1000}}));
  EXPECT_EQ(entities[2]["coords"], json::array({0, -100, 0, 0, -100, 0}));  // slab layer: straight up
  EXPECT_EQ(entities[2]["extrude"]["profile"], json::array({{0, 0}, {0, 200}, {0, 200}, {0, 0}}));
  for (const json& e : entities) EXPECT_FALSE(e.contains("xdata"));
  ASSERT_EQ(Store().nodes.size(), before.size());
  for (const auto& [id, node] : before) {
    const Point3f now = Store().nodes.at(id).Position();
    EXPECT_TRUE(now.x == node.x && now.y == node.y && now.z == node.z) << id;
  }
  EXPECT_EQ(Store().adjustedCoords.size(), adjustedBefore);
}

}  // namespace
