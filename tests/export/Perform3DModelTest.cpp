// The PERFORM-3D model's build steps on small export models made by hand: points merged within
// 1 mm, loads summed at a point, wall piers and the wall beams that replace a wall's top beam over
// an opening, frame groups and arc chords, masses with their rotational value, and what the files
// cannot hold told on the command line.
#include "CommandLineSearch.h"
#include "export/perform3d/Perform3DModel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace kvq::exporter;
using namespace kvq::perform3d;

constexpr int kDead = 0, kLive = 1, kWind = 2;
constexpr int kSpreadLoadKind = 2, kGravityDirection = 4;
constexpr wchar_t kWallGroup[] = L"WALL-C30-200";
constexpr wchar_t kBeamGroup[] = L"BEAM-C30-矩形300X600";

ExportMemberLoad GravityLoad(int caseCode, float value, float length) {
  ExportMemberLoad load;
  load.caseCode = caseCode;
  load.distribution = kSpreadLoadKind;
  load.direction = kGravityDirection;
  load.pointCount = 2;
  load.points[0] = {0, value};
  load.points[1] = {length, value};
  return load;
}

// A C30 material 1 and a 300 × 600 rectangle section 1.
ExportModel ModelWithGrades() {
  ExportModel model;
  model.materials[1].id = 1;
  model.materials[1].concreteGrade = 30;
  model.sections[1].id = 1;
  model.sections[1].shapeType = 1;
  model.sections[1].dims = {1, 300, 600, 0, 0};
  return model;
}

void AddNode(ExportModel& model, int id, float x, float y, float z) {
  ExportNode& node = model.nodes[id];
  node.id = id;
  node.x = x;
  node.y = y;
  node.z = z;
}

// A wall along x from `from` to `to` at y = 0, 3000 high, 200 thick, C30, on the corner nodes
// 1 to 4 (bottom start, bottom end, top end, top start), with its opening 1200 wide and 1500 high on
// a sill of 900, `start` from its start; local axis 1 along the wall, 2 up.
ExportArea WallWithOpening(int id, float from, float to, int start) {
  ExportArea wall;
  wall.id = id;
  wall.thickness = 200;
  wall.materialId = 1;
  wall.planLength = 6000;
  wall.cornerNodes = {1, 2, 3, 4};
  wall.cornerXyz = {from, 0, 0, to, 0, 0, to, 0, 3000, from, 0, 3000};
  const float sense = to > from ? 1.0f : -1.0f;
  wall.localAxes = {{{sense, 0, 0}, {0, 0, 1}, {0, -sense, 0}}};
  wall.hasOpening = 1;
  wall.openingStart = start;
  wall.openingWidth = 1200;
  wall.openingSill = 900;
  wall.openingHeight = 1500;
  wall.openingStartPoint = {from + sense * static_cast<float>(start), 0};
  wall.openingEndPoint = {from + sense * static_cast<float>(start + 1200), 0};
  return wall;
}

ExportBar Bar(int id, int nodeI, int nodeJ, float length) {
  ExportBar bar;
  bar.id = id;
  bar.materialId = 1;
  bar.sectionId = 1;
  bar.nodeI = nodeI;
  bar.nodeJ = nodeJ;
  bar.length = length;
  bar.axes.axis = {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}};
  return bar;
}

std::vector<std::array<float, 6>> Rows(const std::vector<Perform3DFrameElement>& elements) {
  std::vector<std::array<float, 6>> rows;
  for (const auto& e : elements) rows.push_back({e.start.x, e.start.y, e.start.z, e.end.x, e.end.y, e.end.z});
  return rows;
}

TEST(Perform3DPoints, MergeWithin1mmAndSumLoadsAtTheFirstPointLessThan1mmAway) {
  Perform3DModel model;
  for (const Perform3DPoint& p : std::vector<Perform3DPoint>{{0, 0, 0}, {1, 1, 1}, {-1, 0, -1}, {1.5f, 0, 0}, {0, 0, 1.5f}})
    AddPerform3DPoint(model, p);
  EXPECT_EQ(model.nodePoints, (std::vector<Perform3DPoint>{{0, 0, 0}, {1.5f, 0, 0}, {0, 0, 1.5f}}));

  // (0, 0, 1) is 1 from (0, 0, 0): a point of its own. (0, 0, 0.5) is less than 1 from both and
  // goes to the first; (0.9, 0, 0.9) is 0 by the export distance (the plan part truncated first).
  Perform3DLoads loads;
  AddPerform3DPointLoad(loads, {0, 0, 0}, {1, 0, 0, 0, 0, 0});
  AddPerform3DPointLoad(loads, {0, 0, 1}, {0, 1, 0, 0, 0, 0});
  AddPerform3DPointLoad(loads, {0, 0, 0.5f}, {10, 0, 0, 0, 0, 0});
  AddPerform3DPointLoad(loads, {0.9f, 0, 0.9f}, {100, 0, 0, 0, 0, 7});
  AddPerform3DPointLoad(loads, {1, 0, 0}, {0, 0, 5, 0, 0, 0});
  EXPECT_EQ(loads.points, (std::vector<Perform3DPoint>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}));
  EXPECT_EQ(loads.values, (std::vector<std::array<float, 6>>{{111, 0, 0, 0, 0, 7}, {0, 1, 0, 0, 0, 0}, {0, 0, 5, 0, 0, 0}}));
}

