// The wind of one tower floor: the factors by direction with the axis each direction counts as, the
// face forces with their shape and shielding coefficients, the code-type-2 pressures, the loads of
// rooms with room shape factors, and the floor's lines in the wind calculation log, byte for byte.
#include "TowerDataFixture.h"
#include "WindFactorFixture.h"
#include "building/Parameters.h"
#include "wind/TowerFloorWind.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using namespace kvq::wind;

// Five 20 m storeys from elevation 0 (a 100 m tower) over one 6000 x 4000 bay; tower 1 on every
// floor, its storeys 20 m.
nlohmann::json TallBay() {
  towertest::PlanFloor floor;
  towertest::AddBay(floor, 0, 0, 6000, 4000);
  nlohmann::json document = towertest::BuildingOf({floor}, {1, 1, 1, 1, 1});
  for (std::size_t n = 0; n < 5; ++n) {
    document["naturalFloors"][n]["height"] = 20000;
    document["naturalFloors"][n]["base"] = 20.0 * static_cast<double>(n);
  }
  document["standardFloors"][0]["height"] = 20000;
  // Grid lines 1 to 4 run 1-2, 2-3, 3-4, 4-1: the room is the bay.
  document["standardFloors"][0]["rooms"] = {{{"id", 601}, {"edges", {1, 2, 3, 4}}}};
  return document;
}

const std::vector<float> kDirections = {0, 180, 90, 270};
const std::vector<float> kWidths = {30000, 30000, 20000, 20000};
const std::vector<float> kDepths = {20000, 20000, 30000, 30000};

class TowerFloorWindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int f = 1; f <= 5; ++f)
      towertest::PutTower(*GetTowerData(), f, 1, towertest::Rectangle(0, 0, 6000, 4000)).nTowH = 20000;
    data_.BuildingHeight = 100000;
    data_.TowerElevations[1] = {0, 100000};
    data_.TowerWidths[{1, 1}] = {32000, 22000};
    data_.TowerWidths[{5, 1}] = {30000, 20000};
    kvqSetPvel(221, 22102);
    kvqSetPvel(201, 20102);
    kvqSetPvel(202, 0.55f);
    kvqSetPvel(203, 1.5f);
    kvqSetPvel(204, 1.2f);
    windtest::SetDampingPercent(5);
    kvqSetPvel(206, 1);
    kvqSetPvel(207, 1);
    kvqSetPvel(222, 1);
    kvqSetPvel(225, 0);
    kvqSetPvel(226, 40.0f);  // D, m
    kvqSetPvel(227, 25.0f);  // B, m
    kvqSetPvel(228, 22803);  // cut corners
    kvqSetPvel(229, 2.5f);   // b = 10 % of B
    kvqSetPvel(230, 1.0f);   // b = 2.5 % of D: no corner ratio
    kvqSetPvel(232, 1.3f);
    kvqSetPvel(622, 0.0f);
  }

  towertest::OpenBuilding building_{TallBay()};
  SpecialWindData data_;
};

TEST_F(TowerFloorWindTest, EachDirectionTakesThePeriodAndWidthsOfItsAxis) {
  kvqSetPvel(622, 30.0f);
  // After 30° is taken off: 45 and 135 blow along X, 46 along Y.
  const std::vector<float> directions = {75, 165, 76, 30};
  const TallStructureFactors f = TallStructureWind(data_, 5, 1, directions, kWidths, kDepths, 0);
  EXPECT_EQ(f.z, 100000);
  EXPECT_EQ(f.towerHeight, 100000);
  EXPECT_EQ(f.storeyHeight, 20000);
  EXPECT_NEAR(f.mu, 1.9952623149688795, 1e-12);
  const double damping = 5.0f * 0.01;
  struct Expected {
    const char* what;
    double periodAcross, periodAlong;
  } const expected[] = {{"45° is X", 1.5f, 1.2f}, {"135° is X", 1.5f, 1.2f}, {"46° is Y", 1.2f, 1.5f}, {"0° is X", 1.5f, 1.2f}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(f.betaAcross[i],
                     BuildingAlongWindFactor2012(expected[i].periodAcross, 0.55f, 2, damping, 100, 100, kWidths[i] * 0.001))
        << expected[i].what;
    EXPECT_DOUBLE_EQ(f.betaAlong[i],
                     BuildingAlongWindFactor2012(expected[i].periodAlong, 0.55f, 2, damping, 100, 100, kDepths[i] * 0.001))
        << expected[i].what;
  }
  // 45°: the 1.5 s factor of the 30 m width, R = 1.07812, Bz = 0.517551 (the 2012 building case).
  EXPECT_NEAR(f.betaAcross[0], 1.5327378710633919, 1e-6);
}

