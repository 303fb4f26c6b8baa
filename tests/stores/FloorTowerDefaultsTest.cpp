// The default attributes of tower floors on a small building: the bottom strengthened region and
// the constrained edge members by height, storeys and parameters, the seismic grades next to
// strengthened storeys, the materials from the floor settings, and the reset command.
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "core/HostScript.h"
#include "host/HostApp.h"
#include "mfc/MessageBox.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "tower/Tower.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace StructureTowerInfo;

namespace {

// Opens a building of `count` storeys of `height` mm from 0.0 m, all on standard floor 1 with the
// given layer parameters; with spatialTop the top storey stands on a spatial standard floor whose
// joints lie 800 and 2500 mm above its top.
void OpenStoreys(int count, int height, const std::string& layerPara = "[]", bool spatialTop = false) {
  std::ostringstream json;
  json << R"({"format": "kvq-building-model", "version": 1, "naturalFloors": [)";
  for (int n = 1; n <= count; ++n)
    json << (n > 1 ? ", " : "") << R"({"std": )" << (spatialTop && n == count ? 2 : 1) << R"(, "height": )" << height
         << R"(, "base": )" << (n - 1) * height / 1000.0 << "}";
  json << R"(], "standardFloors": [{"hostId": 1, "height": )" << height << R"(, "layerPara": )" << layerPara << "}";
  if (spatialTop)
    json << R"(, {"hostId": -2, "height": )" << height
         << R"(, "joints": [{"id": 5001, "x": 0, "y": 0, "dz": 800}, {"id": 5002, "x": 6000, "y": 0, "dz": 2500}]})";
  json << "]}";
  std::ofstream("project.building.json") << json.str();
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(std::filesystem::current_path(), error)) << error;
}

// Tower 1 on every floor, each tower floor linked with the ones above and below.
void StandTower(CPTowPre& data, int count) {
  data.m_vFlrTow.assign(static_cast<std::size_t>(count), {});
  for (int f = 1; f <= count; ++f) {
    STow& tower = data.m_vFlrTow[static_cast<std::size_t>(f - 1)][1];
    tower.nFlr = f;
    tower.nTow = 1;
    if (f > 1) tower.vDownTow = {{f - 1, 1}};
    if (f < count) tower.vUpTow = {{f + 1, 1}};
  }
}

STow& Storey(CPTowPre& data, int floor) { return *data.FindSTow(floor, 1); }

std::vector<int> FloorsWith(CPTowPre& data, std::uint8_t STow::*flag) {
  std::vector<int> floors;
  for (int f = 1; f <= static_cast<int>(data.m_vFlrTow.size()); ++f)
    if (Storey(data, f).*flag == 1) floors.push_back(f);
  return floors;
}

