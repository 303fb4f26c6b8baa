// Walls of the MIDAS model: wall elements and the pieces beside openings, the plate fallback and
// its flags, plates from wall meshes, the loads on wall tops, and the geometry tests.
#include "AnalysisStoreBuilder.h"
#include "LogRecorder.h"
#include "MgtSectionText.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/midas/MgtSections.h"
#include "export/midas/MidasBuild.h"
#include "export/midas/MidasWalls.h"
#include "geometry/GeVector.h"

#include <gtest/gtest.h>

namespace {

using kvq::midas::MidasBuildContext;
using kvq::midas::MidasModel;
using kvq::midas::MidasWall;
using kvqtest::StoreId;

TEST(MidasWallGeometry, RectanglesPlanesAndMillimetres) {
  // A 6000 × 3000 upright rectangle whose top-start corner moves x mm along the wall: the corner's
  // cosine is about x / 3000.
  const auto rectangle = [](float x) {
    return std::array<Point3f, 4>{Point3f{0, 0, 0}, Point3f{6000, 0, 0}, Point3f{6000, 0, 3000}, Point3f{x, 0, 3000}};
  };
  EXPECT_TRUE(kvq::midas::IsRectangle(rectangle(0)));
  EXPECT_TRUE(kvq::midas::IsRectangle(rectangle(2.9f)));    // cosine 0.00097
  EXPECT_FALSE(kvq::midas::IsRectangle(rectangle(3.31f)));  // cosine 0.0011
  EXPECT_FALSE(kvq::midas::IsRectangle(
      {Point3f{0, 0, 0}, Point3f{0.5f, 0, 0}, Point3f{0.5f, 0, 3000}, Point3f{0, 0, 3000}}));  // a side below 1 mm

  // The fourth corner 0.4 mm out of the plane of the other three is in it, 0.6 mm is not.
  const auto lifted = [](float y) {
    return std::array<Point3f, 4>{Point3f{0, y, 3000}, Point3f{0, 0, 0}, Point3f{6000, 0, 0}, Point3f{6000, 0, 3000}};
  };
  EXPECT_TRUE(kvq::midas::ArePointsCoplanar(lifted(0.4f)));
  EXPECT_FALSE(kvq::midas::ArePointsCoplanar(lifted(0.6f)));
  EXPECT_EQ(xTol::kTolEngineer.point, 0.5);
  // Three points on a line: any fourth lies in one plane with them.
  EXPECT_TRUE(gePoint3d(5, 5, 5).IsInOneAreaWith3P({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));

  struct Same {
    Point3f a, b;
    bool same;
  };
  const Same cases[] = {
      {{0.4f, 0, 0}, {0.6f, 0, 0}, false},  // 0 and 1
      {{2.5f, 0, 0}, {1.5f, 0, 0}, true},   // both 2: halves round to even
      {{1, 2, 3.49f}, {1, 2, 2.51f}, true},
      {{1, 2, 3}, {1, 2, 4}, false},
  };
  for (const Same& c : cases) EXPECT_EQ(kvq::midas::SamePointToMillimetre(c.a, c.b), c.same) << c.a.x << " " << c.a.z;
}

class MidasWalls : public ::testing::Test {
 protected:
  MidasWalls() { kvqSetPvel(801, 25.0f); }

  // A straight wall n along y = 1000 n from x = start to start + 6000, 3000 high, with its mesh
  // around the opening.
  CPWA& Wall(int n, kvqtest::WallOpening opening, float start = 0, float topRise = 0) {
    const float y = 1000.0f * static_cast<float>(n);
    const int b1 = StoreId(0, 10 * n + 1), b2 = StoreId(0, 10 * n + 2);
    const int t2 = StoreId(1, 10 * n + 2), t1 = StoreId(1, 10 * n + 1);
    builder.Node(b1, start, y, 0);
    builder.Node(b2, start + 6000, y, 0);
    builder.Node(t2, start + 6000, y, 3000 + topRise);
    builder.Node(t1, start, y, 3000);
    return builder.MeshedWallWithOpening(StoreId(1, 100 + n), {b1, b2, t2, t1}, StoreId(1, 500 + 10 * n), opening,
                                         &concrete);
  }
  void Build(int wallElements) {
    model.options.wallsAsWallElements = wallElements;
    kvq::midas::AddStoreNodes(context, model, builder.Store());
    kvq::midas::AddStoreMaterials(context, model, builder.Store());
    kvq::midas::ConvertWallsAndWallBeams(context, model, builder.Store());
  }
  // A wall beam record, 200 wide, between the top corners of wall `wallId`; a layer of `primary`
  // when not 0.
  void WallBeam(int key, float depth, int wallId, int primary = 0) {
    const CPWA& wall = *builder.Store().walls.Find(wallId);
    WallBeamRecord record;
    record.height = depth;
    record.value = 200;
    record.firstWalls.Append(wallId);
    record.secondWalls.Append(wallId);
    record.nodes = {wall.corners[kvq::model::kTopI], wall.corners[kvq::model::kTopJ]};
    record.sourceKey = primary;
    builder.Store().wallBeams[key] = record;
  }
  void BuildWallBeams() {
    model.options.wallsAsWallElements = 1;
    kvq::midas::AddStoreNodes(context, model, builder.Store());
    kvq::midas::AddStoreMaterials(context, model, builder.Store());
    kvq::midas::AddWallBeams(context, builder.Store(), model);
  }
  std::string Written(kvq::midas::MgtSectionWriter writer) { return kvqtest::MgtSectionText(model, {writer}); }

  kvqtest::AnalysisStoreBuilder builder;
  CPMat& concrete = builder.Material(1, CPMat::kConcrete, 30);
  MidasBuildContext context;
  MidasModel model;
};

TEST_F(MidasWalls, OpeningsDecideThePiecesAndSkippedPiecesGiveTheirNumbersBack) {
  Wall(1, {});                        // no opening: one element
  Wall(2, {0, 900, 1200, 1500});      // at the start: no left piece
  Wall(3, {4800, 900, 1200, 1500});   // reaching the end: no right piece
  Wall(4, {1500, 900, 1, 1500});      // 1 mm wide: no opening
  Wall(5, {1500, 900, 1200, 1500});   // in the middle: two pieces
  Wall(6, {1, 900, 1200, 1500}, 1.5f);  // 1 mm from a start at 1.5: the left piece rounds onto it
  Build(1);

  // Floor-0 nodes 1 to 12, floor-1 nodes 13 to 24 (the top-start corner of wall n is 11 + 2n);
  // every node a piece asks for takes a number, and the new ones are the added nodes. No wall beam
  // holds the sills of these first-storey walls: each sill is an element of its own after the
  // pieces, from the opening's sides at the bottom up 900.
  EXPECT_EQ(Written(&kvq::midas::WriteMgtWallElements),
            "      1, WALL ,1, 1, 1, 2, 14, 13,  2, 1\r\n"
            "      2, WALL ,1, 1, 27, 4, 16, 28,  2, 2\r\n"
            "      3, WALL ,1, 1, 3, 27, 31, 32,  2, 3\r\n"
            "      4, WALL ,1, 1, 5, 35, 36, 17,  2, 4\r\n"
            "      5, WALL ,1, 1, 35, 6, 39, 40,  2, 5\r\n"
            "      6, WALL ,1, 1, 7, 8, 20, 19,  2, 6\r\n"
            "      7, WALL ,1, 1, 9, 43, 44, 21,  2, 7\r\n"
            "      8, WALL ,1, 1, 47, 10, 22, 48,  2, 8\r\n"
            "      9, WALL ,1, 1, 43, 47, 51, 52,  2, 9\r\n"
            "      10, WALL ,1, 1, 57, 12, 24, 58,  2, 10\r\n"
            "      11, WALL ,1, 1, 59, 57, 61, 62,  2, 11\r\n");
  EXPECT_EQ(context.elementCounter, 12);
  EXPECT_EQ(context.wallIdCounter, 12);
  EXPECT_EQ(model.wallElementWalls.size(), 6u);
  EXPECT_TRUE(model.fallbackPlateWalls.empty());
  EXPECT_FALSE(model.wallOutOfPlaneAsPlate || model.arcWallAsPlate || model.slopedWallAsPlate);
  EXPECT_EQ(model.thicknesses.size(), 1u);
}

TEST_F(MidasWalls, SlopedArcLoadedAndCrookedWallsStayPlatesAndRaiseTheirFlags) {
  // Each with an opening: a wall without one has a mesh of one face beside eight collapsed to lines.
  const kvqtest::WallOpening opening{1500, 900, 1200, 1500};
  Wall(1, opening, 0, 201);  // top corners 201 mm apart
  CPWA& pressed = Wall(2, opening);
  builder.FaceLoad(pressed.mesh->faces[0], 1, {-2, -2, -2, -2});
  CPWA& arc = Wall(3, opening);
  builder.Node(StoreId(1, 999), 3000, -5000, 3000);
  builder.Store().gridLines.at(arc.boundary[2]).arcCentre = StoreId(1, 999);
  Wall(4, opening);
  builder.Store().nodes.at(StoreId(1, 41)).x = 3.3f;  // wall 4's top-start corner off the plumb line
  Build(1);
  EXPECT_TRUE(model.slopedWallAsPlate);
  EXPECT_TRUE(model.wallOutOfPlaneAsPlate);
  EXPECT_TRUE(model.arcWallAsPlate);
  EXPECT_TRUE(model.wallElementWalls.empty());
  // Nine faces per wall minus its opening: eight plates each, all plates.
  EXPECT_EQ(model.walls.size(), 32u);
  for (const auto& [number, plate] : model.walls) EXPECT_EQ(plate.kind, kvq::midas::MidasWallKind::kPlate);
}

TEST_F(MidasWalls, InPlateModeEveryWallIsPlatesYetTheFlagsAreRaised) {
  Wall(1, {1500, 900, 1200, 1500}, 0, 201);
  Wall(2, {1500, 900, 1200, 1500});
  Build(0);
  EXPECT_TRUE(model.slopedWallAsPlate);
  EXPECT_EQ(model.walls.size(), 16u);
  EXPECT_TRUE(model.wallElementWalls.empty());
  EXPECT_TRUE(model.wallBeams.empty());
}

TEST_F(MidasWalls, MeshPlatesShareMeshOnlyPointsTakeTheTopLoadsAndTheWallBeamsReducedConcrete) {
  CPWA& wall = Wall(1, {1500, 900, 1200, 1500});
  CPDataSS& store = builder.Store();
  builder.LineLoad(wall.lineLoads[wall.boundary[2]], 1, 3, 2, {{0, -10}, {-1, -10}});
  // The face over the opening (the seventh) belongs to a wall beam of factor 0.6.
  WallBeamRecord beam;
  beam.factor = 0.6f;
  beam.elements = {{wall.id, 7}};
  store.wallBeams[77] = beam;
  wall.wallBeamKeys1[0] = 77;
  builder.FaceLoad(wall.mesh->faces[0], 2, {-1, -2, -3, -4});
  Build(0);

  ASSERT_EQ(model.walls.size(), 8u);
  // The 4 × 4 mesh has 12 points without node: each one added node, whatever the faces sharing it.
  EXPECT_EQ(model.addedNodes.size(), 12u);
  // Faces run bottom-left, bottom-right, top-right, top-left: edge 3 is the top.
  for (const auto& [number, plate] : model.walls) EXPECT_EQ(plate.loadedEdge, 3) << number;
  // The top row's two end faces hold a top corner: -10 kN/m over the 6 m on their edge.
  EXPECT_EQ(model.edgeLoads.size(), 2u);
  EXPECT_FLOAT_EQ(model.walls.at(6).edgeLoads.at(1), -10.0f);
  EXPECT_FLOAT_EQ(model.walls.at(8).edgeLoads.at(1), -10.0f);
  EXPECT_TRUE(model.walls.at(7).edgeLoads.empty());
  const MidasWall& reduced = model.walls.at(7);
  EXPECT_EQ(reduced.materialVariant, 1);
  EXPECT_FLOAT_EQ(reduced.stiffnessFactor, 0.6f);
  const kvq::midas::MidasMaterial& c30wbr = model.wallMaterials.at({1, 0.6f});
  EXPECT_EQ(c30wbr.name, L"C30WBR");
  EXPECT_FLOAT_EQ(c30wbr.first.modulus, 18000.0f);
  EXPECT_EQ(model.walls.at(1).facePressures.at(2), (std::array<float, 4>{-1, -2, -3, -4}));
  EXPECT_EQ(model.pressedWalls, (std::set<int>{1}));
}

TEST_F(MidasWalls, AWallStandingForACouplingBeamGetsNoFacePressuresAndAFaceOfFiveCornersIsTold) {
  CPWA& wall = Wall(1, {1500, 900, 1200, 1500});
  builder.FaceLoad(wall.mesh->faces[0], 2, {-1, -1, -1, -1});
  CPBE beam;
  beam.id = 4321;
  beam.couplingBeam = 1;
  builder.Store().AddBeam(beam);
  CPWA shell = wall;
  shell.id = -4321;
  shell.mesh = std::make_shared<CPSup>(*wall.mesh);
  shell.mesh->faces[1].pointCount = 5;
  builder.Store().walls.Erase(wall.id);
  builder.Store().AddWall(shell);
  kvqtest::LogRecorder log;
  Build(0);
  EXPECT_TRUE(model.pressedWalls.empty());
  EXPECT_EQ(model.walls.size(), 7u);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"-4321"), std::wstring::npos);
}

