// Wind on petrochemical devices: the force of each horizontal vessel and air cooler by the wind's
// angle to its axis, on the device's own entry of the node loads of its tower only; the floor
// devices' factors gathered afresh from every standard floor; and the factor a floor device marked
// on an arc wall puts on the floor's basic pressure.
#include "LogRecorder.h"
#include "TowerDataFixture.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "wind/DeviceWind.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kvq::wind;

// Standard floor 1 (natural floor 1): a 6000 x 4000 bay (joints 1-4, tower 1), a beam 5-6 far to
// the right (tower 2) and a lone joint 7 (tower 3, no member). Standard floor 2 (natural floor 2):
// an arc wall 2-3 about joint 1 (radius 8000) and a straight wall 3-4, walls marked in the tests.
// Devices by id: 901 vessel at 0°, 903 air cooler at 90°, 905 floor device (tower 1); 904 vessel
// of tower 2; 906 vessel without connection; 907 vessel on the lone joint; 908 floor device without
// connection; 909 floor device on floor 2.
constexpr int kVessel = 901, kCooler = 903, kOtherTowerVessel = 904, kFloorDevice = 905, kUnconnected = 906,
              kLoneJointVessel = 907, kFloorDeviceUpstairs = 909;

nlohmann::json DeviceFloors() {
  towertest::PlanFloor ground;
  towertest::AddBay(ground, 0, 0, 6000, 4000);
  const int right = ground.AddJoint(20000, 0);
  ground.AddJoint(26000, 0);
  ground.beams.emplace_back(right, right + 1);
  ground.AddJoint(40000, 0);
  towertest::PlanFloor upper;
  upper.AddJoint(0, 0);
  upper.AddJoint(8000, 0);
  upper.AddJoint(0, 8000);
  upper.AddJoint(-8000, 8000);
  upper.walls = {{2, 3}, {3, 4}};
  nlohmann::json document = towertest::BuildingOf({ground, upper});
  auto device = [](int id, int def, double angle, std::vector<int> connect) {
    return nlohmann::json{{"id", id}, {"def", def}, {"x", 1000}, {"y", 1000}, {"angle", angle}, {"connect", connect}};
  };
  document["standardFloors"][0]["petroDevices"] = {
      device(kVessel, 1, 0, {10000001}),           device(kCooler, 2, 90, {10000001, 10000002}),
      device(kOtherTowerVessel, 1, 0, {10000005}), device(kFloorDevice, 3, 0, {10000003}),
      device(kUnconnected, 1, 0, {}),              device(kLoneJointVessel, 1, 0, {10000007}),
      device(908, 3, 0, {})};
  document["standardFloors"][1]["petroDevices"] =
      nlohmann::json::array({device(kFloorDeviceUpstairs, 4, 0, {20000003})});
  // Grid lines of floor 2: 1 carries the arc wall (axis 1, centre joint 1), 2 the straight wall.
  document["standardFloors"][1]["axes"] = {{{"id", 71}, {"centre", 1}}, {{"id", 72}, {"i", 3}, {"j", 4}}};
  document["standardFloors"][1]["grids"][0]["axis"] = 1;
  document["standardFloors"][1]["grids"][1]["axis"] = 2;
  document["petroDeviceDefs"] = {
      // Vessel: d0 = 2 m (diameter, exposed height), d1 = 6 m long, d6 = 0.9, d7 = 1.1.
      {{"id", 1}, {"kind", 1}, {"values", {2, 6, 0, 0, 0, 0, 0.9, 1.1}}},
      // Air cooler: 3 + 1 m by d3 = 2 m, d2 = 1.5 m high, d5 = 0.8, d6 = 1.2.
      {{"id", 2}, {"kind", 2}, {"values", {3, 1, 1.5, 2, 0, 0.8, 1.2}}},
      // Floor devices: d3, d4 the X and Y factors, d9 for the arc-wall pressure factor.
      {{"id", 3}, {"kind", 0}, {"values", {0, 0, 0, 1.2, 0.9, 0, 0, 0, 0, 500}}},
      {{"id", 4}, {"kind", 0}, {"values", {0, 0, 0, 1.5, 0.5, 0, 0, 0, 0, 400}}}};
  return document;
}

