// The elevation matching before a floor's members: beam ends onto wall tops, joints raised to the
// beams framing in, columns of the floor above seated on raised joints, beams aligned with each
// other, and the host's tables as they were after every floor.
#include "LoadingFixture.h"

#include "building/ModelRelationData.h"
#include "generation/loading/ElevationMatching.h"
#include "model/Brace.h"
#include "model/GridLine.h"
#include "model/Wall.h"

using namespace loadingtest;

namespace {

const CPWA* WallOf(const CPDataSS& store, int floor, int32_t id) {
  for (const auto& [key, wall] : store.walls)
    if (wall.floor == floor && wall.hostEntityId == id) return &wall;
  return nullptr;
}

float Z(const CPDataSS& store, int32_t node) {
  const CPJD* found = store.FindNode(node);
  EXPECT_NE(found, nullptr) << node;
  return found ? found->z : -1.0f;
}

}  // namespace

// A wall under beam 1 (joints 1 and 2, no columns there), its top at the storey top; beam 1's end at
// joint 1 stands 40 above it.
TEST_F(LoadingTest, ABeamEndJustAboveAWallTopComesDownOntoIt) {
  json document = FrameDocument(1);
  auto& floor = document["standardFloors"][0];
  floor["columns"].erase(0);
  floor["columns"].erase(0);
  document["wallSections"] = {{{"type", 1}, {"thickness", 200}}};
  floor["walls"] = {{{"id", 1401}, {"sect", 1}, {"grid", 1}}};
  floor["beams"][0]["dzi"] = 40;
  Load(document);
  const CPBE* beam = store.beams.Find(FloorId(1, 1));
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->gridLine->nodeI, FloorId(1, 1));
  EXPECT_EQ(Z(store, FloorId(1, 1)), 3600.0f);
  const CPWA* wall = store.walls.Find(FloorId(1, 1));
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->corners[3], FloorId(1, 1));
  // The host's record is as the engineer gave it.
  EXPECT_EQ(Get()->beams[0].dzI, 40);
}

// Beam 1 frames into the column joint 1 at 40 above it, on both storeys of one standard floor: the
// joint goes up to the beam, and the column of floor 2 stands on the raised joint of floor 1. After
// each floor the host's tables are as the engineer gave them, so floor 2 is matched alike.
TEST_F(LoadingTest, AColumnStandsOnTheJointTheFloorBelowRaised) {
  json document = FrameDocument(2);
  auto& floor = document["standardFloors"][0];
  document["wallSections"] = {{{"type", 1}, {"thickness", 200}}};
  floor["walls"] = {{{"id", 1401}, {"sect", 1}, {"grid", 3}, {"topi", -1000}}};  // grid 3 from joint 1
  floor["beams"][0]["dzi"] = 40;
  Load(document);
  for (int n : {1, 2}) {
    const CPBE* beam = store.beams.Find(FloorId(n, 1));
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(Z(store, beam->gridLine->nodeI), 3600.0f * n + 40.0f) << n;
    EXPECT_EQ(ColumnOf(store, n, 1201)->NodeI(), beam->gridLine->nodeI) << n;
    // The wall's top keeps its height at the raised joint.
    const CPWA* wall = WallOf(store, n, 1401);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(Z(store, wall->corners[3]), 3600.0f * n - 1000.0f) << n;
  }
  EXPECT_EQ(ColumnOf(store, 2, 1201)->NodeJ(), ColumnOf(store, 1, 1201)->NodeI());
  const ModelRelationData& host = *Get();
  EXPECT_EQ(host.joints[0].dz, 0);
  EXPECT_EQ(host.beams[0].dzI, 40);
  EXPECT_EQ(host.walls[0].topI, -1000);
  EXPECT_EQ(host.columns[0].bottom, 0);
}

