// The portal-frame wind of a floor, worked by hand on a closed building of four frames spanning
// 12 m along Y (roof 300 mm up over 6 m, so the coefficients of the 5° rows), at x = 0, 4000,
// 10000 and 16000, recorded out of order and one of them backwards; the last frame has a
// wind-resisting column under its ridge. H = 6 m, terrain B: μz = μz(10 m) = 1; w0 = 0.5.
//   Bl = 16000, Bt = 12000, a = max(min(0.2 H, 0.1·12000), 0.04·12000) = 1200 mm.
//   Tributary widths e: 2000, 5000, 6000, 3000.
//   Blend of zones 1-4 under transverse wind, Z · own + (1 - Z) · other:
//     first axis: e = 2000 ≤ 2a, Z = 1 (end-zone values);
//     second axis: s = 2000 < 2a, Z = (5000 - (2400 - 2000)) / 5000 = 0.92 (middle with end);
//     third axis: s = 3000 ≥ 2a, Z = 1; last axis: e = 3000 > 2a, Z = 2400 / 3000 = 0.8.
//   A wall or roof load is 1.1 · μz · c · w0 · e · 0.001 (times ψ for walls: ψY = 1 across the
//   frames, ψX = 0.5 along the building).
#include "PortalFrameFixture.h"
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/NaturalFloors.h"
#include "win/Format.h"
#include "wind/FloorWind.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using portaltest::MemberLoadOf;
using portaltest::PortalBuilding;
using portaltest::PortalPlan;

// Recorded order of the four frames: x = 10000, 0, 16000 (backwards, ridge column), 4000.
PortalPlan FourFrames() { return {{10000, 0, 16000, 4000}, {2}, {2}, false}; }
constexpr int kThird = 0, kFirst = 1, kLast = 2, kSecond = 3;

// Gable equivalent widths: (max(g, R) + g) · 0.5 · t / S with g = 6000, R = 6300, t = 12000 and S
// the members' lengths: two eave columns of 6000 and two rafters of hypot(6000, 300); the last
// frame's ridge column (6300 long) counts twice.
const double kRafterLength = std::hypot(6000.0, 300.0);
const double kGableWidthFirst = 12300 * 0.5 * 12000 / (12000 + 2 * kRafterLength);            // 3073.08
const double kGableWidthLast = 12300 * 0.5 * 12000 / (12000 + 2 * 6300 + 2 * kRafterLength);  // 2015.57
// The side-wall coefficient -0.63 of zone 5 on the gables.
double GableLoad(double width) { return 1.1 * -0.63 * 0.5 * width * 0.001; }