TEST_F(TowerFloorWindTest, CrossWindAndTorsionOnlyUnderThe2012Edition) {
  const TallStructureFactors with2012 = TallStructureWind(data_, 5, 1, kDirections, kWidths, kDepths, 0);
  EXPECT_GT(with2012.crossX, 0);
  EXPECT_GT(with2012.crossY, 0);
  EXPECT_GT(with2012.torsionX, 0) << "D/B = 1.6";
  EXPECT_EQ(with2012.torsionY, 0) << "D/B = 0.625 is outside 1.4 … 5.1";

  kvqSetPvel(221, 22101);
  const TallStructureFactors with2001 = TallStructureWind(data_, 5, 1, kDirections, kWidths, kDepths, 0);
  EXPECT_EQ(with2001.crossX, 0);
  EXPECT_EQ(with2001.crossY, 0);
  EXPECT_EQ(with2001.torsionX, 0);
  EXPECT_NEAR(with2001.mu, 2.0892961308540396, 1e-12) << "10^0.32 of the 2001 edition";

  kvqtest::LogRecorder recorder;
  kvqSetPvel(221, 22109);
  EXPECT_EQ(TallStructureWind(data_, 5, 1, kDirections, kWidths, kDepths, 1.7).mu, 0)
      << "another edition gives no height factor";
  ASSERT_EQ(recorder.errors.size(), 1u);
  EXPECT_NE(recorder.errors[0].find(L"221"), std::wstring::npos);
}

TEST_F(TowerFloorWindTest, CircularSectionsTakeTheWidthAsDiameterForBothAxes) {
  kvqSetPvel(228, 22804);
  kvqSetPvel(222, 0);
  kvqSetPvel(203, 5.0f);  // slow enough that the critical speed 25 m/s lies below 1.2 vH
  const TallStructureFactors f = TallStructureWind(data_, 5, 1, kDirections, kWidths, kDepths, 0);
  // Diameter B = 25 m (parameter 227), the first period, z = H = 100 m, mode 1.
  const double expected = CircularCrossWindLoad(0.55f, 5.0f, 5.0f * 0.01, 2, 25, 100, 100, 1);
  EXPECT_GT(expected, 0);
  EXPECT_DOUBLE_EQ(f.crossX, expected);
  EXPECT_DOUBLE_EQ(f.crossY, expected);

  kvqSetPvel(228, 22809);
  const TallStructureFactors none = TallStructureWind(data_, 5, 1, kDirections, kWidths, kDepths, 0);
  EXPECT_EQ(none.crossX, 0) << "a section kind the rules do not know";
  EXPECT_EQ(none.crossY, 0);
}

TEST_F(TowerFloorWindTest, AnUnknownRoughnessLoadsNothing) {
  kvqtest::LogRecorder recorder;
  kvqSetPvel(201, 0);
  const TallStructureFactors f = TallStructureWind(data_, 5, 1, kDirections, kWidths, kDepths, 1.2);
  EXPECT_EQ(f.mu, 0);
  EXPECT_EQ(f.crossX, 0);
  EXPECT_EQ(f.betaAcross, (std::vector<double>(4, 1.0)));
  ASSERT_EQ(recorder.errors.size(), 1u) << "an error of the check report, naming the parameter";
  EXPECT_NE(recorder.errors[0].find(L"201"), std::wstring::npos);
}

