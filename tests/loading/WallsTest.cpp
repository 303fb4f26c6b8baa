// Walls of a floor: their corners and boundary grid lines, the side offset and end extensions of
// the bottom, the opening a wall keeps, short arc walls with a sloping top, and walls left out.
#include "LoadsFixture.h"

#include "building/ModelCheck.h"
#include "building/ModelError.h"
#include "core/Utf8.h"
#include "generation/adjust/MemberLines.h"
#include "generation/loading/WallCutPoints.h"
#include "generation/loading/WallPanels.h"
#include "generation/loading/WallSplit.h"
#include "model/GridLine.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace loadingtest;
using kvq::gen::HostOpeningPlace;
using kvq::gen::KeptOpening;
using kvq::gen::PanelOpening;

namespace {

// One storey of 3600 with joints 1 (0, 0) and 2 (6000, 0) on grid 1, no columns or beams, and a
// 200 mm wall section (section 2 carries the code that keeps a wall out of the model).
json WallDocument() {
  return {{"format", "kvq-building-model"},
          {"version", 1},
          {"naturalFloors", {{{"std", 1}, {"height", 3600}, {"base", 0.0}}}},
          {"wallSections", {{{"type", 1}, {"thickness", 200}}, {{"type", 1}, {"thickness", 200}, {"code", 37}}}},
          {"openingSections", {{{"width", 1000}, {"height", 1200}}, {{"width", 1000}, {"height", 250}}}},
          {"standardFloors",
           {{{"hostId", 1},
             {"height", 3600},
             {"joints", {{{"id", 1001}, {"x", 0}, {"y", 0}}, {{"id", 1002}, {"x", 6000}, {"y", 0}}}},
             {"grids", {{{"id", 1101}, {"i", 1}, {"j", 2}}}},
             {"walls", json::array()}}}}};
}

json& Walls(json& document) { return document["standardFloors"][0]["walls"]; }

Point3f Position(const CPDataSS& store, int32_t node) {
  const CPJD* found = store.FindNode(node);
  EXPECT_NE(found, nullptr) << node;
  return found ? Point3f{found->x, found->y, found->z} : Point3f{};
}

void ExpectAt(const CPDataSS& store, int32_t node, float x, float y, float z) {
  const Point3f at = Position(store, node);
  EXPECT_NEAR(at.x, x, 1e-2) << node;
  EXPECT_NEAR(at.y, y, 1e-2) << node;
  EXPECT_NEAR(at.z, z, 1e-2) << node;
}

const CPWA& OnlyWall(const CPDataSS& store) {
  EXPECT_EQ(store.walls.Size(), 1u);
  return (*store.walls.begin()).second;
}

}  // namespace

TEST_F(LoadingTest, AWallStandsOnItsGridLineWithFourCornersAndItsBoundary) {
  json document = WallDocument();
  Walls(document) = {{{"id", 1401}, {"sect", 1}, {"grid", 1}, {"e", 25}, {"bottom", 300}, {"topj", -200}}};
  Load(document, [](kvqhost::BuildingModel& model) {  // a second wall on grid 1, left out by its section
    kvqhost::HostWall wall;
    wall.sect = 2;
    wall.grid = 1;
    wall.id = 1402;
    model.standardFloors[0].walls.push_back(wall);
  });
  const CPWA& wall = OnlyWall(store);
  EXPECT_EQ(wall.id, FloorId(1, 1));  // its top grid line's
  EXPECT_EQ(wall.hostEntityId, 1401);
  EXPECT_EQ(wall.numberOnFloor, 1);
  EXPECT_EQ(wall.thickness, 200);
  EXPECT_EQ(wall.plateValue, 25.0f);
  EXPECT_FLOAT_EQ(wall.loadingValue, 6.0f);
  EXPECT_EQ(wall.shifted, 0);
  EXPECT_EQ(wall.floorLevelFlag, 1);
  // Bottom i, bottom j, top j, top i; the bottom on the base (floor 0), off the joints' numbers.
  EXPECT_EQ(wall.corners[3], FloorId(1, 1));
  EXPECT_EQ(wall.corners[2], FloorId(1, 2));
  ExpectAt(store, wall.corners[0], 0, 0, 300);
  ExpectAt(store, wall.corners[1], 6000, 0, 300);
  ExpectAt(store, wall.corners[2], 6000, 0, 3400);
  ExpectAt(store, wall.corners[3], 0, 0, 3600);
  EXPECT_EQ(store.FindNode(wall.corners[0])->floor, 0);
  // Top, side i, side j, bottom.
  ASSERT_EQ(wall.boundary.size(), 4u);
  const int32_t ends[4][2] = {{wall.corners[3], wall.corners[2]},
                              {wall.corners[3], wall.corners[0]},
                              {wall.corners[2], wall.corners[1]},
                              {wall.corners[0], wall.corners[1]}};
  for (int k = 0; k < 4; ++k) {
    const CPWG* line = store.FindGridLine(wall.boundary[static_cast<std::size_t>(k)]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->nodeI, ends[k][0]) << k;
    EXPECT_EQ(line->nodeJ, ends[k][1]) << k;
  }
  EXPECT_EQ(store.FindGridLine(wall.boundary[3])->floor, 0);
}