std::string ReadText(const char* file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The log as UTF-8 (it is written in the Chinese code page).
std::string LogAsUtf8(int floor) {
  // A std::string first: GCC 12 at -O2 takes "literal" + a temporary string for an overflow (-Warray-bounds).
  const std::string name = std::string("kvqwindforce_gf_") + std::to_string(floor) + ".txt";
  const std::string command = "iconv -f CP936 -t UTF-8 " + name + " > log-utf8.txt";
  if (std::system(command.c_str()) != 0) return {};
  return ReadText("log-utf8.txt");
}

class PortalFrameWindTest : public ::testing::Test {
 protected:
  std::array<float, 3> Load(int caseId, int id, int floor = 1) const { return MemberLoadOf(data_, caseId, floor, id); }
  int Column(int axis, int k) const { return building_.ids.columns[static_cast<std::size_t>(axis)][static_cast<std::size_t>(k)]; }
  int Rafter(int axis, int k) const { return building_.ids.rafters[static_cast<std::size_t>(axis)][static_cast<std::size_t>(k)]; }

  PortalBuilding building_{FourFrames()};
  SpecialWindData data_;
};

// Wind across the frames at 90° (case 103, first coefficient; case 603 the second).
TEST_F(PortalFrameWindTest, TransverseWindBlendsTheEndZoneIntoTheEndAndSecondAxes) {
  kvq::wind::PortalFrameWind(data_, 1);
  struct Expected {
    const char* what;
    int caseId;
    int id;
    std::size_t component;  // 1: q2, 2: q3
    double value;
  };
  const Expected table[] = {
      // Second axis, Z = 0.92, e = 5000: windward wall zone 1, 2.75 · (0.92 · 0.22 + 0.08 · 0.43).
      {"second axis windward wall", 103, Column(kSecond, 0), 1, 0.6512},
      {"second axis windward wall, second coefficient", 603, Column(kSecond, 0), 1, 1.6412},
      // Leeward wall zone 4, -2.75 · (0.92 · -0.47 + 0.08 · -0.61), pushing along the wind (+y).
      {"second axis leeward wall", 103, Column(kSecond, 2), 1, 1.3233},
      {"second axis leeward wall, second coefficient", 603, Column(kSecond, 2), 1, 0.3333},
      // Rafters: q2 = -v; windward half zone 2, leeward half (midpoint beyond t/2) zone 3.
      {"second axis windward rafter", 103, Rafter(kSecond, 0), 1, 2.4761},
      {"second axis leeward rafter", 103, Rafter(kSecond, 1), 1, 1.5477},
      // Third axis: Z = 1, middle values, e = 6000: 3.3 · 0.22.
      {"third axis windward wall", 103, Column(kThird, 0), 1, 0.726},
      // First axis: end-zone values, e = 2000: 1.1 · 0.43; the leeward wall 1.1 · 0.61.
      {"first axis windward wall", 103, Column(kFirst, 0), 1, 0.473},
      {"first axis leeward wall", 103, Column(kFirst, 2), 1, 0.671},
      {"first axis windward rafter", 103, Rafter(kFirst, 0), 1, 1.375},
      {"first axis leeward rafter", 103, Rafter(kFirst, 1), 1, 0.781},
      // Last axis, Z = 0.8, e = 3000: 1.65 · (0.8 · 0.43 + 0.2 · 0.22); leeward -1.65 · -0.582.
      {"last axis windward wall", 103, Column(kLast, 0), 1, 0.6402},
      {"last axis leeward wall", 103, Column(kLast, 2), 1, 0.9603},
      // Gables: zone 5 on the first axis, its (negative) load along 0°: a pull toward -x.
      {"first gable, eave column", 103, Column(kFirst, 0), 2, GableLoad(kGableWidthFirst)},
      {"first gable, rafter (load turned clockwise from it)", 103, Rafter(kFirst, 1), 2, GableLoad(kGableWidthFirst)},
      // Zone 6 on the last axis along 180°: a pull toward +x; the ridge column takes it twice.
      {"last gable, eave column", 103, Column(kLast, 2), 2, -GableLoad(kGableWidthLast)},
      {"last gable, ridge column", 103, Column(kLast, 1), 2, -2 * GableLoad(kGableWidthLast)},
      {"last gable, rafter (load turned counter-clockwise)", 103, Rafter(kLast, 0), 2, -GableLoad(kGableWidthLast)},
      {"middle axes carry no gable", 103, Column(kSecond, 0), 2, 0.0},
  };
  for (const Expected& e : table) EXPECT_NEAR(Load(e.caseId, e.id)[e.component], e.value, 2e-4) << e.what;
  EXPECT_NEAR(GableLoad(kGableWidthLast), -0.69839, 1e-5);
  // A closed building has no third coefficient: no case 7xx load anywhere.
  for (int c = 701; c <= 704; ++c) EXPECT_TRUE(data_.MemberLoads.at(c)[0].empty()) << c;
}

// Wind along the building: the rafters' strips are split at Bl/2 = 8000 and the eave rafters blend
// in the end-zone values over a = 1200 of their 6000 (r = 0.2).
TEST_F(PortalFrameWindTest, LongitudinalWindSplitsTheStripsAndBlendsTheEaves) {
  kvq::wind::PortalFrameWind(data_, 1);
  // Case 101 (wind at 0°, measured from the first axis). Second axis, d = 4000, strip 1500 … 6500
  // all before 8000: zone 2, 0.2 · -1.25 + 0.8 · -0.87 = -0.946, q2 = 2.75 · 0.946.
  EXPECT_NEAR(Load(101, Rafter(kSecond, 0))[1], 2.6015, 2e-4);
  EXPECT_NEAR(Load(101, Rafter(kSecond, 1))[1], 2.6015, 2e-4);
  // Third axis, d = 10000, strip 7000 … 13000: 5/6 beyond (zone 3), 1/6 before (zone 2).
  EXPECT_NEAR(Load(101, Rafter(kThird, 0))[1], 2.1208, 2e-4);
  // Case 102 (wind at 180°, measured from the last axis): the third axis at d = 6000, 1/6 beyond.
  EXPECT_NEAR(Load(102, Rafter(kThird, 0))[1], 2.9216, 2e-4);
  // The second axis' start wall is zone 6 under wind at 0°: -0.63 (middle) · 2.75 · ψX 0.5, along +y.
  EXPECT_NEAR(Load(101, Column(kSecond, 0))[1], -0.86625, 2e-4);
}

TEST_F(PortalFrameWindTest, TheLogMatchesTheGoldenFile) {
  kvq::wind::PortalFrameWind(data_, 1);
  const std::string first = ReadText("kvqwindforce_gf_1.txt");
  kvq::wind::PortalFrameWind(data_, 1);
  EXPECT_EQ(ReadText("kvqwindforce_gf_1.txt"), first) << "a rerun writes the same log";
  EXPECT_EQ(first, ReadText((std::string(KVQ_FIXTURES_DIR) + "/wind/kvqwindforce_gf_1.txt").c_str()));
  const std::string log = LogAsUtf8(1);
  for (const char* line : {"a = 1200 (mm)\r\n", "结构纵向总宽 = 16000 (mm)\r\n", "结构横向总宽 = 12000 (mm)\r\n",
                           "μz = 1\r\n", "地面粗糙度 : B\r\n", "  +i : ", "  -i : "})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_EQ(log.find("平衡"), std::string::npos);
}

TEST_F(PortalFrameWindTest, PortalFloorNodesGetZeroOverridesByNaturalFloorNumber) {
  kvq::wind::PortalFrameWind(data_, 1);
  EXPECT_TRUE(data_.PortalFrameFloors.contains(kvq::services::NaturalFloorId(1)));
  for (int c = 101; c <= 104; ++c) {
    const auto found = data_.NodeLoadOverrides.find({1, portaltest::JointId(kFirst, 1), c});
    ASSERT_NE(found, data_.NodeLoadOverrides.end()) << c;
    EXPECT_EQ(found->second, kvq::wind::NodeOverride{});
  }
  EXPECT_EQ(data_.NodeLoadOverrides.size(), 4u * 12u);
}

// A floor without marked portal columns: nothing is written, the floor is not taken from the
// automatic wind of all floors, and the command line says why.
TEST(PortalFrameWindFloorTest, AFloorWithoutPortalAxisIsLeftToTheOtherRules) {
  PortalBuilding building({{0, 6000}, {}, {}, false}, false);
  SpecialWindData data;
  kvqhost::ClearCommandLine();
  kvq::wind::PortalFrameWind(data, 1);
  EXPECT_TRUE(data.PortalFrameFloors.empty());
  EXPECT_TRUE(data.MemberLoads.empty());
  EXPECT_FALSE(std::filesystem::exists("kvqwindforce_gf_1.txt"));
  ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u);
  EXPECT_EQ(kvqhost::CommandLineLines()[0], kvq::FormatWide(LoadResString(kStrWindNoPortalAxis).GetString(), 1));
}