TEST_F(TowerFloorWindTest, FaceForcesFromTheFloorsSegment) {
  // Two segments up to floors 3 and 10; floor 5 takes the second.
  kvqSetPvel(212, 2);
  kvqSetPvelTable(213, std::vector<std::int32_t>{0, 3, 10});
  kvqSetPvelTable(214, std::vector<float>{0, 9, 9, 9, 9, 1.0f, 0.8f, -0.5f, -0.7f});
  kvqSetPvelTable(252, std::vector<float>{0, 9, 9, 9, 9, 1.0f, 0.9f, -0.4f, -0.6f});
  TallStructureFactors f;
  f.betaAcross = {1.2, 1.2, 1.3, 1.3};
  f.betaAlong = {1.1, 1.1, 1.25, 1.25};
  f.mu = 2;
  f.crossX = 0.5;
  f.crossY = 0.25;
  f.torsionX = 0.1;
  f.torsionY = 0.2;
  const std::vector<float> shielded = {5000, 40000, 0, 0};
  const auto faces = AlongWindFaceForces(data_, 5, 1, kDirections, kWidths, kDepths, shielded, f, 1.0f);
  ASSERT_EQ(faces.size(), 4u);
  // X, 0°: 0.8 x 1.2 x 2 x 0.55 x 20 m x 30 m; side -0.7 x 1.1 x ... x 20 m; leeward -0.5 on 25 m.
  const double p = 0.55f;
  EXPECT_NEAR(faces[0][0], 0.8f * 1.2 * 2 * p * 20 * 30, 1e-9);
  EXPECT_NEAR(faces[0][1], -0.7f * 1.1 * 2 * p * 20 * 20, 1e-9);
  EXPECT_NEAR(faces[0][2], -0.5 * 1.2 * 2 * p * 20 * 25, 1e-9);
  EXPECT_EQ(faces[0][3], faces[0][1]);
  EXPECT_EQ(faces[1][2], 0) << "shielding wider than the face leaves no leeward force";
  // Y, 90°: the Y coefficients on 20 m across and 30 m along.
  EXPECT_NEAR(faces[2][0], 0.9f * 1.3 * 2 * p * 20 * 20, 1e-9);
  EXPECT_NEAR(faces[2][1], -0.6f * 1.25 * 2 * p * 20 * 30, 1e-9);
  // Pressures over the floor: J = 30 m, K = 20 m, storey 20 m.
  EXPECT_NEAR(f.crossX, 0.5 * 30 * 20, 1e-9);
  EXPECT_NEAR(f.crossY, 0.25 * 20 * 20, 1e-9);
  EXPECT_NEAR(f.torsionX, 0.1 * 900 * 20, 1e-9);
  EXPECT_NEAR(f.torsionY, 0.2 * 400 * 20, 1e-9);

  // A floor above every segment takes the first (ψ 9, windward 9).
  kvqSetPvelTable(213, std::vector<std::int32_t>{0, 1, 2});
  TallStructureFactors unit;
  unit.betaAcross.assign(4, 1.0);
  unit.betaAlong.assign(4, 1.0);
  unit.mu = 1;
  EXPECT_NEAR(AlongWindFaceForces(data_, 5, 1, kDirections, kWidths, kDepths, shielded, unit, 2.0f)[0][0],
              9.0 * 9 * 1.1f * 20 * 30, 1e-9)
      << "ψ 9 x windward 9 x 2 w0";
}

TEST_F(TowerFloorWindTest, ATowersOwnParametersReplaceTheProjects) {
  StructureTowerInfo::STowPara& own = GetTowerData()->m_mapTowPara[1];
  own.PeriodX.value = 2.0f;
  own.PeriodY.value = 1.8f;
  own.WindSegCount.value = 1;
  own.WindSegTopFlr[0].value = 10;
  own.WindXShield[0].value = 0.9f;
  own.WindXUp[0].value = 0.7f;
  kvqSetPvel(212, 1);
  kvqSetPvelTable(213, std::vector<std::int32_t>{0, 10});
  kvqSetPvelTable(214, std::vector<float>{0, 1, 1, 1, 1});
  kvqSetPvel(104, 3);
  const double damping = 5.0f * 0.01;
  struct Case {
    const char* what;
    int floor;
    float period;
  } const cases[] = {{"above floor 3 the tower's periods", 5, 2.0f}, {"up to floor 3 the project's", 3, 1.5f}};
  for (const Case& c : cases) {
    const TallStructureFactors f = TallStructureWind(data_, c.floor, 1, kDirections, kWidths, kDepths, 0);
    const double z = f.z * 0.001;
    EXPECT_DOUBLE_EQ(f.betaAcross[0], BuildingAlongWindFactor2012(c.period, 0.55f, 2, damping, z, 100, 30)) << c.what;
  }
  // The faces take the tower's segment on every floor: ψ 0.9 x windward 0.7.
  TallStructureFactors unit;
  unit.betaAcross.assign(4, 1.0);
  unit.betaAlong.assign(4, 1.0);
  unit.mu = 1;
  const auto faces = AlongWindFaceForces(data_, 2, 1, kDirections, kWidths, kDepths, {}, unit, 1.0f);
  EXPECT_NEAR(faces[0][0], 0.7f * 0.9f * 1.0 * 1.0 * 0.55f * 20 * 30, 1e-9);
}

