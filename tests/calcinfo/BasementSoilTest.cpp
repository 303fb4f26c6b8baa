// The ground's actions on the basement: earth and water pressure per mesh point of an outer wall on
// the side its outline gives, faces that reach above the ground, soil springs by both methods,
// air-defence and exposed-wall loads, records of walls of solid elements, seismic earth pressure,
// the host's band loads, and groundwater under slabs.
#include "CalcInfoFixture.h"

#include "building/ModelRelationData.h"
#include "coefficients/TemperatureLoad.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

using namespace calcinfotest;

namespace {

constexpr int32_t kSoilWallId = 1000103;
constexpr int kSpringForm = 1016;

// One basement floor 4000 high with its base at -4 m, so that the basement roof is at 0: a square
// of four walls (host numbers 1 to 4, ids 301 to 304) round joints 1 to 4 at 6 m spacing.
kvqhost::BuildingModel SquareBasement(bool firstWallReversed) {
  kvqhost::BuildingModel model;
  model.naturalFloors = {{1, 4000, -4.0}};
  model.standardFloors.resize(1);
  kvqhost::StandardFloor& floor = model.standardFloors[0];
  floor.hostId = 1;
  floor.height = 4000;
  floor.joints = {{0, 0, 101, 0}, {6000, 0, 102, 0}, {6000, 6000, 103, 0}, {0, 6000, 104, 0}};
  floor.grids = {{0, 1, 2, 201}, {0, 2, 3, 202}, {0, 3, 4, 203}, {0, 4, 1, 204}};
  if (firstWallReversed) floor.grids[0] = {0, 2, 1, 201};
  for (int32_t k = 1; k <= 4; ++k) {
    kvqhost::HostWall wall;
    wall.sect = 1;
    wall.grid = k;
    wall.id = 300 + k;
    floor.walls.push_back(wall);
  }
  return model;
}

class BasementSoilTest : public CalcInfoTest {
 public:
  BasementSoilTest() { Build(false); }

  void Build(bool firstWallReversed, double airDefenceLoad = 0.0) {
    kvqhost::BuildingModel model = SquareBasement(firstWallReversed);
    model.standardFloors[0].airDefenceLoad = airDefenceLoad;
    Install(std::move(model));
    Get()->ReadModel();
    Fresh();
    Store().floorCount = 1;
    kvqSetPvel(106, 1);
    kvqSetPvel(1004, 18.0f);  // backfill
    kvqSetPvel(1006, 0.5f);   // earth pressure coefficient
    kvqSetPvel(1008, 10.0f);  // surcharge
    Levels(1.0f, 1.0f);
    for (int32_t id = 301; id <= 304; ++id) DefineWall(id, 1, 0);
    SoilWall();
  }
  void Levels(float ground, float water) {
    kvqSetPvel(1005, ground);
    kvqSetPvel(1007, water);
  }
  void DefineWall(int32_t hostId, int kind, int civilDefence, int solid = 0) {
    SpecialDefine::SWall record;
    record.wallKind = kind;
    record.civilDefence = civilDefence;
    record.solidElement = solid;
    PutSWall(hostId, record);
  }

  // Host wall 1 as an analysis wall along y = 0 from -4 m to 0, meshed 2 × 2: points along 0, 3000,
  // 6000 and up 0, 2000, 4000 (numbered row by row), faces bottom-left, bottom-right, top-left,
  // top-right.
  CPWA& SoilWall() {
    AddNode(1000001, 0, 0, -4000);
    AddNode(1000002, 6000, 0, -4000);
    AddNode(1000003, 6000, 0, 0);
    AddNode(1000004, 0, 0, 0);
    AddLine(1000101, 1000001, 1000002);
    AddLine(1000102, 1000002, 1000003);
    AddLine(kSoilWallId, 1000003, 1000004);
    AddLine(1000104, 1000004, 1000001);
    CPWA wall;
    wall.id = kSoilWallId;
    wall.floor = 1;
    wall.tower = 1;
    wall.numberOnFloor = 1;
    wall.hostEntityId = 301;
    wall.basementKind = 1;
    wall.corners = {1000001, 1000002, 1000003, 1000004};
    wall.boundary = {1000101, 1000102, kSoilWallId, 1000104};
    auto mesh = std::make_shared<CPSup>();
    for (float up : {0.0f, 2000.0f, 4000.0f})
      for (float along : {0.0f, 3000.0f, 6000.0f}) {
        kvq::model::MeshPoint point;
        point.x = along;
        point.y = up;
        mesh->points.push_back(point);
      }
    for (int16_t row : {0, 1})
      for (int16_t column : {0, 1}) {
        kvq::model::MeshFace face;
        face.pointCount = 4;
        const int16_t first = static_cast<int16_t>(row * 3 + column + 1);
        face.points = {first, static_cast<int16_t>(first + 1), static_cast<int16_t>(first + 4),
                       static_cast<int16_t>(first + 3)};
        mesh->faces.push_back(face);
      }
    wall.mesh = mesh;
    Store().AddWall(wall);
    return Wall();
  }
  CPWA& Wall() { return *Store().walls.Find(kSoilWallId); }

