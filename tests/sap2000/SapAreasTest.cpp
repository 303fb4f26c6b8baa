// Wall and slab areas: single panels cut around an opening with their shared and restrained
// joints, the host's mesh regions with modifiers, layered shells and surface loads, and slabs as
// one area, as elements turned counter-clockwise or not at all.
#include "export/sap2000/SapAreas.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using namespace kvq::sap2000;
using kvq::exporter::SpacePoint;

constexpr int kAreaFloor2 = 2000000;

class SapAreasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ExportMaterial c30;
    c30.id = 1;
    c30.concreteGrade = 30;
    exportModel.materials[1] = c30;
  }
  ExportNode& Node(int id, float x, float y, float z) {
    ExportNode& node = exportModel.nodes[id];
    node.id = id;
    node.floor = id / 1000000;
    node.x = x;
    node.y = y;
    node.z = z;
    return node;
  }
  // A wall 6000 long along X on floor 2, from level 3000 to 6000, 200 thick.
  ExportArea& Wall(int id) {
    Node(kAreaFloor2 + 1, 0, 0, 3000);
    Node(kAreaFloor2 + 2, 6000, 0, 3000);
    Node(kAreaFloor2 + 3, 6000, 0, 6000);
    Node(kAreaFloor2 + 4, 0, 0, 6000);
    ExportArea& wall = exportModel.walls[id];
    wall.id = id;
    wall.floor = 2;
    wall.thickness = 200;
    wall.materialId = 1;
    wall.cornerNodes = {kAreaFloor2 + 1, kAreaFloor2 + 2, kAreaFloor2 + 3, kAreaFloor2 + 4};
    wall.cornerXyz = {0, 0, 3000, 6000, 0, 3000, 6000, 0, 6000, 0, 0, 6000};
    wall.planLength = 6000;
    return wall;
  }
  // A 1500 × 1500 opening 150 from the wall's start, sill 900: 600 of wall above it.
  static void CutOpening(ExportArea& wall) {
    wall.hasOpening = 1;
    wall.openingStart = 150;
    wall.openingWidth = 1500;
    wall.openingSill = 900;
    wall.openingHeight = 1500;
    wall.openingStartPoint = {150, 0};
    wall.openingEndPoint = {1650, 0};
  }
  ExportAreaPiece Region(std::vector<int> nodes, float stiffness = 1, int memberKind = 0, int memberKey = 0) {
    ExportAreaPiece piece;
    piece.floor = 2;
    piece.nodeIds = std::move(nodes);
    piece.stiffnessFactor = stiffness;
    piece.memberKind = memberKind;
    piece.memberKey = memberKey;
    return piece;
  }
  ExportArea& Slab(int id, int slabValue, std::vector<int> nodes) {
    ExportArea& slab = exportModel.slabs[id];
    slab.id = id;
    slab.floor = 2;
    slab.areaKind = 1;
    slab.thickness = 120;
    slab.materialId = 1;
    slab.slabValue = slabValue;
    slab.nodeIds = std::move(nodes);
    return slab;
  }
  // Twice the signed plan area of an area's outline (positive counter-clockwise).
  double TwiceSignedArea(const std::vector<int>& joints) const {
    double sum = 0;
    for (std::size_t i = 0; i < joints.size(); ++i) {
      const SapJoint& a = model.joints.at(joints[i]);
      const SapJoint& b = model.joints.at(joints[(i + 1) % joints.size()]);
      sum += double{1} * a.x * b.y - double{1} * b.x * a.y;
    }
    return sum;
  }
  void BuildAreas() {
    BuildWallAreas(exportModel, model);
    BuildSlabAreas(exportModel, model);
  }
  ExportModel exportModel;
  SapModel model;
};