// Offset code 100 moves the bottom line 100 to the left of the wall's direction (less the
// eccentricity's share); the extensions lengthen it at either end. The top stays at the joints.
TEST_F(LoadingTest, AnOffsetWallMovesItsBottomCornersSidewaysAndAlongItsExtensions) {
  struct Case {
    int offset, e, extI, extJ;
    float xI, xJ, y;
  };
  for (const Case c : {Case{100, 0, 0, 0, 0, 6000, 100}, Case{100, 20, 200, 300, -200, 6300, 120},
                       Case{0, 20, 200, 0, -200, 6000, 0}}) {
    json document = WallDocument();
    Walls(document) = {{{"id", 1401},
                        {"sect", 1},
                        {"grid", 1},
                        {"e", c.e},
                        {"offsetCode", c.offset},
                        {"exti", c.extI},
                        {"extj", c.extJ},
                        {"offsetFlag", 1}}};
    CPDataSS fresh;
    Load(document, fresh);
    const CPWA& wall = OnlyWall(fresh);
    ExpectAt(fresh, wall.corners[0], c.xI, c.y, 0);
    ExpectAt(fresh, wall.corners[1], c.xJ, c.y, 0);
    ExpectAt(fresh, wall.corners[3], 0, 0, 3600);
    ExpectAt(fresh, wall.corners[2], 6000, 0, 3600);
    EXPECT_EQ(wall.shifted, 1);
    EXPECT_EQ(wall.offset, c.offset);
  }
}

// Whichever end the wall is drawn from, its offset puts its bottom corners on the side the
// adjustment stage moves its top to, so that the wall stands upright on its offset line.
TEST_F(LoadingTest, AnOffsetWallDrawnEitherWayStandsOnOneOffsetLine) {
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "drawn from (6000, 0)" : "drawn from (0, 0)");
    json document = WallDocument();
    if (reversed) document["standardFloors"][0]["grids"][0] = {{"id", 1101}, {"i", 2}, {"j", 1}};
    Walls(document) = {{{"id", 1401}, {"sect", 1}, {"grid", 1}, {"offsetCode", 100}, {"offsetFlag", 1}}};
    CPDataSS fresh;
    Load(document, fresh);
    const CPWA& wall = OnlyWall(fresh);
    EXPECT_FLOAT_EQ(Position(fresh, wall.corners[0]).y, 100.0f);
    EXPECT_FLOAT_EQ(Position(fresh, wall.corners[1]).y, 100.0f);
    int32_t topI = 0, topJ = 0;
    kvq::services::MemberLine top;
    EXPECT_EQ(WallOffsetLine(fresh, wall, topI, topJ, top), 0);
    EXPECT_NEAR(top.y1, 100.0f, 1e-3f);
    EXPECT_NEAR(top.y2, 100.0f, 1e-3f);
  }
}