// Principal directions, then 45° (along: the limit counts as along), 135° (along) and 134° (across).
const std::vector<float> kDeviceDirections = {0, 180, 90, 270, 45, 135, 134};

class DeviceWindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& joints = GetTowerData()->m_vFlrJDTow;
    joints.resize(2);
    for (int id = 10000001; id <= 10000004; ++id) joints[0][id] = 1;
    joints[0][10000005] = joints[0][10000006] = 2;
    joints[0][10000007] = 3;
    // The 2001 edition below 10 m in terrain B and no along-wind vibration: μz = βz = 1.
    kvqSetPvel(221, 22101);
    kvqSetPvel(201, 20102);
    kvqSetPvel(202, 0.5f);
    kvqSetPvel(206, 0);
    kvqSetPvel(207, 0);
    kvqSetPvel(222, 0);
    kvqSetPvel(622, 0.0f);
    for (int c = 101; c <= 107; ++c) data_.NodeLoads[c].resize(2);
  }

  const NodeLoad* Load(int caseId, int id) const {
    const auto& floorLoads = data_.NodeLoads.at(caseId)[0];
    auto found = floorLoads.find(id);
    return found == floorLoads.end() ? nullptr : &found->second;
  }

  towertest::OpenBuilding building_{DeviceFloors()};
  SpecialWindData data_;
};

TEST_F(DeviceWindTest, ForceFollowsTheWindsAngleToTheDeviceAxis) {
  data_.NodeLoads[101][0][kVessel] = {10, 20, 7};
  LoadTowerDevices(data_, 1, 1, kDeviceDirections);

  // F = μs w0 b h: along μs = 0.7 d6, across 1.3 d7 (vessel) or 1.3 d6 (cooler); b the width the
  // turned rectangle shows across the wind; h = d0 (vessel), d2 (cooler).
  const double r2 = std::sqrt(2.0);
  struct Expected {
    const char* what;
    int caseId, device;
    double fx, fy;
  } const expected[] = {
      {"vessel, wind along its axis: 0.63 x 0.5 x 2 x 2", 101, kVessel, 1.26, 0},
      {"vessel, wind along from behind", 102, kVessel, -1.26, 0},
      {"vessel, wind across: 1.43 x 0.5 x 6 x 2", 103, kVessel, 0, 8.58},
      {"vessel, wind across from the other side", 104, kVessel, 0, -8.58},
      {"vessel at 45°: along, b = 4√2", 105, kVessel, 0.63 * 0.5 * 4 * r2 * 2 / r2, 0.63 * 0.5 * 4 * r2 * 2 / r2},
      {"vessel at 135°: along", 106, kVessel, -2.52, 2.52},
      {"cooler turned 90°, wind at 0° is across: 1.56 x 0.5 x 4 x 1.5", 101, kCooler, 4.68, 0},
      {"cooler turned 90°, wind at 90° is along: 0.56 x 0.5 x 2 x 1.5", 103, kCooler, 0, 0.84},
  };
  for (const Expected& e : expected) {
    const NodeLoad* load = Load(e.caseId, e.device);
    ASSERT_NE(load, nullptr) << e.what;
    EXPECT_NEAR((*load)[0], e.fx, 1e-5) << e.what;
    EXPECT_NEAR((*load)[1], e.fy, 1e-5) << e.what;
  }
  // 134° is across: 1.43 x 0.5 x b x 2, b = 6 sin 134° + 2 |cos 134°| = 5.705356 m.
  const NodeLoad* across = Load(107, kVessel);
  ASSERT_NE(across, nullptr);
  EXPECT_NEAR(std::hypot((*across)[0], (*across)[1]), 8.158659, 1e-5);
  EXPECT_EQ((*Load(101, kVessel))[2], 7) << "the device's force replaces Fx and Fy and keeps the moment";
  EXPECT_EQ(data_.TowerWidths.at({1, 1})[0], 4000) << "the tower's width across the first direction";
}

