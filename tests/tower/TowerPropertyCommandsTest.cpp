// The tower property commands driven by scripted picks in the tower property view and typed panel
// values: storey flags switched once per tower floor, values and their marks, and the renumbering
// of tower floors (moves, merges, exchanges, refusals) with the links that follow them.
#include "TowerDataFixture.h"
#include "core/HostRecord.h"
#include "host/CommandFunc.h"
#include "host/DrawingDatabase.h"
#include "tower/TowerPropertyCommands.h"
#include "tower/TowerPropertyView.h"
#include "services/ModuleInterface.h"
#include "tower/UserEditMarks.h"

#include <algorithm>
#include <string>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;
using towertest::Answer;
using towertest::OpenBuilding;
using towertest::PutTower;
using towertest::Rectangle;

namespace {

using Links = std::vector<std::pair<int, int>>;

Links LinksOf(const std::vector<kvq::tower::TowerLink>& links) {
  Links pairs;
  for (const auto& link : links) pairs.emplace_back(link.floor, link.tower);
  return pairs;
}

// Two floors of towers 1 (0..4000)² and 2 (6000..10000 × 0..3000), each above the same tower of
// floor 1; tower 1 of floor 1 has concrete C35 columns, tower 2 C50.
CPTowPre TwoByTwo() {
  CPTowPre data;
  for (int floor = 1; floor <= 2; ++floor) {
    STow& one = PutTower(data, floor, 1, Rectangle(0, 0, 4000, 4000));
    STow& two = PutTower(data, floor, 2, Rectangle(6000, 0, 10000, 3000));
    one.nTowH = two.nTowH = 3000;
    one.fColumnC = 35;
    two.fColumnC = 50;
    if (floor == 1) {
      one.vUpTow = {{2, 1}};
      two.vUpTow = {{2, 2}};
    } else {
      one.vDownTow = {{1, 1}};
      two.vDownTow = {{1, 2}};
    }
  }
  return data;
}

int MarkOf(const CPTowPre& data, int floor, int tower) {
  const auto found = data.m_mapUserSet.find({kvq::services::NaturalFloorId(floor), tower});
  return found == data.m_mapUserSet.end() ? 0 : found->second;
}

class TowerPropertyCommands : public ::testing::Test {
 protected:
  TowerPropertyCommands() : building_({towertest::OneBayFloor()}, {1, 1}) { TwoByTwo().SaveTowerData(); }

  // The ids the entities of tower floor (floor, tower) will have in the command's first drawing of
  // the view with the item: the view drawn once here, the command's drawing numbered on from it.
  static std::wstring PickOf(int item, int floor, int tower) {
    CurrentDrawing().Reset();
    StructureTowerInfo::ShowTowerPropertyView(item);
    const auto drawn = static_cast<hoxEntityId>(CurrentDrawing().entities().size());
    std::wstring pick = L"pick";
    for (const auto& [id, entity] : CurrentDrawing().entities()) {
      const hoxXDataArray* key = entity.xdata.GetXDataset(kTower3dSet);
      if (key && key->at(0).I32() == floor && key->at(1).I32() == tower) pick += L" " + std::to_wstring(id + drawn);
    }
    return pick + L"\n";
  }
  static STow& Tower(int floor, int tower) { return *GetTowerData()->FindSTow(floor, tower); }