TEST(Perform3DWalls, PiersBecomeWallsAndTheTopEdgesOverTheOpeningWallBeamsWhoseEndsAreNodes) {
  ExportModel source = ModelWithGrades();
  ExportArea wall = WallWithOpening(7, 0, 6000, 1500);
  wall.memberLoads = {GravityLoad(kDead, -15, 6000), GravityLoad(kWind, -99, 6000)};
  source.walls[7] = wall;
  Perform3DModel model;
  AddPerform3DWalls(source, model);

  ASSERT_EQ(model.wallGroups.size(), 1u);
  const auto& walls = model.wallGroups.at(kWallGroup);
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0].corners, (std::array<Perform3DPoint, 4>{{{0, 0, 0}, {1500, 0, 0}, {1500, 0, 3000}, {0, 0, 3000}}}));
  EXPECT_EQ(walls[1].corners,
            (std::array<Perform3DPoint, 4>{{{2700, 0, 0}, {6000, 0, 0}, {6000, 0, 3000}, {2700, 0, 3000}}}));
  // The piers' top edges, then the lower spandrel's (at the sill) and the upper one's.
  ASSERT_EQ(model.beamGroups.size(), 1u);
  EXPECT_EQ(Rows(model.beamGroups.at(L"WALLBEAM")),
            (std::vector<std::array<float, 6>>{{0, 0, 3000, 1500, 0, 3000},
                                               {2700, 0, 3000, 6000, 0, 3000},
                                               {1500, 0, 900, 2700, 0, 900},
                                               {1500, 0, 3000, 2700, 0, 3000}}));
  // The piers' corners, then the sill's two ends: every element point is a node.
  EXPECT_EQ(model.nodePoints, (std::vector<Perform3DPoint>{{0, 0, 0},
                                                           {1500, 0, 0},
                                                           {1500, 0, 3000},
                                                           {0, 0, 3000},
                                                           {2700, 0, 0},
                                                           {6000, 0, 0},
                                                           {6000, 0, 3000},
                                                           {2700, 0, 3000},
                                                           {1500, 0, 900},
                                                           {2700, 0, 900}}));
  EXPECT_EQ(model.openingTopEdges, (std::set<std::pair<int, int>>{{3, 4}}));
  // -15 kN/m over 6000 at the top edge's ends: 45000 N down and 15 × 6000² / 12 = 4.5e7 N·mm,
  // hogging; the wind load reaches no file.
  EXPECT_EQ(model.deadLoads.points, (std::vector<Perform3DPoint>{{0, 0, 3000}, {6000, 0, 3000}}));
  ASSERT_EQ(model.deadLoads.values.size(), 2u);
  const std::array<float, 6> wantI{0, 0, -45000, 0, 4.5e7f, 0}, wantJ{0, 0, -45000, 0, -4.5e7f, 0};
  for (std::size_t k = 0; k < 6; ++k) {
    const float tolerance = k < 3 ? 1.0f : 50.0f;
    EXPECT_NEAR(model.deadLoads.values[0][k], wantI[k], tolerance) << k;
    EXPECT_NEAR(model.deadLoads.values[1][k], wantJ[k], tolerance) << k;
  }
  EXPECT_TRUE(model.liveLoads.points.empty());

  // The same panel the other way round, 0.6 mm along: its edges are offered again, reversed and
  // within 1 mm, and give no second wall beam and no new node.
  source.walls.clear();
  source.walls[8] = WallWithOpening(8, 6000.6f, 0.6f, 3300);
  AddPerform3DWalls(source, model);
  EXPECT_EQ(model.beamGroups.at(L"WALLBEAM").size(), 4u);
  EXPECT_EQ(model.nodePoints.size(), 10u);
  EXPECT_EQ(model.wallGroups.at(kWallGroup).size(), 4u);
}

