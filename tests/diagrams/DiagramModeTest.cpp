// Entering and leaving the diagram mode, the drawers it builds, and the store they read.
#include "core/HostRecord.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "host/GraphicFunc.h"
#include "host/Project.h"
#include "model/DataStore.h"
#include "plugin/AnalysisStoreLink.h"
#include "services/ModuleInterface.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kvq::diagrams;

namespace {

int CountCalls(const std::wstring& prefix) {
  const std::vector<std::wstring> calls = kvqhost::RecordedCalls();
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::wstring& call) {
    return call.starts_with(prefix);
  }));
}

class DiagramModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CPModuleInterface::SetFloorComboFunc([this](int kind) { floorListKinds_.push_back(kind); });
  }
  std::vector<int> floorListKinds_;
};

TEST_F(DiagramModeTest, EnteringTwiceSetsTheViewUpOnce) {
  EnterDiagramMode();
  EXPECT_TRUE(CPModuleInterface::IsMode(L"VORN_JSJT"));
  EXPECT_EQ(floorListKinds_, std::vector<int>{2});
  EXPECT_TRUE(CPModuleInterface::Monitor().tipBuilder);
  EXPECT_EQ(CountCalls(L"QAddRibbonCommandOverload kvq_layers kvqvorn_jsjt3dall"), 1);
  EXPECT_EQ(CountCalls(L"QAddRibbonCommandOverload layershowpart kvqvorn_jsjt3dmulti"), 1);
  const std::size_t calls = kvqhost::RecordedCalls().size();

  EnterDiagramMode();
  EXPECT_EQ(floorListKinds_, std::vector<int>{2});
  EXPECT_EQ(kvqhost::RecordedCalls().size(), calls);
}

TEST_F(DiagramModeTest, LeavingClearsTheViewHooksAndOverloadsAndKeepsSettingsAndDrawers) {
  EnterDiagramMode();
  GetDiagramBase();
  ModuleDiagramSettings().viewKind = kViewSolid;
  ModuleDiagramSettings().switches[kShowNodeIds] = 1;
  PreModelGraph::CDrawing* solid = GetDiagramDrawer();
  CPModuleInterface::SetRedrawFunc([] {});
  GraphicFunc::AddLine2d(0, 0, 1, 1);
  kvqhost::ClearRecordedCalls();

  ExitDiagramMode();
  EXPECT_TRUE(CPModuleInterface::IsMode(L""));
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
  EXPECT_FALSE(CPModuleInterface::Monitor().tipBuilder);
  EXPECT_EQ(CountCalls(L"ClearCurrentMdl"), 1);
  EXPECT_EQ(CountCalls(L"QRemoveRibbonCommandOverload kvq_layers"), 1);
  EXPECT_EQ(CountCalls(L"QRemoveRibbonCommandOverload layershowpart"), 1);
  EXPECT_EQ(GraphicFunc::GetQ3dRendMode(), 2);
  EXPECT_TRUE(nlohmann::json::parse(CurrentDrawing().DumpJson())["entities"].empty());

  EXPECT_EQ(ModuleDiagramSettings().switches[kShowNodeIds], 1);
  EXPECT_EQ(GetDiagramDrawer(), solid);  // the drawers are built once
  EnterDiagramMode();
  EXPECT_EQ(floorListKinds_, (std::vector<int>{2, 2}));  // a new mode sets the view up again
}

TEST_F(DiagramModeTest, ViewKindChoosesTheDrawer) {
  DiagramSettings& settings = ModuleDiagramSettings();
  settings.viewKind = kViewPlan;
  PreModelGraph::CDrawing* plan = GetDiagramDrawer();
  settings.viewKind = kView3DLine;
  PreModelGraph::CDrawing* lines = GetDiagramDrawer();
  settings.viewKind = kViewSolid;
  PreModelGraph::CDrawing* solid = GetDiagramDrawer();
  EXPECT_NE(dynamic_cast<PreModelGraph::CDrawingPlan*>(plan), nullptr);
  EXPECT_NE(dynamic_cast<PreModelGraph::CDrawing3DLine*>(lines), nullptr);
  EXPECT_NE(dynamic_cast<PreModelGraph::CDrawingSolid*>(solid), nullptr);
  for (int unused : {1, 4, -1}) {
    settings.viewKind = unused;
    EXPECT_EQ(GetDiagramDrawer(), nullptr) << unused;
  }
}

TEST(DiagramSettings, AFreshRecordHasOnlyTheTwoMeshSwitchesOn) {
  const DiagramSettings fresh;
  for (int sw = 0; sw < kSwitchCount; ++sw)
    EXPECT_EQ(fresh.switches[sw], sw == kShowSlabMesh || sw == kShowWallMesh ? 1 : 0) << sw;
  EXPECT_EQ(ModuleDiagramSettings().switches, fresh.switches);
  EXPECT_EQ(fresh.viewKind, 0);
  EXPECT_EQ(fresh.overlayMode, 0);
  EXPECT_EQ(fresh.constructionStep, 0);
  EXPECT_TRUE(fresh.floors.empty());
  EXPECT_TRUE(fresh.loadCaseFilter.empty());
}

class DiagramStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { kvqhost::SetProjectName(L"D:\\工程\\图"); }
  void TearDown() override { kvqhost::SetProjectName(L""); }
};

TEST_F(DiagramStoreTest, ANewBaseDrawerReadsTheArchiveIntoAnEmptyStore) {
  {
    CPDataSS saved;
    saved.floorCount = 3;
    saved.Save();
  }
  GetDiagramBase();
  EXPECT_EQ(GetAnalysisData().floorCount, 3);
  EXPECT_EQ(DiagramStore(), &GetAnalysisData());

  // A store that holds a model is not read over.
  ExitDiagramMode();
  GetAnalysisData().floorCount = 5;
  GetDiagramBase();
  EXPECT_EQ(GetAnalysisData().floorCount, 5);
}

TEST_F(DiagramStoreTest, WithoutAnArchiveTheStoreStaysEmpty) {
  GetDiagramBase();
  EXPECT_EQ(GetAnalysisData().floorCount, 0);
}

TEST_F(DiagramStoreTest, AfterTheStoreIsFreedTheDrawersReadTheNewOne) {
  GetAnalysisData().floorCount = 2;
  ModuleDiagramSettings().viewKind = kViewPlan;
  GetDiagramDrawer();
  kvq::frame::ReleaseAnalysisStore();
  CPDataSS* store = DiagramStore();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store, &GetAnalysisData());
  EXPECT_EQ(store->floorCount, 0);
}

// A part's store is read while its override lives, and the module's again after it, also when
// the draw that used it threw.
TEST_F(DiagramStoreTest, APartStoreIsReadOnlyWhileItsOverrideLives) {
  CPDataSS part, floor;
  {
    const DiagramStoreOverride partView(part);
    EXPECT_EQ(DiagramStore(), &part);
    {
      const DiagramStoreOverride inner(floor);
      EXPECT_EQ(DiagramStore(), &floor);
    }
    EXPECT_EQ(DiagramStore(), &part);
  }
  EXPECT_EQ(DiagramStore(), &GetAnalysisData());
  try {
    const DiagramStoreOverride partView(part);
    throw std::runtime_error("draw failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(DiagramStore(), &GetAnalysisData());
}

}  // namespace
