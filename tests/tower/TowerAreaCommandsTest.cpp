// The tower area commands without polygon arithmetic: shielding areas (all polygons first, a
// cancel keeps everything, floors off the table refused), clearing shielding and tower data (asked
// first), split-area ranges with the question per floor and their deletion by pick; the integer
// list reader of the tower parameters.
#include "TowerDataFixture.h"
#include "core/HostRecord.h"
#include "host/DrawingDatabase.h"
#include "mfc/MessageBox.h"
#include "services/ModuleInterface.h"
#include "tower/TowerAreaDialogs.h"
#include "tower/UserEditMarks.h"

#include <algorithm>

using StructureTowerInfo::CPTowPre;
using towertest::Answer;
using towertest::PlanFloor;
using towertest::Rectangle;

namespace {

const kvq::tower::Polygon kOldShade = Rectangle(0, 0, 1, 1);

std::size_t ShadeCount(int floor) {
  const auto& shade = GetTowerData()->m_mapShade;
  const auto found = shade.find(floor);
  return found == shade.end() ? 0 : found->second.size();
}

// Five natural floors with tower 1 on each; old shielding on floors 1 and 3; floor 1 current.
class TowerAreaCommands : public ::testing::Test {
 protected:
  TowerAreaCommands() : building_({towertest::OneBayFloor()}, {1, 1, 1, 1, 1}) {
    CPTowPre data;
    for (int floor = 1; floor <= 5; ++floor) towertest::PutTower(data, floor, 1, Rectangle(-100, -100, 4100, 4100));
    data.m_mapShade[1] = {kOldShade};
    data.m_mapShade[3] = {kOldShade};
    data.m_mapSplitArea[{kvq::services::NaturalFloorId(4), 1}] = kOldShade;
    data.SaveTowerData();
    CPModuleInterface::SetCurFloorFunc([] { return 1; });
  }
  towertest::OpenBuilding building_;
};

TEST_F(TowerAreaCommands, ShieldingOfAReversedRangeIsReplacedAfterEveryPolygonIsGiven) {
  Answer(L"dialog 1005 text:1013=5 text:1014=2 text:1015=2 ok\npolygon 0 0 10 0 10 10\npolygon 0 0 20 0 20 20\n");
  OnCmdTOWER_ZHEDANG();
  EXPECT_EQ(ShadeCount(1), 1u);
  for (int floor = 2; floor <= 5; ++floor) EXPECT_EQ(ShadeCount(floor), 2u) << floor;
  EXPECT_EQ(GetTowerData()->m_mapShade.at(3)[1][2].x, 20.0f);
}

TEST_F(TowerAreaCommands, ShieldingInputEndedOrFloorsOffTheTableChangeNothing) {
  const wchar_t* scripts[] = {
      L"dialog 1005 text:1013=2 text:1014=4 text:1015=2 ok\npolygon 0 0 10 0 10 10\npolygon end\n",
      L"dialog 1005 text:1013=2 text:1014=4 text:1015=2 cancel\n",
      L"dialog 1005 text:1013=2 text:1014=4 text:1015=0 ok\n",
      L"dialog 1005 text:1013=0 text:1014=3 text:1015=1 ok\npolygon 0 0 10 0 10 10\n",
      L"dialog 1005 text:1013=3 text:1014=6 text:1015=1 ok\npolygon 0 0 10 0 10 10\n",
  };
  for (const wchar_t* script : scripts) {
    Answer(script);
    OnCmdTOWER_ZHEDANG();
    EXPECT_EQ(ShadeCount(1), 1u);
    EXPECT_EQ(ShadeCount(2), 0u);
    EXPECT_EQ(ShadeCount(3), 1u);
  }
  // The two ranges off the table were told, each once.
  std::size_t told = 0;
  for (const auto& box : kvqhost::MessageBoxes()) told += box.text.find(L"不在楼层表") != std::wstring::npos;
  EXPECT_EQ(told, 2u);
}

TEST_F(TowerAreaCommands, ClearingShieldingTakesTheCurrentFloorOrAll) {
  struct Case {
    const wchar_t* script;
    std::size_t floor1, floor3;
  } cases[] = {{L"dialog 1040 cancel\n", 1, 1}, {L"dialog 1040 button:1161\n", 0, 1}, {L"dialog 1040 button:4\n", 0, 0}};
  for (const Case& c : cases) {
    GetTowerData()->m_mapShade = {{1, {kOldShade}}, {3, {kOldShade}}};
    Answer(c.script);
    OnCmdTOWER_CLEARSHADE();
    EXPECT_EQ(ShadeCount(1), c.floor1);
    EXPECT_EQ(ShadeCount(3), c.floor3);
  }
}

TEST_F(TowerAreaCommands, ClearingTheTowerDataAsksFirstAndNoKeepsIt) {
  OnCmdTOWER_CLEAR();  // no answer: the default No
  EXPECT_EQ(GetTowerData()->m_vFlrTow.size(), 5u);
  EXPECT_EQ(ShadeCount(3), 1u);
  Answer(L"messagebox yes\n");
  OnCmdTOWER_CLEAR();
  EXPECT_TRUE(GetTowerData()->m_vFlrTow.empty() || GetTowerData()->FindSTow(1, 1) == nullptr);
  EXPECT_TRUE(GetTowerData()->m_mapShade.empty());
  EXPECT_TRUE(GetTowerData()->m_mapSplitArea.empty());
}

TEST_F(TowerAreaCommands, ASplitAreaAlreadyGivenIsReplacedOnlyOnYes) {
  Answer(L"dialog 1005 text:1013=3 text:1014=5 text:1015=1 ok\npolygon 0 0 500 0 500 500\nmessagebox no\n");
  OnCmdTOWER_INPUTSPLITAREA();
  const auto& split = GetTowerData()->m_mapSplitArea;
  ASSERT_EQ(split.size(), 3u);
  EXPECT_EQ(split.at({kvq::services::NaturalFloorId(3), 1}).size(), 3u);
  EXPECT_EQ(split.at({kvq::services::NaturalFloorId(4), 1}).size(), 4u);  // the old one
  EXPECT_EQ(split.at({kvq::services::NaturalFloorId(5), 1}).size(), 3u);
  // A last floor above the count is capped; a tower number below 1 asks nothing.
  Answer(L"dialog 1005 text:1013=5 text:1014=9 text:1015=2 ok\npolygon 0 0 500 0 500 500\n");
  OnCmdTOWER_INPUTSPLITAREA();
  EXPECT_EQ(split.size(), 4u);
  Answer(L"dialog 1005 text:1013=1 text:1014=2 text:1015=0 ok\npolygon 0 0 500 0 500 500\n");
  OnCmdTOWER_INPUTSPLITAREA();
  EXPECT_EQ(split.size(), 4u);
}

TEST_F(TowerAreaCommands, DeletingSplitAreasTakesOnlyOutlinesThatCarryTheirKey) {
  // Floor 4 current: its outline is drawn; the command's own plan is numbered on from this one.
  CPModuleInterface::SetCurFloorFunc([] { return 4; });
  CurrentDrawing().Reset();
  OnCmdTOWER_PLAN();
  const auto drawn = static_cast<hoxEntityId>(CurrentDrawing().entities().size());
  const auto outline = CurrentDrawing().EntitiesOnLayer(L"VORN_TOWERSPOLY");
  const auto tower = CurrentDrawing().EntitiesOnLayer(L"VORN_TOWERINFO");
  ASSERT_EQ(outline.size(), 1u);
  Answer((L"pick " + std::to_wstring(tower.front() + drawn) + L"\npick " + std::to_wstring(outline.front() + drawn) +
          L"\npick end\n")
             .c_str());
  OnCmdTOWER_DELSPLITAREA();
  EXPECT_TRUE(GetTowerData()->m_mapSplitArea.empty());
  EXPECT_TRUE(CurrentDrawing().EntitiesOnLayer(L"VORN_TOWERSPOLY").empty());
  EXPECT_EQ(CurrentDrawing().EntitiesOnLayer(L"VORN_TOWERINFO").size(), tower.size());
}

TEST(TowerParaText, IntegerListsSplitAtCommasBlanksAndTabs) {
  const std::pair<const wchar_t*, std::vector<int>> cases[] = {
      {L"3, 5\t8", {3, 5, 8}}, {L"2.7", {2}}, {L"x", {0}}, {L"", {}}, {L" ,,\t4 ", {4}}, {L"-1.9 12abc", {-1, 12}},
  };
  std::vector<int> values{99};
  for (const auto& [text, expected] : cases) {
    ParseIntList(text, values);
    EXPECT_EQ(values, expected) << kvq::WideToUtf8(text);
  }
}

// One floor: tower 1 far off, towers 2 (0..4000)² and 3 (6000..10000 × 0..4000).
class TowerCutArea : public ::testing::Test {
 protected:
  TowerCutArea() : building_({towertest::OneBayFloor()}) {
    CPTowPre data;
    towertest::PutTower(data, 1, 1, Rectangle(20000, 0, 24000, 4000));
    towertest::PutTower(data, 1, 2, Rectangle(0, 0, 4000, 4000));
    towertest::PutTower(data, 1, 3, Rectangle(6000, 0, 10000, 4000));
    data.SaveTowerData();
    CPModuleInterface::SetCurFloorFunc([] { return 1; });
  }
  // The enclosure's corners in ascending order.
  static std::vector<std::pair<float, float>> Corners(int tower) {
    std::vector<std::pair<float, float>> corners;
    for (const auto& p : GetTowerData()->FindSTow(1, tower)->vPoly) corners.emplace_back(p.x, p.y);
    std::sort(corners.begin(), corners.end());
    return corners;
  }
  static int Mark(int tower) {
    const auto& marks = GetTowerData()->m_mapUserSet;
    const auto found = marks.find({kvq::services::NaturalFloorId(1), tower});
    return found == marks.end() ? 0 : found->second;
  }
  towertest::OpenBuilding building_;
};

TEST_F(TowerCutArea, OnlyTheFirstOverlappedTowerIsCut) {
  Answer(L"polygon 3000 -500 7000 -500 7000 4500 3000 4500\n");
  OnCmdTOWER_CUTAREA();
  EXPECT_EQ(Corners(2), (std::vector<std::pair<float, float>>{{0, 0}, {0, 4000}, {3000, 0}, {3000, 4000}}));
  EXPECT_EQ(Corners(3), (std::vector<std::pair<float, float>>{{6000, 0}, {6000, 4000}, {10000, 0}, {10000, 4000}}));
  EXPECT_EQ(Mark(2), kvq::tower::kMarkOutline);
  EXPECT_EQ(Mark(3), 0);
}

TEST_F(TowerCutArea, ATowerCoveredWholeIsLeftAndTheNextOverlappedOneCut) {
  Answer(L"polygon -500 -500 7000 -500 7000 4500 -500 4500\n");
  OnCmdTOWER_CUTAREA();
  EXPECT_EQ(Corners(2), (std::vector<std::pair<float, float>>{{0, 0}, {0, 4000}, {4000, 0}, {4000, 4000}}));
  EXPECT_EQ(Corners(3), (std::vector<std::pair<float, float>>{{7000, 0}, {7000, 4000}, {10000, 0}, {10000, 4000}}));
  EXPECT_EQ(Mark(2), 0);
  EXPECT_EQ(Mark(3), kvq::tower::kMarkOutline);
  // An area that meets no tower, or no area, changes nothing.
  for (const wchar_t* script : {L"polygon 50000 0 51000 0 51000 1000\n", L"polygon end\n"}) {
    Answer(script);
    OnCmdTOWER_CUTAREA();
    EXPECT_EQ(Corners(1), (std::vector<std::pair<float, float>>{{20000, 0}, {20000, 4000}, {24000, 0}, {24000, 4000}}));
    EXPECT_EQ(Mark(3), kvq::tower::kMarkOutline);
  }
}

// Eight floors: 1 to 5 on a standard floor with a bay (0..4000)², 6 to 8 on one with a bay
// (10000..14000 × 0..4000); tower 1 everywhere.
class TowerInputArea : public ::testing::Test {
 protected:
  TowerInputArea() : building_(Document()) {
    CPTowPre data;
    for (int floor = 1; floor <= 8; ++floor) towertest::PutTower(data, floor, 1, Rectangle(-100, -100, 14100, 4100));
    data.SaveTowerData();
    CPModuleInterface::SetCurFloorFunc([] { return 1; });
  }
  static nlohmann::json Document() {
    PlanFloor far;
    towertest::AddBay(far, 10000, 0, 14000, 4000);
    return towertest::BuildingOf({towertest::OneBayFloor(), far}, {1, 1, 1, 1, 1, 2, 2, 2});
  }
  static std::vector<std::pair<float, float>> Corners(int floor, int tower) {
    std::vector<std::pair<float, float>> corners;
    for (const auto& p : GetTowerData()->FindSTow(floor, tower)->vPoly) corners.emplace_back(p.x, p.y);
    std::sort(corners.begin(), corners.end());
    return corners;
  }
  towertest::OpenBuilding building_;
};

TEST_F(TowerInputArea, EachStandardFloorTakesTheHullOfItsJointsAndCopiesFollow) {
  // Drawn around the bay of floors 1 to 5 (25 m² against the joints' 16 m²): their hull widened
  // by 100; floors 6 to 8 have no joint inside and lose tower 2; the last floor 12 is capped at 8.
  Answer(L"dialog 1005 text:1013=3 text:1014=12 text:1015=2 ok\npolygon -500 -500 4500 -500 4500 4500 -500 4500\n");
  OnCmdTOWER_INPUTAREA();
  const std::vector<std::pair<float, float>> widened{{-100, -100}, {-100, 4100}, {4100, -100}, {4100, 4100}};
  for (int floor = 3; floor <= 5; ++floor) EXPECT_EQ(Corners(floor, 2), widened) << floor;
  for (int floor : {1, 2, 6, 7, 8}) EXPECT_EQ(GetTowerData()->FindSTow(floor, 2), nullptr) << floor;
  EXPECT_EQ(GetTowerData()->m_vFlrTow.size(), 8u);
  const auto& marks = GetTowerData()->m_mapUserSet;
  EXPECT_EQ(marks.at({kvq::services::NaturalFloorId(4), 2}) & kvq::tower::kMarkTowersByHand,
            kvq::tower::kMarkTowersByHand);
  // The bay's joints now belong to the lower-numbered tower 1 still (its enclosure holds them).
  EXPECT_EQ(StructureTowerInfo::GetJDTower(4, 10000001), 1);
}

TEST_F(TowerInputArea, ADrawingNoLargerThanTheHullIsKeptAndBadRangesAskNothing) {
  // Exactly around the joints: the hull is not smaller, the drawing stays.
  Answer(L"dialog 1005 text:1013=6 text:1014=6 text:1015=3 ok\npolygon 10000 0 14000 0 14000 4000 10000 4000\n");
  OnCmdTOWER_INPUTAREA();
  EXPECT_EQ(Corners(6, 3), (std::vector<std::pair<float, float>>{{10000, 0}, {10000, 4000}, {14000, 0}, {14000, 4000}}));
  // Last below first, tower 0, first floor 0: nothing asked, nothing changed.
  for (const wchar_t* dialog : {L"dialog 1005 text:1013=5 text:1014=3 text:1015=4 ok\n",
                                L"dialog 1005 text:1013=1 text:1014=3 text:1015=0 ok\n",
                                L"dialog 1005 text:1013=0 text:1014=3 text:1015=4 ok\n"}) {
    Answer((std::wstring(dialog) + L"polygon -500 -500 4500 -500 4500 4500\n").c_str());
    OnCmdTOWER_INPUTAREA();
    for (int floor = 1; floor <= 8; ++floor) EXPECT_EQ(GetTowerData()->FindSTow(floor, 4), nullptr);
  }
}

// One floor: bays (0..4000)² and (6000..10000 × 0..4000) in towers 1 and 2, each 100 wider.
class TowerAddArea : public ::testing::Test {
 protected:
  TowerAddArea() : building_({TwoBays()}) {
    CPTowPre data;
    towertest::PutTower(data, 1, 1, Rectangle(-100, -100, 4100, 4100));
    towertest::PutTower(data, 1, 2, Rectangle(5900, -100, 10100, 4100));
    data.SaveTowerData();
    CPModuleInterface::SetCurFloorFunc([] { return 1; });
  }
  static PlanFloor TwoBays() {
    PlanFloor floor;
    towertest::AddBay(floor, 0, 0, 4000, 4000);
    towertest::AddBay(floor, 6000, 0, 10000, 4000);
    return floor;
  }
  towertest::OpenBuilding building_;
};

TEST_F(TowerAddArea, TheFirstTowerGrowsAndATowerCoveredWholeMergesIntoIt) {
  Answer(L"polygon 3000 -500 11000 -500 11000 4500 3000 4500\n");
  OnCmdTOWER_ADDAREA();
  const CPTowPre& data = *GetTowerData();
  // Tower 1 takes the area, then every joint: the hull of the eight joints widened by 100.
  std::vector<std::pair<float, float>> corners;
  for (const auto& p : data.FindSTow(1, 1)->vPoly) corners.emplace_back(p.x, p.y);
  std::sort(corners.begin(), corners.end());
  EXPECT_EQ(corners, (std::vector<std::pair<float, float>>{{-100, -100}, {-100, 4100}, {10100, -100}, {10100, 4100}}));
  EXPECT_EQ(data.FindSTow(1, 2), nullptr);
  EXPECT_EQ(data.m_mapTowMerge, (std::map<CPTowPre::FloorKey, std::int32_t>{{{1, 2}, 1}}));
  const std::int32_t id = kvq::services::NaturalFloorId(1);
  EXPECT_EQ(data.m_mapUserSet.at({id, 2}), kvq::tower::kMarkMerged);
  EXPECT_EQ(data.m_mapUserSet.at({id, 1}), kvq::tower::kMarkOutline);
}

TEST_F(TowerAddArea, AnAreaTouchingNoTowerChangesNothing) {
  Answer(L"polygon 20000 0 21000 0 21000 1000\n");
  OnCmdTOWER_ADDAREA();
  const CPTowPre& data = *GetTowerData();
  EXPECT_EQ(data.FindSTow(1, 1)->vPoly.size(), 4u);
  EXPECT_EQ(data.FindSTow(1, 1)->vPoly[2].x, 4100.0f);
  EXPECT_NE(data.FindSTow(1, 2), nullptr);
  EXPECT_TRUE(data.m_mapTowMerge.empty());
  EXPECT_TRUE(data.m_mapUserSet.empty());
}

}  // namespace