TEST_F(LoadingTest, ATriangularWallHasNoSideWhereItsTopMeetsItsBottom) {
  json document = WallDocument();
  Walls(document) = {{{"id", 1401}, {"sect", 1}, {"grid", 1}, {"topj", -3600}}};
  Load(document);
  const CPWA& wall = OnlyWall(store);
  EXPECT_EQ(wall.corners[1], wall.corners[2]);
  ASSERT_EQ(wall.boundary.size(), 3u);  // top, side i, bottom
  EXPECT_EQ(store.FindGridLine(wall.boundary[1])->nodeJ, wall.corners[0]);
  EXPECT_EQ(store.FindGridLine(wall.boundary[2])->nodeI, wall.corners[0]);
}

// A model document with such a wall is refused; one the host's tables hold is left out.
TEST_F(LoadingTest, AWallWhoseTopLiesOnItsBottomIsLeftOut) {
  json document = WallDocument();
  Walls(document) = {{{"id", 1401}, {"sect", 1}, {"grid", 1}}};
  json withoutHeight = document;
  Walls(withoutHeight)[0]["topi"] = Walls(withoutHeight)[0]["topj"] = -3600;
  EXPECT_THROW(kvqhost::ReadBuildingModelText(withoutHeight.dump()), kvqhost::ModelError);
  Load(document, [](kvqhost::BuildingModel& model) {
    model.standardFloors[0].walls[0].topI = model.standardFloors[0].walls[0].topJ = -3600;
  });
  EXPECT_TRUE(store.walls.IsEmpty());
}

// Width, height and the length the opening must span; whether it stays.
TEST(WallOpeningTest, SmallAndNarrowOpeningsAreDropped) {
  struct Case {
    int32_t width, height;
    double span;
    bool kept;
  };
  for (const Case c : {Case{1000, 250, 6000, false}, Case{1000, 300, 6000, true}, Case{500, 500, 6000, false},
                       Case{600, 450, 6000, true}, Case{300, 299, 6000, false}, Case{200, 2000, 210, true},
                       Case{200, 2000, 211, false}, Case{0, 0, 6000, false}}) {
    const PanelOpening kept = KeptOpening({1500, 0, c.width, c.height}, 0, 0, c.span);
    EXPECT_EQ(kept.width != 0, c.kept) << c.width << " x " << c.height << " in " << c.span;
    if (!c.kept) {
      EXPECT_EQ(kept.start + kept.sill + kept.height, 0);
    }
  }
}

TEST(WallOpeningTest, TheOpeningIsMeasuredFromThePanelsBottom) {
  // Sill 900 over a bottom of 300: 600 up; a start of 1 is the wall's start.
  PanelOpening kept = KeptOpening({1, 900, 1000, 1200}, 300, 0, 6000);
  EXPECT_EQ(kept.start, 0);
  EXPECT_EQ(kept.sill, 600);
  EXPECT_EQ(kept.height, 1200);
  // An opening reaching 200 below the bottom is cut there; a storey 400 higher than the floor adds
  // to its height.
  kept = KeptOpening({800, 100, 1000, 1200}, 300, 400, 6000);
  EXPECT_EQ(kept.start, 800);
  EXPECT_EQ(kept.sill, 0);
  EXPECT_EQ(kept.height, 1200 - 200 + 400);
}

TEST_F(LoadingTest, AWallKeepsItsOpeningOnlyWhenItIsLargeEnough) {
  for (int sect : {1, 2}) {
    json document = WallDocument();
    Walls(document) = {{{"id", 1401},
                        {"sect", 1},
                        {"grid", 1},
                        {"openings", {{{"id", 1501}, {"sect", sect}, {"position", 2000}, {"sill", 900}}}}}};
    CPDataSS fresh;
    Load(document, fresh);
    const CPWA& wall = OnlyWall(fresh);
    if (sect == 1) {
      EXPECT_EQ(wall.openingStart, 2000);
      EXPECT_EQ(wall.openingSill, 900);
      EXPECT_EQ(wall.openingWidth, 1000);
      EXPECT_EQ(wall.openingHeight, 1200);
    } else {
      EXPECT_FALSE(wall.HasOpening());
    }
  }
}

