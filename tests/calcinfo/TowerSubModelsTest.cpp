// Tower sub-models: two towers on a podium are written as one sub-model each, with their share of
// the podium; the podium's overhanging beam chains are trimmed; the main model, the stores, the
// run parameter and the folder are given back, also when writing one sub-model fails.
#include "SubModelFixture.h"

#include "building/ModelRelationData.h"
#include "generation/submodels/TowerSplit.h"
#include "services/ProjectFolders.h"
#include "tower/Tower.h"

#include <algorithm>

using namespace calcinfotest;
namespace fs = std::filesystem;

namespace {

constexpr int kSplitTowersSwitch = 625;

// Natural floors of one standard floor, storey heights in mm.
kvqhost::BuildingModel StoreysOf(const std::vector<int>& heights) {
  kvqhost::BuildingModel model;
  model.standardFloors.resize(1);
  model.standardFloors[0].hostId = 10;
  model.standardFloors[0].height = heights.front();
  double base = 0.0;
  for (const int height : heights) {
    model.naturalFloors.push_back({1, height, base});
    base += height / 1000.0;
  }
  return model;
}

StructureTowerInfo::STow& TowerFloorRecord(int floor, int tower, int height, float x0, float x1) {
  auto& floors = GetTowerData()->m_vFlrTow;
  if (floors.size() < static_cast<std::size_t>(floor)) floors.resize(static_cast<std::size_t>(floor));
  StructureTowerInfo::STow& record = floors[static_cast<std::size_t>(floor - 1)][tower];
  record.nFlr = floor;
  record.nTow = tower;
  record.nTowH = height;
  record.vPoly = {{x0, 0.0f}, {x1, 0.0f}, {x1, 10000.0f}, {x0, 10000.0f}};
  return record;
}

void LinkTowerFloors(int lowerFloor, int lowerTower, int upperFloor, int upperTower) {
  GetTowerData()->m_vFlrTow[static_cast<std::size_t>(lowerFloor - 1)][lowerTower].vUpTow.push_back(
      {upperFloor, upperTower});
  GetTowerData()->m_vFlrTow[static_cast<std::size_t>(upperFloor - 1)][upperTower].vDownTow.push_back(
      {lowerFloor, lowerTower});
}

// A podium (tower 1) of podiumFloors storeys from x 0 to 40000 carries tower 2 (x 0 to 10000) and
// tower 3 (x 30000 to 40000) for two storeys; every storey podiumHeight or 4000 mm high.
// The podium may carry another tower number.
void PodiumWithTwoTowers(int podiumFloors, int podiumHeight, int podiumTower = 1) {
  for (int floor = 1; floor <= podiumFloors; ++floor) {
    TowerFloorRecord(floor, podiumTower, podiumHeight, 0.0f, 40000.0f);
    if (floor > 1) LinkTowerFloors(floor - 1, podiumTower, floor, podiumTower);
  }
  for (int floor = podiumFloors + 1; floor <= podiumFloors + 2; ++floor) {
    TowerFloorRecord(floor, 2, 4000, 0.0f, 10000.0f);
    TowerFloorRecord(floor, 3, 4000, 30000.0f, 40000.0f);
    LinkTowerFloors(floor - 1, floor == podiumFloors + 1 ? podiumTower : 2, floor, 2);
    LinkTowerFloors(floor - 1, floor == podiumFloors + 1 ? podiumTower : 3, floor, 3);
  }
}

class TowerSubModelTest : public SubModelTest {
 public:
  TowerSubModelTest() {
    Install(StoreysOf({4000, 4000, 4000, 4000}));
    Get()->ReadModel();
    kvqSetPvel(kSplitTowersSwitch, 1);
    kvqSetPvel(kSubModelRunParameter, 1);
    Store().floorCount = 4;
  }

