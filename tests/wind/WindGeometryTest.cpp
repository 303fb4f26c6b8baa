// The measurements of the model that the automatic wind computations take: tower stacks over
// basements, tower extents across and along the wind axis, shielded widths, tower heights and room
// corners, on small buildings installed as the host's project.
#include "TowerDataFixture.h"
#include "building/Parameters.h"
#include "wind/WindGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace kvq::wind;
using towertest::PutTower;
using towertest::Rectangle;

// One 6000 x 4000 bay (joints 1 to 4 counter-clockwise from the origin, beams on grid lines 1 to
// 4 along its sides) and a loose joint 5 at (10000, 0) that carries no member.
towertest::PlanFloor BayAndLooseJoint() {
  towertest::PlanFloor floor;
  towertest::AddBay(floor, 0, 0, 6000, 4000);
  floor.AddJoint(10000, 0);
  return floor;
}

// Natural floors 1 to 5 (3 m storeys from elevation 0) on one standard floor.
nlohmann::json FiveStoreys() { return towertest::BuildingOf({BayAndLooseJoint()}, {1, 1, 1, 1, 1}); }

void Link(StructureTowerInfo::STow& lower, StructureTowerInfo::STow& upper) {
  lower.vUpTow.push_back({upper.nFlr, upper.nTow});
  upper.vDownTow.push_back({lower.nFlr, lower.nTow});
}

StructureTowerInfo::STow& StoreyTower(int floor, int tower) {
  StructureTowerInfo::STow& stow = PutTower(*GetTowerData(), floor, tower, Rectangle(0, 0, 6000, 4000));
  stow.nTowH = 3000;
  return stow;
}

TEST(WindGeometryTest, StackBaseStopsAboveTheBasements) {
  towertest::OpenBuilding building(FiveStoreys());
  for (int f = 1; f < 5; ++f) Link(StoreyTower(f, 1), StoreyTower(f + 1, 1));
  // Tower 2 of floors 3 and 4 link down to each other: a cycle.
  StructureTowerInfo::STow& cycleLow = StoreyTower(3, 2);
  StructureTowerInfo::STow& cycleHigh = StoreyTower(4, 2);
  cycleLow.vDownTow.push_back({4, 2});
  cycleHigh.vDownTow.push_back({3, 2});

  struct Case {
    const char* what;
    int basements, floor, tower;
    std::optional<float> bottom;  // m
  } const cases[] = {
      {"two basements: the walk stops on floor 3", 2, 5, 1, 6.0f},
      {"no basement: down to floor 1", 0, 5, 1, 0.0f},
      {"the start on the top basement stays", 2, 2, 1, 3.0f},
      {"a missing tower floor has no base", 0, 5, 9, std::nullopt},
      {"a cycle of links ends where it closes", 0, 4, 2, 6.0f},
  };
  for (const Case& c : cases) {
    kvqSetPvel(106, c.basements);
    EXPECT_EQ(TowerBaseElevation(c.floor, c.tower), c.bottom) << c.what;
  }
}

TEST(WindGeometryTest, TopSearchTakesTheHighestTopOfTheBranches) {
  towertest::OpenBuilding building(FiveStoreys());
  // Floor 3 tower 1 carries tower 1 (up to floor 5, top 15 m) and tower 2 (floor 4 only, 12 m).
  Link(StoreyTower(3, 1), StoreyTower(4, 1));
  Link(StoreyTower(4, 1), StoreyTower(5, 1));
  Link(StoreyTower(3, 1), StoreyTower(4, 2));

  struct Case {
    const char* what;
    int floor, tower;
    float top;
    int topFloor;
    float expectedTop;
    int expectedFloor;
  } const cases[] = {
      {"nothing recorded: the highest branch", 3, 1, 100.0f, 0, 15.0f, 5},
      {"a higher recorded top stays", 3, 1, 20.0f, 2, 20.0f, 2},
      {"a lower recorded top is replaced", 3, 1, 13.0f, 2, 15.0f, 5},
      {"a tower floor without links up is its own top", 4, 2, 0.0f, 0, 12.0f, 4},
      {"a missing tower floor changes nothing", 3, 7, 1.0f, 0, 1.0f, 0},
  };
  for (const Case& c : cases) {
    float top = c.top;
    int topFloor = c.topFloor;
    TowerTopSearch(c.floor, c.tower, top, topFloor);
    EXPECT_EQ(top, c.expectedTop) << c.what;
    EXPECT_EQ(topFloor, c.expectedFloor) << c.what;
  }
}

