// Walls as area pieces: names of material and property, one piece a wall, the pieces of a mesh with
// their pier and spandrel labels and the nodes made at mesh points, face loads; and the nodes that
// cut walls at an edge or a point of their plane.
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsWalls.h"
#include "host/CommandFunc.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace etabs_walls {

using kvq::etabs::EtabsArea;
using kvq::etabs::EtabsModel;

constexpr int kWallId = 5;

// One floor of 3000 from 0; host wall 1 of standard floor 1 carries the loads given.
class EtabsWallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = CurrentAnalysisData;
    CurrentAnalysisData = &store;
    InstallHost({}, {});
    PutNode(1, 0, 0, 0);
    PutNode(2, 6000, 0, 0);
    PutNode(3, 6000, 0, 3000);
    PutNode(4, 0, 0, 3000);
    model.floors[0] = {0, 0, 0, {1}};
    model.floors[1] = {1, 3000, 3000, {1}};
    model.floorStory[1] = 1;
    material.kind = CPMat::kConcrete;
    material.concreteGrade = 30;
    kvqSetPvel(113, 0);
  }
  void TearDown() override { CurrentAnalysisData = previous_; }

  void InstallHost(std::vector<kvqhost::HostLoadDef> definitions, std::vector<kvqhost::MemberLoad> loads) {
    kvqhost::BuildingModel host;
    host.naturalFloors.push_back({1, 3000, 0.0});
    host.standardFloors.emplace_back();
    host.standardFloors.back().hostId = 1;
    host.standardFloors.back().height = 3000;
    host.standardFloors.back().walls.resize(2);
    host.loadDefs = std::move(definitions);
    host.memberLoads = std::move(loads);
    kvqhost::InstallBuildingModel(std::move(host), folder.path());
  }

  void PutNode(int id, float x, float y, float z) {
    CPJD& node = store.nodes[id];
    node.id = id;
    node.SetPosition({x, y, z});
    model.allNodes[id] = {};
    model.allNodes[id].id = id;
    model.allNodes[id].x = x;
    model.allNodes[id].y = y;
    model.allNodes[id].z = z;
    model.allNodes[id].floor = z > 0 ? 1 : 0;
  }

  CPWA& PutWall() {
    CPWA wall;
    wall.id = kWallId;
    wall.floor = 1;
    wall.numberOnFloor = 1;
    wall.thickness = 200;
    wall.material = &material;
    wall.corners = {1, 2, 3, 4};
    wall.wallColumnKeys = {3, 0};
    return store.walls.Put(kWallId, wall);
  }

  kvqtest::TempFolder folder{true};
  CPDataSS store;
  CPMat material;
  EtabsModel model;
  CPDataSS* previous_ = nullptr;
};

