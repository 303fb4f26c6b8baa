// The automatic wind of the frame-shear-wall example as its generation computes it: the wind log,
// the wind cases of fea.dat and of the archive, against the floor forces worked out by hand.
//
// The example's wind: w0 = 0.45 kN/m², terrain B, the 2012 edition, no along-wind vibration,
// windward 0.8 and leeward -0.5 on a 12 m wide face in both directions, the node-cloud method.
// A floor's force is (0.8 + 0.5) · μz · w0 · storey height · 12 m, μz at the floor's top
// (terrain B: 1.0 up to 10 m, (z / 10)^0.30 above):
//   floor 1, 4.2 m storey, top 4.2 m:  1.3 · 1 · 0.45 · 4.2 · 12 = 29.484 kN
//   floor 2, 3.3 m storey, top 7.5 m:  1.3 · 1 · 0.45 · 3.3 · 12 = 23.166 kN
//   floor 3, 3.3 m storey, top 10.8 m: 23.166 · 1.08^0.30 = 23.166 · 1.023357 = 23.7071 kN
// Σ over the floors: 76.3571 kN; case 101 acts along +x, 102 along -x, 103 along +y, 104 along -y.
//
// The log is golden; when a change to the wind routines changes it on purpose, regenerate it and
// review the difference:
//   KVQ_UPDATE_GOLDEN=1 <build>/bin/test_feadat --gtest_filter='ExampleWind*'
#include "FeaRecordFields.h"
#include "FeaTestSupport.h"

#include "generation/Generation.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr std::array<double, 4> kFloorForce = {0, 29.484, 23.166, 23.7071};  // kN, by floor
constexpr double kBuildingForce = 76.3571;

struct WindCase {
  int id;
  int axis;     // 0: x, 1: y
  double sign;  // along the axis or against it
};
constexpr WindCase kWindCases[] = {{101, 0, 1}, {102, 0, -1}, {103, 1, 1}, {104, 1, -1}};

// The force of the first direction (0°) logged for each floor: the first "F" line after each
// floor's "[...]" heading.
std::map<int, double> LoggedFirstDirectionForces(const std::string& log) {
  std::map<int, double> forces;
  std::stringstream in(log);
  int floor = 0;
  bool taken = true;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[') {
      ++floor;
      taken = false;
      continue;
    }
    const auto at = line.find_first_not_of(' ');
    if (taken || at == std::string::npos || line.compare(at, 2, "F ") != 0) continue;
    forces[floor] = std::strtod(line.c_str() + at + 1, nullptr);
    taken = true;
  }
  return forces;
}

class ExampleWindTest : public kvqtest::FeaTest {
 protected:
  void Generate() {
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample("frame-shear-wall", project.path()), error)) << error;
    OnCmdGenData();
  }
};

TEST_F(ExampleWindTest, TheGenerationLogsTheFloorForcesAnewAndTheirSumMatchesTheHandSum) {
  kvqtest::WriteBytes(project / "kvqwindforce.txt", "an earlier run's log\n");
  Generate();
  const std::string log = kvqtest::ReadBytes(project / "kvqwindforce.txt");
  const fs::path golden = fs::path(KVQ_FIXTURES_DIR) / "wind" / "frame-shear-wall.kvqwindforce.txt";
  if (std::getenv("KVQ_UPDATE_GOLDEN")) kvqtest::WriteBytes(golden, log);
  EXPECT_EQ(log, kvqtest::ReadBytes(golden)) << "regenerate with KVQ_UPDATE_GOLDEN=1 (see the top of this file)";

  const std::map<int, double> logged = LoggedFirstDirectionForces(log);
  ASSERT_EQ(logged.size(), 3u);
  double sum = 0;
  for (const auto& [floor, force] : logged) {
    EXPECT_NEAR(force, kFloorForce.at(static_cast<std::size_t>(floor)), 1e-3) << "floor " << floor;
    sum += force;
  }
  EXPECT_NEAR(sum, kBuildingForce, 1e-3);
}

// fea.dat balances each wind case floor by floor: with the node-cloud method a rigid floor's master
// takes its slaves' share (the slaves are not written), the nodes off the rigid floor their own.
TEST_F(ExampleWindTest, TheWindCasesOfTheFileCarryEachFloorsForceAlongTheirAxis) {
  Generate();
  const kvqtest::NodeForceSums totals = kvqtest::NodeForceTotalsByFloor(kvqtest::ReadBytes(project / "fea.dat"));
  for (const WindCase& c : kWindCases) {
    ASSERT_TRUE(totals.contains(c.id)) << c.id;
    const auto& floors = totals.at(c.id);
    ASSERT_EQ(floors.size(), 3u) << c.id;
    double sum = 0;
    for (const auto& [floor, sums] : floors) {
      EXPECT_NEAR(sums[c.axis], c.sign * kFloorForce.at(static_cast<std::size_t>(floor)), 1e-3) << c.id;
      EXPECT_NEAR(sums[1 - c.axis], 0, 1e-9) << c.id;
      sum += sums[c.axis];
    }
    EXPECT_NEAR(sum, c.sign * kBuildingForce, 2e-3) << c.id;
  }
}

// The archive holds the computed loads on the nodes of the floors (its masters hold them once more).
TEST_F(ExampleWindTest, TheArchivedNodesHoldTheComputedWindOfTheirFloors) {
  Generate();
  CPDataSS archive;
  archive.Load();
  std::map<std::pair<int, int>, double> byCaseAndFloor;
  for (const auto& [id, node] : archive.nodes) {
    if (node.rigidFloor < 0) continue;
    for (const auto& [loadCase, load] : node.loads)
      for (const WindCase& c : kWindCases)
        if (loadCase == c.id && load != nullptr) byCaseAndFloor[{c.id, node.floor}] += load->components[c.axis];
  }
  for (const WindCase& c : kWindCases)
    for (int floor = 1; floor <= 3; ++floor) {
      const double archived = byCaseAndFloor[std::make_pair(c.id, floor)];
      EXPECT_NEAR(archived, c.sign * kFloorForce.at(static_cast<std::size_t>(floor)), 1e-3) << c.id << " floor " << floor;
    }
}

}  // namespace