TEST(WindGeometryTest, ExtentsAcrossAndAlongTheWindAxis) {
  {
    towertest::PlanFloor single;
    single.AddJoint(0, 0);
    single.columns.push_back(1);
    towertest::OpenBuilding oneColumn(std::vector<towertest::PlanFloor>{single});
    EXPECT_EQ(TowerExtents(1, 0), (std::array<double, 2>{0, 0})) << "one joint has no extent";
  }
  towertest::OpenBuilding building(FiveStoreys());
  // Joints 1 and 2 (ids 10000001 and 10000002) belong to tower 1 on floor 1.
  GetTowerData()->m_vFlrJDTow.resize(1);
  GetTowerData()->m_vFlrJDTow[0] = {{10000001, 1}, {10000002, 1}};

  struct Case {
    const char* what;
    float planAngle;  // degrees
    int tower;
    double across, along;
  } const cases[] = {
      {"axis along x: across is the bay's depth; the loose joint is not counted", 0, 0, 4000, 6000},
      {"axis turned 90 degrees", 90, 0, 6000, 4000},
      {"axis at 30 degrees", 30, 0, 4000 * std::sqrt(3.0) / 2 + 3000, 2000 + 6000 * std::sqrt(3.0) / 2},
      {"tower 1: the bay's bottom side only", 0, 1, 0, 6000},
      {"a tower with no joint", 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    kvqSetPvel(622, c.planAngle);
    const std::array<double, 2> extents = TowerExtents(1, c.tower);
    EXPECT_NEAR(extents[0], c.across, 1e-6) << c.what;
    EXPECT_NEAR(extents[1], c.along, 1e-6) << c.what;
  }
}

TEST(WindGeometryTest, ShieldedWidthsAddEachAreasSpread) {
  towertest::OpenBuilding building(FiveStoreys());
  const std::vector<int> listed = {1, 2, 3, 5};  // joint 3 lies on the area's corner, 5 outside
  const std::vector<double> angles = {0, 90};

  std::vector<float> widths = {7, 7};
  ShieldedWidths(1, listed, angles, widths);
  EXPECT_EQ(widths, (std::vector<float>{7, 7})) << "a floor without shielding areas leaves the widths";

  GetTowerData()->m_mapShade[1] = {Rectangle(0, 0, 6000, 4000), Rectangle(20000, 20000, 30000, 30000)};
  ShieldedWidths(1, listed, {}, widths);
  EXPECT_EQ(widths, (std::vector<float>{7, 7})) << "no angle leaves the widths";

  ShieldedWidths(1, listed, angles, widths);
  EXPECT_EQ(widths, (std::vector<float>{4000, 6000})) << "the empty second area adds nothing";

  GetTowerData()->m_mapShade[1].push_back(Rectangle(9000, -1000, 11000, 1000));
  ShieldedWidths(1, listed, angles, widths);
  EXPECT_EQ(widths, (std::vector<float>{4000, 6000})) << "an area holding one joint has no spread";
}

TEST(WindGeometryTest, TowerHeightFromTheElevationTable) {
  struct Case {
    const char* what;
    TowerElevationTable elevations;
    int tower;
    float height;
  } const cases[] = {
      {"tower 1 alone takes the building height", {{1, {0, 30000}}}, 1, 50000},
      {"a tower without entry takes the building height", {{1, {0, 30000}}}, 2, 50000},
      {"a single entry of tower 2 is its own", {{2, {3000, 21000}}}, 2, 18000},
      {"with two towers tower 1 is its own", {{1, {0, 30000}}, {2, {3000, 21000}}}, 1, 30000},
  };
  for (const Case& c : cases) {
    SpecialWindData data;
    data.BuildingHeight = 50000;
    data.TowerElevations = c.elevations;
    EXPECT_EQ(TowerHeightOf(data, c.tower), c.height) << c.what;
  }
}

TEST(WindGeometryTest, RoomCornersFollowTheEdges) {
  nlohmann::json document = FiveStoreys();
  // Grid lines 1 to 4 run 1-2, 2-3, 3-4, 4-1.
  document["standardFloors"][0]["rooms"] = {{{"id", 501}, {"edges", {1, 2, 3, 4}}},
                                            {{"id", 502}, {"edges", {2, 1, 4, 3}}},
                                            {{"id", 503}, {"edges", {1, 2}}}};
  towertest::OpenBuilding building(document);

  EXPECT_EQ(RoomJointLoop(1), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(RoomJointLoop(2), (std::vector<int>{3, 2, 1, 4})) << "the first edge's shared joint comes second";
  EXPECT_TRUE(RoomJointLoop(3).empty()) << "two edges make no room";
  EXPECT_TRUE(RoomJointLoop(9).empty()) << "no such room";
  EXPECT_EQ(RoomOutline(1), (std::vector<std::pair<float, float>>{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}));
}

}  // namespace
