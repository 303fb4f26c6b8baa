// The loads of a wall: all on its first boundary grid line, out-of-plane loads as nodal loads at its
// top corners, band loads left to the meshed wall, wind loads starting at its opening, and its
// temperatures.
#include "LoadsFixture.h"

#include "building/KvqLoads.h"
#include "coefficients/Coefficients.h"
#include "generation/loading/LoadingSteps.h"
#include "model/Wall.h"

using namespace loadingtest;
using namespace loadstest;

namespace {

// A wall under beam 1 of the frame: host wall 1 (entity 1401), its top corners the beam's end nodes
// 6 m apart, its first boundary the beam's grid line, an opening 1.5 m from its start.
CPWA WallUnderBeam(const CPDataSS& store) {
  CPWA wall;
  wall.id = FloorId(1, 101);
  wall.floor = 1;
  wall.numberOnFloor = 1;
  wall.hostEntityId = 1401;
  wall.boundary = {FloorId(1, 1)};
  wall.corners = {1, 2, FloorId(1, 2), FloorId(1, 1)};
  wall.openingStart = 1500;
  EXPECT_NE(store.FindGridLine(FloorId(1, 1)), nullptr);
  return wall;
}

}  // namespace

TEST_F(LoadingTest, AWallsLoadsGoToItsFirstGridLineAndItsOutOfPlaneLoadsToItsTopCorners) {
  json document = FrameDocument(1);
  // Section code 37 keeps the host wall out of the loaded model: the test collects its loads.
  document["wallSections"] = {{{"type", 1}, {"thickness", 200}, {"code", 37}}};
  document["standardFloors"][0]["walls"] = {{{"id", 1401}, {"sect", 1}, {"grid", 1}}};
  AddLoad(document, 1, 1, 1, AddDefinition(document, 21, {2}));  // 2 kN/m over 6 m
  AddLoad(document, 1, 1, 2, AddDefinition(document, 24, {3, 1}));
  for (double band : {75, 79, 80}) AddLoad(document, 1, 1, 1, AddDefinition(document, band, {1, 1, 0, 1}));
  AddLoad(document, 1, 1, 3, AddDefinition(document, 1, {4}));  // a host case the wall files under 0
  const int wind = AddDefinition(document, 11, {1, 2, 0, 2});
  document["standardFloors"][0]["wallWindLoads"] = {{{"wall", 1}, {"case", 1}, {"def", wind}}};
  Load(document);
  TemperatureLoad::GetTemperatureStore()->memberTemps[{1, 1401}] = {10, 0, 0.0005f};
  CPWA wall = WallUnderBeam(store);
  CPProcSS pipeline(&store);
  CollectMemberLoads(pipeline, wall);

  // Half of each out-of-plane total at each top corner, normal to the wall in plan.
  for (int32_t corner : {FloorId(1, 1), FloorId(1, 2)}) {
    const CPJD& node = Node(corner);
    ASSERT_EQ(node.loads.size(), 2u);
    EXPECT_EQ(node.loads[0].loadCase, 1);
    EXPECT_NEAR(node.loads[0].load->components[0], 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(node.loads[0].load->components[1], 6.0f);
    EXPECT_EQ(node.loads[1].loadCase, 2);
    EXPECT_FLOAT_EQ(node.loads[1].load->components[1], 1.5f);
  }
  EXPECT_EQ(Node(FloorId(1, 1)).loads[0].load, Node(FloorId(1, 2)).loads[0].load);
  ASSERT_EQ(wall.lineLoads.size(), 1u);
  const auto& loads = wall.lineLoads.at(FloorId(1, 1));
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[0].loadCase, 0);
  ExpectShape(*loads[0].load, {3, 0, 2, {{0, -4}, {-1, -4}}});
  // The wind load without a start distance starts at the opening, 1.5 m along the wall.
  EXPECT_EQ(loads[1].loadCase, 1);
  ExpectShape(*loads[1].load, {3, 0, 2, {{1.5f, -1}, {3.5f, -2}}});
  // A temperature rise of 10; the fire temperature of 0.0005 is none.
  EXPECT_EQ(loads[2].loadCase, 8);
  EXPECT_EQ(loads[2].load->origin, 5);
  ExpectShape(*loads[2].load, {3, 1, 2, {{0, 10}}});
  // The host's wind definition keeps its own start: the opening was added on a copy.
  int count = 0;
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetLod(&count, &table);
  EXPECT_EQ(table[wind - 1].r[2], 0.0);
}

TEST_F(LoadingTest, AWallWithoutBoundaryIsReportedAndTakesNoLoad) {
  json document = FrameDocument(1);
  // Section code 37 keeps the host wall out of the loaded model: the test collects its loads.
  document["wallSections"] = {{{"type", 1}, {"thickness", 200}, {"code", 37}}};
  document["standardFloors"][0]["walls"] = {{{"id", 1401}, {"sect", 1}, {"grid", 1}}};
  AddLoad(document, 1, 1, 1, AddDefinition(document, 21, {2}));
  Load(document);
  CPWA wall = WallUnderBeam(store);
  wall.boundary.clear();
  LogRecorder log;
  CPProcSS pipeline(&store);
  CollectMemberLoads(pipeline, wall);
  EXPECT_TRUE(wall.lineLoads.empty());
  EXPECT_TRUE(Node(FloorId(1, 1)).loads.empty());
  ASSERT_EQ(log.At(KVQLogNS::WARN).size(), 1u);
  EXPECT_EQ(log.At(KVQLogNS::WARN)[0].rfind(L"墙没有边界网格线，荷载未计入(", 0), 0u);
}