  // The values of the face's load under the case (as many as the face has points); none without.
  std::optional<std::vector<float>> FaceLoad(int face, int32_t loadCase, int32_t distribution = 4) {
    const kvq::model::MeshFace& record = Wall().mesh->faces[static_cast<std::size_t>(face - 1)];
    if (!record.loads) return std::nullopt;
    std::optional<std::vector<float>> found;
    for (const auto& [itemCase, load] : *record.loads) {
      if (itemCase != loadCase) continue;
      EXPECT_FALSE(found) << "a second load of case " << loadCase << " on face " << face;
      EXPECT_EQ(load->distribution, distribution);
      found = std::vector<float>(load->values.begin(), load->values.begin() + record.pointCount);
    }
    return found;
  }
  bool AnyFaceLoad(int32_t loadCase) {
    for (int face = 1; face <= 4; ++face)
      if (FaceLoad(face, loadCase)) return true;
    return false;
  }

  kvqtest::LogRecorder log;
};

using Values = std::vector<float>;

// W = 18, X = 0.5, Q = 10, ground and water 1 m above the roof: below the water the backfill weighs
// 8; at -4 m the soil gives (5 × 8 + 10) × 0.5 = 25 and the water 50, on side -1.
TEST_F(BasementSoilTest, WaterAboveTheWallLoadsEveryPointWithWaterAndTheSubmergedBackfill) {
  pipeline.GenBasementSoil();
  EXPECT_EQ(FaceLoad(1, 12), (Values{-25, -25, -17, -17}));
  EXPECT_EQ(FaceLoad(1, 13), (Values{-50, -50, -30, -30}));
  EXPECT_EQ(FaceLoad(4, 12), (Values{-17, -17, -9, -9}));
  EXPECT_EQ(FaceLoad(4, 13), (Values{-30, -30, -10, -10}));
  EXPECT_FALSE(AnyFaceLoad(7));
  EXPECT_EQ(Wall().soilSide, 0);  // no springs unless asked for
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(BasementSoilTest, TheSideFollowsTheOutlineAndAFloorThatIsNoBasementFloorGetsNothing) {
  Build(true);  // the first wall's grid runs against the outline
  pipeline.GenBasementSoil();
  EXPECT_EQ(FaceLoad(1, 13), (Values{50, 50, 30, 30}));

  Build(false);
  kvqSetPvel(106, 0);
  pipeline.GenBasementSoil();
  EXPECT_FALSE(AnyFaceLoad(12));
  EXPECT_FALSE(AnyFaceLoad(13));
}

// The ground at -1 m and the water below the wall: the top faces reach 1 m above the ground. Their points above it
// stand for the ground-line value (Q × X = 5), those below keep their own; the mean times the covered half is spread
// evenly.
TEST_F(BasementSoilTest, AFaceReachingAboveTheGroundGetsItsMeanTimesTheCoveredShare) {
  Levels(-1.0f, -10.0f);
  // The fourth face runs clockwise in the wall's plane: its covered share is measured the same.
  std::array<int16_t, 4>& clockwise = Wall().mesh->faces[3].points;
  std::reverse(clockwise.begin(), clockwise.end());
  pipeline.GenBasementSoil();
  EXPECT_EQ(FaceLoad(1, 12), (Values{-32, -32, -14, -14}));
  EXPECT_EQ(FaceLoad(3, 12), (Values{-4.75f, -4.75f, -4.75f, -4.75f}));  // (-14 - 14 - 5 - 5) / 4 × 0.5
  EXPECT_EQ(FaceLoad(4, 12), (Values{-4.75f, -4.75f, -4.75f, -4.75f}));
  EXPECT_FALSE(AnyFaceLoad(13));  // no water on the wall
}

// m = 1000, springs' ground line at the roof (0): a point of one face of 6 m² stands for 1.5 m².
TEST_F(BasementSoilTest, SoilSpringsByTributaryAreaOrByFaceAveragesPressAgainstTheSoil) {
  struct Case {
    const wchar_t* key;
    float corner, bottomMiddle, centre, topMiddle;
  };
  // By face averages a point at the ground line takes a share of its faces' mean depth.
  for (const Case& c : {Case{L"1", 6e6f, 12e6f, 12e6f, 0.0f}, Case{L"2", 5.25e6f, 10.5e6f, 12e6f, 1.5e6f}}) {
    Build(false);
    SetKeys({std::wstring(L"回填土单压弹簧刚度计算方式=") + c.key});
    kvqSetPvel(kSpringForm, 101602);
    kvqSetPvel(1001, 1000.0f);
    pipeline.GenBasementSoil();
    const CPSup& mesh = *Wall().mesh;
    EXPECT_FLOAT_EQ(mesh.points[0].springStiffness, c.corner) << c.key;
    EXPECT_FLOAT_EQ(mesh.points[1].springStiffness, c.bottomMiddle) << c.key;
    EXPECT_FLOAT_EQ(mesh.points[4].springStiffness, c.centre) << c.key;
    EXPECT_FLOAT_EQ(mesh.points[7].springStiffness, c.topMiddle) << c.key;
    // The soil lies on side -1, outside the square: the springs push towards -y.
    EXPECT_EQ(mesh.springDirection, (std::array<int32_t, 3>{0, -1, 0})) << c.key;
    EXPECT_EQ(Wall().soilSide, -1);
  }
}

TEST_F(BasementSoilTest, AirDefenceAndExposedWallLoadsActOnEveryFaceFromTheirOutline) {
  struct Case {
    int kind, civilDefence;
    float expected;  // on every point of every face, case 7
  };
  const Case cases[] = {
      {1, 1, -50.0f},   // an outer air-defence wall: the floor's load on the soil side
      {2, 1, -110.0f},  // an exposed wall: its default load, and no air-defence load besides
      {0, 1, -50.0f},   // an air-defence wall that is no outer wall: on its air-defence outline
  };
  for (const Case& c : cases) {
    Build(false, 50.0);
    for (int32_t id = 301; id <= 304; ++id) DefineWall(id, c.kind, c.civilDefence);
    Wall().basementKind = c.kind;
    pipeline.GenBasementSoil();
    for (int face = 1; face <= 4; ++face)
      EXPECT_EQ(FaceLoad(face, 7), (Values(4, c.expected))) << c.kind << " face " << face;
  }
}

// The water level cuts the wall at -2 m: water from 20 at the bottom; soil in two trapezoids that
// meet at the water level, the lower with the submerged weight.
TEST_F(BasementSoilTest, AWallOfSolidElementsGetsRecordsOfWaterAndOfSoilAboveAndBelowTheWater) {
  DefineWall(301, 1, 0, 1);
  Levels(1.0f, -2.0f);
  pipeline.GenBasementSoil();
  ASSERT_TRUE(Wall().extraLoads);
  std::vector<std::array<double, 6>> records;
  for (const kvq::model::WallExtraLoad& load : *Wall().extraLoads) {
    const auto& r = load.record;
    records.push_back({double(load.loadCase), r.typeCode, r.lowerValue, r.upperValue, r.bandStart, r.bandHeight});
  }
  EXPECT_EQ(records,
            (std::vector<std::array<double, 6>>{{13, 75, -20, 0, 0, 2},       // water to the water level
                                                {12, 75, -31, -23, 0, 2},     // (2 × 8 + 2 × 18 + 10) × 0.5 below it
                                                {12, 75, -23, -14, 2, 2}}));  // to the ground's value at the top
}

TEST_F(BasementSoilTest, SeismicEarthPressureActsOnTheWallsFacingEachDirectionAndNeedsAHeight) {
  const auto seismic = [] {
    kvqSetPvel(1010, 1);
    kvqSetPvel(1011, 1.0f);
    kvqSetPvel(1012, 10.0f);
    kvqSetPvel(1013, 10.0f);
  };
  seismic();
  // The ground at the bottom of the basement: no depth, no height given, so no distribution.
  Levels(-4.0f, -10.0f);
  pipeline.GenBasementSoil();
  for (int32_t loadCase : {16, 17, 18, 19}) EXPECT_FALSE(AnyFaceLoad(loadCase)) << loadCase;
  EXPECT_EQ(log.warnings.size(), 1u);

  // The ground at the roof: H = 4 m; p(z) = 5 cos(-z π / 8) less its value at the bottom (0). The
  // wall turned to its soil faces +x, so it takes the direction at 90° only.
  Build(false);
  seismic();
  Levels(0.0f, -10.0f);
  pipeline.GenBasementSoil();
  const std::optional<Values> pressure = FaceLoad(1, 18);
  ASSERT_TRUE(pressure);
  EXPECT_NEAR((*pressure)[0], 0.0f, 1e-5);
  EXPECT_NEAR((*pressure)[2], -3.535534f, 1e-5);
  EXPECT_EQ(FaceLoad(3, 18)->at(2), -5.0f);
  for (int32_t loadCase : {16, 17, 19}) EXPECT_FALSE(AnyFaceLoad(loadCase)) << loadCase;
}

TEST_F(BasementSoilTest, TheHostsBandLoadsReachTheFacesOfMeshedWalls) {
  kvqhost::BuildingModel model = SquareBasement(false);
  kvqhost::HostLoadDef band;
  band.type = 75.0;
  band.r[0] = 20.0;  // at the band's bottom
  band.r[1] = 10.0;  // at its top
  band.r[2] = 0.0;
  band.r[3] = 4.0;
  model.loadDefs = {band};
  model.memberLoads = {{1, 1, 1, 1, 1, 0}, {1, 1, 1, 5, 1, 0}};  // dead, and a case the step skips
  Install(std::move(model));
  Get()->ReadModel();
  Fresh();
  Store().floorCount = 1;
  kvqSetPvel(106, 0);
  SoilWall();
  pipeline.GenBasementSoil();
  // On a straight wall the host's values act against the mesh's side.
  EXPECT_EQ(FaceLoad(1, 1), (Values{-20, -20, -15, -15}));
  EXPECT_EQ(FaceLoad(4, 1), (Values{-15, -15, -10, -10}));
  EXPECT_FALSE(AnyFaceLoad(5));
}

// Gradient case 2 of the wall (host wall 301 of floor key 0): case 21 on every face, with the
// gradient's second and fourth values, whether or not the wall meets the soil.
TEST_F(BasementSoilTest, TheWallsTemperatureGradientsReachEveryFace) {
  TemperatureLoad::CVornTemp& temperatures = *TemperatureLoad::GetTemperatureStore();
  temperatures.gradCases = {{L"A", {}}, {L"B", {}}};
  temperatures.SetGradValue(2, 0, 301, 3, 5, 0.1f, 0.2f);
  kvqSetPvel(106, 0);
  pipeline.GenBasementSoil();
  for (int face = 1; face <= 4; ++face) EXPECT_EQ(FaceLoad(face, 21, 2), (Values{5, 0.2f, 0, 0})) << face;
  EXPECT_FALSE(AnyFaceLoad(20));
  EXPECT_FALSE(AnyFaceLoad(12));
}

class SlabGroundwaterTest : public BasementSoilTest {
 public:
  // A meshed slab of floor 1 whose lowest-numbered corner lies at z.
  CPSB& Slab(float z, int32_t thickness) {
    AddNode(1000011, 0, 0, z);
    AddNode(1000012, 6000, 0, z);
    AddNode(1000013, 6000, 6000, z);
    AddLine(1000111, 1000011, 1000012);
    AddLine(1000112, 1000012, 1000013);
    AddLine(1000113, 1000013, 1000011);
    CPSB& slab = AddSlab(1000500, 3, 0, {1000111, 1000112, 1000113});
    slab.numberOnFloor = 1;
    slab.thickness = thickness;
    slab.mesh = std::make_shared<CPSup>();
    return slab;
  }
  std::vector<float> WaterLoads() {
    std::vector<float> values;
    const CPSB& slab = *Store().slabs.Find(1000500);
    if (slab.loads)
      for (const auto& [loadCase, load] : *slab.loads)
        if (loadCase == 13) values.push_back(load->values[0]);
    return values;
  }
  // Two towers on floor 1, each under a tower floor of floor 2 with the outline given.
  void TwoTowersUnder(const kvq::tower::Polygon& first, const kvq::tower::Polygon& second) {
    auto& floors = GetTowerData()->m_vFlrTow;
    floors.resize(2);
    for (int32_t tower : {1, 2}) {
      StructureTowerInfo::STow& lower = floors[0][tower];
      lower.nFlr = 1;
      lower.nTow = tower;
      lower.vUpTow = {{2, tower}};
      StructureTowerInfo::STow& upper = floors[1][tower];
      upper.nFlr = 2;
      upper.nTow = tower;
      upper.vPoly = tower == 1 ? first : second;
    }
  }
};

// The head under a defined slab is measured from its underside: 1 m of water less the 1 m to its
// top plus its thickness.
TEST_F(SlabGroundwaterTest, ADefinedSlabIsPushedUpWhenItsUndersideIsAMillimetreBelowTheWater) {
  Levels(1.0f, -1.0f);
  Slab(-1000.0f, 1).specialValue = 1.0f;
  pipeline.GenBasementSoil();
  ASSERT_EQ(WaterLoads().size(), 1u);
  EXPECT_FLOAT_EQ(WaterLoads()[0], -0.01f);

  Fresh();
  Store().floorCount = 1;
  Slab(-1000.0f, 0).specialValue = 1.0f;
  pipeline.GenBasementSoil();
  EXPECT_TRUE(WaterLoads().empty());
}

TEST_F(SlabGroundwaterTest, AnUncoveredBasementSlabUnderSeveralTowersIsLoadedOnce) {
  SetKeys({L"地下室顶板自动计算地下水压力=1"});
  Levels(1.0f, 0.0f);
  const kvq::tower::Polygon farAway{{20000, 0}, {26000, 0}, {26000, 6000}, {20000, 6000}};
  const kvq::tower::Polygon overSlab{{0, 0}, {8000, 0}, {8000, 8000}, {0, 8000}};
  TwoTowersUnder(farAway, farAway);
  Slab(-1000.0f, 200);
  pipeline.GenBasementSoil();
  EXPECT_EQ(WaterLoads(), (std::vector<float>{10.0f}));  // 1 m of water, once

  Fresh();
  Store().floorCount = 1;
  TwoTowersUnder(farAway, overSlab);
  Slab(-1000.0f, 200);
  pipeline.GenBasementSoil();
  EXPECT_TRUE(WaterLoads().empty());
}

// H = 4 m, r = 1000, a = 10: a roof slab 1 m below the ground takes
// sin(-1 × π/2 / 4) × (-π/4 / 4 × 1000 × 10) = 751.397 in each direction, unless a tower covers it.
TEST_F(SlabGroundwaterTest, SeismicEarthPressureActsOnTheUncoveredBasementRoofSlabs) {
  const auto seismicRoofLoads = [this] {
    std::vector<std::pair<int32_t, float>> loads;
    const CPSB& slab = *Store().slabs.Find(1000500);
    if (slab.loads)
      for (const auto& [loadCase, load] : *slab.loads) {
        EXPECT_EQ(load->direction, 2);
        EXPECT_EQ(load->distribution, 4);
        loads.emplace_back(loadCase, load->values[0]);
      }
    return loads;
  };
  for (const bool covered : {false, true}) {
    Build(false);
    kvqSetPvel(1010, 1);
    kvqSetPvel(1011, 1.0f);
    kvqSetPvel(1012, 10.0f);
    kvqSetPvel(1013, 10.0f);
    kvqSetPvel(1014, 1.0f);
    Levels(0.0f, -10.0f);
    const kvq::tower::Polygon overSlab{{0, 0}, {8000, 0}, {8000, 8000}, {0, 8000}};
    const kvq::tower::Polygon farAway{{20000, 0}, {26000, 0}, {26000, 6000}, {20000, 6000}};
    TwoTowersUnder(farAway, covered ? overSlab : farAway);
    Slab(-1000.0f, 200);
    pipeline.GenBasementSoil();
    const auto loads = seismicRoofLoads();
    if (covered) {
      EXPECT_TRUE(loads.empty());
      continue;
    }
    ASSERT_EQ(loads.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(loads[k].first, static_cast<int32_t>(16 + k));
      EXPECT_NEAR(loads[k].second, 751.3972f, 1e-3);
    }
  }
}

}  // namespace
