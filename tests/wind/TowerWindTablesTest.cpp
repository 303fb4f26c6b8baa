// The tower wind tables built from a small building: the building's base above its basement and its
// height with the roof beams' raise, each tower's base and top, the widths of every floor above the
// basement and their means.
#include "TowerDataFixture.h"
#include "building/Parameters.h"
#include "wind/Wind.h"

#include <gtest/gtest.h>

namespace {

// Five 3 m storeys from elevation 0 on one standard floor: a 6000 x 4000 bay whose first beam rises
// 300 mm at its first end. Floor 1 is a basement.
nlohmann::json FiveStoreysWithRaisedBeam() {
  towertest::PlanFloor floor;
  towertest::AddBay(floor, 0, 0, 6000, 4000);
  nlohmann::json document = towertest::BuildingOf({floor}, {1, 1, 1, 1, 1});
  document["standardFloors"][0]["beams"][0]["dzi"] = 300;
  return document;
}

void LinkTowerFloors(StructureTowerInfo::STow& lower, StructureTowerInfo::STow& upper) {
  lower.vUpTow.push_back({upper.nFlr, upper.nTow});
  upper.vDownTow.push_back({lower.nFlr, lower.nTow});
}

StructureTowerInfo::STow& TowerFloor(int floor, int tower) {
  StructureTowerInfo::STow& stow =
      towertest::PutTower(*GetTowerData(), floor, tower, towertest::Rectangle(0, 0, 6000, 4000));
  stow.nTowH = 3000;
  return stow;
}

// Tower 1 on every floor; tower 2 on floor 4 only, standing on tower 1 of floor 3. Joints: all in
// tower 1, except the bay's bottom side (joints 1 and 2, ids 10000001 and 10000002) on floor 4 in
// tower 2.
void PutTwoTowers() {
  for (int f = 1; f < 5; ++f) LinkTowerFloors(TowerFloor(f, 1), TowerFloor(f + 1, 1));
  LinkTowerFloors(TowerFloor(3, 1), TowerFloor(4, 2));
  auto& joints = GetTowerData()->m_vFlrJDTow;
  joints.resize(5);
  for (int f = 0; f < 5; ++f)
    for (int j = 1; j <= 4; ++j) joints[static_cast<std::size_t>(f)][10000000 + j] = (f == 3 && j <= 2) ? 2 : 1;
}

struct Tables {
  float base = -1, height = -1;
  TowerElevationTable elevations;
  TowerWidthTable widths;
  TowerMeanWidthTable means;
};

Tables Build() {
  Tables t;
  BuildTowerWindTables(t.base, t.height, t.elevations, t.widths, t.means);
  return t;
}

class TowerWindTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqSetPvel(106, 1);
    kvqSetPvel(622, 0.0f);
  }
  towertest::OpenBuilding building_{FiveStoreysWithRaisedBeam()};
};

TEST_F(TowerWindTablesTest, ABuildingWithoutTowersIsTowerZero) {
  kvqSetPvel(222, 1);
  const Tables t = Build();
  EXPECT_EQ(t.base, 3000) << "the top of the basement";
  EXPECT_EQ(t.height, 300 + 15000 - 3000);
  EXPECT_EQ(t.elevations, (TowerElevationTable{{0, {3000, 15300}}}));
  TowerWidthTable widths;
  for (int f = 2; f <= 5; ++f) widths[{f, 0}] = {4000, 6000};
  EXPECT_EQ(t.widths, widths) << "no widths of the basement";
  EXPECT_EQ(t.means, (TowerMeanWidthTable{{0, {4000, 6000}}}));

  kvqSetPvel(222, 0);
  EXPECT_TRUE(Build().means.empty()) << "means only for cross-wind or torsion";
}

TEST_F(TowerWindTablesTest, TowersTakeTheirStacksBaseAndTop) {
  kvqSetPvel(207, 1);
  PutTwoTowers();
  const Tables t = Build();
  EXPECT_EQ(t.elevations, (TowerElevationTable{{1, {3000, 15300}}, {2, {3000, 12300}}}))
      << "tower 2's stack starts above the basement; each top has the roof beams' raise";
  // The bay's bottom and top sides have no extent across the wind axis (up to the rounding of the
  // turned axis).
  struct Case {
    const char* what;
    std::array<float, 2> got, expected;
  } const cases[] = {
      {"floor 4, tower 2: the bottom side", t.widths.at({4, 2}), {0, 6000}},
      {"floor 4, tower 1: the top side", t.widths.at({4, 1}), {0, 6000}},
      {"floor 3, tower 1: the whole bay", t.widths.at({3, 1}), {4000, 6000}},
      {"tower 1's mean over floors 2 to 5", t.means.at(1), {3000, 6000}},
      {"tower 2's mean: its one floor", t.means.at(2), {0, 6000}},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.got[0], c.expected[0], 1e-6) << c.what;
    EXPECT_NEAR(c.got[1], c.expected[1], 1e-6) << c.what;
  }
  EXPECT_EQ(t.widths.count({1, 1}), 0u) << "no widths of the basement";
  EXPECT_EQ(t.means.size(), 2u);
}

TEST_F(TowerWindTablesTest, PreparedTablesServeThePressureOfATowerNode) {
  kvqSetPvel(206, 1);
  kvqSetPvel(221, 22102);
  kvqSetPvel(201, 20102);
  kvqSetPvel(202, 0.55f);
  kvqSetPvel(204, 1.2f);
  kvqSetPvel(205, 5.0f);
  PutTwoTowers();
  SpecialWind::PreCalcWk();
  // Joint 1 of floor 4 is in tower 2 (base 3 m, top 12.3 m): 9 m above its base, H 9.3 m, wind
  // along Y across the 6 m the tower shows that axis, T 1.2 s: μz 1.0, R 1.00117, Bz 0.855919,
  // βz 1.84781; wk = βz x 1.0 x 0.55.
  EXPECT_NEAR(SpecialWind::CalcWk(4, 10000001, 7, 12000, 1.0f), 1.0162961f, 1e-5);
}

}  // namespace
