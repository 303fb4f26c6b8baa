// Wall beams: their shells, corner nodes, look-ups, opening groups, edge nodes near the corners and
// descriptions.
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kvq::abaqus;
using IntList = std::vector<int>;

constexpr int kBeam = 2000001;

// Wall beam 2000001 in wall 2 (floor 2, number 4, host wall 5, opening corners 41..44) over its
// supporting wall 1 (floor 1, number 3, opening corners 51..54, its opening 900 mm above the floor).
// Host wall 5 has opening 1 on the standard floor of both natural floors.
class AbaqusWallBeams : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::BuildingModel building;
    building.naturalFloors.resize(2);
    building.naturalFloors[0].standardFloor = building.naturalFloors[1].standardFloor = 1;
    building.standardFloors.resize(1);
    kvqhost::HostOpening opening;
    opening.wall = 5;
    building.standardFloors[0].openings = {opening};
    kvqhost::InstallBuildingModel(building, std::filesystem::current_path());

    Wall(1, 1, 3, 9, 900);
    Wall(2, 2, 4, 5, 0);
    model.m_mapWallOpeningCorners = {{2000004, {41, 42, 43, 44}}, {1000003, {51, 52, 53, 54}}};
    Node(44, 0, 0);
    Node(43, 2000, 0);
    Node(51, 0, 0);
    Node(52, 2000, 0);
    beam.value = 250;
    beam.firstWalls.Append(1);
    beam.secondWalls.Append(2);
    beam.elements = {{2, 1}, {2, 2}, {2, 3}};
    beam.nodes = {61, 62, 63};
    model.m_mapSplitShellElems[L"2+1"] = {101, 102};
    model.m_mapMeshShellElem[L"2+2"] = 103;
  }
  void Wall(int id, int floor, int number, int host, int sill) {
    CPWA wall;
    wall.id = id;
    wall.floor = floor;
    wall.tower = 3;
    wall.numberOnFloor = number;
    wall.hostEntityId = host;
    wall.openingSill = static_cast<int16_t>(sill);
    store.walls.Put(id, wall);
  }
  void Node(int id, double x, double y) {
    DmNode& node = model.m_mapNode[id];
    node.id = id;
    node.x = x;
    node.y = y;
  }
  void Read() {
    store.wallBeams[kBeam] = beam;
    reader.ReadWallBeams(model, store);
  }

  CPDataSS store;
  WallBeamRecord beam;
  DataModel model;
  FeaInfoReader reader;
};