// The panels of a 6000 mm wall between its openings: the cut halfway across the gap between two
// openings, each panel's opening from the panel's start; -1 stands against the wall's second end.
TEST(WallOpeningTest, AWallIsCutHalfwayBetweenItsOpenings) {
  using kvq::gen::LayOutPanels;
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> openings;  // start, width
    std::vector<int32_t> cuts;
    std::vector<int32_t> starts;  // of the panels' openings
  };
  const Case cases[] = {
      {"two windows", {{1000, 1000}, {4000, 1000}}, {3000}, {1000, 1000}},
      {"listed the other way", {{4000, 1000}, {1000, 1000}}, {3000}, {1000, 1000}},
      {"an odd gap rounds down", {{1000, 1000}, {2501, 1000}}, {2250}, {1000, 251}},
      {"touching end to start", {{1000, 1000}, {2000, 1000}}, {2000}, {1000, 0}},
      {"three windows", {{500, 1000}, {2500, 1000}, {4500, 1000}}, {2000, 4000}, {500, 500, 500}},
      {"a door against the second end", {{1000, 1000}, {-1, 1000}}, {3500}, {1000, -1}},
      {"one window", {{2000, 1000}}, {}, {2000}},
  };
  for (const Case& c : cases) {
    std::vector<PanelOpening> openings;
    for (const auto& [start, width] : c.openings) openings.push_back({start, 900, width, 1200});
    const auto layout = LayOutPanels(openings, 6000);
    ASSERT_TRUE(layout.has_value()) << c.name;
    EXPECT_EQ(layout->cuts, c.cuts) << c.name;
    std::vector<int32_t> starts;
    for (const PanelOpening& opening : layout->openings) {
      starts.push_back(opening.start);
      EXPECT_EQ(opening.width, 1000) << c.name;
    }
    EXPECT_EQ(starts, c.starts) << c.name;
  }
  // Openings that share a stretch along the wall (one above another) cannot be parted by a cut.
  for (const auto& pair : {std::pair{1000, 1500}, std::pair{-1, 4500}, std::pair{1000, 1000}})
    EXPECT_FALSE(LayOutPanels({{pair.first, 0, 1000, 1200}, {pair.second, 2000, 1000, 1200}}, 6000).has_value())
        << pair.first << " and " << pair.second;
}

