// Wall columns: the quad of each wall column on each of its walls, with the end walls' exchange
// and fold rules, and the look-ups and descriptions made from them.
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace kvq::abaqus;
using Quad = std::vector<int>;

constexpr int kWallA = 1;
constexpr int kWallB = 2;
constexpr int kColumn = 1000001;

// An L of two walls on floor 1: A along X from node 11 (0, 0) to 12 (1000, 0), B along Y from 12
// to 15 (1000, 1000), tops 14, 13, 16 at 3000. The column's bottom row starts at 21 (500, 0, 0) and
// ends at 22 (1000, 500, 0); its top row 31, 32 above them.
class AbaqusWallColumns : public ::testing::Test {
 public:
  void SetUp() override {
    kvqhost::BuildingModel building;
    building.naturalFloors.resize(2);
    kvqhost::InstallBuildingModel(building, std::filesystem::current_path());
    Node(11, 0, 0, 0);
    Node(12, 1000, 0, 0);
    Node(13, 1000, 0, 3000);
    Node(14, 0, 0, 3000);
    Node(15, 1000, 1000, 0);
    Node(16, 1000, 1000, 3000);
    Node(21, 500, 0, 0);
    Node(22, 1000, 500, 0);
    Node(31, 500, 0, 3000);
    Node(32, 1000, 500, 3000);
    Wall(kWallA, 7, {11, 12, 13, 14});
    Wall(kWallB, 8, {12, 15, 16, 13});
    column.wallPieces = {{kWallA, 2}, {kWallB, 1}};
    column.elements = {{kWallA, 1}};
    column.bottomNodes = {21, 22};
    column.topNodes = {31, 32};
  }
  void Node(int id, double x, double y, double z) {
    DmNode& node = model.m_mapNode[id];
    node.id = id;
    node.x = x;
    node.y = y;
    node.z = z;
  }
  void Wall(int id, int number, std::array<int32_t, 4> corners) {
    CPWA wall;
    wall.id = id;
    wall.floor = 1;
    wall.tower = 3;
    wall.numberOnFloor = number;
    wall.hostEntityId = 100 + number;
    wall.corners = corners;
    store.walls.Put(id, wall);
  }
  std::map<CString, Quad> Quads() {
    store.wallColumns[kColumn] = column;
    reader.ReadWallColumns(model, store);
    return model.m_mapWallColumnSet;
  }

  CPDataSS store;
  WallColumnRecord column;
  DataModel model;
  FeaInfoReader reader;
};

TEST_F(AbaqusWallColumns, EndWallsRunFromTheRowsToTheWallsFarSides) {
  const std::map<CString, Quad> expected = {{L"WC1000001+1", {21, 12, 13, 31}}, {L"WC1000001+2", {12, 22, 32, 13}}};
  EXPECT_EQ(Quads(), expected);
}

TEST_F(AbaqusWallColumns, ExchangesAndFoldsOfTheEndWalls) {
  struct Case {
    const char* what;
    std::function<void(AbaqusWallColumns&)> change;
    Quad first;
    Quad last;
  };
  const std::vector<Case> cases = {
      // The rows end on the walls' shared side 12-13: A takes its side i, B its side j.
      {"rows end at the shared side",
       [](AbaqusWallColumns& t) {
         t.column.bottomNodes = {21, 12};
         t.column.topNodes = {31, 13};
       },
       {21, 11, 14, 31},
       {15, 12, 13, 16}},
      // The top row's end lies behind B's start (y -200): B folds back to the rows' first nodes.
      {"last wall folds",
       [](AbaqusWallColumns& t) { t.Node(32, 1000, -200, 3000); },
       {21, 12, 13, 31},
       {12, 21, 31, 13}},
      // The top row's start lies past A's end (x 1500): A runs to the rows' last nodes.
      {"first wall folds", [](AbaqusWallColumns& t) { t.Node(31, 1500, 0, 3000); }, {22, 12, 13, 32}, {12, 22, 32, 13}},
      // Without node 14 A's test is made at the bottom: base 12, end 21, side 11.
      {"first wall tested at its bottom",
       [](AbaqusWallColumns& t) {
         t.model.m_mapNode.erase(14);
         t.Node(21, 1500, 0, 0);
       },
       {22, 12, 13, 32},
       {12, 22, 32, 13}},
      // Without node 16 B's test is made at the bottom: base 12, end 22, side 15; 22 at y -300.
      {"last wall tested at its bottom",
       [](AbaqusWallColumns& t) {
         t.model.m_mapNode.erase(16);
         t.Node(22, 1000, -300, 0);
       },
       {21, 12, 13, 31},
       {12, 21, 31, 13}},
  };
  for (const Case& c : cases) {
    model = DataModel();
    SetUp();
    c.change(*this);
    const std::map<CString, Quad> expected = {{L"WC1000001+1", c.first}, {L"WC1000001+2", c.last}};
    EXPECT_EQ(Quads(), expected) << c.what;
  }
}