TEST_F(SapAreasTest, AWallWithAnOpeningNearItsStartGivesThreePanelsInFloorZerosSeries) {
  model.settings.wallRepresentation = 0;
  model.settings.wallColumnMeshSize = 500;
  CutOpening(Wall(7));
  // The end corner at the bottom is supported: area joints at its level are restrained like it.
  ExportNode& supported = exportModel.nodes.at(kAreaFloor2 + 2);
  supported.hasSupport = 1;
  supported.restraints = {1, 1, 1, 0, 0, 0};
  BuildAreas();

  // The right pier, the lower spandrel, the upper spandrel; joints 1 to 8 are area joints of floor
  // 0: (1650, 3000) 1, (1650, 6000) 2, (150, 3000) 3, (1650, 3900) 4, (150, 3900) 5, (150, 5400) 6,
  // (1650, 5400) 7, (150, 6000) 8. No left pier, and the left-out start corner matches nothing.
  const std::map<int, std::vector<int>> expected{
      {1, {1, kAreaFloor2 + 2, kAreaFloor2 + 3, 2}}, {2, {3, 1, 4, 5}}, {3, {6, 7, 2, 8}}};
  EXPECT_EQ(model.areas, expected);
  EXPECT_EQ(model.joints.at(4), (SapJoint{4, 1650, 0, 3900, L"No"}));
  EXPECT_FALSE(model.joints.contains(kAreaFloor2 + 1));
  EXPECT_FALSE(model.joints.contains(0));
  const SapRestraint fixed{L"YES", L"YES", L"YES", L"NO", L"NO", L"NO"};
  EXPECT_EQ(model.restraints, (std::map<int, SapRestraint>{{1, fixed}, {3, fixed}}));
  // The pier takes the wall-column mesh size; the spandrels the wall-beam size, 0: none.
  EXPECT_EQ(model.areaMeshSizes, (std::map<int, float>{{1, 500.0f}}));
  EXPECT_EQ(model.areaSectionAssignments.at(2), L"W200C30W");
  EXPECT_EQ(model.areaSections.at(L"W200C30W"), (SapAreaSection{L"W200C30W", L"C30W", L"Shell-Thick", 200, 200}));

  // The pieces cover the wall less the opening and the 150 strip it takes in, without overlap:
  // 4350 × 3000 + 1500 × 900 + 1500 × 600 = 6000 × 3000 − 1500 × 1500 − 150 × 3000.
  double covered = 0;
  for (const auto& [number, joints] : model.areas) {
    for (int joint : joints) ASSERT_TRUE(model.joints.contains(joint)) << joint;
    const SapJoint& a = model.joints.at(joints[0]);
    const SapJoint& c = model.joints.at(joints[2]);
    covered += std::fabs(double{1} * (c.x - a.x) * (c.z - a.z));
  }
  EXPECT_DOUBLE_EQ(covered, 15300000.0);
}

TEST_F(SapAreasTest, AWallWithoutOpeningIsOnePanelOfItsCornerNodesInItsOwnSeries) {
  model.settings.wallRepresentation = 0;
  ExportArea& wall = Wall(7);
  wall.stiffnessFactor = 0.8f;
  wall.stage = 3;
  model.settings.constructionSequence = 1;
  BuildAreas();
  EXPECT_EQ(model.areas, (std::map<int, std::vector<int>>{{kAreaFloor2 + 1, {kAreaFloor2 + 1, kAreaFloor2 + 2, kAreaFloor2 + 3, kAreaFloor2 + 4}}}));
  EXPECT_EQ(model.areaModifiers, (std::map<int, float>{{kAreaFloor2 + 1, 0.8f}}));
  ASSERT_EQ(model.stageGroups.size(), 1u);
  EXPECT_EQ(model.stageGroups.begin()->second.members.at(0).objectType, L"Area");
}