// A wall of several openings is split into panels between them, each with its opening: the cut
// nodes stand on the wall's top and bottom (z 3600 and 0) at the cut, and neighbouring panels share
// the side line between them. A wall off its grid line is cut square across its offset line: the
// bottom's cut node stands beside the top's, 100 to the side (120 with an eccentricity of 20), and
// end extensions lengthen only the outer panels' bottoms. Openings overlapping along the wall
// cannot be parted: the wall keeps the first opening, and the report counts the others in an error
// naming the wall and says that they overlap.
// Windows of 1000 × 1200 (section 1) and vents of 1000 × 250 (section 2, too low to be kept) in a
// 6000 × 3600 wall; position -1 stands against the wall's second end (5000 to 6000).
TEST_F(LoadingTest, AWallOfSeveralOpeningsIsSplitBetweenThemUnlessTheyOverlapAlongIt) {
  struct Opening {
    int position, sill, sect;
  };
  struct Case {
    const char* name;
    std::vector<Opening> openings;
    std::vector<float> cuts;           // along the wall, mm
    std::vector<int16_t> starts;       // of the panels' openings, from end i
    int leftOut;                       // openings reported meshed solid
    bool overlapping = false;
    int offsetCode = 0;                // the wall's side offset, eccentricity and end extensions, mm
    int e = 0, extI = 0, extJ = 0;
    float bottomY = 0;                 // the bottom's side shift that gives, mm
  };
  const Case cases[] = {
      {"two windows side by side", {{1000, 900, 1}, {4000, 900, 1}}, {3000}, {1000, 1000}, 0},
      {"windows touching end to start", {{1000, 900, 1}, {2000, 900, 1}}, {2000}, {1000, 0}, 0},
      {"three windows", {{500, 900, 1}, {2500, 900, 1}, {4500, 900, 1}}, {2000, 4000}, {500, 500, 500}, 0},
      {"a window and a vent above it", {{1000, 900, 1}, {1000, 2400, 2}}, {}, {1000}, 0},
      {"a vent listed first, then a window", {{1000, 2400, 2}, {4000, 900, 1}}, {}, {4000}, 0},
      {"a window above a door, half across it", {{1000, 0, 1}, {1500, 2000, 1}}, {}, {1000}, 1, true},
      {"a window above a door at the second end", {{-1, 0, 1}, {4500, 2000, 1}}, {}, {-1}, 1, true},
      {"two windows in a wall off its grid line", {{1000, 900, 1}, {4000, 900, 1}}, {3000}, {1000, 1000}, 0, false,
       100, 0, 0, 0, 100},
      {"an offset wall with extensions", {{1000, 900, 1}, {4000, 900, 1}}, {3000}, {1000, 1000}, 0, false, 100, 20,
       200, 300, 120},
  };
  for (const Case& c : cases) {
    json document = WallDocument();
    json openings = json::array();
    int id = 1501;
    for (const Opening& o : c.openings)
      openings.push_back({{"id", id++}, {"sect", o.sect}, {"position", o.position}, {"sill", o.sill}});
    Walls(document) = {{{"id", 1401}, {"sect", 1}, {"grid", 1}, {"openings", openings}}};
    if (c.offsetCode != 0)
      Walls(document)[0].update(
          {{"offsetCode", c.offsetCode}, {"e", c.e}, {"exti", c.extI}, {"extj", c.extJ}, {"offsetFlag", 1}});
    LogRecorder log;
    CPDataSS loaded;
    Load(document, loaded);
    ASSERT_EQ(loaded.walls.Size(), c.starts.size()) << c.name;
    std::vector<const CPWA*> panels;
    for (const auto& [wallId, wall] : loaded.walls) panels.push_back(&wall);
    for (std::size_t k = 0; k < panels.size(); ++k) {
      const CPWA& panel = *panels[k];
      EXPECT_EQ(panel.numberOnFloor, 1) << c.name;
      EXPECT_EQ(panel.offset, c.offsetCode) << c.name;
      EXPECT_EQ(panel.openingStart, c.starts[k]) << c.name << " panel " << k;
      EXPECT_EQ(panel.openingWidth, 1000) << c.name << " panel " << k;
      if (panels.size() == 1) continue;
      const float from = k == 0 ? 0.0f : c.cuts[k - 1];
      const float to = k + 1 == panels.size() ? 6000.0f : c.cuts[k];
      ExpectAt(loaded, panel.corners[0], k == 0 ? from - c.extI : from, c.bottomY, 0);
      ExpectAt(loaded, panel.corners[1], k + 1 == panels.size() ? to + c.extJ : to, c.bottomY, 0);
      ExpectAt(loaded, panel.corners[2], to, 0, 3600);
      ExpectAt(loaded, panel.corners[3], from, 0, 3600);
      if (k == 0) continue;
      // The side at the cut is one grid line of both panels.
      const CPWG* side = loaded.FindGridLine(panels[k - 1]->boundary[2]);
      ASSERT_NE(side, nullptr) << c.name;
      EXPECT_EQ(side->nodeI, panel.corners[3]) << c.name;
      EXPECT_EQ(side->nodeJ, panel.corners[0]) << c.name;
      EXPECT_NE(std::find(panel.boundary.begin(), panel.boundary.end(), side->id), panel.boundary.end()) << c.name;
    }
    CString text;
    panels.front()->Describe(text);
    const std::wstring described(text.GetString());
    EXPECT_TRUE(log.At(KVQLogNS::WARN).empty()) << c.name;
    const std::vector<std::wstring> errors = log.At(KVQLogNS::ERRO);
    ASSERT_EQ(errors.size(), c.leftOut == 0 ? 0u : c.overlapping ? 2u : 1u) << c.name;
    if (c.leftOut == 0) continue;
    EXPECT_EQ(errors[0],
              L"墙只计入一个洞口，其余" + std::to_wstring(c.leftOut) + L"个洞口按实墙计算(" + described + L")")
        << c.name;
    if (c.overlapping) {
      EXPECT_EQ(errors[1], L"墙的洞口沿墙长方向重叠(" + described + L")") << c.name;
    }
  }
}