// One frame: e = 0, so walls and roof carry nothing, but the gable is loaded. Terrain A: H = 6 m
// reads μz at 10 m, 1.284 · (10 / 10)^0.24 = 1.284 (at 6 m it would be 1.284 · 0.6^0.24 = 1.136).
TEST(PortalFrameWindFloorTest, ASingleFrameCarriesOnlyItsGable) {
  PortalBuilding building({{0}, {}, {}, false});
  kvqSetPvel(201, 20101);
  SpecialWindData data;
  kvq::wind::PortalFrameWind(data, 1);
  const auto& ids = building.ids;
  EXPECT_EQ(MemberLoadOf(data, 103, 1, ids.columns[0][0])[1], 0.0f);
  EXPECT_EQ(MemberLoadOf(data, 103, 1, ids.rafters[0][0])[1], 0.0f);
  EXPECT_NEAR(MemberLoadOf(data, 103, 1, ids.columns[0][0])[2], 1.284 * GableLoad(kGableWidthFirst), 2e-4);
  EXPECT_NE(LogAsUtf8(1).find("μz = 1.284\r\n"), std::string::npos);
}

// Open buildings log three rows of zone coefficients; their 5° roof reads the 10° row.
TEST(PortalFrameWindFloorTest, AnOpenBuildingLogsThreeCoefficientRows) {
  PortalBuilding building({{0, 6000}, {}, {}, false});
  kvqSetPvel(262, 26203);
  SpecialWindData data;
  kvq::wind::PortalFrameWind(data, 1);
  const std::string log = LogAsUtf8(1);
  EXPECT_NE(log.find("  平衡       : 0.75 , -0.5 , -0.5 , -0.75\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("  不平衡1     : 0.75 , -0.2 , -0.6 , -0.75\r\n"), std::string::npos);
  EXPECT_NE(log.find("  不平衡2     : 0    , 0    , 0    , 0    \r\n"), std::string::npos);
  EXPECT_EQ(log.find("  +i : "), std::string::npos);
}

// Three axes of two spans each (eaves at y = 0 and 24000, a valley column at 12000): the walk
// gives each span a frame of its own, the rafter rising from the valley starting the second. On
// the middle axis (Z = 1, e = 6000, 3.3 · c) only the building's eaves take wall loads, and each
// frame's rafters are windward or leeward by its own half-span.
TEST(PortalFrameWindFloorTest, AValleyStartsTheNextFrame) {
  PortalPlan plan{{0, 6000, 12000}, {}, {}, false};
  plan.spans = 2;
  PortalBuilding building(plan);
  SpecialWindData data;
  kvq::wind::PortalFrameWind(data, 1);
  const auto& columns = building.ids.columns[1];
  const auto& rafters = building.ids.rafters[1];
  EXPECT_NEAR(MemberLoadOf(data, 103, 1, columns[0])[1], 3.3 * 0.22, 2e-4);
  EXPECT_EQ(MemberLoadOf(data, 103, 1, columns[2]), (std::array<float, 3>{})) << "the valley column has no wall";
  EXPECT_NEAR(MemberLoadOf(data, 103, 1, columns[4])[1], 3.3 * 0.47, 2e-4);
  const double windward = 3.3 * 0.87, leeward = 3.3 * 0.55;
  const double expected[] = {windward, leeward, windward, leeward};
  for (std::size_t r = 0; r < 4; ++r) EXPECT_NEAR(MemberLoadOf(data, 103, 1, rafters[r])[1], expected[r], 2e-4) << r;
  const std::string log = LogAsUtf8(1);
  EXPECT_NE(log.find("  第2组:\r\n  起始柱号 : 8\r\n  终止柱号 : 9\r\n"), std::string::npos) << log;
}

// Two frames on a 6 m floor over a 4 m floor computed with it: the marked columns below take the
// frames' column loads too, and a second run gives the same loads, not twice them.
TEST(PortalFrameWindFloorTest, FloorsBelowTakeTheColumnLoadsOnceOverReruns) {
  PortalBuilding building({{0, 6000}, {}, {}, true});
  SpecialWindData data;
  data.PortalFrameFloorsBelow = 1;
  kvq::wind::PortalFrameWind(data, 2);
  const auto& ids = building.ids;
  const auto upper = MemberLoadOf(data, 103, 2, ids.columns[0][0]);
  ASSERT_NE(upper[1], 0.0f);
  EXPECT_EQ(MemberLoadOf(data, 103, 1, ids.lowerColumns[0]), upper);
  kvq::wind::PortalFrameWind(data, 2);
  EXPECT_EQ(MemberLoadOf(data, 103, 2, ids.columns[0][0]), upper);
  EXPECT_EQ(MemberLoadOf(data, 103, 1, ids.lowerColumns[0]), upper) << "the lower floor's loads of one run";
  EXPECT_TRUE(data.PortalFrameFloors.contains(kvq::services::NaturalFloorId(1)));
  EXPECT_TRUE(data.NodeLoadOverrides.contains({1, 20000001, 101}));
  EXPECT_TRUE(data.NodeLoadOverrides.contains({2, portaltest::JointId(0, 0), 104}));
}

// The 6xx and 7xx cases get the node loads of their 1xx case on every floor not of the portal
// rule; a case without member loads loses its node loads; other cases are not touched.
TEST(PortalFrameWindFloorTest, CompletingThePortalCasesCopiesTheDirectionCases) {
  PortalBuilding building({{0, 6000}, {}, {}, true});
  SpecialWindData data;
  data.PortalFrameFloors.insert(kvq::services::NaturalFloorId(2));
  data.NodeLoads[101] = {{{5, {1, 2, 3}}}, {{6, {4, 5, 6}}}};
  data.NodeLoads[102] = {{{7, {1, 1, 1}}}, {}};
  data.MemberLoads[601] = {{}, {{9, {0, 1, 0}}}};
  data.MemberLoads[602] = {{}, {}};
  data.NodeLoads[602] = {{{8, {2, 2, 2}}}, {}};
  data.MemberLoads[703] = {{}, {{9, {0, 1, 0}}}};  // no case 103 to copy from
  data.MemberLoads[801] = {{{9, {0, 1, 0}}}, {}};
  kvq::wind::CompletePortalCases(data);
  ASSERT_EQ(data.NodeLoads.at(601).size(), 2u);
  EXPECT_EQ(data.NodeLoads.at(601)[0], data.NodeLoads.at(101)[0]);
  EXPECT_TRUE(data.NodeLoads.at(601)[1].empty()) << "a portal floor keeps its own loads";
  EXPECT_FALSE(data.NodeLoads.contains(602));
  EXPECT_FALSE(data.NodeLoads.contains(703));
  EXPECT_FALSE(data.NodeLoads.contains(801));
}

}  // namespace