TEST_F(SapAreasTest, MeshRegionsTakeTheirModifiersAndMeanSurfaceLoads) {
  Wall(7).pieces = {Region({kAreaFloor2 + 1, kAreaFloor2 + 2, kAreaFloor2 + 3, kAreaFloor2 + 4}, 0.6f),
                    Region({kAreaFloor2 + 1, kAreaFloor2 + 2, kAreaFloor2 + 3, 0}, 1.0f)};
  ExportAreaPiece& second = exportModel.walls.at(7).pieces[1];
  second.points = {{}, {}, {}, {3000, 0, 6000}};
  // Case 1 (dead) averages 0.0005, 0.0000005 after scaling: none. Case 2 (live) averages 2.5.
  second.loadCases = {1, 2};
  second.loadCaseValues = {{0.0005f, 0.0005f, 0.0005f, 0.0005f}, {2, 2, 3, 3}};
  BuildAreas();
  ASSERT_EQ(model.areas.size(), 2u);
  EXPECT_EQ(model.areas.at(kAreaFloor2 + 2).back(), kAreaFloor2 + 1) << "a vertex without node gets a joint of its point";
  EXPECT_EQ(model.joints.at(kAreaFloor2 + 1).x, 0);
  EXPECT_EQ(model.areaModifiers, (std::map<int, float>{{kAreaFloor2 + 1, 0.6f}}));
  ASSERT_EQ(model.areaLocalLoads.size(), 1u);
  EXPECT_EQ(model.areaLocalLoads[0].area, kAreaFloor2 + 2);
  EXPECT_EQ(model.areaLocalLoads[0].pattern, L"LIVE");
  EXPECT_FLOAT_EQ(model.areaLocalLoads[0].value, 0.0025f);
}

TEST_F(SapAreasTest, HingeFloorRegionsShareALayeredShellOfEqualLayers) {
  model.settings.hingeFloors = {2};
  exportModel.wallEdgeMembers[11] = {15, 10, 3, 0.5f, 0.4f};
  exportModel.wallEdgeMembers[12] = {15, 10, 3, 0.5f, 0.4f};
  exportModel.wallEdgeMembers[13] = {15, 10, 3, 0.5f, 0.39f};
  const std::vector<int> nodes{kAreaFloor2 + 1, kAreaFloor2 + 2, kAreaFloor2 + 3, kAreaFloor2 + 4};
  // A wall column without an edge member takes the minimum ratio 0.25 %: w = 200 × 0.25 × 0.005.
  exportModel.parameters.param819.bits = std::bit_cast<std::int32_t>(0.25f);
  Wall(7).pieces = {Region(nodes, 1, 1, 11), Region(nodes, 1, 1, 12), Region(nodes, 1, 1, 13), Region(nodes, 1, 2, 99)};
  BuildAreas();
  EXPECT_EQ(model.areaSectionAssignments.at(kAreaFloor2 + 1), L"LayShell1");
  EXPECT_EQ(model.areaSectionAssignments.at(kAreaFloor2 + 2), L"LayShell1");
  EXPECT_EQ(model.areaSectionAssignments.at(kAreaFloor2 + 3), L"LayShell2");
  EXPECT_EQ(model.areaSectionAssignments.at(kAreaFloor2 + 4), L"LayShell3");
  ASSERT_EQ(model.areaSectionLayers.size(), 3u);
  // (200 − 10) × 0.5 − 15 = 80; (200 − 0.25) × 0.5 − 20 = 79.875.
  EXPECT_EQ(model.areaSectionLayers[0], (SapShellLayers{L"LayShell1", 200, L"C30W", L"HRB400", 80, 0.5f, 0.4f}));
  EXPECT_EQ(model.areaSectionLayers[2], (SapShellLayers{L"LayShell3", 200, L"C30W", L"HRB400", 79.875f, 0.25f, 0.25f}));
  EXPECT_TRUE(model.areaSections.empty()) << "hinge-floor walls use only layered shells";
  EXPECT_TRUE(model.materials.contains(L"HRB400"));
}

TEST_F(SapAreasTest, RigidSlabsGiveAnAreaOnlyWithUniformSlabLoads) {
  Node(kAreaFloor2 + 1, 0, 0, 3000);
  Node(kAreaFloor2 + 2, 4000, 0, 3000);
  Node(kAreaFloor2 + 3, 4000, 3000, 3000);
  Slab(1, 1, {kAreaFloor2 + 1, kAreaFloor2 + 2, kAreaFloor2 + 3});
  model.settings.slabRepresentation = 0;
  model.settings.slabMeshSize = 800;
  BuildAreas();
  EXPECT_TRUE(model.areas.empty());

  model = SapModel{};
  model.settings.slabRepresentation = 0;
  model.settings.slabMeshSize = 800;
  model.settings.floorLoadMode = 1;
  BuildAreas();
  ASSERT_EQ(model.areas.size(), 1u);
  EXPECT_EQ(model.areaSectionAssignments.at(kAreaFloor2 + 1), L"RIG120C30F");
  EXPECT_TRUE(model.areaMeshSizes.empty());
}