TEST_F(MidasWalls, AFaceWhoseCornersFallTogetherMakesNoPlateAndGivesItsNumberOn) {
  CPWA& wall = Wall(1, {1500, 900, 1200, 1500});
  kvq::model::MeshFace& face = wall.mesh->faces[0];
  face.points = {face.points[0], face.points[0], face.points[1], face.points[1]};  // two corners left
  builder.FaceLoad(face, 2, {-1, -1, -1, -1});
  Build(0);
  // Eight faces, seven plates numbered 1 to 7; the pressure of the dropped face goes nowhere.
  std::vector<int> numbers;
  for (const auto& [number, plate] : model.walls) {
    numbers.push_back(number);
    EXPECT_GE(plate.nodes.size(), 3u) << number;
  }
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(context.elementCounter, 8);
  EXPECT_TRUE(model.pressedWalls.empty());
}

TEST_F(MidasWalls, TopLoadsBalancePiecesWallBeamAndCornersAndAMidWallLoadHalvesOnTheTopCorners) {
  CPWA& wall = Wall(1, {1500, 900, 1200, 1500});
  CPDataSS& store = builder.Store();
  const int top = wall.boundary[2];  // runs from the top end back to the top start
  builder.LineLoad(wall.lineLoads[top], 1, 3, 2, {{0, -10}, {-1, -10}});
  builder.LineLoad(wall.lineLoads[top], 1, 3, 2, {{0, -1}, {-1, -1}});  // a second load of the case adds
  builder.LineLoad(wall.lineLoads[top], 1, 1, 2, {{3, -30}});
  builder.LineLoad(wall.lineLoads[top], 2, 1, 2, {{1, -12}});  // 1 m from the top end
  builder.LineLoad(wall.lineLoads[top], 1, 3, 2, {{0, -5}, {-1, -5}}, 3);  // self weight stays out
  // The wall beam over the opening: 600 deep (3000 - 900 - 1500), 200 wide, between the top
  // nodes over the opening's sides.
  builder.Node(StoreId(1, 201), 1500, 1000, 3000);
  builder.Node(StoreId(1, 202), 2700, 1000, 3000);
  WallBeamRecord beam;
  beam.height = 600;
  beam.value = 200;
  beam.firstWalls.Append(wall.id);
  beam.secondWalls.Append(wall.id);
  beam.nodes = {StoreId(1, 201), StoreId(1, 202)};
  store.wallBeams[1] = beam;
  Build(1);

  ASSERT_EQ(model.walls.size(), 2u);
  double lineTotal = 0;
  for (const auto& [number, piece] : model.walls) {
    const auto& nodes = piece.nodes;
    const auto at = [this](int key) {
      const auto& node = key > 0 ? model.nodes.at(key) : model.addedNodes.at(key);
      return node.x;
    };
    lineTotal += piece.edgeLoads.at(1) * std::fabs(at(nodes[2]) - at(nodes[3])) / 1000.0;
  }
  ASSERT_EQ(model.wallBeams.size(), 1u);
  ASSERT_EQ(model.beamLoads.size(), 1u);
  lineTotal += model.beamLoads[0].points[0][1] * 1.2;
  // -11 kN/m over 6 m on the pieces (1.5 m and 3.3 m) and the wall beam (1.2 m).
  EXPECT_NEAR(lineTotal, -66.0, 1e-4);
  // -30 at mid-wall: half on each top corner; -12 at 5 m from the start: 1/6 and 5/6.
  std::map<std::pair<int, int>, float> corners;
  for (const auto& load : model.pointLoads) corners[{load.loadCase, load.nodeNumber}] += load.values[2];
  const int topStart = model.nodes.at(wall.corners[kvq::model::kTopI]).number;
  const int topEnd = model.nodes.at(wall.corners[kvq::model::kTopJ]).number;
  EXPECT_FLOAT_EQ((corners[{1, topStart}]), -15.0f);
  EXPECT_FLOAT_EQ((corners[{1, topEnd}]), -15.0f);
  EXPECT_FLOAT_EQ((corners[{2, topStart}]), -2.0f);
  EXPECT_FLOAT_EQ((corners[{2, topEnd}]), -10.0f);
  EXPECT_EQ(model.pointLoads.size(), 4u);
  EXPECT_FLOAT_EQ(model.wallTopLineLoads.at(wall.id).at(1), -11.0f);
}