// Where a cut meets a wall's lines (mm): the point at a share of a straight line or of the minor arc
// about a centre, drawn either way round, and the share of a bottom line across from a top's cut
// point: square to a straight line (a bottom 120 to the side, from -200 to 6300, is cut 3200 along
// its 6500 at the top's 3000), radially on an arc (radius 6100 under a point at 45° of radius 6000),
// clamped to the line's ends.
TEST(WallCutTest, ACutMeetsTheBottomAcrossFromTheTop) {
  using kvq::gen::CutPoint;
  const Point3f origin{0, 0, 0};
  struct Along {
    const char* name;
    Point3f a, b;
    bool arc;
    double share;
    CutPoint expected;
  };
  for (const Along& c : {Along{"straight, rising", {0, 0, 0}, {6000, 0, 3600}, false, 0.25, {1500, 0, 900}},
                         Along{"arc", {6000, 0, 3600}, {0, 6000, 3600}, true, 0.5, {4242.641, 4242.641, 3600}},
                         Along{"arc drawn clockwise", {0, 6000, 0}, {6000, 0, 0}, true, 0.25, {2296.100, 5543.277, 0}}}) {
    const CutPoint at = kvq::gen::PointAlong(c.a, c.b, c.arc ? &origin : nullptr, c.share);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3) << c.name;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3) << c.name;
    EXPECT_NEAR(at.z, c.expected.z, 1e-3) << c.name;
  }
  struct Across {
    const char* name;
    Point3f a, b;
    bool arc;
    CutPoint top;
    double share;
  };
  for (const Across& c : {Across{"offset with extensions", {-200, 120, 0}, {6300, 120, 0}, false, {3000, 0, 3600},
                                 3200.0 / 6500.0},
                          Across{"arc of a larger radius", {6100, 0, 0}, {0, 6100, 0}, true, {4242.641, 4242.641, 0}, 0.5},
                          Across{"past the end", {0, 100, 0}, {6000, 100, 0}, false, {6500, 0, 0}, 1.0},
                          Across{"before the start", {0, 100, 0}, {6000, 100, 0}, false, {-10, 0, 0}, 0.0}})
    EXPECT_NEAR(kvq::gen::ShareAcross(c.a, c.b, c.arc ? &origin : nullptr, c.top), c.share, 1e-9) << c.name;
}

