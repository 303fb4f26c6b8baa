// The current floor drawn in 3D, and the geometry of its members, walls and slabs.
#include "View3DFixture.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace {

using nlohmann::json;

// Equal JSON trees, numbers within 1e-3 (the drawing is computed in single precision).
void ExpectSameJson(const json& got, const json& want, const std::string& where) {
  if (want.is_number() && got.is_number()) {
    EXPECT_NEAR(got.get<double>(), want.get<double>(), 1e-3) << where;
    return;
  }
  ASSERT_EQ(got.type(), want.type()) << where;
  if (want.is_array()) {
    ASSERT_EQ(got.size(), want.size()) << where;
    for (size_t i = 0; i < want.size(); ++i) ExpectSameJson(got[i], want[i], where + "/" + std::to_string(i));
  } else if (want.is_object()) {
    for (const auto& [key, value] : want.items()) {
      ASSERT_TRUE(got.contains(key)) << where << "/" << key;
      ExpectSameJson(got[key], value, where + "/" + key);
    }
    EXPECT_EQ(got.size(), want.size()) << where;
  } else {
    EXPECT_EQ(got, want) << where;
  }
}

using Floor3DTest = View3DTest;

TEST_F(Floor3DTest, TheFixtureFloorDrawsAsTheGoldenDrawing) {
  DrawFloor3D(0, 1);
  const json got = json::parse(CurrentDrawing().DumpJson());
  const auto golden = FixtureFolder() / "floor3d-drawing.golden.json";
  // KVQ_UPDATE_GOLDEN=1 rewrites the golden file from this run (check the difference by hand).
  if (std::getenv("KVQ_UPDATE_GOLDEN")) std::ofstream(golden) << got.dump(1) << "\n";
  ExpectSameJson(got, json::parse(kvqtest::ReadBytes(golden)), "");
}

TEST_F(Floor3DTest, AnArcWallsArcsAndItsOpeningsLieAtTheirElevations) {
  DrawFloor3D(0, 0);
  std::vector<double> wallArcs, holeArcs;
  int lines = 0;
  for (const DrawingEntity* e : EntitiesOf(1, 603)) {
    if (e->type == L"line") {
      ++lines;
      continue;
    }
    ASSERT_EQ(e->type, L"arc");
    EXPECT_EQ(e->coords[2], e->curve.centre.z);  // horizontal
    EXPECT_EQ(e->coords[5], e->curve.centre.z);
    EXPECT_NEAR(e->curve.radius, 6000, 1e-3);  // on the wall's arc about joint 3
    (e->layer == L"VORN_3DMOD_WALL" ? wallArcs : holeArcs).push_back(e->curve.centre.z);
  }
  EXPECT_EQ(wallArcs, (std::vector<double>{0, 3000}));
  EXPECT_EQ(holeArcs, (std::vector<double>{900, 2100}));  // sill 900, height 1200
  EXPECT_EQ(lines, 4);                                    // the vertical edges of the wall and the opening
}

TEST_F(Floor3DTest, AnArcWallsOpeningLiesOnTheArc) {
  WallQuad3D panel, opening;
  int centre = 0, hasOpening = 0;
  float xC = 0, yC = 0, topI = 0;
  ASSERT_TRUE(GetWallQuad3D(0, 3, panel, centre, xC, yC, topI, hasOpening, opening));
  EXPECT_EQ(centre, 3);
  EXPECT_EQ(hasOpening, 1);
  // The quarter circle of radius 6000 about (6000, 6000) from (6000, 0): 2000 along it is
  // 2000 / 6000 rad past the start.
  const double a = -xAngle::PI / 2 + 2000.0 / 6000;
  ExpectTriple(opening.Corner(0), 6000 + 6000 * std::cos(a), 6000 + 6000 * std::sin(a), 900, 1e-3);
  const double b = -xAngle::PI / 2 + 3500.0 / 6000;
  ExpectTriple(opening.Corner(2), 6000 + 6000 * std::cos(b), 6000 + 6000 * std::sin(b), 2100, 1e-3);
}

TEST_F(Floor3DTest, ABraceEndStoredAsOneLiesAtThePlanLevelPlusItsJointsOffset) {
  float p[6];
  ASSERT_TRUE(GetBraceEnds3D(0, 1, p[0], p[1], p[2], p[3], p[4], p[5]));
  // End I on joint 4 (0, 6000, 300 above the plan) moved by (100, -50); end J stored at 0.
  ExpectTriple(p, 100, 5950, 3300);
  ExpectTriple(p + 3, 6000, 0, 0);
}

TEST_F(Floor3DTest, AWallShowsTheFirstOpeningOnItsGridLine) {
  auto firstOpening = [] {
    WallQuad3D panel, opening;
    int centre = 0, hasOpening = 0;
    float xC = 0, yC = 0, topI = 0;
    EXPECT_TRUE(GetWallQuad3D(0, 1, panel, centre, xC, yC, topI, hasOpening, opening));
    EXPECT_EQ(hasOpening, 1);
    return opening;
  };
  // Wall 1 runs from (0, 6000) down to (0, 0). All three openings on its grid: the first, 1000 wide
  // and high at 500.
  WallQuad3D shown = firstOpening();
  ExpectTriple(shown.Corner(0), 0, 5500, 0, 1e-3);
  ExpectTriple(shown.Corner(2), 0, 4500, 1000, 1e-3);

  // The first opening's record on another grid line: the second (900 wide, 2100 high at 2500).
  Open([](kvqhost::BuildingModel& model) { model.standardFloors[0].openings[0].grid = 2; });
  shown = firstOpening();
  ExpectTriple(shown.Corner(1), 0, 2600, 0, 1e-3);
  ExpectTriple(shown.Corner(3), 0, 3500, 2100, 1e-3);

  // None on it: the first after all.
  Open([](kvqhost::BuildingModel& model) {
    for (auto& opening : model.standardFloors[0].openings) opening.grid = 2;
  });
  ExpectTriple(firstOpening().Corner(0), 0, 5500, 0, 1e-3);
}