TEST_F(TowerFloorWindTest, CodeType2PressuresAtTheFloorAndAtTheTop) {
  kvqSetPvel(253, 40.0f);
  kvqSetPvel(254, 25402);
  kvqSetPvel(255, 1.0f);
  kvqSetPvel(256, 1.0f);
  kvqSetPvel(257, 0.85f);
  kvqSetPvel(258, 0.8f);
  kvqSetPvel(259, -0.5f);
  kvqSetPvel(266, 0.8f);
  kvqSetPvel(267, -0.3f);
  // The tower starts 1 m below floor 1's top: z = 1 m is taken as 4.572 m. α 9.5, zg 274.32 m:
  // q(4.572) = 2.01 (4.572 / 274.32)^(2/9.5) 0.613 x 0.85 x 40² = 707.698 N/m², q(100) = 1354.97.
  data_.TowerElevations[1] = {19000, 119000};
  const CodeType2Pressure p = CodeType2Pressures(data_, 1, 1);
  EXPECT_NEAR(p.windwardX, 707.6977597546932 * 0.8f * 0.001, 1e-6);
  EXPECT_NEAR(p.leewardX, 1354.9732503286555 * -0.5 * 0.001, 1e-6);
  EXPECT_NEAR(p.windwardY, 707.6977597546932 * 0.8f * 0.001, 1e-6);
  EXPECT_NEAR(p.leewardY, 1354.9732503286555 * -0.3f * 0.001, 1e-6);
  const std::array<float, 2> net = CodeType2NetPressures(data_, 1, 1);
  EXPECT_FLOAT_EQ(net[0], p.windwardX - p.leewardX);
  EXPECT_FLOAT_EQ(net[1], p.windwardY - p.leewardY);

  kvqtest::LogRecorder recorder;
  kvqSetPvel(254, 25404);
  const CodeType2Pressure none = CodeType2Pressures(data_, 1, 1);
  CodeType2NetPressures(data_, 1, 1);
  EXPECT_EQ(none.windwardX, 0);
  EXPECT_EQ(none.leewardY, 0);
  ASSERT_EQ(recorder.errors.size(), 1u) << "reported once";
  EXPECT_NE(recorder.errors[0].find(L"254"), std::wstring::npos);
}

TEST_F(TowerFloorWindTest, RoomLoadsGoToTheEdgeBeamsAlongTheShownAxis) {
  // Beams of grid lines 1 to 4 (ids 12000001 … 12000004); the room's factors +0.8 / -0.5.
  const int floorId = kvq::services::NaturalFloorId(1);
  for (int c = 101; c <= 104; ++c) data_.MemberLoads[c].resize(5);
  data_.RoomShapeFactors[{floorId, 601}] = {0.8f, -0.5f};
  data_.MemberLoads[101][0][12000003] = {0, 7, 0};
  data_.UserMemberLoadKeys.insert({101, 1, 12000003});
  kvqSetPvel(202, 0.5f);
  const std::vector<double> factors = {1.5, 1.5, 2.0, 2.0};

  struct Case {
    const char* what;
    int display;
    int loadedCase, otherCase;
    std::vector<int> beams;
    float plus, minus;
  } const cases[] = {
      // X: beams along x (grid lines 1, 3), L = 12 m, A = 24 m², V = 1.5:
      // q+ = 1.5 x 0.8 x 1.2 x 0.5 x 24 / 12000 x 1000 = 1.44, q- = -0.9.
      {"shown X", 1, 101, 102, {12000001, 12000003}, 1.44f, -0.9f},
      // Y: beams along y (grid lines 2, 4), L = 8 m, V = 2.0: q+ = 2.88, q- = -1.8.
      {"shown Y", 2, 103, 104, {12000002, 12000004}, 2.88f, -1.8f},
  };
  for (const Case& c : cases) {
    data_.DisplayDirection = c.display;
    RoomWindLoads(data_, 1, factors, 1.2);
    for (int beam : c.beams) {
      const bool user = c.loadedCase == 101 && beam == 12000003;
      EXPECT_NEAR(data_.MemberLoads[c.loadedCase][0][beam][1], user ? 7.0f : -c.plus, 1e-5) << c.what << beam;
      EXPECT_NEAR(data_.MemberLoads[c.otherCase][0][beam][1], -c.minus, 1e-5) << c.what << beam;
    }
  }
  EXPECT_EQ(data_.MemberLoads[101][0].count(12000002), 0u) << "a beam across the shown axis gets nothing";

  // Factors of 0: nothing.
  SpecialWindData empty;
  empty.MemberLoads[101].resize(5);
  empty.RoomShapeFactors[{floorId, 601}] = {0.0f, 0.0f};
  empty.DisplayDirection = 1;
  RoomWindLoads(empty, 1, factors, 1.2);
  EXPECT_TRUE(empty.MemberLoads[101][0].empty());
}