// An arc wall is cut on its arc and a wall whose top falls to its bottom at end j across its
// sloping top. Arc: a quarter circle of radius 6000 about joint 3 at the origin from (6000, 0) to
// (0, 6000), 9424.78 long, windows at 1500 and 6000 cut at 4250 along the arc, 0.450939 of it:
// 40.585° from end i, at (4556.68, 3903.41); each panel's top and bottom lines keep the arc's
// centre, and the second panel's window starts 1750 along it. Triangle: a 6000 wall from 3600 high
// at end i down to nothing at end j, windows (sill 300) at 500 and 2000 cut at 1750, where the top
// stands 3600 × (1 - 1750 / 6000) = 2550 high; the second panel is the triangle, without a side at j.
TEST_F(LoadingTest, AnArcWallIsCutOnItsArcAndATriangularWallAcrossItsSlopingTop) {
  struct Case {
    const char* name;
    bool arc;
    std::vector<std::pair<int, int>> openings;  // position, sill
    Point3f top, bottom;                        // the cut's nodes
    std::vector<int16_t> starts;
    std::vector<std::size_t> boundaries;        // grid lines of each panel
  };
  const Case cases[] = {
      {"arc", true, {{1500, 900}, {6000, 900}}, {4556.68f, 3903.41f, 3600}, {4556.68f, 3903.41f, 0}, {1500, 1750},
       {4, 4}},
      {"triangle", false, {{500, 300}, {2000, 300}}, {1750, 0, 2550}, {1750, 0, 0}, {500, 250}, {4, 3}},
  };
  for (const Case& c : cases) {
    json document = WallDocument();
    auto& floor = document["standardFloors"][0];
    json openings = json::array();
    int id = 1501;
    for (const auto& [position, sill] : c.openings)
      openings.push_back({{"id", id++}, {"sect", 1}, {"position", position}, {"sill", sill}});
    Walls(document) = {{{"id", 1401}, {"sect", 1}, {"grid", 1}, {"openings", openings}}};
    if (c.arc) {
      floor["joints"] = {{{"id", 1001}, {"x", 6000}, {"y", 0}},
                         {{"id", 1002}, {"x", 0}, {"y", 6000}},
                         {{"id", 1003}, {"x", 0}, {"y", 0}}};
      floor["axes"] = {{{"centre", 3}, {"j", 1}}};
      floor["grids"][0]["axis"] = 1;
    } else {
      Walls(document)[0]["topj"] = -3600;
    }
    LogRecorder log;
    CPDataSS loaded;
    Load(document, loaded);
    ASSERT_EQ(loaded.walls.Size(), 2u) << c.name;
    std::vector<const CPWA*> panels;
    for (const auto& [wallId, wall] : loaded.walls) panels.push_back(&wall);
    ExpectAt(loaded, panels[0]->corners[2], c.top.x, c.top.y, c.top.z);
    ExpectAt(loaded, panels[0]->corners[1], c.bottom.x, c.bottom.y, c.bottom.z);
    EXPECT_EQ(panels[1]->corners[3], panels[0]->corners[2]) << c.name;
    EXPECT_EQ(panels[1]->corners[0], panels[0]->corners[1]) << c.name;
    for (std::size_t k = 0; k < 2; ++k) {
      const CPWA& panel = *panels[k];
      EXPECT_EQ(panel.openingStart, c.starts[k]) << c.name << " panel " << k;
      EXPECT_EQ(panel.boundary.size(), c.boundaries[k]) << c.name << " panel " << k;
      const CPWG* top = loaded.FindGridLine(panel.boundary.front());
      const CPWG* bottom = loaded.FindGridLine(panel.boundary.back());
      ASSERT_TRUE(top != nullptr && bottom != nullptr) << c.name;
      EXPECT_EQ(top->IsArc(), c.arc) << c.name << " panel " << k;
      EXPECT_EQ(bottom->IsArc(), c.arc) << c.name << " panel " << k;
      if (c.arc) {
        ExpectAt(loaded, top->arcCentre, 0, 0, 3600);
        ExpectAt(loaded, bottom->arcCentre, 0, 0, 0);
      }
    }
    if (!c.arc) {
      EXPECT_EQ(panels[1]->corners[1], panels[1]->corners[2]);
    }
    EXPECT_TRUE(log.At(KVQLogNS::ERRO).empty()) << c.name;
  }
}

