#pragma once
// A small building for the automatic floor wind: two natural floors of 3 m on one standard floor
// holding three towers. Tower 1: a 12000 x 8000 bay (joints 1-4 counter-clockwise from the origin,
// a column on each); tower 2: a 6000 x 4000 bay from x = 20000 (joints 5-8, no columns); tower 3:
// a level brace between joints 9 and 10 (member joints, but no joint that takes node loads).
// A horizontal vessel stands on tower 2.
// The 2001 edition below 10 m in terrain B with no vibration gives μz = βz = 1; one height segment
// with shielding 1, windward 0.8, leeward -0.5 and side -0.7 on both axes; w0 = 0.5 kN/m².
// Tower 1 then has, at 0°, face forces 0.8 x 0.5 x 3 m x 8 m = 9.6 (windward), -6 (leeward) and
// -0.7 x 0.5 x 3 x 12 = -12.6 on each side; at 90° 14.4 and -9 (12 m wide).
#include "TowerDataFixture.h"
#include "building/Parameters.h"
#include "host/HostApp.h"
#include "wind/FloorWind.h"

#include <gtest/gtest.h>

namespace windtest {

inline nlohmann::json ThreeTowerFloor() {
  towertest::PlanFloor floor;
  towertest::AddBay(floor, 0, 0, 12000, 8000);
  floor.columns = {1, 2, 3, 4};
  towertest::AddBay(floor, 20000, 0, 26000, 4000);
  const int braceStart = floor.AddJoint(40000, 0);
  floor.AddJoint(44000, 0);
  floor.braces.push_back({braceStart, braceStart + 1, 0, 0});
  nlohmann::json document = towertest::BuildingOf({floor}, {1, 1});
  // Vessel 901 (2 m across, 6 m long, multipliers 0.9 along and 1.1 across) on joint 5 of tower 2.
  document["standardFloors"][0]["petroDevices"] = {
      {{"id", 901}, {"def", 1}, {"x", 21000}, {"y", 1000}, {"angle", 0}, {"connect", {10000005}}}};
  document["petroDeviceDefs"] = {{{"id", 1}, {"kind", 1}, {"values", {2, 6, 0, 0, 0, 0, 0.9, 1.1}}}};
  return document;
}

// The wind parameters of the fixtures: the 2001 edition, terrain B, w0 = 0.5 kN/m², no vibration,
// cross wind, torsion or extra directions, one height segment of shielding 1, windward 0.8,
// leeward -0.5 and side -0.7 on both axes.
inline void SetWindParameters() {
  kvqSetPvel(221, 22101);
  kvqSetPvel(201, 20102);
  kvqSetPvel(202, 0.5f);
  for (int p : {206, 207, 222, 216, 223, 251}) kvqSetPvel(p, 0);
  kvqSetPvel(622, 0.0f);
  kvqSetPvel(212, 1);
  kvqSetPvelTable(213, std::vector<std::int32_t>{0, 10});
  kvqSetPvelTable(214, std::vector<float>{0, 1, 0.8f, -0.5f, -0.7f});
  kvqSetPvelTable(252, std::vector<float>{0, 1, 0.8f, -0.5f, -0.7f});
}

// Host ids of the joints, columns and the cases of the fixture.
inline constexpr int JointId(int joint) { return 10000000 + joint; }
inline constexpr int ColumnId(int column) { return 14000000 + column; }

class FloorWindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StructureTowerInfo::CPTowPre& towers = *GetTowerData();
    towers.m_vFlrJDTow.resize(2);
    for (int f = 1; f <= 2; ++f) {
      towertest::PutTower(towers, f, 1, towertest::Rectangle(-100, -100, 12100, 8100)).nTowH = 3000;
      towertest::PutTower(towers, f, 2, towertest::Rectangle(19900, -100, 26100, 4100)).nTowH = 3000;
      towertest::PutTower(towers, f, 3, towertest::Rectangle(39900, -100, 44100, 100)).nTowH = 3000;
      for (int j = 1; j <= 10; ++j) towers.m_vFlrJDTow[static_cast<std::size_t>(f) - 1][JointId(j)] = j <= 4 ? 1 : j <= 8 ? 2 : 3;
    }
    for (int t = 1; t <= 3; ++t) data_.TowerElevations[t] = {0, 6000};
    data_.BuildingHeight = 6000;
    data_.CalcMethod = 2;
    for (int c = 101; c <= 105; ++c) {
      data_.NodeLoads[c].resize(2);
      data_.MemberLoads[c].resize(2);
    }
    SetWindParameters();
  }

  // Building-code type 2 with its cases, exposure 25402 at 40 m/s, windward 0.8 and leeward -0.5
  // (X) or -0.3 (Y), eccentricity ratios 0.05 (X) and 0.1 (Y).
  void UseCodeType2() {
    kvqhost::SetBuildingCodeType(2);
    run_.buildingCode = 2;
    for (int q = 0; q < 8; ++q)
      for (int s = 0; s < 3; ++s) data_.NodeLoads[kvq::wind::EightCaseId(q, s)].resize(2);
    const std::pair<int, float> parameters[] = {{253, 40.0f}, {255, 1.0f},  {256, 1.0f},   {257, 0.85f},
                                                {258, 0.8f},  {259, -0.5f}, {266, 0.8f},   {267, -0.3f},
                                                {260, 0.05f}, {261, 0.1f}};
    for (auto [p, value] : parameters) kvqSetPvel(p, value);
    kvqSetPvel(254, 25402);
  }

  void Run(int floor = 1) { kvq::wind::FloorAutoWind(data_, floor, run_); }

  // The node load of a joint in a case on floor 1; null when it has none.
  const kvq::wind::NodeLoad* Load(int caseId, int joint, int floor = 1) const {
    const auto& loads = data_.NodeLoads.at(caseId)[static_cast<std::size_t>(floor) - 1];
    const auto found = loads.find(JointId(joint));
    return found == loads.end() ? nullptr : &found->second;
  }
  // The sum of a component over joints of a case on floor 1.
  double Sum(int caseId, std::initializer_list<int> joints, int component) const {
    double sum = 0;
    for (int j : joints)
      if (const kvq::wind::NodeLoad* load = Load(caseId, j)) sum += (*load)[static_cast<std::size_t>(component)];
    return sum;
  }

  towertest::OpenBuilding building_{ThreeTowerFloor()};
  SpecialWindData data_;
  kvq::wind::WindRun run_;
};

}  // namespace windtest
