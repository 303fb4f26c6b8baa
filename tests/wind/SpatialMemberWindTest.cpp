// The spatial-member method of the floor wind on a one-storey building of one tower (the 2001
// edition below 10 m in terrain B, no vibration: μz = βz = 1 at the floor, w0 = 0.5 kN/m², so the
// floor pressure is 0.5 kN/m²; directions 0°, 180°, 90°, 270° and 45°, cases 101 … 105):
// - a 12000 x 8000 bay (joints 1-4) with a 500 x 500 column on each corner and a 250 x 600 beam on
//   each side; beam 5-6 rises 40 mm over 10 m in y, beam 7-8 60 mm;
// - braces of a 300 x 300 section: 9-10 and 11-12 at the storey top, 6000 long along x and 1000
//   apart (a truss group with a spatial structure); 13-14 from the floor bottom at x = 30000 to 12 m
//   up at x = 34000; one standing upright on joint 15 from the bottom to the top.
#include "FloorAutoWindFixture.h"

#include "building/Properties.h"
#include "wind/WindGeometry.h"
#include "wind/WindLog.h"
#include "win/CodePage.h"

#include <cmath>
#include <functional>

namespace {

using kvq::wind::MemberLoad;
using windtest::JointId;
using kvq::WideToAnsi;

constexpr int kBeam = 12000000, kColumn = 14000000, kBrace = 15000000;

nlohmann::json BracedFloor() {
  towertest::PlanFloor floor;
  towertest::AddBay(floor, 0, 0, 12000, 8000);
  floor.columns = {1, 2, 3, 4};
  for (auto [x0, y0, x1, y1] : {std::array<double, 4>{2000, 2000, 12000, 2040}, {2000, 4000, 12000, 4060}}) {
    const int from = floor.AddJoint(x0, y0);
    floor.beams.emplace_back(from, floor.AddJoint(x1, y1));
  }
  auto brace = [&floor](double x0, double y0, double x1, double y1, int hi, int hj) {
    const int from = floor.AddJoint(x0, y0);
    floor.braces.push_back({from, floor.AddJoint(x1, y1), hi, hj});
  };
  brace(20000, 0, 26000, 0, 1, 1);
  brace(20000, 1000, 26000, 1000, 1, 1);
  brace(30000, 0, 34000, 0, 0, 12000);
  const int upright = floor.AddJoint(40000, 0);
  floor.braces.push_back({upright, upright, 0, 1});
  nlohmann::json document = towertest::BuildingOf({floor});
  auto number = [&document](int entity, const wchar_t* name, double value, int type = 5) {
    document["properties"].push_back(
        {{"entity", entity}, {"name", kvq::WideToUtf8(name)}, {"type", type}, {"values", {value}}});
  };
  auto text = [&document](int entity, const char* name, const char* value) {
    document["properties"].push_back({{"entity", entity}, {"name", name}, {"type", 8}, {"text", value}});
  };
  // The truss: its first member carries the group's values, the second only its kind and id.
  text(kBrace + 1, "SSST_CT", "TrussBeam");
  text(kBrace + 2, "ssst_ct", "TrussBeam");
  number(kBrace + 1, L"SSST_ID", 5, 3);
  text(kBrace + 2, "SSST_ID", "5");
  for (auto [name, value] : {std::pair{L"SSST_DF_X", 0.5}, {L"SSST_DF_Y", 0.4}, {L"SSST_TX_X", 1.0},
                             {L"SSST_TX_Y", 1.3}, {L"SSST_FZ", 1.2}, {L"SSST_Height", 1500.0}})
    number(kBrace + 1, name, value);
  // Braces 3 and 4: "SSST_TX" for both directions, then X alone; an int Y factor does not count.
  for (int b : {kBrace + 3, kBrace + 4}) {
    number(b, L"SSST_TX", 0.9);
    number(b, L"SSST_TX_X", 1.5);
    number(b, L"SSST_TX_Y", 7, 3);
    number(b, L"SSST_FZ", 1.1);
  }
  return document;
}

class SpatialMemberWindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StructureTowerInfo::CPTowPre& towers = *GetTowerData();
    towers.m_vFlrJDTow.resize(1);
    towertest::PutTower(towers, 1, 1, towertest::Rectangle(-100, -100, 40100, 8100)).nTowH = 3000;
    for (int j = 1; j <= 15; ++j) towers.m_vFlrJDTow[0][JointId(j)] = 1;
    data_.TowerElevations[1] = {0, 3000};
    data_.BuildingHeight = 3000;
    data_.CalcMethod = 3;
    for (int c = 101; c <= 105; ++c) {
      data_.NodeLoads[c].resize(1);
      data_.MemberLoads[c].resize(1);
    }
    windtest::SetWindParameters();
    kvqSetPvel(216, 1);
    kvqSetPvelTable(217, std::vector<float>{0, 45});
  }
  void Run(bool spatialStructure) {
    kvqSetPvel(101, spatialStructure ? 10119 : 10101);
    kvq::wind::FloorAutoWind(data_, 1, run_);
  }
  // The member's load of the case; null when it has none.
  const MemberLoad* Load(int caseId, int member) const {
    const auto& loads = data_.MemberLoads.at(caseId)[0];
    const auto found = loads.find(member);
    return found == loads.end() ? nullptr : &found->second;
  }
  double NodeSum(int caseId, std::size_t component) const {
    double sum = 0;
    for (const auto& [id, load] : data_.NodeLoads.at(caseId)[0]) sum += load[component];
    return sum;
  }

  towertest::OpenBuilding building_{BracedFloor()};
  SpecialWindData data_;
  kvq::wind::WindRun run_;
};