  OpenBuilding building_;
};

TEST_F(TowerPropertyCommands, AFlagSwitchesOnceForBlockAndLabelAndBackOnTheNextRun) {
  // Block and label of tower 2 on floor 1 picked together.
  Answer(PickOf(4, 1, 2).c_str());
  OnCmdTOWER_TOWJQ();
  EXPECT_EQ(Tower(1, 2).bJQ, 1);
  EXPECT_EQ(MarkOf(*GetTowerData(), 1, 2), kvq::tower::kMarkStoreyFlags);
  EXPECT_EQ(Tower(1, 1).bJQ, 0);
  Answer(PickOf(4, 1, 2).c_str());
  OnCmdTOWER_TOWJQ();
  EXPECT_EQ(Tower(1, 2).bJQ, 0);
  // A flag holding another value becomes 1.
  Tower(2, 1).bGDC = 2;
  Answer(PickOf(8, 2, 1).c_str());
  OnCmdTOWER_TOWGDC();
  EXPECT_EQ(Tower(2, 1).bGDC, 1);
}

TEST_F(TowerPropertyCommands, EachFlagCommandSwitchesItsOwnFlag) {
  struct Case {
    void (*command)();
    int item;
    std::uint8_t STow::*flag;
  } cases[] = {{OnCmdTOWER_TOWJQ, 4, &STow::bJQ},
               {OnCmdTOWER_TOWDBJQ, 3, &STow::bDBJQ},
               {OnCmdTOWER_TOWGDC, 8, &STow::bGDC},
               {OnCmdTOWER_TOWYBZ, 11, &STow::bYBZ}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Answer(PickOf(c.item, 2, 2).c_str());
    const STow before = Tower(2, 2);
    c.command();
    const STow& after = Tower(2, 2);
    for (std::uint8_t STow::*flag : {&STow::bJQ, &STow::bDBJQ, &STow::bGDC, &STow::bYBZ})
      EXPECT_EQ(after.*flag, flag == c.flag ? 1 : before.*flag);
  }
}

TEST_F(TowerPropertyCommands, ValueCommandsStoreTheTypedValueAndTheirMark) {
  struct Case {
    const char* what;
    void (*command)();
    const wchar_t* typed;  // null: the row's default
    int mark;
    bool (*stored)(const STow&);
  } cases[] = {
      {"column grade", OnCmdTOWER_TOWCOLUMNC, L"panel 柱混凝土强度等级=40\n", kvq::tower::kMarkGrades,
       [](const STow& t) { return t.fColumnC == 40.0f; }},
      {"beam default", OnCmdTOWER_TOWBEAMC, nullptr, kvq::tower::kMarkGrades,
       [](const STow& t) { return t.fBeamC == 25.0f; }},
      {"wall", OnCmdTOWER_TOWWALLC, L"panel 墙混凝土强度等级=45\n", kvq::tower::kMarkGrades,
       [](const STow& t) { return t.fWallC == 45.0f; }},
      {"slab", OnCmdTOWER_TOWSLABC, L"panel 板混凝土强度等级=30\n", kvq::tower::kMarkGrades,
       [](const STow& t) { return t.fSlabC == 30.0f; }},
      {"brace", OnCmdTOWER_TOWBRACEC, L"panel 支撑混凝土强度等级=35\n", kvq::tower::kMarkGrades,
       [](const STow& t) { return t.fBraceC == 35.0f; }},
      {"steel 345", OnCmdTOWER_TOWSTEEL, L"panel 钢构件钢号=345\n", kvq::tower::kMarkGrades,
       [](const STow& t) { return t.nSteel == 80202; }},
      {"steel unknown", OnCmdTOWER_TOWSTEEL, L"panel 钢构件钢号=300\n", kvq::tower::kMarkGrades,
       [](const STow& t) { return t.nSteel == 0; }},
      {"height", OnCmdTOWER_TOWH, L"panel 塔高(mm)=3000\n", kvq::tower::kMarkStoreyHeight,
       [](const STow& t) { return t.nTowH == 3000; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring pick = PickOf(10, 1, 2);
    GetTowerData()->m_mapUserSet.clear();
    Tower(1, 2).nTowH = 2800;
    Answer(((c.typed ? c.typed : L"") + pick).c_str());
    c.command();
    EXPECT_TRUE(c.stored(Tower(1, 2)));
    EXPECT_EQ(MarkOf(*GetTowerData(), 1, 2), c.mark);
    EXPECT_EQ(MarkOf(*GetTowerData(), 1, 1), 0);
  }
}

TEST_F(TowerPropertyCommands, RenumberingMovesATowerFloorAndRenamesEveryLink) {
  Answer((L"panel 塔号=7\n" + PickOf(-1, 1, 2)).c_str());
  kvqhost::ClearRecordedCalls();
  OnCmdTOWER_TOWNO();
  CPTowPre& data = *GetTowerData();
  EXPECT_EQ(data.FindSTow(1, 2), nullptr);
  ASSERT_NE(data.FindSTow(1, 7), nullptr);
  EXPECT_EQ(Tower(1, 7).nTow, 7);
  EXPECT_EQ(Tower(1, 7).fColumnC, 50.0f);
  EXPECT_EQ(LinksOf(Tower(2, 2).vDownTow), (Links{{1, 7}}));
  EXPECT_EQ(MarkOf(data, 1, 7), kvq::tower::kMarkNumbers);
  // Drawn before the pick and again after the change; the joints were assigned again.
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"ClearCurrentMdl"), 2);
  EXPECT_EQ(data.m_vFlrJDTow.size(), 2u);
}

TEST_F(TowerPropertyCommands, KeepingTheNumberChangesNothingAndDrawsOnce) {
  Answer((L"panel 塔号=2\n" + PickOf(-1, 1, 2)).c_str());
  kvqhost::ClearRecordedCalls();
  OnCmdTOWER_TOWNO();
  EXPECT_EQ(Tower(1, 2).fColumnC, 50.0f);
  EXPECT_EQ(LinksOf(Tower(2, 2).vDownTow), (Links{{1, 2}}));
  EXPECT_EQ(MarkOf(*GetTowerData(), 1, 2), 0);
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"ClearCurrentMdl"), 1);
}