TEST_F(MidasWalls, AMidWallLoadPutsNothingOnATopCornerTheModelLacks) {
  CPWA& wall = Wall(1, {});
  builder.LineLoad(wall.lineLoads[wall.boundary[2]], 1, 1, 2, {{3, -30}});
  kvq::midas::AddStoreNodes(context, model, builder.Store());
  model.nodes.erase(wall.corners[kvq::model::kTopJ]);
  kvq::midas::WallTopLoads loads;
  kvq::midas::CollectWallTopLoads(context, builder.Store(), model, wall, loads);
  // Only the top start keeps its half of -30; no load goes to a node numbered 0.
  ASSERT_EQ(model.pointLoads.size(), 1u);
  EXPECT_EQ(model.pointLoads[0].nodeNumber, model.nodes.at(wall.corners[kvq::model::kTopI]).number);
  EXPECT_FLOAT_EQ(model.pointLoads[0].values[2], -15.0f);
}

TEST_F(MidasWalls, The10000thWallIdSetsTheOverflowFlag) {
  for (int first : {9999, 10000}) {
    SCOPED_TRACE(first);
    MidasBuildContext fresh;
    context = fresh;
    model = MidasModel();
    if (builder.Store().walls.Find(StoreId(1, 101)) == nullptr) Wall(1, {});
    context.wallIdCounter = first;
    Build(1);
    EXPECT_EQ(model.wallGroupOverflow, first == 10000);
  }
}