TEST(Perform3DFrames, GroupsByKindGradeAndSectionWithArcsByChordsAndLoadsAtTheEndNodes) {
  ExportModel source = ModelWithGrades();
  source.walls[7] = WallWithOpening(7, 0, 6000, 1500);
  AddNode(source, 1, 0, 0, 0);
  AddNode(source, 2, 6000, 0, 0);
  AddNode(source, 3, 6000, 0, 3000);
  AddNode(source, 4, 0, 0, 3000);
  AddNode(source, 5, 3000, -3000, 6000);  // an arc centre
  AddNode(source, 6, 6000, 6000, 3000);
  AddNode(source, 7, 0, 0, 6000);
  AddNode(source, 8, 6000, 0, 6000);
  // A beam on the wall's top edge (nodes 4 and 3): left out with its load.
  source.beams[10] = Bar(10, 3, 4, 6000);
  source.beams[10].memberLoads = {GravityLoad(kDead, -10, 6000)};
  // A straight beam from node 3 to node 6 with dead and live loads.
  source.beams[11] = Bar(11, 3, 6, 6000);
  source.beams[11].axes.axis = {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}};
  source.beams[11].memberLoads = {GravityLoad(kDead, -10, 6000), GravityLoad(kLive, -2, 6000)};
  // A quarter arc from node 7 to node 8 about node 5, over the top: seven chords; its dead load
  // acts at its end nodes.
  ExportBar arc = Bar(12, 7, 8, 6664);
  arc.arcCentreNode = 5;
  arc.nodeIXyz = {0, 0, 6000};
  arc.nodeJXyz = {6000, 0, 6000};
  arc.arcCentreXyz = {3000, -3000, 6000};
  arc.memberLoads = {GravityLoad(kDead, -1, 6664)};
  source.beams[12] = arc;
  source.columns[20] = Bar(20, 2, 3, 3000);
  source.braces[30] = Bar(30, 1, 3, 6708);
  source.braces[31] = Bar(31, 1, 3, 6708);
  source.braces[31].sectionId = 99;  // no such section: reported and left out

  Perform3DModel model;
  AddPerform3DWalls(source, model);
  const std::size_t wallPoints = model.nodePoints.size();
  AddPerform3DFrames(source, model);

  EXPECT_EQ(model.beamGroups.count(L"WALLBEAM"), 1u);
  ASSERT_EQ(model.beamGroups.count(kBeamGroup), 1u);
  const auto& beams = model.beamGroups.at(kBeamGroup);
  ASSERT_EQ(beams.size(), 8u);  // the straight beam, then the arc's seven chords
  EXPECT_EQ(Rows({beams[0]}), (std::vector<std::array<float, 6>>{{6000, 0, 3000, 6000, 6000, 3000}}));
  EXPECT_EQ(beams[1].start, (Perform3DPoint{0, 0, 6000}));
  EXPECT_EQ(beams[7].end, (Perform3DPoint{6000, 0, 6000}));
  for (std::size_t k = 1; k < 7; ++k) EXPECT_EQ(beams[k].end, beams[k + 1].start) << "chord " << k;
  EXPECT_EQ(Rows(model.columnGroups.at(L"COLUMN-C30-矩形300X600")),
            (std::vector<std::array<float, 6>>{{6000, 0, 0, 6000, 0, 3000}}));
  EXPECT_EQ(model.braceGroups.at(L"BRACE-C30-矩形300X600").size(), 1u);
  // New nodes: nodes 6, 7 and 8 and the arc's six inner vertices; the others are the wall's.
  EXPECT_EQ(model.nodePoints.size(), wallPoints + 3 + 6);

  // The straight beam's -30000 N at each end, the arc's -1 kN/m over 6664 mm: -3332 N at each.
  ASSERT_EQ(model.deadLoads.points, (std::vector<Perform3DPoint>{
                                        {6000, 0, 3000}, {6000, 6000, 3000}, {0, 0, 6000}, {6000, 0, 6000}}));
  EXPECT_NEAR(model.deadLoads.values[0][2], -30000, 1);
  EXPECT_NEAR(model.deadLoads.values[1][2], -30000, 1);
  EXPECT_NEAR(model.deadLoads.values[2][2], -3332, 1);
  EXPECT_NEAR(model.deadLoads.values[3][2], -3332, 1);
  // Two loads at one point add up: a second beam ending at node 6 adds its -30000 there.
  source.beams.clear();
  source.columns.clear();
  source.braces.clear();
  source.beams[13] = Bar(13, 6, 2, 6000);
  source.beams[13].memberLoads = {GravityLoad(kDead, -10, 6000)};
  AddPerform3DFrames(source, model);
  EXPECT_NEAR(model.deadLoads.values[1][2], -60000, 1);
  ASSERT_EQ(model.liveLoads.points.size(), 2u);
  EXPECT_NEAR(model.liveLoads.values[0][2], -6000, 1);

  EXPECT_EQ(model.leftOut.openingEdgeBars, 1);
  EXPECT_EQ(model.leftOut.openingEdgeBarLoads, 1);
  ReportPerform3DLeftOut(model.leftOut);
  EXPECT_TRUE(exporttest::CommandLineHolds(L"1根杆件位于开洞墙的顶边，由WALLBEAM单元代替，其上1个荷载未导出"));
  EXPECT_TRUE(exporttest::CommandLineHolds(L"sections表中没有编号99"));
}