TEST_F(SapAreasTest, SlabElementsAndPolygonsTurnCounterClockwise) {
  // A 6000 × 3000 outline of six nodes given clockwise.
  Node(kAreaFloor2 + 1, 0, 0, 3000);
  Node(kAreaFloor2 + 2, 0, 3000, 3000);
  Node(kAreaFloor2 + 3, 3000, 3000, 3000);
  Node(kAreaFloor2 + 4, 6000, 3000, 3000);
  Node(kAreaFloor2 + 5, 6000, 0, 3000);
  Node(kAreaFloor2 + 6, 3000, 0, 3000);
  Slab(1, 2, {kAreaFloor2 + 1, kAreaFloor2 + 2, kAreaFloor2 + 3, kAreaFloor2 + 4, kAreaFloor2 + 5, kAreaFloor2 + 6});
  for (int representation : {0, 1}) {
    SCOPED_TRACE(representation);
    model = SapModel{};
    model.settings.slabRepresentation = representation;
    BuildAreas();
    ASSERT_FALSE(model.areas.empty());
    double total = 0;
    for (const auto& [number, joints] : model.areas) {
      EXPECT_GT(TwiceSignedArea(joints), 0) << number;
      total += TwiceSignedArea(joints);
      EXPECT_EQ(model.areaSectionAssignments.at(number), L"T3120C30F");
    }
    EXPECT_DOUBLE_EQ(total, 2.0 * 6000 * 3000);
  }
  EXPECT_GT(model.areas.size(), 1u) << "the three/four-node form splits the outline";
}

TEST_F(SapAreasTest, SlabKindsNameTheirSections) {
  const struct {
    int slabValue;
    const wchar_t* name;
    const wchar_t* shellType;
  } cases[] = {{2, L"T3120C30F", L"Shell-Thick"}, {3, L"T6120C30F", L"Shell-Thick"}, {4, L"TM120C30F", L"Shell-Thick"},
               {0, L"", L""}};
  for (const auto& c : cases) {
    SapModel fresh;
    EXPECT_EQ(AddAreaSection(fresh, L"C30F", 120, 1, c.slabValue), c.name);
    EXPECT_EQ(fresh.areaSections.at(c.name).shellType, c.shellType);
  }
  // An existing name keeps its first record.
  SapModel shared;
  AddAreaSection(shared, L"C30W", 200, 0, 0);
  shared.areaSections.at(L"W200C30W").bendingThickness = 1;
  AddAreaSection(shared, L"C30W", 200, 0, 0);
  EXPECT_EQ(shared.areaSections.at(L"W200C30W").bendingThickness, 1);
}

TEST_F(SapAreasTest, MeshPiecesOfASlabAddTheirExtraThickness) {
  Node(kAreaFloor2 + 1, 0, 0, 3000);
  Node(kAreaFloor2 + 2, 4000, 0, 3000);
  Node(kAreaFloor2 + 3, 4000, 3000, 3000);
  ExportArea& slab = Slab(1, 2, {kAreaFloor2 + 1, kAreaFloor2 + 2, kAreaFloor2 + 3});
  slab.pieces = {Region({kAreaFloor2 + 1, kAreaFloor2 + 2, kAreaFloor2 + 3})};
  slab.pieces[0].extraThickness = 30;
  model.settings.slabRepresentation = 2;
  BuildAreas();
  EXPECT_EQ(model.areaSectionAssignments.at(kAreaFloor2 + 1), L"T3150C30F");
  // The slab's own section is made too, as every slab names one.
  EXPECT_TRUE(model.areaSections.contains(L"T3120C30F"));
}

}  // namespace
