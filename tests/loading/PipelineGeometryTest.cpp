// The shared routines of the floor loader: plane geometry on doubles, the floor of an elevation,
// look-ups in the host's floor records, and the 50 mm point maps.
#include "LoadingFixture.h"

#include "building/ModelRelationData.h"
#include "generation/loading/PipelineGeometry.h"
#include "model/Brace.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <cmath>

using namespace loadingtest;

TEST(PipelineGeometry, ExtendRadiallyMovesBothEndsOntoTheGrownCircleOfTheFirst) {
  double x1 = 1000, y1 = 0, x2 = 0, y2 = 2000;
  ExtendRadiallyD(x1, y1, x2, y2, 0, 0, 0.0005);
  EXPECT_EQ(x1, 1000);
  EXPECT_EQ(y2, 2000);
  ExtendRadiallyD(x1, y1, x2, y2, 0, 0, 100);
  EXPECT_DOUBLE_EQ(x1, 1100);
  EXPECT_DOUBLE_EQ(y1, 0);
  EXPECT_DOUBLE_EQ(x2, 0);
  EXPECT_DOUBLE_EQ(y2, 1100);
}

TEST(PipelineGeometry, PointPolygonRelationAndLineAngle) {
  const double xs[] = {0, 1000, 1000, 0}, ys[] = {0, 0, 1000, 1000};
  EXPECT_EQ(PointPolygonRelationD(0, 0, 4, xs, ys, 1), 2);
  EXPECT_EQ(PointPolygonRelationD(500, 1000.5, 4, xs, ys, 1), 2);
  EXPECT_EQ(PointPolygonRelationD(500, 500, 4, xs, ys, 1), 1);
  EXPECT_EQ(PointPolygonRelationD(1500, 500, 4, xs, ys, 1), 0);
  EXPECT_NEAR(LineAngleDegD(0, 0, 0, -10), 270.0, 1e-9);
  EXPECT_NEAR(LineAngleDegD(0, 0, -10, 10), 135.0, 1e-9);
}

// Floor bases 0, 3.6 and 7.2 m: an elevation 40 mm above a floor's base still belongs to the
// floor below (50 mm margin), 60 mm above to the floor itself; below the first storey, floor 1.
TEST_F(LoadingTest, TheFloorOfAnElevationHasA50mmMargin) {
  Install(FrameDocument(3));
  Get()->ReadModel();
  struct Case {
    float z;
    int floor;
  };
  for (Case c : {Case{7240, 2}, Case{7260, 3}, Case{-2000, 1}, Case{20000, 99}, Case{3650, 1}}) {
    int floor = 99;
    FloorByElevation(c.z, floor);
    EXPECT_EQ(floor, c.floor) << c.z;
  }
}

TEST_F(LoadingTest, WallAndStairLookUpsInTheHostRecords) {
  json document = FrameDocument(1);
  document["wallSections"] = {{{"thickness", 200}}, {{"thickness", 200}, {"code", 37}}};
  auto& floor = document["standardFloors"][0];
  floor["joints"].push_back({{"id", 1005}, {"x", 3000}, {"y", 3000}});
  floor["axes"] = {{{"centre", 5}, {"j", 2}}};
  floor["grids"][3]["axis"] = 1;
  floor["walls"] = {{{"id", 1501}, {"sect", 1}, {"grid", 1}}, {{"id", 1502}, {"sect", 2}, {"grid", 4}}};
  Install(document);
  Get()->ReadModel();
  EXPECT_EQ(ArcCentreJointOfWall(1), 0);
  EXPECT_EQ(ArcCentreJointOfWall(2), 5);
  EXPECT_EQ(WallSkipped(1), 0);
  EXPECT_EQ(WallSkipped(2), 1);
  kvqhost::StairDef stair;
  stair.flights = {0, 1200, 120, 0, 0, 0, 0, 0, 0, 1200, 140, 0, 0, 0, 0, 0};
  EXPECT_EQ(FlightThickness(stair, 1), 120);
  EXPECT_EQ(FlightThickness(stair, 2), 140);
  EXPECT_EQ(FlightThickness(stair, 3), 0);
  EXPECT_EQ(FlightThickness(stair, 0), 0);
}

TEST(PipelineGeometry, PointsWithin50mmPerCoordinateAreOneKeyOfThePointMaps) {
  kvq::gen::PlanPointMapXY byX;
  kvq::gen::PlanPointMapYX byY;
  for (auto [x, y, id] : {std::tuple{0.0f, 0.0f, 1}, std::tuple{30.0f, -50.0f, 2}, std::tuple{51.0f, 0.0f, 3},
                          std::tuple{0.0f, 60.0f, 4}}) {
    byX.Insert({x, y}, id);
    byY.Insert({x, y}, id);
  }
  EXPECT_EQ(byX.Size(), 3u);
  EXPECT_EQ(byY.Size(), 3u);
  EXPECT_EQ(*byX.Find({-40.0f, 40.0f}), 1);
  EXPECT_EQ(*byY.Find({100.0f, 10.0f}), 3);
}

// Floor-level flags: a column alone at its joint, a brace that reaches its joint's top or within
// 500 mm of the storey top, every wall and slab and the beams on a slab's boundary.
TEST_F(LoadingTest, FloorLevelFlagsOfColumnsBracesWallsAndSlabs) {
  json document = FrameDocument(1);
  auto& floor = document["standardFloors"][0];
  floor["joints"].push_back({{"id", 1005}, {"x", 3000}, {"y", 3000}});
  floor["columns"].push_back({{"id", 1205}, {"sect", 1}, {"joint", 5}});
  document["braceSections"] = {{{"type", 1}, {"b", 200}, {"h", 200}}};
  floor["braces"] = {{{"id", 1401}, {"sect", 1}, {"i", 1}, {"j", 4}, {"hi", 1}, {"hj", 0}},
                     {{"id", 1402}, {"sect", 1}, {"i", 1}, {"j", 4}, {"hi", 3099}, {"hj", 0}},
                     {{"id", 1403}, {"sect", 1}, {"i", 1}, {"j", 4}, {"hi", 3100}, {"hj", 0}}};
  Install(document);
  Get()->ReadModel();
  Get()->ReadFlr(1);
  CPProcSS pipeline(&store);
  for (auto [number, flag] : {std::pair{1, 0}, std::pair{5, 1}}) {
    CPCL column;
    column.numberOnFloor = number;
    EXPECT_EQ(MarkFloorLevelColumn(pipeline, column), flag) << number;
  }
  for (auto [number, flag] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{3, 1}}) {
    CPBR brace;
    brace.floor = 1;
    brace.numberOnFloor = number;
    EXPECT_EQ(MarkFloorLevelBrace(pipeline, brace), flag) << number;
    EXPECT_EQ(brace.floorLevelFlag, flag);
  }
  CPWA wall;
  EXPECT_EQ(MarkFloorLevelWall(pipeline, wall), 1);
  EXPECT_EQ(wall.floorLevelFlag, 1);
  CPBE& onEdge = store.beams.FindOrInsert(1000001);
  CPBE& inside = store.beams.FindOrInsert(1000002);
  CPSB slab;
  slab.boundary = {1000001, 1000003};
  pipeline.MarkFloorLevelSlab(slab);
  EXPECT_EQ(slab.floorLevelFlag, 1);
  EXPECT_EQ(onEdge.floorLevelFlag, 1);
  EXPECT_EQ(inside.floorLevelFlag, 0);
}