// Each storey's mass once: its floor and tower's mass centre (-2) carries it; the centre of its
// mass group (-1), which holds the same masses again, writes no line. A node on no rigid floor
// carries its own mass.
TEST(Perform3DMasses, StoreyCentresCarryTheirMassesOnceAndTheirNodesMassTimesDistance) {
  ExportModel source;
  AddNode(source, 10, 0, 0, 3000);
  source.nodes[10].forcedMaster = -2;
  source.nodes[10].floor = 1;
  source.nodes[10].masses = {2, 2, 0};
  AddNode(source, 13, 100, 100, 3000);  // the group's centre: the same mass again
  source.nodes[13].forcedMaster = -1;
  source.nodes[13].floor = 1;
  source.nodes[13].masses = {2, 2, 0};
  AddNode(source, 11, 3000, 4000, 3000);  // 5000 from node 10, mass 1.5: 7500
  source.nodes[11].forcedMaster = 13;
  source.nodes[11].floor = 1;
  source.nodes[11].masses = {1.5f, 1.5f, 0};
  AddNode(source, 12, -300, -400, 3000);  // 500 from node 10, mass 2: 1000
  source.nodes[12].forcedMaster = 13;
  source.nodes[12].floor = 1;
  source.nodes[12].masses = {2, 2, 0};
  source.nodes[12].loads.push_back({kDead, 0, {0, 0, -5, 0, 0, 0}});
  AddNode(source, 20, 0, 0, 6000);  // the centre of a storey without grouped nodes
  source.nodes[20].forcedMaster = -2;
  source.nodes[20].floor = 2;
  source.nodes[20].masses = {0.25f, 0.25f, 0};
  source.nodes[20].loads.push_back({kWind, 0, {5, 0, 0, 0, 0, 0}});
  AddNode(source, 30, 1500, 800, 4500);  // a stair landing's node on no rigid floor: its own line
  source.nodes[30].floor = 1;
  source.nodes[30].masses = {0.75f, 0.75f, 0.5f};
  AddNode(source, 31, 1500, 2000, 4500);  // on no rigid floor and weightless: no line
  source.nodes[31].floor = 1;

  Perform3DModel model;
  AddPerform3DMasses(source, model);
  ASSERT_EQ(model.massPoints.size(), 3u);
  const Perform3DMass& master = model.massPoints.at(10);
  EXPECT_EQ(master.at, (Perform3DPoint{0, 0, 3000}));
  EXPECT_EQ(master.masses, (std::array<float, 3>{2, 2, 0}));
  EXPECT_DOUBLE_EQ(master.rotational, 8500);
  EXPECT_EQ(model.massPoints.at(20).rotational, 0);
  EXPECT_EQ(model.massPoints.at(30).at, (Perform3DPoint{1500, 800, 4500}));
  EXPECT_EQ(model.massPoints.at(30).masses, (std::array<float, 3>{0.75f, 0.75f, 0.5f}));
  EXPECT_EQ(model.massPoints.at(30).rotational, 0);
  EXPECT_EQ(model.nodePoints, (std::vector<Perform3DPoint>{{0, 0, 3000}, {0, 0, 6000}, {1500, 800, 4500}}));

  // Node 12's dead load cannot be written; node 20's wind load would not be either way.
  EXPECT_EQ(model.leftOut.nodesWithLoads, 1);
  ReportPerform3DLeftOut(model.leftOut);
  EXPECT_TRUE(exporttest::CommandLineHolds(L"PERFORM-3D文件不含节点荷载：1个节点上的恒、活荷载未导出"));
}

TEST(Perform3DWalls, AnArcWallGivesNothingAndIsTold) {
  ExportModel source = ModelWithGrades();
  source.walls[7] = WallWithOpening(7, 0, 6000, 1500);
  source.walls[7].arcCentreNode = 5;
  source.walls[7].memberLoads = {GravityLoad(kDead, -15, 6000)};
  Perform3DModel model;
  AddPerform3DWalls(source, model);
  EXPECT_TRUE(model.wallGroups.empty() && model.beamGroups.empty() && model.nodePoints.empty());
  EXPECT_TRUE(model.deadLoads.points.empty() && model.openingTopEdges.empty());
  ReportPerform3DLeftOut(model.leftOut);
  EXPECT_TRUE(exporttest::CommandLineHolds(L"1片弧墙未导出"));
}

}  // namespace