// Beams 1 and 3 meet at joint 1 without a column, 400 and 700 below the storey top; their 600 deep
// sections overlap, so beam 3 is aligned with beam 1, keeps its own end height and is tied to beam
// 1's end by a rigid link.
TEST_F(LoadingTest, OverlappingBeamsAtAJointWithoutAColumnAreTiedByARigidLink) {
  json document = FrameDocument(1);
  auto& floor = document["standardFloors"][0];
  floor["columns"].erase(0);
  floor["beams"][0]["dzi"] = -400;
  floor["beams"][2]["dzi"] = -700;
  Load(document);
  const CPBE* upper = store.beams.Find(FloorId(1, 1));
  const CPBE* lower = store.beams.Find(FloorId(1, 3));
  ASSERT_TRUE(upper && lower);
  EXPECT_EQ(Z(store, upper->gridLine->nodeI), 3200.0f);
  EXPECT_EQ(Z(store, lower->gridLine->nodeI), 2900.0f);
  int links = 0;
  for (const auto& [id, brace] : store.braces) {
    if (brace.hostEntityId != 0) continue;
    ++links;
    EXPECT_EQ(brace.extraFlag, 2);
    EXPECT_EQ(brace.gridLine->nodeI, lower->gridLine->nodeI);
    EXPECT_EQ(brace.gridLine->nodeJ, upper->gridLine->nodeI);
  }
  EXPECT_EQ(links, 1);
}

namespace {

// Beams 1 (grid 1) and 3 (grid 3) leave joint 1 of the one-storey frame, 1000 deep; the joint has
// a column or not, and a wall on grid 3 or not.
struct JointCase {
  bool column, wall;
  int first, third;            // their end offsets at joint 1 as drawn
  int firstAfter, thirdAfter;  // as matched
  int thirdShift;              // the shift recorded for beam 3's end
};

}  // namespace

TEST_F(LoadingTest, BeamEndsAtAJointAreSnappedAndAlignedByTheirOffsetsAndWhatElseMeetsThere) {
  const JointCase cases[] = {
      {false, false, -3400, -700, -3600, -700, 0},   // within 300 of the floor's base: onto it
      {false, false, 250, -700, 0, 0, -700},         // within 300 of the joint: onto it, and beam 3 aligned to it
      {false, false, -400, -700, -400, -400, -300},  // overlapping depths: the lower one aligned
      {false, true, -400, -1200, -400, -1200, 0},    // 800 apart at a wall: never aligned
      {false, false, -400, -1200, -400, -400, -800},
      {true, false, -400, -700, -400, -700, 0},  // a column: no alignment
  };
  for (const JointCase& c : cases) {
    json document = FrameDocument(1);
    document["beamSections"][0]["h"] = 1000;
    auto& floor = document["standardFloors"][0];
    if (!c.column) floor["columns"].erase(0);
    if (c.wall) {
      document["wallSections"] = {{{"type", 1}, {"thickness", 200}}};
      floor["walls"] = {{{"id", 1401}, {"sect", 1}, {"grid", 3}}};
    }
    floor["beams"][0]["dzi"] = c.first;
    floor["beams"][2]["dzi"] = c.third;
    Install(document);
    Get()->ReadModel();
    CPProcSS pipeline(&store);
    kvq::gen::RaisedJointMap raised;
    std::map<int32_t, kvq::gen::BeamEndShift> shifts;
    MatchMemberElevations(pipeline, 1, raised, shifts);
    const auto& beams = Get()->beams;
    EXPECT_EQ(beams[0].dzI, c.firstAfter) << c.first << " " << c.third;
    EXPECT_EQ(beams[2].dzI, c.thirdAfter) << c.first << " " << c.third;
    EXPECT_EQ(shifts[3].endI, c.thirdShift) << c.first << " " << c.third;
    EXPECT_TRUE(raised.empty());
  }
}

TEST_F(LoadingTest, ASpatialFloorIsNotMatched) {
  json document = FrameDocument(1);
  document["standardFloors"][0]["hostId"] = -1;
  document["standardFloors"][0]["beams"][0]["dzi"] = 250;
  Install(document);
  Get()->ReadModel();
  CPProcSS pipeline(&store);
  kvq::gen::RaisedJointMap raised;
  std::map<int32_t, kvq::gen::BeamEndShift> shifts;
  MatchMemberElevations(pipeline, 1, raised, shifts);
  EXPECT_EQ(Get()->beams[0].dzI, 250);
}