struct MemberCase {
  int caseId;
  int member;
  float q2, q3;  // components 2 and 3, kN/m
};

void ExpectLoads(std::initializer_list<MemberCase> cases, const std::function<const MemberLoad*(int, int)>& load) {
  for (const MemberCase& c : cases) {
    const MemberLoad* found = load(c.caseId, c.member);
    ASSERT_NE(found, nullptr) << c.caseId << " " << c.member;
    EXPECT_NEAR((*found)[1], c.q2, 1e-5) << c.caseId << " " << c.member;
    EXPECT_NEAR((*found)[2], c.q3, 1e-5) << c.caseId << " " << c.member;
  }
}

// Columns: 1.3 · 0.5 · 500 mm = 0.325 kN/m across a square column, 707.1 mm wide at 45°, split
// along its axes. Beams: 0.5 · 1.3 · 600 mm = 0.39 kN/m times the share of the length across the
// wind, its sign by the beam's sense along the direction line (-sin α, cos α); nothing at 50 mm or
// less across.
TEST_F(SpatialMemberWindTest, ColumnsAndBeamsTakeTheFloorPressureOnTheWidthTheyShow) {
  Run(false);
  auto load = [this](int caseId, int member) { return Load(caseId, member); };
  ExpectLoads({{101, kColumn + 1, 0, 0.325f},
               {103, kColumn + 3, 0.325f, 0},
               {102, kColumn + 2, 0, -0.325f},
               {105, kColumn + 4, 0.325f, 0.325f},
               {101, kBeam + 2, 0, 0.39f},   // 2 → 3, +y
               {101, kBeam + 4, 0, -0.39f},  // 4 → 1, -y
               {102, kBeam + 2, 0, -0.39f},
               {103, kBeam + 1, 0, -0.39f},  // 1 → 2 seen from 90°: against the line
               {103, kBeam + 3, 0, 0.39f},
               {101, kBeam + 6, 0, static_cast<float>(0.39 * 60 / std::hypot(10000.0, 60.0))}},
              load);
  for (auto [caseId, beam] : {std::pair{101, kBeam + 1}, {101, kBeam + 3}, {101, kBeam + 5}, {103, kBeam + 2}})
    EXPECT_EQ(Load(caseId, beam), nullptr) << caseId << " " << beam << ": parallel to the wind";
}

// Without a spatial structure there are no groups: every brace takes the section's 1.3 and the
// floor pressure, with μz = βz = 1. The level brace along x at 90° shows 300 mm: 0.195 kN/m
// across it; the upright one at 45° shows 424.26 mm (u' = v' = 0.7071, u' turned round as its
// second end is the higher).
TEST_F(SpatialMemberWindTest, WithoutASpatialStructureGroupedMembersAreBraces) {
  Run(false);
  EXPECT_EQ(NodeSum(101, 0), 0.0) << "no group";
  const MemberLoad* level = Load(103, kBrace + 1);
  ASSERT_NE(level, nullptr);
  EXPECT_NEAR(std::hypot((*level)[0], (*level)[1], (*level)[2]), 0.195, 1e-5);
  EXPECT_NEAR((*level)[0], 0, 1e-6) << "nothing along the brace";
  auto load = [this](int caseId, int member) { return Load(caseId, member); };
  ExpectLoads({{105, kBrace + 4, 0.195f, -0.195f}, {101, kBrace + 4, 0, -0.195f}}, load);
}