TEST_F(EtabsWallsTest, AWallWithoutMeshIsOnePieceOfItsCornersInEitherMode) {
  PutWall();
  for (int mode : {0, 1}) {
    model.areas.clear();
    model.options.wallMode = mode;
    kvq::etabs::ReadWalls(model, store);
    ASSERT_EQ(model.areas.size(), 1u) << mode;
    const EtabsArea& piece = model.areas[0];
    EXPECT_EQ(piece.readingName, L"W5");
    EXPECT_EQ(piece.nodes, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(piece.pierSpandrel, L"WC3");
    EXPECT_EQ(piece.wallPart, 1);
    EXPECT_EQ(piece.property, L"W200C30");
    EXPECT_EQ(piece.material, L"C30");
    EXPECT_EQ(piece.story, 1);
    EXPECT_EQ(piece.areaKind, 1);
    EXPECT_EQ(piece.constructionStep, 1);  // no step of its own: its floor
    EXPECT_EQ(model.usedNodes.count(3), 1u);
  }
  EXPECT_EQ(model.memberStage, (std::map<int, int>{{1, 1}}));
}

TEST_F(EtabsWallsTest, MaterialAndPropertyNamesBySteelPlateAndVersion) {
  kvqSetPvel(801, 25.0f);
  kvqSetPvel(803, 78.0f);
  struct Case {
    int version, kind, plate;
    const wchar_t *material, *property;
    int steelPlate, steelThickness;
  };
  const Case cases[] = {
      {0, CPMat::kConcrete, 20, L"G40-200-20", L"W200G40-200-20", 0, 0},
      {1, CPMat::kConcrete, 20, L"C40", L"W200-G20", 1, 20},
      {0, CPMat::kConcrete, 0, L"C40", L"W200C40", 0, 0},
      {1, CPMat::kSteel, 0, L"Q345", L"W200Q345", 0, 0},
  };
  for (const Case& c : cases) {
    EtabsModel one = model;
    one.options.version = c.version;
    material.kind = c.kind;
    material.concreteGrade = c.kind == CPMat::kSteel ? 0.0f : 40.0f;
    material.steelGrade = c.kind == CPMat::kConcrete && c.plate == 0 ? 0.0f : 80202.0f;
    CPWA& wall = PutWall();
    wall.steelPlate = c.plate;
    kvq::etabs::ReadWalls(one, store);
    ASSERT_EQ(one.areas.size(), 1u);
    EXPECT_EQ(one.areas[0].material, c.material) << c.version << " " << c.plate;
    EXPECT_EQ(one.areas[0].property, c.property) << c.version << " " << c.plate;
    EXPECT_EQ(one.areas[0].steelPlate, c.steelPlate);
    EXPECT_EQ(one.areas[0].steelThickness, c.steelThickness);
    EXPECT_EQ(one.areas[0].steelMaterial, c.steelPlate == 1 ? L"Q345" : L"");
  }
  // The 9.2 composite: (20 × 78 + 180 × 25) / 200 = 30.3 kN/m³.
  EtabsModel one = model;
  material.concreteGrade = 40;
  PutWall().steelPlate = 20;
  kvq::etabs::ReadWalls(one, store);
  ASSERT_EQ(one.materials.size(), 1u);
  EXPECT_EQ(one.materials[0].name, L"G40-200-20");
  EXPECT_FLOAT_EQ(one.materials[0].unitWeight, 30.3f);
  EXPECT_FLOAT_EQ(one.materials[0].density, 3.03f);
  EXPECT_FLOAT_EQ(one.materials[0].strength, 40.0f);
}

TEST_F(EtabsWallsTest, MeshElementsArePiecesWithLabelsAndNodesMadeAtTheirPoints) {
  CPWA& wall = PutWall();
  wall.wallBeamKeys1[0] = 7;
  wall.wallBeamFactor = -0.6f;
  store.wallBeams[7].elements = {{kWallId, 2}, {kWallId, 3}};
  store.wallColumns[3].elements = {{kWallId, 1}, {kWallId, 2}};  // element 2 is in both: a spandrel
  auto mesh = std::make_shared<CPSup>();
  // Points along the wall (s) and up (t): 1..4 the corners, 5 and 6 at mid-length, not nodes.
  const float points[6][3] = {{1, 0, 0}, {2, 6000, 0}, {3, 6000, 3000}, {4, 0, 3000}, {0, 3000, 0}, {0, 3000, 3000}};
  for (const auto& p : points) {
    kvq::model::MeshPoint point;
    point.nodeId = static_cast<int>(p[0]);
    point.x = p[1];
    point.y = p[2];
    mesh->points.push_back(point);
  }
  const auto face = [&](int16_t count, std::array<int16_t, 4> corners) {
    kvq::model::MeshFace f;
    f.pointCount = count;
    f.points = corners;
    mesh->faces.push_back(f);
  };
  face(4, {1, 5, 6, 4});
  face(4, {5, 2, 3, 6});
  face(3, {5, 2, 6, 0});
  face(5, {1, 2, 3, 4});  // not a triangle or quadrangle
  face(4, {1, 2, 9, 4});  // point 9 does not exist
  face(4, {1, 5, 6, 4});  // the same points again: the same nodes
  wall.mesh = mesh;
  model.options.wallMode = 1;
  kvqhost::ClearCommandLine();
  kvq::etabs::ReadWalls(model, store);
  EXPECT_EQ(kvqhost::CommandLineLines().size(), 2u);
  ASSERT_EQ(model.areas.size(), 4u);
  struct Expected {
    const wchar_t* name;
    std::array<int, 4> nodes;
    int part;
    const wchar_t* label;
    float coupling;
  };
  const Expected expected[] = {
      {L"W5E1", {1, 1000001, 1000002, 4}, 1, L"WC3", 1.0f},
      {L"W5E2", {1000001, 2, 3, 1000002}, 2, L"WB7", 0.6f},
      {L"W5E3", {1000001, 2, 1000002, 1000002}, 2, L"WB7", 0.6f},
      {L"W5E6", {1, 1000001, 1000002, 4}, 3, L"", 1.0f},
  };
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    const EtabsArea& piece = model.areas[k];
    EXPECT_EQ(piece.readingName, expected[k].name);
    EXPECT_EQ(piece.nodes, expected[k].nodes) << k;
    EXPECT_EQ(piece.wallPart, expected[k].part) << k;
    EXPECT_EQ(piece.pierSpandrel, expected[k].label) << k;
    EXPECT_FLOAT_EQ(piece.couplingFactor, expected[k].coupling) << k;
  }
  // The mid-length points on the bottom and top of the wall, on its story.
  const kvq::etabs::NodeRec& bottom = model.allNodes.at(1000001);
  EXPECT_FLOAT_EQ(bottom.x, 3000);
  EXPECT_FLOAT_EQ(bottom.z, 0);
  EXPECT_EQ(bottom.floor, 1);
  EXPECT_FLOAT_EQ(bottom.storyOffset, 3000);
  EXPECT_FLOAT_EQ(model.allNodes.at(1000002).storyOffset, 0);
  EXPECT_EQ(model.usedNodes.count(1000002), 1u);
}