TEST_F(DeviceWindTest, OnlyTheTowersWindDevicesAreLoaded) {
  LoadTowerDevices(data_, 1, 1, kDeviceDirections);
  struct Skipped {
    const char* what;
    int device;
  } const skipped[] = {
      {"first connection in tower 2", kOtherTowerVessel},
      {"no connection joint", kUnconnected},
      {"a floor device takes no load", kFloorDevice},
      {"its tower (3) has no member joint", kLoneJointVessel},
  };
  for (const Skipped& s : skipped)
    for (int c = 101; c <= 107; ++c) EXPECT_EQ(Load(c, s.device), nullptr) << s.what << ", case " << c;

  LoadTowerDevices(data_, 1, 2, kDeviceDirections);
  ASSERT_NE(Load(101, kOtherTowerVessel), nullptr) << "loaded with its own tower";
  EXPECT_NEAR((*Load(101, kOtherTowerVessel))[0], 1.26, 1e-5);
  EXPECT_EQ(Load(101, kLoneJointVessel), nullptr);
}

TEST_F(DeviceWindTest, ACaseTheRunDidNotMakeIsReportedAndNotMade) {
  data_.NodeLoads.erase(107);
  data_.NodeLoads[106].resize(0);
  kvqtest::LogRecorder log;
  LoadTowerDevices(data_, 1, 1, kDeviceDirections);
  EXPECT_FALSE(data_.NodeLoads.contains(107));
  EXPECT_TRUE(data_.NodeLoads[106].empty());
  EXPECT_NE(Load(105, kVessel), nullptr) << "the cases that exist are loaded";
  EXPECT_EQ(log.ErrorCount(), 4u) << "cases 106 and 107 of two devices";
}

TEST_F(DeviceWindTest, FloorFactorsAreGatheredFromEveryStandardFloorAndTheCurrentFloorKept) {
  Get()->ReadFlr(2);
  const DeviceFloorFactors factors = CollectDeviceFloorFactors();
  const DeviceFloorFactors expected = {{kFloorDevice, {1.2f, 0.9f}}, {kFloorDeviceUpstairs, {1.5f, 0.5f}}};
  EXPECT_EQ(factors, expected) << "connected floor devices only";
  EXPECT_TRUE(Get()->HoldsFloor(2));
}

TEST_F(DeviceWindTest, ArcWallFloorDeviceRaisesThePressureByItsRadius) {
  Get()->ReadFlr(2);
  ModelRelationData& host = *Get();
  const int arcWall = 23000001, straightWall = 23000002;
  EXPECT_EQ(FloorDeviceFactor(), 1.0f) << "no wall is marked";

  // Walls are read in order: the last marked one names the device (905 is not on this floor).
  kvqAddLayerPropertyInt(arcWall, L"PetroDevice", kFloorDevice);
  kvqAddLayerPropertyInt(straightWall, L"PetroDevice", kFloorDeviceUpstairs);
  EXPECT_EQ(FloorDeviceFactor(), 1.0f) << "the floor's last wall lies on a straight axis: no radius";

  // The last wall moved onto the arc axis: r = 8000 mm from its first joint (0, 8000) to joint 1.
  host.grids[1].axis = 1;
  EXPECT_FLOAT_EQ(FloorDeviceFactor(), 400.0f / 8000.0f + 1.0f);

  host.axes[0].first = -3;
  EXPECT_EQ(FloorDeviceFactor(), 1.0f) << "the centre on the wall's first joint: radius 0";
  host.axes[0].first = -1;

  kvqAddLayerPropertyInt(straightWall, L"PetroDevice", kFloorDevice);
  EXPECT_EQ(FloorDeviceFactor(), 1.0f) << "a device the floor does not have";
}

}  // namespace