  // Two storeys of podium under towers 2 and 3: a column line at x 5000 (under tower 2), 20000
  // (within both widened regions) and 35000 (under tower 3), joined by podium beams on floors 1
  // and 2, and a column on each tower floor. Node n of floor f is f × 1,000,000 + n.
  void BuildTwoTowerModel(int podiumTower = 1) {
    PodiumWithTwoTowers(2, 4000, podiumTower);
    const float xs[] = {5000.0f, 20000.0f, 35000.0f};
    for (int32_t n = 1; n <= 3; ++n) AddNode(n, xs[n - 1], 5000.0f, 0.0f);
    for (int32_t floor = 1; floor <= 4; ++floor)
      for (int32_t n = 1; n <= 3; ++n) {
        if (floor > 2 && n == 2) continue;
        const int32_t tower = floor <= 2 ? podiumTower : n == 1 ? 2 : 3;
        AddNode(floor * 1000000 + n, xs[n - 1], 5000.0f, 4000.0f * floor).tower = tower;
        ColumnWithElement(floor * 1000000 + 100 + n, floor * 1000000 + n, (floor - 1) * 1000000 + n, tower);
      }
    for (int32_t floor = 1; floor <= 2; ++floor) {
      AddBeam(floor * 1000000 + 201, floor * 1000000 + 1, floor * 1000000 + 2).tower = podiumTower;
      AddBeam(floor * 1000000 + 202, floor * 1000000 + 2, floor * 1000000 + 3).tower = podiumTower;
    }
  }
};

TEST_F(TowerSubModelTest, TwoTowersOnAPodiumAreWrittenAsOneSubModelEach) {
  BuildTwoTowerModel();
  Store().loads.craneLoads[2000201] = std::make_shared<std::vector<CPLoadData::SCraneLoad>>(1);
  const auto before = MainCounts();
  kvqtest::LogRecorder log;

  recorder.GenTowerSubModels();

  ASSERT_EQ(recorder.written.size(), 2u);
  const WrittenSubModel& west = recorder.written.at("$auto_002");
  const WrittenSubModel& east = recorder.written.at("$auto_003");
  // The podium columns under each tower and at x 20000 (inside both widened regions); a podium
  // beam goes where its two ends are: from x 5000 to 20000 to tower 2 only.
  EXPECT_EQ(west.columns, (std::set<int32_t>{1000101, 1000102, 2000101, 2000102, 3000101, 4000101}));
  EXPECT_EQ(east.columns, (std::set<int32_t>{1000102, 1000103, 2000102, 2000103, 3000103, 4000103}));
  EXPECT_EQ(west.beams, (std::set<int32_t>{1000201, 2000201}));
  EXPECT_EQ(east.beams, (std::set<int32_t>{1000202, 2000202}));
  EXPECT_EQ(west.nodes, (std::set<int32_t>{1, 2, 1000001, 1000002, 2000001, 2000002, 3000001, 4000001}));
  for (const WrittenSubModel* seen : {&west, &east}) {
    EXPECT_TRUE(seen->current);
    EXPECT_NE(seen->store, &Store());
    EXPECT_EQ(seen->runParameter, 0);
    EXPECT_EQ(seen->craneLoads, 0u);
  }
  EXPECT_EQ(std::count(log.warnings.begin(), log.warnings.end(), L"分塔模型中不考虑吊车荷载"), 2);

  for (const char* part : {"$auto_002", "$auto_003"}) EXPECT_TRUE(fs::exists(project / part / "demo.pmd")) << part;
  ASSERT_TRUE(fs::exists(project / "$auto"));
  const ProjectFolders& folders = *GetProjectFolders();
  std::vector<int> values;
  folders.TowerPartValues(2, 1, values);
  EXPECT_EQ(values, (std::vector<int>{2, 3}));  // the podium floor 1 is shared by both
  folders.TowerPartValues(4, 3, values);
  EXPECT_EQ(values, (std::vector<int>{3}));

  ExpectEverythingGivenBack();
  EXPECT_EQ(MainCounts(), before);
  EXPECT_EQ(Store().loads.craneLoads.size(), 1u);
}

TEST_F(TowerSubModelTest, APodiumOfATowersNumberGoesToThatTowerWholeAndToTheOtherByItsRegion) {
  BuildTwoTowerModel(2);
  recorder.GenTowerSubModels();
  ASSERT_EQ(recorder.written.size(), 2u);
  EXPECT_EQ(recorder.written.at("$auto_002").beams, (std::set<int32_t>{1000201, 1000202, 2000201, 2000202}));
  EXPECT_EQ(recorder.written.at("$auto_003").beams, (std::set<int32_t>{1000202, 2000202}));
  EXPECT_EQ(recorder.written.at("$auto_002").columns,
            (std::set<int32_t>{1000101, 1000102, 1000103, 2000101, 2000102, 2000103, 3000101, 4000101}));
}

TEST_F(TowerSubModelTest, AFailingSubModelStillGivesBackTheStoresTheParameterAndTheFolder) {
  BuildTwoTowerModel();
  recorder.failIn = "$auto_002";
  EXPECT_THROW(recorder.GenTowerSubModels(), std::runtime_error);
  EXPECT_EQ(recorder.written.size(), 1u);
  ExpectEverythingGivenBack();
}

TEST_F(TowerSubModelTest, OneTowerOrTheSwitchOffWritesNoPartsAndDropsAnEarlierAutoFile) {
  for (const bool switchedOff : {false, true}) {
    Fresh();
    recorder.data = &Store();
    Store().floorCount = 4;
    GetTowerData()->m_vFlrTow.clear();
    for (int floor = 1; floor <= 4; ++floor) TowerFloorRecord(floor, 1, 4000, 0.0f, 40000.0f);
    if (switchedOff) PodiumWithTwoTowers(2, 4000);
    kvqSetPvel(kSplitTowersSwitch, switchedOff ? 0 : 1);
    kvqtest::WriteBytes(project / "$auto", "1\r\n1\r\n$auto_001\r\n# Origin Tower NO->Part NO\r\n0");
    GetProjectFolders()->Reload();

    recorder.GenTowerSubModels();

    EXPECT_TRUE(recorder.written.empty()) << switchedOff;
    EXPECT_FALSE(fs::exists(project / "$auto")) << switchedOff;
    EXPECT_TRUE(GetProjectFolders()->Parts().empty()) << switchedOff;
  }
}

TEST_F(TowerSubModelTest, APodiumBeamChainHangingOutOfTheTowerIsTrimmedToTheFirstSharedNode) {
  BuildTwoTowerModel();
  // From the column at x 5000 a chain of two beams runs out to x -6000, beyond tower 2's own outline
  // (x 0 to 10000) but inside its widened region; a third beam ends at x 8000, inside the outline.
  AddNode(2000004, -3000.0f, 5000.0f, 8000.0f).tower = 1;
  AddNode(2000005, -6000.0f, 5000.0f, 8000.0f).tower = 1;
  AddNode(2000006, 8000.0f, 8000.0f, 8000.0f).tower = 1;
  AddBeam(2000203, 2000001, 2000004);
  AddBeam(2000204, 2000004, 2000005);
  AddBeam(2000205, 2000001, 2000006);

  recorder.GenTowerSubModels();

  const WrittenSubModel& west = recorder.written.at("$auto_002");
  EXPECT_EQ(west.beams, (std::set<int32_t>{1000201, 2000201, 2000205}));
  EXPECT_FALSE(west.nodes.contains(2000004));
  EXPECT_FALSE(west.nodes.contains(2000005));
  EXPECT_TRUE(west.nodes.contains(2000006));
  EXPECT_TRUE(Store().beams.Contains(2000204));  // the main model keeps them
}

// The podium region of a tower is its outline widened by the height below its split floor, by at
// least 15 m.
TEST_F(TowerSubModelTest, ThePodiumRegionIsWidenedByTheHeightBelowButAtLeastFifteenMetres) {
  struct Case {
    int podiumFloors;
    int storeyHeight;
    float widening;
  };
  for (const Case& c : {Case{2, 4000, 15000.0f}, Case{6, 3300, 19800.0f}}) {
    GetTowerData()->m_vFlrTow.clear();
    std::vector<int> heights(static_cast<std::size_t>(c.podiumFloors), c.storeyHeight);
    heights.insert(heights.end(), {4000, 4000});
    Install(StoreysOf(heights));
    Get()->ReadModel();
    PodiumWithTwoTowers(c.podiumFloors, c.storeyHeight);

    const kvq::gen::TowerSplit split = kvq::gen::SplitTowers(c.podiumFloors + 2);

    ASSERT_EQ(split.SubModels(), (std::vector<int>{2, 3})) << c.podiumFloors;
    const kvq::gen::PlanOutline& region = split.podiumRegions.at(2);
    ASSERT_EQ(region.Count(), 4);
    EXPECT_NEAR(*std::min_element(region.x.begin(), region.x.end()), -c.widening, 1.0f) << c.podiumFloors;
    EXPECT_NEAR(*std::max_element(region.x.begin(), region.x.end()), 10000.0f + c.widening, 1.0f) << c.podiumFloors;
    EXPECT_NEAR(*std::max_element(region.y.begin(), region.y.end()), 10000.0f + c.widening, 1.0f) << c.podiumFloors;
  }
}

}  // namespace