TEST_F(MidasWalls, WallBeamsShareSectionsByDepthWidthAndSillScaleByTheWallsFactorAndSplitIntoLayers) {
  for (int n = 1; n <= 6; ++n) Wall(n, {1500, n == 3 ? 1200 : n == 6 ? 600 : 900, 1200, 600});
  Wall(8, {1500, 900, 1200, 600}, 0, 201);  // sloped
  builder.Store().walls.Find(StoreId(1, 104))->wallBeamFactor = 0.999995f;
  builder.Store().walls.Find(StoreId(1, 105))->wallBeamFactor = 0.7f;
  builder.Store().walls.Find(StoreId(1, 106))->beamLayers = 2;
  for (int n = 1; n <= 5; ++n) WallBeam(n, 600, StoreId(1, 100 + n));
  WallBeam(6, 900, StoreId(1, 106));
  WallBeam(7, 900, StoreId(1, 106), 6);  // a layer of record 6
  WallBeam(8, 600, StoreId(1, 108));
  BuildWallBeams();

  // Offsets: half the depth less the sill (300 - 900, 300 - 1200, 450 - 600); the layers of the
  // 900 beam are 300 deep at 150, 450 and 750 less the sill of 600.
  std::map<int, std::wstring> names;
  for (const auto& [number, section] : model.wallBeamSections) names[number] = section.name;
  for (const auto& [key, section] : model.wallBeamScaledSections) names[section.number] = section.name;
  EXPECT_EQ(names, (std::map<int, std::wstring>{{1, L"SB600X200X900(-600)(WB)"},
                                                {2, L"SB600X200X1200(-900)(WB)"},
                                                {3, L"SB600X200X900(-600)0.70(WB)"},
                                                {4, L"SB900X200X600(-150)(WB)"},
                                                {5, L"SB300X200X600(-150)(WB)"},
                                                {6, L"SB300X200X600(150)(WB)"},
                                                {7, L"SB300X200X600(-450)(WB)"}}));
  std::map<int, int> sectionOf;
  for (const auto& [number, beam] : model.wallBeams) sectionOf[number] = beam.sectionKey;
  // Beside the sloped wall none; the primary of the layered beam takes the lowest layer's section.
  EXPECT_EQ(sectionOf, (std::map<int, int>{{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 3}, {6, 7}, {7, 5}, {8, 6}}));
  EXPECT_EQ(model.wallBeamLayers, (std::map<int, int>{{6, 2}}));
  EXPECT_EQ(model.wallBeamElements.size(), 6u);

  EXPECT_EQ(Written(&kvq::midas::WriteMgtSectionScales),
            "\r\n*SECT-SCALE    ; Section Stiffness Scale Factor\r\n"
            "    3, 1, 1, 1, 1, 0.70, 1, 1, , 1\r\n");
}

TEST_F(MidasWalls, WallBeamsOfNoOrANegativeLayerCountKeepTheirOwnSection) {
  for (int n = 1; n <= 2; ++n) {
    Wall(n, {1500, 900, 1200, 600}).beamLayers = n == 1 ? 0 : -1;
    WallBeam(10 * n, 600, StoreId(1, 100 + n));
    WallBeam(10 * n + 1, 600, StoreId(1, 100 + n), 10 * n);  // names the primary as layered
  }
  BuildWallBeams();

  // Both 600 deep over a sill of 900: one shared section offset 300 - 900, and no layer.
  std::map<int, std::wstring> names;
  for (const auto& [number, section] : model.wallBeamSections) names[number] = section.name;
  EXPECT_EQ(names, (std::map<int, std::wstring>{{1, L"SB600X200X900(-600)(WB)"}}));
  std::map<int, int> sectionOf;
  for (const auto& [number, beam] : model.wallBeams) sectionOf[number] = beam.sectionKey;
  EXPECT_EQ(sectionOf, (std::map<int, int>{{1, 1}, {2, 1}}));
  EXPECT_TRUE(model.wallBeamLayers.empty());
}

}  // namespace
