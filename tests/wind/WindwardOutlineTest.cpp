// The windward-outline method on the three-tower floor: the face forces go to the outline joints
// that face the wind, each by the length of face it carries; shielded joints carry nothing and
// give their neighbours the whole distance; with column loads on, a joint's share goes to its
// column unless the engineer set that column's load; a tower of several bays takes their outer
// boundary, one over two separate polygons falls back to the node cloud with a warning;
// building-code type 2 shares its groups' face forces with the torsion.
#include "FloorAutoWindFixture.h"
#include "LogRecorder.h"
#include "core/Utf8.h"

#include <utility>

namespace {

using namespace kvq::wind;
using windtest::ColumnId;
using windtest::JointId;

class WindwardOutlineTest : public windtest::FloorWindTest {
 protected:
  void SetUp() override {
    FloorWindTest::SetUp();
    data_.CalcMethod = 1;
  }
};

// Tower 1 at 0°: face 0 (x = 0: joints 1, 4) carries 9.6 kN, face 1 (y = 0: joints 2, 1) -12.6,
// face 2 (x = 12000: joints 3, 2) -6, face 3 (y = 8000: joints 4, 3) -12.6; each joint half of
// each face it is on.
TEST_F(WindwardOutlineTest, EachFaceJointCarriesItsLengthOfFace) {
  kvqtest::LogRecorder log;
  Run();
  struct Expected {
    int joint;
    double fx, fy;
  } const expected[] = {{1, 4.8, -6.3}, {2, 3.0, -6.3}, {3, 3.0, 6.3}, {4, 4.8, 6.3}};
  for (const Expected& e : expected) {
    const NodeLoad* load = Load(101, e.joint);
    ASSERT_NE(load, nullptr) << e.joint;
    EXPECT_NEAR((*load)[0], e.fx, 1e-5) << e.joint;
    EXPECT_NEAR((*load)[1], e.fy, 1e-5) << e.joint;
  }
  EXPECT_NEAR(Sum(101, {1, 2, 3, 4}, 0), 15.6, 1e-4) << "the same floor force as the node cloud";
  EXPECT_NEAR(Sum(103, {1, 2, 3, 4}, 1), 23.4, 1e-4);
  EXPECT_NEAR(Sum(101, {5, 6, 7, 8}, 0), 7.8, 1e-4) << "tower 2 over its own bay";
  EXPECT_EQ(data_.TowerWidths.at({1, 1}), (std::array<float, 2>{8000, 12000}));
  EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(WindwardOutlineTest, AShieldedNeighbourGivesTheWholeDistance) {
  GetTowerData()->m_mapShade[1] = {towertest::Rectangle(-500, 7500, 500, 8500)};  // joint 4
  Run();
  for (int c = 101; c <= 104; ++c) EXPECT_EQ(Load(c, 4), nullptr) << "a shielded joint carries nothing, case " << c;
  // Joint 1 carries the whole of face 0 (its one neighbour is shielded) and half of face 1.
  EXPECT_NEAR((*Load(101, 1))[0], 9.6, 1e-5);
  EXPECT_NEAR((*Load(101, 1))[1], -6.3, 1e-5);
  // Joint 3 carries the whole of face 3 (12.6 towards -y turned round) and half of face 2.
  EXPECT_NEAR((*Load(101, 3))[1], 12.6, 1e-5);
  EXPECT_NEAR((*Load(101, 3))[0], 3.0, 1e-5);
}

TEST_F(WindwardOutlineTest, ColumnLoadsUnlessTheEngineerSetTheColumns) {
  kvqSetPvel(251, 1);
  data_.MemberLoads[101][0][ColumnId(4)] = {0, 7, 0};
  data_.UserMemberLoadKeys.insert({101, 1, ColumnId(4)});
  Run();
  // Column 1, 3 m high: face 0's 4.8 kN along its axis 3 and face 1's -6.3 kN along its axis 2.
  const MemberLoad& column1 = data_.MemberLoads[101][0].at(ColumnId(1));
  EXPECT_NEAR(column1[2], 4.8 / 3, 1e-5);
  EXPECT_NEAR(column1[1], -6.3 / 3, 1e-5);
  EXPECT_EQ(Load(101, 1), nullptr) << "the share went to the column";
  EXPECT_EQ(data_.MemberLoads[101][0].at(ColumnId(4)), (MemberLoad{0, 7, 0})) << "the engineer's load stays";
  ASSERT_NE(Load(101, 4), nullptr);
  EXPECT_NEAR((*Load(101, 4))[0], 4.8, 1e-5) << "the joint takes the share instead";
  EXPECT_NEAR((*Load(101, 4))[1], 6.3, 1e-5);
  for (int j = 5; j <= 8; ++j) EXPECT_EQ(Load(101, j), nullptr) << "tower 2 stands on no column";
}

TEST_F(WindwardOutlineTest, ATurnedColumnTakesTheLoadInItsOwnAxes) {
  kvqSetPvel(251, 1);
  Get()->columns[0].angle = 90;
  Run();
  // Turned 90°: the wind along x (face 0) acts along the column's axis 2 backwards (v' = -1).
  const MemberLoad& column1 = data_.MemberLoads[101][0].at(ColumnId(1));
  EXPECT_NEAR(column1[1], -4.8 / 3, 1e-5);
  EXPECT_NEAR(column1[2], -6.3 / 3, 1e-5);
}

// Two bays apart have no one outline: the node cloud takes the tower, and the check report says so.
TEST_F(WindwardOutlineTest, ATowerOverTwoSeparateClosedPolygonsFallsBackToTheNodeCloud) {
  StructureTowerInfo::CPTowPre& towers = *GetTowerData();
  towers.m_vFlrTow[0].erase(2);
  towers.m_vFlrTow[0][1].vPoly = towertest::Rectangle(-100, -100, 26100, 8100);
  for (int j = 5; j <= 8; ++j) towers.m_vFlrJDTow[0][JointId(j)] = 1;
  kvqtest::LogRecorder log;
  Run();
  // Both bays: 26 m deep, 8 m wide at 0°; eight joints share evenly.
  const double each = (0.8 + 0.5) * 0.5 * 3 * 8 / 8;
  for (int j = 1; j <= 8; ++j) EXPECT_NEAR((*Load(101, j))[0], each, 1e-5) << j;
  // Tower 3, a lone brace, has no outline either.
  ASSERT_EQ(log.warnings.size(), 2u);
  EXPECT_NE(log.warnings[0].find(L"第1层塔1"), std::wstring::npos) << kvq::WideToUtf8(log.warnings[0]);
  EXPECT_NE(log.warnings[0].find(L"找到2个"), std::wstring::npos) << kvq::WideToUtf8(log.warnings[0]);
  EXPECT_NE(log.warnings[1].find(L"第1层塔3"), std::wstring::npos) << kvq::WideToUtf8(log.warnings[1]);
  EXPECT_NE(log.warnings[1].find(L"找到0个"), std::wstring::npos) << kvq::WideToUtf8(log.warnings[1]);
}

// A tower of two bays side by side, 6 m + 6 m by 8 m, with a beam between them: its outline is the
// outer boundary of both, and the joints in the middle of the long sides carry half of each side
// face, the corners a quarter (node-cloud loads would be 2.6 kN along x on each of the six joints).
class MultiBayOutlineTest : public ::testing::Test {
 protected:
  static nlohmann::json TwoBays() {
    towertest::PlanFloor floor;
    const std::pair<double, double> joints[] = {{0, 0}, {12000, 0}, {12000, 8000}, {0, 8000}, {6000, 0}, {6000, 8000}};
    for (const auto& [x, y] : joints) floor.AddJoint(x, y);
    floor.beams = {{1, 5}, {5, 2}, {2, 3}, {3, 6}, {6, 4}, {4, 1}, {5, 6}};
    floor.columns = {1, 2, 3, 4};
    return towertest::BuildingOf({floor}, {1, 1});
  }
  void SetUp() override {
    StructureTowerInfo::CPTowPre& towers = *GetTowerData();
    towers.m_vFlrJDTow.resize(2);
    for (int f = 1; f <= 2; ++f) {
      towertest::PutTower(towers, f, 1, towertest::Rectangle(-100, -100, 12100, 8100)).nTowH = 3000;
      for (int j = 1; j <= 6; ++j) towers.m_vFlrJDTow[static_cast<std::size_t>(f) - 1][JointId(j)] = 1;
    }
    data_.TowerElevations[1] = {0, 6000};
    data_.BuildingHeight = 6000;
    data_.CalcMethod = 1;
    for (int c = 101; c <= 105; ++c) {
      data_.NodeLoads[c].resize(2);
      data_.MemberLoads[c].resize(2);
    }
    windtest::SetWindParameters();
  }
  towertest::OpenBuilding building_{TwoBays()};
  SpecialWindData data_;
  kvq::wind::WindRun run_;
};

TEST_F(MultiBayOutlineTest, TheOutlineGoesRoundAllTheBaysOfTheTower) {
  kvqtest::LogRecorder log;
  kvq::wind::FloorAutoWind(data_, 1, run_);
  struct Expected {
    int joint;
    double fx, fy;
  } const expected[] = {{1, 4.8, -3.15}, {5, 0, -6.3}, {2, 3.0, -3.15}, {3, 3.0, 3.15}, {6, 0, 6.3}, {4, 4.8, 3.15}};
  const auto& loads = data_.NodeLoads.at(101)[0];
  for (const Expected& e : expected) {
    const auto found = loads.find(JointId(e.joint));
    ASSERT_NE(found, loads.end()) << e.joint;
    EXPECT_NEAR(found->second[0], e.fx, 1e-5) << e.joint;
    EXPECT_NEAR(found->second[1], e.fy, 1e-5) << e.joint;
  }
  EXPECT_EQ(data_.TowerWidths.at({1, 1}), (std::array<float, 2>{8000, 12000}));
  EXPECT_TRUE(log.warnings.empty());
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(WindwardOutlineTest, CodeType2SharesTheGroupsFacesWithTheirTorsion) {
  UseCodeType2();
  Run();
  // Named lists: the array behind a list made inside the loop's range would be gone in its body.
  const std::initializer_list<int> tower1 = {1, 2, 3, 4}, tower2 = {5, 6, 7, 8};
  for (auto [tower, joints] : {std::pair{1, tower1}, std::pair{2, tower2}}) {
    const CodeType2Pressure p = CodeType2Pressures(data_, 1, tower);
    const double b0 = tower == 1 ? 8000 : 4000, b2 = tower == 1 ? 12000 : 6000;
    const double a = b0 * p.windwardX * 3000 * 1e-6, b = b0 * p.leewardX * 3000 * 1e-6;
    const double c = b2 * p.windwardY * 3000 * 1e-6, e = b2 * p.leewardY * 3000 * 1e-6;
    EXPECT_NEAR(Sum(411, joints, 0), a - b, 1e-5) << "group 0: windward a, leeward b; tower " << tower;
    EXPECT_NEAR(Sum(431, joints, 1), c - e, 1e-5) << tower;
    const double torsion = b0 * 0.05f * 0.001 * (a - b) * 0.75;
    EXPECT_NEAR(Sum(412, joints, 2), torsion, 1e-5) << tower;
    EXPECT_NEAR(Sum(413, joints, 2), -torsion, 1e-5) << tower;
    EXPECT_NEAR(Sum(451, joints, 0), 0.75 * (a - b), 1e-5) << "group 4 carries 0.75 of X and Y; tower " << tower;
  }
}

}  // namespace