TEST_F(EtabsWallsTest, FaceLoadsOfType75AddUpPerCaseAndAWallOfNoHeightKeepsNone) {
  kvqhost::HostLoadDef band{};
  band.type = 75;
  band.r[0] = 2;
  band.r[1] = 4;
  band.r[3] = 1.5;
  kvqhost::HostLoadDef full{};
  full.type = 74.9995;  // + 0.001 truncates to 75
  full.r[0] = 1;
  full.r[1] = 1;
  full.r[3] = 3;
  kvqhost::HostLoadDef line{};
  line.type = 21;
  line.r[0] = 100;
  InstallHost({band, full, line}, {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 2, 2}, {1, 1, 1, 2, 1, 3},
                                   {1, 1, 1, 3, 1, 4}, {1, 1, 1, 1, 3, 5}, {1, 1, 2, 1, 1, 6}});
  PutWall();
  kvq::etabs::ReadWalls(model, store);
  ASSERT_EQ(model.areas.size(), 1u);
  // DEAD: −0.5 × (2 + 4) × (1.5 / 3) × 0.001 − 0.5 × (1 + 1) × (3 / 3) × 0.001 = −0.0025;
  // LIVE: −0.0015; case 3 has no ETABS name; type 21 and wall 2's loads are not the wall's face loads.
  const kvq::etabs::CaseValues& loads = model.areas[0].faceLoads;
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_FLOAT_EQ(loads.at(L"DEAD"), -0.0025f);
  EXPECT_FLOAT_EQ(loads.at(L"LIVE"), -0.0015f);

  store.nodes[3].SetPosition({6000, 0, 0});
  store.nodes[4].SetPosition({0, 0, 0});
  model.areas.clear();
  kvqhost::ClearCommandLine();
  kvq::etabs::ReadWalls(model, store);
  ASSERT_EQ(model.areas.size(), 1u);
  EXPECT_TRUE(model.areas[0].faceLoads.empty());
  ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u);
  EXPECT_NE(kvqhost::CommandLineLines()[0].find(L"墙5"), std::wstring::npos);
}

TEST_F(EtabsWallsTest, TemperaturesOfTheCornersOnlyWhenParameter113Is1) {
  PutWall();
  model.allNodes[3].loads[L"TEMPU"][L"T"] = 20;
  model.allNodes[4].loads[L"TEMPU"][L"T"] = 30;
  for (const auto& [parameter, up] : {std::pair{1, 25.0f}, std::pair{0, 0.0f}, std::pair{0x10001, 25.0f}}) {
    kvqSetPvel(113, parameter);
    model.areas.clear();
    kvq::etabs::ReadWalls(model, store);
    ASSERT_EQ(model.areas.size(), 1u);
    EXPECT_FLOAT_EQ(model.areas[0].tempUp, up) << parameter;
    EXPECT_FLOAT_EQ(model.areas[0].tempDown, 0) << parameter;
  }
}

TEST_F(EtabsWallsTest, EdgeAndPlaneNodes) {
  CPWA& wall = PutWall();
  auto mesh = std::make_shared<CPSup>();
  kvq::model::MeshPoint onMesh;
  onMesh.nodeId = 77;
  onMesh.x = 2000;
  onMesh.y = 3000;
  kvq::model::MeshPoint notANode;
  notANode.x = 4000;
  notANode.y = 0;
  mesh->points = {notANode, onMesh};
  wall.mesh = mesh;
  // A quarter along the bottom edge on the wall's story, 3000 above the node.
  const int bottom = kvq::etabs::WallEdgeNode(model, wall, 0.25f, false);
  EXPECT_EQ(bottom, 1000001);
  EXPECT_FLOAT_EQ(model.allNodes.at(bottom).x, 1500);
  EXPECT_EQ(model.allNodes.at(bottom).floor, 1);
  EXPECT_FLOAT_EQ(model.allNodes.at(bottom).storyOffset, 3000);
  // The top edge from top i (node 4): 0.5 along is x 3000 at z 3000.
  const int top = kvq::etabs::WallEdgeNode(model, wall, 0.5f, true);
  EXPECT_FLOAT_EQ(model.allNodes.at(top).x, 3000);
  EXPECT_FLOAT_EQ(model.allNodes.at(top).z, 3000);
  // Mesh node 59 mm away is taken; 60 mm away a node is made on the top edge.
  EXPECT_EQ(kvq::etabs::WallPlaneNode(model, wall, 2059, 2941), 77);
  const int made = kvq::etabs::WallPlaneNode(model, wall, 2060, 3000);
  EXPECT_NE(made, 77);
  EXPECT_FLOAT_EQ(model.allNodes.at(made).x, 2060);
  model.floorTable[0] = 4;
  // A bottom point on the story below with no offset; the mesh point that is no node is not taken.
  const int low = kvq::etabs::WallPlaneNode(model, wall, 4000, 0);
  EXPECT_EQ(low, 5);  // the base's running numbers go on after node 4
  EXPECT_EQ(model.allNodes.at(low).floor, 0);
  EXPECT_FLOAT_EQ(model.allNodes.at(low).storyOffset, 0);
  EXPECT_FLOAT_EQ(model.allNodes.at(low).x, 4000);
}

}  // namespace etabs_walls