// With a spatial structure: the truss group's nodes take its edge forces (0°: the 1000 mm edge,
// 0.5 · 1.0 · 1.2 · 0.5 · 1000 · 1500e-6 = 0.45 kN; 90°: the 6000 mm edge, 0.5 · 1.3 · 1.2 · 0.4 ·
// 6000 · 1500e-6 = 2.808 kN; μz 1 at 3 m), its members no member load. Brace 3 takes w0 · μz · μs ·
// βz with μz 1.056 at its top, 12 m (the table between 1.00 at 10 m and 1.14 at 15 m), μsx 1.5 and
// μsy 0.9: at 90° 300 mm · 0.5 · 1.056 · 0.9 · 1.1 = 0.156816 kN/m across it; at 0° 0.26136 kN/m
// along the wind, 0.08265 of it along the brace (cos = 4000 / 12649.1). The upright brace at 45°
// (not about Y: μsx) takes 1.5 · 0.5 · 1.1 · 424.26 mm · 0.7071 = 0.2475 on each axis.
TEST_F(SpatialMemberWindTest, ASpatialStructureLoadsGroupsAndTheEngineersBraceFactors) {
  data_.UserMemberLoadKeys.insert({104, 1, kBrace + 4});
  data_.MemberLoads[104][0][kBrace + 4] = {9, 9, 9};
  Run(true);
  EXPECT_NEAR(NodeSum(101, 0), 0.45, 1e-5);
  EXPECT_NEAR(NodeSum(101, 1), 0, 1e-6);
  EXPECT_NEAR(NodeSum(103, 1), 2.808, 1e-5);
  EXPECT_NEAR(data_.NodeLoads.at(103)[0].at(JointId(9))[1], 2.808 / 4, 1e-5);
  for (int c = 101; c <= 105; ++c) {
    EXPECT_EQ(Load(c, kBrace + 1), nullptr) << c;
    EXPECT_EQ(Load(c, kBrace + 2), nullptr) << c;
  }
  const MemberLoad* across = Load(103, kBrace + 3);
  ASSERT_NE(across, nullptr);
  EXPECT_NEAR(std::fabs((*across)[2]), 0.156816, 1e-5);
  EXPECT_NEAR(std::hypot((*across)[0], (*across)[1]), 0, 1e-6);
  const MemberLoad* along = Load(101, kBrace + 3);
  ASSERT_NE(along, nullptr);
  EXPECT_NEAR((*along)[0], 0.26136 * 4000 / std::hypot(4000.0, 12000.0), 1e-5);
  EXPECT_NEAR(std::hypot((*along)[0], (*along)[1], (*along)[2]), 0.26136, 1e-5);
  auto load = [this](int caseId, int member) { return Load(caseId, member); };
  ExpectLoads({{105, kBrace + 4, 0.2475f, -0.2475f}, {103, kBrace + 4, 0.1485f, 0}, {104, kBrace + 4, 9, 9}},
              load);
}

// The log of a brace under a spatial structure: its factors, then per direction the width it shows
// and its load along each axis (brace 3 at 90°: 300 mm wide, -0.156816 kN/m on axis 3, rounding
// noise on the others).
TEST_F(SpatialMemberWindTest, TheLogListsABracesFactorsAndItsLoadsPerDirection) {
  kvq::wind::OpenWindLog(L"kvqwindforce.txt");
  Run(true);
  kvq::wind::CloseWindLog();
  const std::string log = kvqtest::ReadBytes("kvqwindforce.txt");
  const std::string factors = WideToAnsi(
      L"\r\n[第3号斜撑(ID:15000003)]\r\nβz = 1.1\r\nμsx = 1.5\r\nμsy = 0.9\r\nμz计算标高 : 12 m\r\nμz = 1.056\r\n");
  EXPECT_NE(log.find(factors), std::string::npos);
  const std::size_t at90 = log.find(WideToAnsi(L"  风向90度: \r\n    构件挡风宽度: 300 (mm)\r\n"), log.find(factors));
  ASSERT_NE(at90, std::string::npos);
  std::size_t at = at90;
  for (const wchar_t* axis : {L"\r\n    1轴均布荷载 : ", L"\r\n    2轴均布荷载 : ", L"\r\n    3轴均布荷载 : -0.156816 (kN/m)\r\n"}) {
    const std::size_t next = log.find(WideToAnsi(axis), at);
    ASSERT_NE(next, std::string::npos) << "axes 1 to 3 in order";
    EXPECT_LT(next - at, 60u) << "each on the line after the one before";
    at = next + 1;
  }
}

// Terrain A: the floor's μz at 3 m is 1.17, so the floor pressure is 0.585 kN/m². The upright
// brace takes that pressure times its own βz 1.1: at 45° 1.5 · 0.585 · 1.1 · 424.26 mm · 0.7071 =
// 0.289575 on each axis, at 90° 0.9 · 0.585 · 1.1 · 300 mm = 0.173745. The inclined brace 3 takes
// w0 with μz at its own top instead (12 m: 1.38 + 0.8 · 0.07 = 1.436): at 90° 300 mm · 0.5 · 1.436
// · 0.9 · 1.1 = 0.213246 kN/m across it.
TEST_F(SpatialMemberWindTest, UprightBracesTakeTheFloorPressureInclinedOnesTheirOwnHeightFactor) {
  kvqSetPvel(201, 20101);
  Run(true);
  auto load = [this](int caseId, int member) { return Load(caseId, member); };
  ExpectLoads({{105, kBrace + 4, 0.289575f, -0.289575f}, {103, kBrace + 4, 0.173745f, 0}}, load);
  const MemberLoad* across = Load(103, kBrace + 3);
  ASSERT_NE(across, nullptr);
  EXPECT_NEAR(std::fabs((*across)[2]), 0.213246, 1e-5);
}

}  // namespace