TEST_F(Floor3DTest, AStraightWallsExtensionsAndSideOffsetMoveItsBottomCorners) {
  WallQuad3D panel, opening;
  int centre = 0, hasOpening = 0;
  float xC = -1, yC = -1, topI = -1;
  ASSERT_TRUE(GetWallQuad3D(0, 2, panel, centre, xC, yC, topI, hasOpening, opening));
  // From (6000, 6000) to (0, 6000): 200 back at I, 100 on at J, and the side offset of 50 to the
  // left of its direction.
  ExpectTriple(panel.Corner(0), 6200, 5950, 0, 1e-3);
  ExpectTriple(panel.Corner(1), -100, 5950, 0, 1e-3);
  ExpectTriple(panel.Corner(2), 0, 6000, 3000, 1e-3);  // top offset -300 at J, whose joint stands 300 up
  ExpectTriple(panel.Corner(3), 6000, 6000, 3000, 1e-3);
  EXPECT_EQ(centre, 0);
  EXPECT_EQ(hasOpening, 0);
  EXPECT_EQ(xC, -1);  // no arc: untouched
}

TEST_F(Floor3DTest, MembersAndNodesOfAnotherStoreyStandAtItsHeight) {
  // Natural floor 2 uses the same standard floor with a storey of 3600.
  DrawFloor3D(-2, 1);
  const DrawingEntity* column = EntitiesOf(11, 301).at(0);
  const DrawingEntity* node = EntitiesOf(-1, 101).at(0);
  const DrawingEntity* beam = EntitiesOf(12, 401).at(0);
  EXPECT_EQ(column->coords[2], 3600);  // its top
  EXPECT_EQ(node->coords[2], 3600);
  EXPECT_EQ(beam->coords[2], 3600);
  EXPECT_EQ(beam->coords[5], 3600);
}

TEST_F(Floor3DTest, AnExistingLayerKeepsItsColour) {
  hoxLayer beams;
  beams.SetName(L"VORN_3DMOD_BEAM");
  beams.SetColor(hoxColor::ColorCFG[1]);
  GraphicFunc::SetLayer(beams, 1);
  CreateModelLayers3D();
  EXPECT_EQ(CurrentDrawing().FindLayer(L"VORN_3DMOD_BEAM")->colour, hoxColor::ColorCFG[1]);
  EXPECT_EQ(CurrentDrawing().FindLayer(L"VORN_3DMOD_WALL")->colour, hoxColor::ColorCFG[10]);
  EXPECT_EQ(CurrentDrawing().FindLayer(L"VORN_3DMOD_NODE")->colour, hoxColor::ColorCFG[15]);
  // Made in the table's order: wall, hole, (beam existed), column, brace, node.
  std::vector<hoxLayerId> ids;
  for (const wchar_t* name : {L"VORN_3DMOD_BEAM", L"VORN_3DMOD_WALL", L"VORN_3DMOD_HOLE", L"VORN_3DMOD_COLM",
                              L"VORN_3DMOD_BRAC", L"VORN_3DMOD_NODE"})
    ids.push_back(GraphicFunc::GetLayerIDByName(name));
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

TEST_F(Floor3DTest, AStandardFloorThatNoStoreyUsesGivesNothing) {
  float x = -1, y = -1, z = -1;
  EXPECT_FALSE(GetNodePos3D(2, 1, x, y, z));
  EXPECT_FALSE(GetNodePos3D(-3, 1, x, y, z));
  EXPECT_FALSE(GetNodePos3D(0, 6, x, y, z));  // no such joint
  EXPECT_EQ(x, -1);
  DrawFloor3D(2, 1);
  EXPECT_TRUE(CurrentDrawing().entities().empty());
  EXPECT_EQ(CurrentDrawing().layers().size(), 6u);  // the layers are made all the same
}

TEST_F(Floor3DTest, SlabOutlinesAndFrames) {
  int count = -1;
  std::vector<float> points;
  MemberFrame frame;
  // The room falls by 300 over 6000 in y: normal (0, 0.05, 1) / 1.00125.
  ASSERT_TRUE(GetSlabOutline3D(0, 1, count, points, frame));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(points, (std::vector<float>{0, 0, 3000, 6000, 0, 3000, 6000, 6000, 2700, 0, 6000, 2700}));
  ExpectTriple(frame.Axis(3), 0, 0.04993762, 0.99875234);
  ExpectTriple(frame.Axis(2), 0, 0.99875234, -0.04993762);
  ExpectTriple(frame.Axis(1), 1, 0, 0);

  // Mid slab 2 (slab 3): axis 2 along its first edge, axis 1 back along its last, axis 3 = a1 × a2.
  ASSERT_TRUE(GetSlabOutline3D(0, 3, count, points, frame));
  EXPECT_EQ(points, (std::vector<float>{1000, 1000, 3000, 3000, 1000, 3000, 1000, 3000, 3300}));
  ExpectTriple(frame.Axis(2), 1, 0, 0);
  ExpectTriple(frame.Axis(1), 0, 0.98893635, 0.14834045);
  ExpectTriple(frame.Axis(3), 0, 0.14834045, -0.98893635);

  // Mid slab 1 (slab 2) has two points: no outline, the frame untouched.
  MemberFrame untouched;
  untouched.axes[0] = 7;
  EXPECT_FALSE(GetSlabOutline3D(0, 2, count, points, untouched));
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(untouched.axes[0], 7);
}

}  // namespace