TEST_F(AbaqusWallColumns, OneWallTakesItsRowsAMiddleWallItsCorners) {
  column.wallPieces = {{kWallA, 0}};
  EXPECT_EQ(Quads().at(L"WC1000001+1"), (Quad{21, 22, 32, 31}));

  model = DataModel();
  Wall(3, 9, {15, 17, 18, 16});
  Node(17, 2000, 1000, 0);
  Node(18, 2000, 1000, 3000);
  column.wallPieces = {{kWallA, 0}, {kWallB, 0}, {3, 0}};
  EXPECT_EQ(Quads().at(L"WC1000001+2"), (Quad{12, 15, 16, 13}));
}

TEST_F(AbaqusWallColumns, LookUpsByNameNodeAndWallAndTheColumnsDescription) {
  store.wallColumns[kColumn + 1] = {};  // no elements, no rows: left out
  Quads();
  EXPECT_EQ(model.m_mapWallSetIndex.at(L"WC1000001+1"), 1000007);
  EXPECT_EQ(model.m_mapWallSetIndex.at(L"WC1000001+2"), 1000008);
  EXPECT_EQ(model.m_mapNodeWallColumn.at(12), CString(L"WC1000001+1"));  // the first quad keeps it
  EXPECT_EQ(model.m_mapNodeWallColumn.at(22), CString(L"WC1000001+2"));
  EXPECT_EQ(model.m_mapWallToColumnSlot.at(L"1000007+2"), CString(L"1000001+0"));
  EXPECT_EQ(model.m_mapColumnSlotToWall.at(L"1000001+1"), CString(L"1000008+1"));
  EXPECT_EQ(model.m_mapFloorWallColumnNames.at(1), (std::vector<CString>{L"WC1000001+1", L"WC1000001+2"}));
  EXPECT_EQ(model.m_mapWallColumnWallCount, (std::map<int, int>{{kColumn, 2}}));

  ASSERT_EQ(model.m_vecWallColumnByFloor.size(), 2u);
  ASSERT_EQ(model.m_vecWallColumnByFloor[0].size(), 1u);
  const DmWallColumnInfo& info = model.m_vecWallColumnByFloor[0][0];
  EXPECT_EQ(info.name, CString(L"WC1000001"));
  EXPECT_EQ(info.tower, 3);
  EXPECT_EQ(info.columnNumber, kColumn);
  EXPECT_EQ(info.floor, 1);
  EXPECT_EQ(info.walls, (std::vector<int>{107, 2, 108, 1}));
  EXPECT_EQ(info.names, (std::vector<CString>{L"WC1000001+1", L"WC1000001+2"}));
  EXPECT_EQ(model.m_mapWallColumnByName.at(L"WC1000001"), info);
  EXPECT_TRUE(model.m_vecWallColumnByFloor[1].empty());
}

}  // namespace
