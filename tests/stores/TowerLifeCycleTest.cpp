// When the tower data is loaded, saved and freed: an object that is not the project's never
// replaces the stored section.
#include "StoreProject.h"

#include "core/HostRecord.h"
#include "core/Journal.h"
#include "generation/driver/InputSources.h"
#include "host/VornProgress.h"
#include "services/FrameTrace.h"
#include "services/ModuleInterface.h"
#include "tower/Tower.h"

#include <algorithm>

using namespace StructureTowerInfo;

namespace {

class TowerLifeCycleTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }

  // A stored section of floors tower floors (tower 1, 3000 mm on each).
  static std::string StoreTowers(int floors) {
    CPTowPre object;
    object.m_vFlrTow.resize(static_cast<std::size_t>(floors));
    for (int f = 1; f <= floors; ++f) {
      STow& tower = object.m_vFlrTow[static_cast<std::size_t>(f - 1)][1];
      tower.nFlr = f;
      tower.nTow = 1;
      tower.nTowH = 3000;
    }
    object.SaveTowerData();
    return storetest::ReadSection(L"DOTA");
  }

  static int Count(const std::vector<std::wstring>& calls, const std::wstring& name) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
  }
};

TEST_F(TowerLifeCycleTest, LeavingTheModuleWithoutTheProjectsDataKeepsTheStoredSection) {
  const std::string stored = StoreTowers(4);
  OnQuitModule();  // no object at all
  int towers[100];
  GetFzTower(1, towers);  // a query makes an empty object
  EXPECT_TRUE(kvq::tower::TowerDataExists());
  CPModuleInterface::SetMode(kModeTower);
  OnQuitModule();
  EXPECT_EQ(storetest::ReadSection(L"DOTA"), stored);
  EXPECT_FALSE(kvq::tower::TowerDataExists());
  EXPECT_TRUE(CPModuleInterface::Mode().IsEmpty());
  Quit();
  EXPECT_EQ(storetest::ReadSection(L"DOTA"), stored);
}

TEST_F(TowerLifeCycleTest, LeavingTheModuleSavesTheDataItRead) {
  StoreTowers(4);
  ASSERT_EQ(GetTowerData()->LoadTowerData(), 1);
  GetSTow(2, 1)->nTowH = 4500;
  OnQuitModule();
  EXPECT_FALSE(kvq::tower::TowerDataExists());
  EXPECT_EQ(GetTowerData()->LoadTowerData(), 1);
  EXPECT_EQ(GetSTow(2, 1)->nTowH, 4500);
}

TEST_F(TowerLifeCycleTest, InitKeepsStoredTowersThatFitTheFloorsAndRefreshesThoseThatDoNot) {
  const std::string fitting = StoreTowers(4);
  Init();
  EXPECT_TRUE(kvqhost::ProgressCalls().empty());
  EXPECT_EQ(GetTowerData()->m_vFlrTow.size(), 4u);
  FreeTowerData();
  StoreTowers(3);  // the assembly has four floors now
  Init();
  const auto& progress = kvqhost::ProgressCalls();
  EXPECT_NE(std::find(progress.begin(), progress.end(),
                      kvqhost::ProgressCall{L"SetText", L"楼层组装变化，自动刷新多塔数据。", 0, 0}),
            progress.end());
  EXPECT_FALSE(VornProc()->Running());
}

TEST_F(TowerLifeCycleTest, InitWithoutStoredTowersAnalysesWithoutTheFloorsChangedLineAndSavesTheTowers) {
  Init();
  EXPECT_TRUE(std::none_of(kvqhost::ProgressCalls().begin(), kvqhost::ProgressCalls().end(),
                           [](const kvqhost::ProgressCall& call) { return call.text == L"楼层组装变化，自动刷新多塔数据。"; }));
  FreeTowerData();
  ASSERT_EQ(GetTowerData()->LoadTowerData(), 1);
  EXPECT_EQ(GetTowerData()->m_vFlrTow.size(), 4u);
}

TEST_F(TowerLifeCycleTest, EnteringTheModuleTwiceEntersItOnce) {
  OnEnterModule();
  OnEnterModule();
  EXPECT_TRUE(CPModuleInterface::IsMode(kModeTower));
  EXPECT_EQ(Count(kvq::services::Traced(), L"ModelRelationData::ReadModel"), 1);
}

TEST_F(TowerLifeCycleTest, EnteringTheModuleFromTheConstructionOrderViewSavesAndClearsItFirst) {
  StoreTowers(4);
  GetTowerData()->LoadTowerData();
  GetSTow(1, 1)->nTowH = 3600;
  CPModuleInterface::SetMode(kModeBuildOrder);
  kvq::core::ClearJournal();
  OnEnterModule();
  EXPECT_TRUE(CPModuleInterface::IsMode(kModeTower));
  EXPECT_EQ(Count(kvqhost::RecordedCalls(), L"ClearCurrentMdl"), 1);
  CPTowPre saved;
  saved.LoadTowerData();
  EXPECT_EQ(saved.FindSTow(1, 1)->nTowH, 3600);
}

TEST_F(TowerLifeCycleTest, TheViewExitsActOnlyInTheirOwnMode) {
  StoreTowers(4);
  GetTowerData()->LoadTowerData();
  GetSTow(1, 1)->nTowH = 3600;
  CPModuleInterface::SetMode(kModeTower);
  LeaveBuildOrderView();
  LeaveEnvelopeView();
  EXPECT_TRUE(CPModuleInterface::IsMode(kModeTower));
  CPModuleInterface::SetMode(kModeEnvelope);
  LeaveEnvelopeView();
  EXPECT_TRUE(CPModuleInterface::Mode().IsEmpty());
  CPTowPre saved;
  saved.LoadTowerData();
  EXPECT_EQ(saved.FindSTow(1, 1)->nTowH, 3600);
  EXPECT_TRUE(kvq::tower::TowerDataExists());  // the envelope view keeps the data in memory
}

TEST_F(TowerLifeCycleTest, TheGenerationSavesTheTowersItAnalysedKeepingWhatWasSetByHand) {
  kvq::gen::LoadTowerData();
  kvq::gen::AutoTowerAnalysis();
  kvq::gen::SaveTowerData();
  FreeTowerData();
  ASSERT_EQ(GetTowerData()->LoadTowerData(), 1);
  EXPECT_EQ(GetTowerData()->m_vFlrTow.size(), 4u);
  // Stored towers are read and written back, with the parameters that follow the globals; a storey
  // height marked as the engineer's stays.
  StoreTowers(4);
  FreeTowerData();
  kvq::gen::LoadTowerData();
  GetTowerData()->MarkUserSet(*GetSTow(4, 1), 0x100);
  kvq::gen::AutoTowerAnalysis();
  kvq::gen::SaveTowerData();
  FreeTowerData();
  EXPECT_EQ(GetTowerData()->LoadTowerData(), 1);
  EXPECT_EQ(GetSTow(4, 1)->nTowH, 3000);
  EXPECT_NE(GetSTowPara(1), nullptr);
}

}  // namespace