// A room whose sides along x are walls: wind shown along X finds no edge beam and loads nothing;
// shown along Y, its two beams carry the whole room.
TEST(RoomWindLoadsTest, OnlyBeamsAlongTheShownAxisCarryTheRoom) {
  towertest::PlanFloor floor;
  for (auto [x, y] : {std::pair{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}) floor.AddJoint(x, y);
  floor.beams = {{2, 3}, {4, 1}};  // grid lines 1 and 2, along y
  floor.walls = {{1, 2}, {3, 4}};  // grid lines 3 and 4, along x
  nlohmann::json document = towertest::BuildingOf({floor});
  document["standardFloors"][0]["rooms"] = {{{"id", 601}, {"edges", {3, 1, 4, 2}}}};
  towertest::OpenBuilding building(document);
  kvqSetPvel(202, 0.5f);
  SpecialWindData data;
  for (int c = 101; c <= 104; ++c) data.MemberLoads[c].resize(1);
  data.RoomShapeFactors[{kvq::services::NaturalFloorId(1), 601}] = {0.8f, -0.5f};

  data.DisplayDirection = 1;
  RoomWindLoads(data, 1, {1, 1, 1, 1}, 1.0);
  EXPECT_TRUE(data.MemberLoads[101][0].empty());
  EXPECT_TRUE(data.MemberLoads[102][0].empty());

  data.DisplayDirection = 2;
  RoomWindLoads(data, 1, {1, 1, 1, 1}, 1.0);
  // L = 8 m, A = 24 m²: q+ = 0.8 x 0.5 x 24 / 8000 x 1000 = 1.2, q- = -0.75.
  for (int beam : {12000001, 12000002}) {
    EXPECT_NEAR(data.MemberLoads[103][0][beam][1], -1.2f, 1e-6) << beam;
    EXPECT_NEAR(data.MemberLoads[104][0][beam][1], 0.75f, 1e-6) << beam;
  }
}

// The floor's lines of the wind calculation log, as the automatic wind writes them into
// "kvqwindforce.txt": Chinese code page, CR LF, no byte-order mark; two runs give the same bytes.
TEST_F(TowerFloorWindTest, TheFloorsLogLinesMatchTheGoldenFile) {
  auto run = [&] {
    OpenWindLog(L"kvqwindforce.txt");
    TallStructureWind(data_, 5, 1, kDirections, kWidths, kDepths, 0);
    CloseWindLog();
    return kvqtest::ReadBytes("kvqwindforce.txt");
  };
  const std::string first = run();
  EXPECT_EQ(run(), first) << "two runs, the same bytes";
  std::ifstream golden(std::string(KVQ_FIXTURES_DIR) + "/wind/kvqwindforce-tower-floor.txt",
                       std::ios::binary);
  std::stringstream expected;
  expected << golden.rdbuf();
  EXPECT_EQ(first, expected.str());
  ASSERT_GE(first.size(), 3u);
  EXPECT_NE(first.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(first.find("\n"), first.find("\r\n") + 1) << "lines end in CR LF";
  // Read back as GBK text by a tool outside the module.
  ASSERT_EQ(std::system("iconv -f CP936 -t UTF-8 kvqwindforce.txt > back.txt"), 0);
  const std::string back = kvqtest::ReadBytes("back.txt");
  EXPECT_EQ(back.rfind("基本风压(kN/m2)         0.55\r\n", 0), 0u);
  EXPECT_NE(back.find("地面粗糙度               B\r\n"), std::string::npos);
}

}  // namespace