// The renumbering after the pick, on tower data given new numbers by hand.
class TowerRenumbering : public ::testing::Test {
 protected:
  TowerRenumbering() : building_({towertest::OneBayFloor()}, {1, 1}), data_(TwoByTwo()) {}
  STow& At(int floor, int tower) { return data_.m_vFlrTow[static_cast<std::size_t>(floor) - 1].at(tower); }
  std::vector<int> Numbers(int floor) const {
    std::vector<int> numbers;
    for (const auto& [number, tower] : data_.m_vFlrTow[static_cast<std::size_t>(floor) - 1]) {
      EXPECT_EQ(tower.nTow, number);
      numbers.push_back(number);
    }
    return numbers;
  }
  OpenBuilding building_;
  CPTowPre data_;
};

TEST_F(TowerRenumbering, ANumberHeldByATowerThatKeepsItsOwnMergesIntoIt) {
  At(1, 2).nTow = 1;
  const auto renames = kvq::tower::RenumberTowerFloors(data_);
  EXPECT_EQ(renames, (kvq::tower::TowerRenames{{{1, 2}, {1, 1}}}));
  EXPECT_EQ(Numbers(1), (std::vector<int>{1}));
  const STow& merged = At(1, 1);
  // The hull of (0..4000)² and (6000..10000 × 0..3000): (6000, 3000) lies under the edge from
  // (10000, 3000) to (4000, 4000), (4000, 0) on the bottom edge.
  std::vector<std::pair<float, float>> hull;
  for (const auto& p : merged.vPoly) hull.emplace_back(p.x, p.y);
  std::sort(hull.begin(), hull.end());
  EXPECT_EQ(hull, (std::vector<std::pair<float, float>>{{0, 0}, {0, 4000}, {4000, 4000}, {10000, 0}, {10000, 3000}}));
  EXPECT_EQ(LinksOf(merged.vUpTow), (Links{{2, 1}, {2, 2}}));
  EXPECT_EQ(merged.fColumnC, 35.0f);  // the former tower 1's grades
  EXPECT_EQ(LinksOf(At(2, 2).vDownTow), (Links{{1, 1}}));
  EXPECT_EQ(MarkOf(data_, 1, 1), kvq::tower::kMarkNumbers);
}

TEST_F(TowerRenumbering, ExchangedNumbersKeepBothTowers) {
  At(1, 1).nTow = 2;
  At(1, 2).nTow = 1;
  kvq::tower::RenumberTowerFloors(data_);
  EXPECT_EQ(Numbers(1), (std::vector<int>{1, 2}));
  EXPECT_EQ(At(1, 2).fColumnC, 35.0f);
  EXPECT_EQ(At(1, 1).fColumnC, 50.0f);
  EXPECT_EQ(At(1, 1).vPoly.front().x, 6000.0f);
  EXPECT_EQ(LinksOf(At(2, 1).vDownTow), (Links{{1, 2}}));
  EXPECT_EQ(LinksOf(At(2, 2).vDownTow), (Links{{1, 1}}));
  EXPECT_EQ(LinksOf(At(1, 2).vUpTow), (Links{{2, 1}}));
}

TEST_F(TowerRenumbering, TowersGivenOneNewNumberMergeIntoTheFirst) {
  At(1, 1).nTow = 9;
  At(1, 2).nTow = 9;
  kvq::tower::RenumberTowerFloors(data_);
  EXPECT_EQ(Numbers(1), (std::vector<int>{9}));
  EXPECT_EQ(At(1, 9).fColumnC, 35.0f);
  EXPECT_EQ(LinksOf(At(1, 9).vUpTow), (Links{{2, 1}, {2, 2}}));
  EXPECT_EQ(LinksOf(At(2, 1).vDownTow), (Links{{1, 9}}));
  EXPECT_EQ(LinksOf(At(2, 2).vDownTow), (Links{{1, 9}}));
}

TEST_F(TowerRenumbering, NumbersOfZeroOrBelowAreRefusedWithAMessage) {
  kvqhost::ClearCommandLine();
  At(2, 2).nTow = 0;
  At(2, 1).nTow = -3;
  const auto renames = kvq::tower::RenumberTowerFloors(data_);
  EXPECT_TRUE(renames.empty());
  EXPECT_EQ(Numbers(2), (std::vector<int>{1, 2}));
  EXPECT_EQ(MarkOf(data_, 2, 2), 0);
  EXPECT_EQ(kvqhost::CommandLineLines(),
            (std::vector<std::wstring>{L"塔号须大于0: 2层1塔不改为-3。", L"塔号须大于0: 2层2塔不改为0。"}));
}

}  // namespace