TEST_F(AbaqusWallBeams, ARaisedSupportingOpeningGivesCornersFromBothWallsOpeningsAndALowerSearch) {
  // Bottom edge of wall 2: 71 near 44, 73 near 43 ends the scan before 74 (near 44 as well).
  Node(71, 50, 0);
  Node(72, 1000, 0);
  Node(73, 1950, 80);
  Node(74, 30, 30);
  model.m_mapWallBottomNodes[2000004] = {71, 72, 73, 74};
  // Top edge: 81 near 43 (100 mm off), 82 101 mm off 44, 83 replaces 81, 84 near 44 ends it.
  Node(81, 2100, 0);
  Node(82, 0, -101);
  Node(83, 2050, 0);
  Node(84, -100, 100);
  model.m_mapWallTopNodes[2000004] = {81, 82, 83, 84};
  // The bottom edge under floor 1 and wall 2's number: 91 near corner 3 (52), 92 near corner 4 (51).
  Node(91, 1990, 10);
  Node(92, 10, 0);
  model.m_mapWallBottomNodes[1000004] = {91, 92};
  Read();

  EXPECT_EQ(model.m_mapWallBeamSetShell.at(kBeam), (IntList{101, 102, 103, 0}));
  EXPECT_EQ(model.m_mapFloorWallBeams.at(2), IntList{kBeam});
  const IntList six = {44, 43, 52, 51, 61, 63};
  EXPECT_EQ(model.m_mapWallBeamCorner.at(2000004), six);
  EXPECT_EQ(model.m_mapWallBeamNodes.at(kBeam), six);
  EXPECT_EQ(model.m_mapWallBeamSetNo.at(2000004), kBeam);
  EXPECT_EQ(model.m_mapSetNoWallBeam.at(kBeam), 2000004);
  EXPECT_EQ(model.m_mapHostWallBeam.at(L"2+5"), kBeam);
  EXPECT_EQ(model.m_mapWallBeamGroup.at(2000001), IntList{kBeam});
  EXPECT_EQ(model.m_mapWallBeamSetGroup.at(kBeam), 2000001);

  DmWallBeamRecord expected;
  expected.bottomNearCorner1 = 71;
  expected.topNearCorner1 = 84;
  expected.bottomNearCorner2 = 73;
  expected.topNearCorner2 = 83;
  expected.corners = {44, 43, 51, 52};
  expected.nearCorner4 = 92;
  expected.nearCorner3 = 91;
  expected.lowerSearchMade = 1;
  EXPECT_EQ(model.m_mapWallBeamRecord.at(1000004), expected);

  const DmBeamShell& named = model.m_mapWallBeamByName.at(L"WB2000001");
  EXPECT_EQ(named.tower, 3);
  EXPECT_EQ(named.memberNumber, kBeam);
  EXPECT_EQ(named.floor, 2);
  EXPECT_FLOAT_EQ(named.thickness, 250.0f);
  EXPECT_EQ(named.cornerPoints, (std::array<int, 4>{84, 83, 73, 71}));
  ASSERT_EQ(model.m_vecWallBeamByFloor.size(), 2u);
  ASSERT_EQ(model.m_vecWallBeamByFloor[1].size(), 1u);
  EXPECT_EQ(model.m_vecWallBeamByFloor[1][0].tower, 5);  // the host member number comes first
  EXPECT_EQ(model.m_vecWallBeamByFloor[1][0].memberNumber, kBeam);
  EXPECT_TRUE(model.m_vecWallBeamByFloor[0].empty());
}

TEST_F(AbaqusWallBeams, AnOpeningAtTheFloorTakesTheNodeListOrLeavesTheBeamOut) {
  Wall(1, 1, 3, 9, 0);
  Read();
  const IntList six = {43, 44, 61, 63, 61, 63};
  EXPECT_EQ(model.m_mapWallBeamCorner.at(2000004), six);
  EXPECT_EQ(model.m_mapWallBeamRecord.at(1000004).lowerSearchMade, 0);
  EXPECT_EQ(model.m_mapWallBeamRecord.at(1000004).corners, (std::array<int, 4>{43, 44, 63, 61}));

  // Without a node list the beam keeps its shells and floor entry and nothing more.
  model = DataModel();
  model.m_mapSplitShellElems[L"2+1"] = {101, 102};
  beam.nodes.clear();
  Read();
  EXPECT_EQ(model.m_mapWallBeamSetShell.at(kBeam), (IntList{101, 102, 0, 0}));
  EXPECT_EQ(model.m_mapFloorWallBeams.at(2), IntList{kBeam});
  EXPECT_TRUE(model.m_mapWallBeamCorner.empty());
  EXPECT_TRUE(model.m_mapWallBeamByName.empty());
  EXPECT_TRUE(model.m_mapWallBeamRecord.empty());
}

TEST_F(AbaqusWallBeams, ASkippedWallBeamLeavesNoTrace) {
  beam.sourceKey = 2000009;
  Read();
  DataModel untouched;
  untouched.m_mapWallOpeningCorners = model.m_mapWallOpeningCorners;
  untouched.m_mapNode = model.m_mapNode;
  untouched.m_mapSplitShellElems = model.m_mapSplitShellElems;
  untouched.m_mapMeshShellElem = model.m_mapMeshShellElem;
  untouched.m_vecWallBeamByFloor.resize(2);
  EXPECT_EQ(model, untouched);
}

}  // namespace