TEST(FloorTowerDefaults, TheBottomStrengthenedRegionFollowsHeightStoreysAndParameters) {
  struct Case {
    const char* what;
    int storeyHeight;
    int transferFloor;    // parameter 105
    int embeddingFloor;   // parameter 108
    int codeType;
    int flaggedBefore;    // a floor whose flag was set by an earlier run (0: none)
    std::vector<int> region;
  };
  const Case cases[] = {
      {"10 storeys of 3.0 m: 30 m, the two lowest", 3000, 0, 0, 0, 0, {1, 2}},
      {"10 storeys of 2.0 m: 20 m, the lowest", 2000, 0, 0, 0, 0, {1}},
      {"transfer floor 4: up to floor 6", 3000, 4, 0, 0, 0, {1, 2, 3, 4, 5, 6}},
      {"embedding floor 2: none up to it", 3000, 0, 2, 0, 0, {}},
      {"a flag set before stays", 3000, 0, 0, 0, 8, {1, 2, 8}},
      {"code type 1: recomputed, below a sixth of the height", 3000, 0, 0, 1, 8, {1, 2}},
      {"code type 2, 2.0 m storeys", 2000, 0, 0, 2, 8, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenStoreys(10, c.storeyHeight);
    kvqSetPvel(105, c.transferFloor);
    kvqSetPvel(108, c.embeddingFloor);
    kvqhost::SetBuildingCodeType(c.codeType);
    CPTowPre data;
    StandTower(data, 10);
    if (c.flaggedBefore != 0) Storey(data, c.flaggedBefore).bDBJQ = 1;
    data.RefreshFloorDefaults();
    EXPECT_EQ(FloorsWith(data, &STow::bDBJQ), c.region);
    EXPECT_EQ(Storey(data, 4).nTowH, c.storeyHeight);
  }
}

TEST(FloorTowerDefaults, StrengthenedStoreysRaiseTheGradesNextToThemAndMarkEdgeMembers) {
  OpenStoreys(10, 3000);
  kvqSetPvelTable(111, std::vector<std::int32_t>{1, 5});
  kvqSetPvel(701, 70103);
  kvqSetPvel(702, 70104);
  kvqSetPvel(703, 70103);
  CPTowPre data;
  StandTower(data, 10);
  data.RefreshFloorDefaults();
  EXPECT_EQ(FloorsWith(data, &STow::bJQ), (std::vector<int>{5}));
  // Floors 1 and 2 are the bottom region, floor 3 stands on it; 4 and 6 are next to floor 5.
  EXPECT_EQ(FloorsWith(data, &STow::bYBZ), (std::vector<int>{1, 2, 3, 4, 5, 6}));

  const STow& above = Storey(data, 6);  // column, main beam, secondary beam, wall, brace
  EXPECT_EQ(above.nKZ, (std::array<std::int32_t, 5>{-70102, -70103, -70106, -70102, -70103}));
  EXPECT_EQ(above.nSteelKZ, (std::array<std::int32_t, 4>{-70103, -70104, -70106, -70104}));
  // The braces' constructional grades follow the raised column grades.
  EXPECT_EQ(above.nKZGZ, (std::array<std::int32_t, 5>{-70102, -70103, -70106, -70102, -70102}));
  EXPECT_EQ(above.nSteelKZGZ, (std::array<std::int32_t, 4>{-70103, -70104, -70106, -70103}));
  const STow& away = Storey(data, 8);
  EXPECT_EQ(away.nKZ, (std::array<std::int32_t, 5>{-70103, -70103, -70106, -70103, -70103}));
}

TEST(FloorTowerDefaults, BottomRegionWallsAreRaisedByTransferAndSystemAndNotBeyondSpecialGradeOne) {
  struct Case {
    std::int32_t wallGrade;  // parameter 703
    int transferFloor;       // parameter 105, 3 floors above the basement raises
    bool raisedSystem;       // parameter 101 = 10106 with parameter 506
    bool strengthened;       // floor 1 is a strengthened storey
    std::int32_t floorOneWall;
  };
  const Case cases[] = {
      {70104, 0, false, false, -70104}, {70104, 3, false, false, -70103}, {70104, 3, true, false, -70102},
      {70104, 3, true, true, -70101},   {70101, 3, true, true, -70101},   {70104, 0, false, true, -70103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wallGrade << " transfer " << c.transferFloor << " system " << c.raisedSystem
                                    << " strengthened " << c.strengthened);
    OpenStoreys(10, 3000);
    kvqSetPvel(703, c.wallGrade);
    kvqSetPvel(105, c.transferFloor);
    kvqSetPvel(101, c.raisedSystem ? 10106 : 10101);
    kvqSetPvel(506, 1);
    if (c.strengthened) kvqSetPvelTable(111, std::vector<std::int32_t>{1, 1});
    CPTowPre data;
    StandTower(data, 10);
    data.RefreshFloorDefaults();
    EXPECT_EQ(Storey(data, 1).nKZ[3], c.floorOneWall);
  }
}

TEST(FloorTowerDefaults, TheEngineersGradesStayAndFloorsBelowTheEmbeddingLevelTakeGradeFour) {
  OpenStoreys(4, 3000);
  kvqSetPvel(701, 70102);
  kvqSetPvel(106, 2);
  kvqSetPvel(108, 2);
  kvqSetPvel(345, 1);
  CPTowPre data;
  StandTower(data, 4);
  Storey(data, 1).nKZ[0] = 70101;  // set by the engineer
  data.RefreshFloorDefaults();
  // Floor 1 lies one floor below the embedding level: its defaults become grade four, its
  // constructional grades one level lower than the grade.
  const STow& first = Storey(data, 1);
  EXPECT_EQ(first.nKZ, (std::array<std::int32_t, 5>{70101, -70105, -70105, -70105, -70105}));
  EXPECT_EQ(first.nKZGZ[0], -70102);
  EXPECT_EQ(first.nKZGZ[1], -70103);
  EXPECT_EQ(Storey(data, 2).nKZ[1], -70102);
}

TEST(FloorTowerDefaults, MaterialsAndRebarComeFromTheFloorSettingsAndASpatialStoreySpansItsJoints) {
  // Beam, wall, column, slab, brace concrete x 10, steel 345, then rebar levels at places 7, 8, 12,
  // 16, 17 and 19.
  OpenStoreys(3, 3000, "[300, 350, 400, 250, 450, 345, 0, 3, 2, 0, 0, 0, 4, 0, 0, 0, 1, 6, 0, 51]", true);
  kvqSetPvel(819, 0.25f);
  kvqSetPvel(821, 0.3f);
  kvqSetPvelTable(823, std::vector<std::int32_t>{1, 2});
  CPTowPre data;
  StandTower(data, 3);
  data.RefreshFloorDefaults();
  const STow& second = Storey(data, 2);
  EXPECT_EQ(second.fColumnC, -40.0f);
  EXPECT_EQ(second.fBeamC, -30.0f);
  EXPECT_EQ(second.fWallC, -35.0f);
  EXPECT_EQ(second.fSlabC, -25.0f);
  EXPECT_EQ(second.fBraceC, -45.0f);
  EXPECT_EQ(second.nSteel, -80202);
  // Column, beam, wall bars; column, beam, edge-member stirrups (no setting: nothing derived, the
  // members keep the default of their kind); wall horizontal and vertical bars.
  EXPECT_EQ(second.nRebar,
            (std::array<std::int32_t, 8>{-81103, -81104, -81105, -81102, -81101, 0, -81152, -81105}));
  EXPECT_EQ(second.fWallRho, -0.3f);
  EXPECT_EQ(Storey(data, 1).fWallRho, -0.25f);
  EXPECT_EQ(second.nTowH, 3000);
  // The spatial top: joints at 6.0 + 3.0 m plus 0.8 and 2.5 m.
  EXPECT_EQ(Storey(data, 3).nTowH, 1700);
  EXPECT_FLOAT_EQ(Storey(data, 3).fBaseZ, 9.8f);
  EXPECT_EQ(Storey(data, 3).fColumnC, 0.0f);  // the spatial floor gives no settings
}

TEST(FloorTowerDefaults, ResettingAsksAndOnOkForgetsTheEngineersFlagsGradesAndMarks) {
  OpenStoreys(10, 3000, "[300, 300, 300, 300, 300, 235]");
  kvqSetPvel(701, 70103);
  CPTowPre& data = *GetTowerData();
  StandTower(data, 10);
  const CPTowPre::FloorKey key{kvq::services::NaturalFloorId(8), 1};
  data.m_mapUserSet[key] = 0x11F;
  STow& eighth = Storey(data, 8);
  eighth.bDBJQ = 1;
  eighth.nKZ[0] = 70101;
  eighth.nRebar[0] = 81105;
  eighth.fColumnC = 60;

  // The tower module holds this data already: entering it does not analyse afresh.
  CPModuleInterface::SetMode(kModeTower);
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"messagebox cancel\n", error)) << error;
  OnCmdTOWER_RESETPROP();
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"确认要重置所有楼层属性及材料信息?");
  EXPECT_EQ(data.m_mapUserSet[key], 0x11F);
  EXPECT_EQ(eighth.bDBJQ, 1);
  EXPECT_EQ(eighth.nKZ[0], 70101);
  EXPECT_EQ(eighth.fColumnC, 60.0f);
  EXPECT_EQ(Storey(data, 1).nKZ[0], 0);

  OnCmdTOWER_RESETPROP();  // no scripted answer: OK
  EXPECT_EQ(data.m_mapUserSet[key], 0x113);
  EXPECT_EQ(FloorsWith(data, &STow::bDBJQ), (std::vector<int>{1, 2}));
  EXPECT_EQ(eighth.nKZ[0], -70103);
  EXPECT_EQ(eighth.nRebar[0], 0);  // the floor gives no rebar levels
  EXPECT_EQ(eighth.fColumnC, -30.0f);
  EXPECT_EQ(eighth.nSteel, -80201);
}

}  // namespace
