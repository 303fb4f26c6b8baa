// The tower elevation view: positions by hand (storey heights 1200 and 2000 lifted 300 and 400,
// tower 3 of floor 5 at (2000, 3600)), two tower floors joining one above, a link to a tower floor
// that is gone, and a project without towers.
#include "TowerDataFixture.h"
#include "core/HostRecord.h"
#include "host/DrawingDatabase.h"
#include "services/ModuleInterface.h"
#include "tower/TowerElevationView.h"

#include <algorithm>

using StructureTowerInfo::CPTowPre;
using towertest::OpenBuilding;
using towertest::PutTower;
using towertest::Rectangle;

namespace {

// Five natural floors on one standard floor: bases 0, 3, 6, 9, 12 m, 3000 mm high.
class TowerElevationView : public ::testing::Test {
 protected:
  TowerElevationView() : building_({towertest::OneBayFloor()}, {1, 1, 1, 1, 1}) {}
  OpenBuilding building_;
};

// Floor 1: towers 1 (1200 high) and 2 (2000 high), both under tower 1 of floor 2, and tower 1 also
// listed under tower 4 of floor 2, which is gone. Floor 5: tower 3, 3000 high.
CPTowPre ElevationData() {
  CPTowPre data;
  auto& a = PutTower(data, 1, 1, Rectangle(0, 0, 1, 1));
  a.nTowH = 1200;
  a.vUpTow = {{2, 1}, {2, 4}};
  auto& b = PutTower(data, 1, 2, Rectangle(0, 0, 1, 1));
  b.nTowH = 2000;
  b.vUpTow = {{2, 1}};
  PutTower(data, 2, 1, Rectangle(0, 0, 1, 1)).nTowH = 3000;
  PutTower(data, 5, 3, Rectangle(0, 0, 1, 1)).nTowH = 3000;
  return data;
}

std::vector<double> Coords(const DrawingEntity& entity) { return entity.coords; }

TEST_F(TowerElevationView, NodesStandByTowerAndQuarterElevationLiftedByAFifthOfTheirHeight) {
  const CPTowPre data = ElevationData();
  struct Case {
    int floor, tower;
    double x, y;
  } cases[] = {
      {1, 1, 0, 300},     // 1200 / 5 = 240, at least 300
      {1, 2, 1000, 400},  // 2000 / 5
      {2, 1, 0, 1350},    // 3 m × 250 + 600
      {5, 3, 2000, 3600}, // 12 m × 250 + 600
      {2, 4, 3000, 1350}, // gone: floor 2's base and height
  };
  for (const Case& c : cases) {
    const gePoint2d at = kvq::tower::TowerNodePosition(data, c.floor, c.tower);
    EXPECT_EQ(at.x, c.x) << c.floor << "-" << c.tower;
    EXPECT_EQ(at.y, c.y) << c.floor << "-" << c.tower;
  }
}

TEST_F(TowerElevationView, TheCommandDrawsCirclesTextsAndLinesUp) {
  ElevationData().SaveTowerData();
  CurrentDrawing().Reset();
  kvqhost::ClearRecordedCalls();
  OnCmdTOWER_ELEV();
  std::vector<std::wstring> types;
  std::vector<std::vector<double>> lines;
  std::vector<std::wstring> texts;
  for (const auto& [id, entity] : CurrentDrawing().entities()) {
    types.push_back(entity.type);
    if (entity.type == L"line") lines.push_back(Coords(entity));
    if (entity.type == L"text") {
      texts.push_back(entity.text);
      EXPECT_EQ(entity.textStyle.alignment, 33);
      EXPECT_DOUBLE_EQ(entity.textStyle.height, 200 / 1.2);
    }
    if (entity.type == L"circle") {
      EXPECT_EQ(entity.curve.radius, 200);
    }
  }
  EXPECT_EQ(types, (std::vector<std::wstring>{L"circle", L"text", L"line", L"line", L"circle", L"text", L"line",
                                              L"circle", L"text", L"circle", L"text"}));
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"1-1", L"1-2", L"2-1", L"5-3"}));
  // From 200 above a node to 200 below the one above; tower 1 of floor 2 receives two lines, and
  // the link to the tower floor that is gone still draws.
  EXPECT_EQ(lines, (std::vector<std::vector<double>>{{0, 500, 0, 0, 1150, 0},
                                                     {0, 500, 0, 3000, 1150, 0},
                                                     {1000, 600, 0, 0, 1150, 0}}));
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), L"Zoome"), calls.end());
  EXPECT_TRUE(CPModuleInterface::HasRedrawFunc());
}

TEST_F(TowerElevationView, AProjectWithoutTowersDrawsNothing) {
  CPTowPre data;
  data.m_vFlrTow.resize(5);
  data.SaveTowerData();
  CurrentDrawing().Reset();
  kvqhost::ClearRecordedCalls();
  OnCmdTOWER_ELEV();
  EXPECT_TRUE(CurrentDrawing().entities().empty());
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), L"Zoome"), calls.end());
}

}  // namespace
