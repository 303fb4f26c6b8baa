// The automatic wind of one floor: the wind directions, the node-cloud method (face forces shared
// evenly, what the log says they are), the engineer's tower force table, the eight case groups of
// building-code type 2 on every tower, the floor-device factors, the wind-force library's face
// forces, and devices without a connection joint reported.
#include "FloorAutoWindFixture.h"
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/Properties.h"
#include "services/Pi.h"
#include "win/Modules.h"
#include "win/Paths.h"
#include "wind/WindLog.h"

#include <cmath>
#include <filesystem>

namespace {

using namespace kvq::wind;
using windtest::FloorWindTest;
using windtest::JointId;

TEST(WindDirectionList, PrincipalDirectionsTurnAndExtraOnesComeIntoOneTurn) {
  const std::vector<float> expected = {30, 210, 120, 300, 330, 5, 0, 359};
  EXPECT_EQ(WindDirectionList(30, {-30, 725, -360, 359}), expected);
  EXPECT_EQ(WindDirectionList(-100, {}), (std::vector<float>{-100, 80, -10, 170})) << "principal ones stay as added";

  kvqSetPvel(622, 30.0f);
  kvqSetPvel(216, 2);
  kvqSetPvelTable(217, std::vector<float>{99, -30});
  EXPECT_EQ(ProjectWindDirections(), (std::vector<float>{30, 210, 120, 300, 330, 0}))
      << "entry 0 is not a direction; an entry the table lacks reads 0";
}

TEST_F(FloorWindTest, NodeCloudSharesTheLoggedForceEvenly) {
  OpenWindLog(L"kvqwindforce.txt");
  Run();
  CloseWindLog();
  // Tower 1, 0°: 9.6 - (-6) = 15.6 kN over four joints; the sides (-12.6 each) cancel.
  // 90°: 14.4 + 9 = 23.4 kN along +y. Tower 2, 0°: 0.8 x 0.5 x 3 x 4 + 0.5 x 0.5 x 3 x 4 = 7.8 kN.
  struct Expected {
    const char* what;
    int caseId;
    std::initializer_list<int> joints;
    double fx, fy;
  } const expected[] = {
      {"tower 1, +X", 101, {1, 2, 3, 4}, 15.6, 0},  {"tower 1, -X", 102, {1, 2, 3, 4}, -15.6, 0},
      {"tower 1, +Y", 103, {1, 2, 3, 4}, 0, 23.4},  {"tower 1, -Y", 104, {1, 2, 3, 4}, 0, -23.4},
      {"tower 2, +X", 101, {5, 6, 7, 8}, 7.8, 0},   {"tower 2, +Y", 103, {5, 6, 7, 8}, 0, 0.8 * 1.5 * 6 + 0.5 * 1.5 * 6},
  };
  for (const Expected& e : expected) {
    EXPECT_NEAR(Sum(e.caseId, e.joints, 0), e.fx, 1e-4) << e.what;
    EXPECT_NEAR(Sum(e.caseId, e.joints, 1), e.fy, 1e-4) << e.what;
  }
  for (int j = 1; j <= 4; ++j) EXPECT_NEAR((*Load(101, j))[0], 3.9, 1e-5) << "an even share, joint " << j;
  for (int c = 101; c <= 104; ++c)
    for (int j : {9, 10}) EXPECT_EQ(Load(c, j), nullptr) << "tower 3 has no joint that takes node loads";
  EXPECT_EQ(data_.TowerWidths.at({1, 1}), (std::array<float, 2>{8000, 12000}));

  const std::string log = kvqtest::ReadBytes("kvqwindforce.txt");
  EXPECT_NE(log.find("  " + std::string(10, ' ') + "F           15.6\r\n"), std::string::npos) << "face 0 - face 2";
  EXPECT_NE(log.find("F           23.4\r\n"), std::string::npos);
  EXPECT_NE(log.find("F           7.8\r\n"), std::string::npos);
}

TEST_F(FloorWindTest, AnOverriddenJointGetsNothingInThatCaseOnly) {
  data_.NodeLoadOverrides[{1, JointId(1), 101}] = {};
  Run();
  EXPECT_EQ(Load(101, 1), nullptr);
  EXPECT_NEAR((*Load(101, 2))[0], 3.9, 1e-5) << "the others keep their share of four";
  EXPECT_NEAR((*Load(103, 1))[1], 23.4 / 4, 1e-5);
}

TEST_F(FloorWindTest, ExtraDirectionsTakeNoCrossWindOrTorsionCase) {
  kvqSetPvel(216, 1);
  kvqSetPvelTable(217, std::vector<float>{0, -90});
  kvqSetPvel(207, 1);
  kvqSetPvel(222, 1);
  for (int c = 201; c <= 205; ++c) data_.NodeLoads[c].resize(2);
  for (int c = 301; c <= 305; ++c) data_.NodeLoads[c].resize(2);
  kvqtest::LogRecorder log;
  Run();
  // 270° is the -Y wind again: the same forces as case 104.
  EXPECT_NEAR(Sum(105, {1, 2, 3, 4}, 1), -23.4, 1e-4);
  EXPECT_TRUE(data_.NodeLoads[205][0].empty());
  EXPECT_TRUE(data_.NodeLoads[305][0].empty());
  EXPECT_FALSE(data_.NodeLoads[201][0].empty()) << "the principal ones have their entries (0 under the 2001 edition)";
  EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(FloorWindTest, TowerForceTableRowsShareTheEngineersForces) {
  kvqSetPvel(223, 1);
  kvqSetPvel(216, 1);
  kvqSetPvelTable(217, std::vector<float>{0, 330});
  // One floor, one row of ten values: tower 1; +X (10, 2, 5); +Y (20, 4, 8); 330° (7, 1, 3).
  kvqSetPvelTable(224, std::vector<float>{0, 1, 1, 10, 1, 10, 2, 5, 20, 4, 8, 7, 1, 3});
  Run();
  const double c330 = std::cos(330 * kvq::kPi / 180), s330 = std::sin(330 * kvq::kPi / 180);
  struct Expected {
    int caseId;
    double fx, fy, mz;
  } const expected[] = {
      {101, 10 / 4.0, 2 / 4.0, 5 / 4.0},
      {103, 20 / 4.0, 4 / 4.0, 8 / 4.0},
      {105, (7 * c330 - 1 * s330) / 4, (1 * c330 + 7 * s330) / 4, 3 / 4.0},
  };
  for (const Expected& e : expected)
    for (int j = 1; j <= 4; ++j) {
      const NodeLoad& load = *Load(e.caseId, j);
      EXPECT_NEAR(load[0], e.fx, 1e-5) << e.caseId;
      EXPECT_NEAR(load[1], e.fy, 1e-5) << e.caseId;
      EXPECT_NEAR(load[2], e.mz, 1e-5) << e.caseId;
    }
  for (int j = 1; j <= 4; ++j)
    for (auto [plus, minus] : {std::pair{101, 102}, {103, 104}})
      for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ((*Load(minus, j))[i], -(*Load(plus, j))[i]) << "exactly turned round";
  EXPECT_NEAR(Sum(101, {5, 6, 7, 8}, 0), 7.8, 1e-4) << "tower 2 has no row: its method loads it";
  EXPECT_TRUE(data_.NodeLoads[101][0].contains(901)) << "and its device";

  Run(2);
  EXPECT_NEAR(data_.NodeLoads[101][1].at(JointId(1))[0], 3.9, 1e-5) << "the table covers floor 1 only";
}

TEST_F(FloorWindTest, CodeType2LoadsEveryTowerInEightGroups) {
  UseCodeType2();
  Run();

  // Named lists: the array behind a list made inside the loop's range would be gone in its body.
  const std::initializer_list<int> tower1 = {1, 2, 3, 4}, tower2 = {5, 6, 7, 8};
  for (auto [tower, joints, b0, b2] : {std::tuple{1, tower1, 8000.0, 12000.0}, std::tuple{2, tower2, 4000.0, 6000.0}}) {
    const std::array<float, 2> net = CodeType2NetPressures(data_, 1, tower);
    ASSERT_GT(net[0], 0);
    const double w = b0 * net[0] * 3000 * 1e-6, v = b2 * net[1] * 3000 * 1e-6;
    EXPECT_NEAR(Sum(411, joints, 0), w, 1e-5) << "tower " << tower << " (both towers loaded)";
    EXPECT_NEAR(Sum(421, joints, 0), -w, 1e-5) << tower;
    EXPECT_NEAR(Sum(431, joints, 1), v, 1e-5) << tower;
    // The torsion of group 0: B0 eX w, with 0.75 on the sub-cases that carry it.
    EXPECT_NEAR(Sum(412, joints, 2), 0.75 * b0 * 0.05f * 0.001 * w, 1e-5) << tower;
    // Group 4 carries 0.75 of both the X and the Y forces; group 6 +X with -Y.
    EXPECT_NEAR(Sum(451, joints, 0), 0.75 * w, 1e-5) << tower;
    EXPECT_NEAR(Sum(451, joints, 1), 0.75 * v, 1e-5) << tower;
    EXPECT_NEAR(Sum(471, joints, 1), -0.75 * b2 * net[1] * 3000 * 1e-6, 1e-5) << tower;
    EXPECT_NEAR(Sum(452, joints, 0), 0.5625 * w, 1e-5) << tower;
  }
  // Tower 2's vessel is loaded after the groups: wind along it, 0.7 x 0.9 x 0.5 x 2 m x 2 m.
  ASSERT_TRUE(data_.NodeLoads[101][0].contains(901)) << "the devices after every tower";
  EXPECT_NEAR(data_.NodeLoads[101][0].at(901)[0], 1.26, 1e-5);
  for (int q = 0; q < 8; ++q)
    for (int j = 1; j <= 8; ++j) {
      const NodeLoad& none = *Load(EightCaseId(q, 0), j);
      const NodeLoad& plus = *Load(EightCaseId(q, 1), j);
      const NodeLoad& minus = *Load(EightCaseId(q, 2), j);
      EXPECT_EQ(none[2], 0) << q;
      EXPECT_EQ(plus[0], minus[0]) << q;
      EXPECT_EQ(plus[1], minus[1]) << q;
      EXPECT_EQ(plus[2], -minus[2]) << "only the torsion's sign differs, group " << q;
    }
}

TEST_F(FloorWindTest, AFloorDeviceScalesTheFloorsWindAndForcesTheNodeCloud) {
  run_.deviceFactors = {{905, {1.5f, 0.5f}}};
  kvqAddLayerPropertyInt(1, L"PetroDevice", 905);
  ASSERT_EQ(Get()->FloorPetroDevice(1), 905);
  data_.CalcMethod = 1;
  Run();
  EXPECT_NEAR(Sum(101, {1, 2, 3, 4}, 0), 1.5 * 15.6, 1e-4);
  EXPECT_NEAR(Sum(103, {1, 2, 3, 4}, 1), 0.5 * 23.4, 1e-4);
  for (int j = 1; j <= 4; ++j) EXPECT_NEAR((*Load(101, j))[0], 1.5 * 3.9, 1e-5) << "node cloud, not the outline";
}

// The library's pressures: 1.0 kN/m² on the windward face (component 0), -0.5 on the leeward (1).
void FacePressures(int*, int*, int* component, float*, float*, float*, float*, float*, float*, float*, float*, float*,
                   float*, int*, int*, int*, float*, float*, float*, float*, int*, float* result) {
  *result = *component == 0 ? 1.0f : *component == 1 ? -0.5f : 99.0f;
}

TEST_F(FloorWindTest, TheLibrarysPressuresMakeTheFaceForcesUnderCode1) {
  wchar_t path[2048];
  ASSERT_GT(GetModuleFileNameW(nullptr, path, 2048), 0u);
  kvq::RegisterInProcessLibrary(kvq::ToFsPath(path).parent_path() / "membercalc.dll",
                                {{"get_wind_force", reinterpret_cast<FARPROC>(&FacePressures)}});
  kvqSetPvel(235, 23501);
  const WindForceLibrary library;
  run_.library = &library;
  run_.buildingCode = 1;
  Run();
  // 3000 mm x 1.0 x 0.001 x 8 m = 24 kN windward, -12 leeward; the sides carry nothing.
  EXPECT_NEAR(Sum(101, {1, 2, 3, 4}, 0), 36, 1e-4);
  EXPECT_NEAR(Sum(101, {1, 2, 3, 4}, 1), 0, 1e-4);
  EXPECT_NEAR(Sum(103, {1, 2, 3, 4}, 1), 3 * 1.5 * 12, 1e-4);

  run_.buildingCode = 0;
  data_.NodeLoads[101][0].clear();
  Run();
  EXPECT_NEAR(Sum(101, {1, 2, 3, 4}, 0), 15.6, 1e-4) << "other codes: the ordinary rules";
}

// What the library is asked, per call: direction m, component c, z, B, H and D (m).
std::vector<std::array<double, 6>> libraryQueries;
void RecordingPressures(int* m, int*, int* component, float*, float*, float*, float*, float* z, float* width,
                        float* height, float* depth, float*, float*, int*, int*, int*, float*, float*, float*, float*,
                        int*, float* result) {
  libraryQueries.push_back({double(*m), double(*component), *z, *width, *height, *depth});
  *result = 0;
}

TEST_F(FloorWindTest, TheLibraryIsAskedPerPrincipalDirectionForTheComponentsChosen) {
  wchar_t path[2048];
  ASSERT_GT(GetModuleFileNameW(nullptr, path, 2048), 0u);
  kvq::RegisterInProcessLibrary(kvq::ToFsPath(path).parent_path() / "membercalc.dll",
                                {{"get_wind_force", reinterpret_cast<FARPROC>(&RecordingPressures)}});
  const WindForceLibrary library;
  run_.library = &library;
  run_.buildingCode = 1;
  kvqSetPvel(216, 1);
  kvqSetPvelTable(217, std::vector<float>{0, 45});
  // Tower 1: z = 3 m (floor 1's top), H = 6 m; 8 m wide and 12 m deep along X, the other way along Y.
  struct Choice {
    int parameter;
    std::vector<int> components;
  } const choices[] = {{23501, {0, 1, 2}}, {23502, {4}}, {23503, {}}};
  for (const Choice& choice : choices) {
    kvqSetPvel(235, choice.parameter);
    libraryQueries.clear();
    Run();
    std::vector<std::array<double, 6>> expected;
    for (int m = 1; m <= 4; ++m)
      for (int c : choice.components)
        expected.push_back({double(m), double(c), 3, m <= 2 ? 8.0 : 12.0, 6, m <= 2 ? 12.0 : 8.0});
    ASSERT_GE(libraryQueries.size(), expected.size()) << choice.parameter;
    EXPECT_EQ(std::vector(libraryQueries.begin(), libraryQueries.begin() + static_cast<long>(expected.size())), expected)
        << "tower 1's queries first, no extra direction asked; parameter " << choice.parameter;
    EXPECT_EQ(libraryQueries.size(), 3 * expected.size()) << "each tower with joints asks the same";
  }
}

TEST(FloorWindDevices, ADeviceWithoutConnectionIsReported) {
  nlohmann::json document = windtest::ThreeTowerFloor();
  document["standardFloors"][0]["petroDevices"] = {
      {{"id", 906}, {"def", 1}, {"x", 0}, {"y", 0}, {"angle", 0}, {"connect", nlohmann::json::array()}}};
  document["petroDeviceDefs"] = {{{"id", 1}, {"kind", 1}, {"values", {2, 6, 0, 0, 0, 0, 0.9, 1.1}}}};
  towertest::OpenBuilding building(document);
  kvqtest::LogRecorder log;
  ReportUnconnectedDevices(1);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"906"), std::wstring::npos);
}

}  // namespace