// The loads along the top of a split wall go to the panel whose top they lie on, from that panel's
// start: windows at 1000 and 4000 cut the 6000 mm wall at 3000. Dead: 4 kN/m over the wall and
// 20 kN at 1.5 m; live: 10 kN at 4.5 m, 1.5 m along the second panel. Downward loads are negative.
TEST_F(LoadingTest, ASplitWallsTopLoadsAreSharedOutByPosition) {
  using loadstest::AddDefinition;
  using loadstest::AddLoad;
  json document = WallDocument();
  Walls(document) = {{{"id", 1401},
                      {"sect", 1},
                      {"grid", 1},
                      {"openings",
                       {{{"id", 1501}, {"sect", 1}, {"position", 1000}, {"sill", 900}},
                        {{"id", 1502}, {"sect", 1}, {"position", 4000}, {"sill", 900}}}}}};
  AddLoad(document, 1, 1, 1, AddDefinition(document, 1, {4}));
  AddLoad(document, 1, 1, 1, AddDefinition(document, 4, {20, 1.5}));
  AddLoad(document, 1, 1, 2, AddDefinition(document, 4, {10, 4.5}));
  Load(document);
  ASSERT_EQ(store.walls.Size(), 2u);
  struct Expected {
    float dead;                   // kN on the panel
    float live;
    std::vector<float> points;    // positions of its point loads from the panel's start, m
  };
  const Expected expected[] = {{-4 * 3 - 20, 0, {1.5f}}, {-4 * 3, -10, {1.5f}}};
  std::size_t k = 0;
  for (const auto& [id, wall] : store.walls) {
    const CPWG* top = store.FindGridLine(wall.boundary.front());
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(wall.lineLoads.size(), 1u) << "panel " << k;
    ASSERT_TRUE(wall.lineLoads.contains(top->id)) << "panel " << k;
    float dead = 0, live = 0;
    std::vector<float> points;
    for (const auto& entry : wall.lineLoads.at(top->id)) {
      (entry.loadCase == 1 ? dead : live) += entry.load->Resultant(top->Length(0) * 0.001f);
      if (entry.load->distribution == kvq::model::kConcentratedForce)
        points.push_back(entry.load->points[0][CPLoadLn::kPosition]);
    }
    EXPECT_NEAR(dead, expected[k].dead, 1e-4) << "panel " << k;
    EXPECT_NEAR(live, expected[k].live, 1e-4) << "panel " << k;
    ASSERT_EQ(points.size(), expected[k].points.size()) << "panel " << k;
    for (std::size_t p = 0; p < points.size(); ++p) EXPECT_NEAR(points[p], expected[k].points[p], 1e-4) << k;
    ++k;
  }
}

// Arc walls about joint 3 at the origin, radius 1000, from (1000, 0) along 200 or 300 mm of arc,
// with end j 100 higher.
TEST_F(LoadingTest, AShortArcWallWithASlopingTopIsLevelledAndReported) {
  for (double arc : {200.0, 300.0}) {
    json document = WallDocument();
    auto& floor = document["standardFloors"][0];
    const double angle = arc / 1000.0;
    floor["joints"] = {{{"id", 1001}, {"x", 1000}, {"y", 0}},
                       {{"id", 1002}, {"x", 1000 * std::cos(angle)}, {"y", 1000 * std::sin(angle)}},
                       {{"id", 1003}, {"x", 0}, {"y", 0}}};
    floor["axes"] = {{{"centre", 3}, {"j", 1}}};
    floor["grids"][0]["axis"] = 1;
    Walls(document) = {{{"id", 1401}, {"sect", 1}, {"grid", 1}, {"topj", 100}}};
    CPDataSS fresh;
    LogRecorder log;
    Load(document, fresh);
    const CPWA& wall = OnlyWall(fresh);
    const bool levelled = arc <= 230;
    EXPECT_EQ(Position(fresh, wall.corners[2]).z, levelled ? 3600.0f : 3700.0f) << arc;
    // The arc centres: at the top of end i and at the bottom.
    const CPWG* top = fresh.FindGridLine(wall.boundary.front());
    ASSERT_NE(top->arcCentre, 0);
    ExpectAt(fresh, top->arcCentre, 0, 0, 3600);
    ExpectAt(fresh, fresh.FindGridLine(wall.boundary.back())->arcCentre, 0, 0, 0);
    const auto warnings = log.At(KVQLogNS::WARN);
    const auto& entries = kvqhost::ModelCheckEntries();
    if (levelled) {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0].rfind(L"弧形墙顶部倾斜被忽略(", 0), 0u);
      ASSERT_EQ(entries.size(), 1u);
      EXPECT_EQ(entries[0].errorCode, 1021);
      EXPECT_EQ(entries[0].elementKind, 1);
      EXPECT_EQ(entries[0].elementId, 1401);
    } else {
      EXPECT_TRUE(warnings.empty());
      EXPECT_TRUE(entries.empty());
    }
    StructModelCheck::Clear();
  }
}
