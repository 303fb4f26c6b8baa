// The 3D line, construction-step and part commands: the floors and step they store, the floor
// lists and redraw hooks they leave, when the view is cleared, the overlay put back, and what the
// step and part views leave drawn.
#include "DrawnEntities.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "diagrams/EntityTags.h"
#include "host/GraphicFunc.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "services/ModuleInterface.h"
#include "services/ProjectFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace kvq::diagrams;

namespace {

int ViewClears() {
  const std::vector<std::wstring>& calls = kvqhost::RecordedCalls();
  return static_cast<int>(std::count(calls.begin(), calls.end(), std::wstring(L"ClearCurrentMdl")));
}

// Two natural floors. Members above the ground level stand in construction steps 5 (beam), 3
// (column), 1 (wall) and 0 (brace); a beam on the ground level in step 9 is not listed.
class LineCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::BuildingModel model;
    model.projectName = L"lines";
    model.standardFloors.resize(1);
    model.naturalFloors = {kvqhost::NaturalFloor{1, 3000}, kvqhost::NaturalFloor{1, 3000}};
    kvqhost::InstallBuildingModel(std::move(model), std::filesystem::current_path());
    CPModuleInterface::SetCurFloorFunc([this] { return currentFloor_; });
    CPModuleInterface::SetFloorComboFunc([this](int kind) { naturalListFills_.push_back(kind); });
    CPModuleInterface::SetFloorComboListFunc([this](std::vector<CString>& entries) {
      std::vector<std::wstring>& list = lists_.emplace_back();
      for (const CString& entry : entries) list.push_back(entry.str());
    });
    CPDataSS& store = GetAnalysisData();
    CurrentAnalysisData = &store;
    store.floorCount = 2;
    Member<CPBE>(store.beams, 1, 1, 5);
    Member<CPCL>(store.columns, 2, 1, 3);
    Member<CPWA>(store.walls, 3, 2, 1);
    Member<CPBR>(store.braces, 4, 2, 0);
    Member<CPBE>(store.beams, 5, 0, 9);
  }

  template <class Object, class Table>
  static void Member(Table& table, int32_t id, int32_t floor, int32_t step) {
    Object member;
    member.id = id;
    member.floor = floor;
    member.constructionStage = step;
    table.Put(id, member);
  }

  // The host's answer to the next dialog.
  static void Answer(const std::wstring& line) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(line + L"\n", error)) << kvq::WideToUtf8(error);
  }

  int currentFloor_ = 1;
  std::vector<int> naturalListFills_;
  std::vector<std::vector<std::wstring>> lists_;
};

TEST_F(LineCommandsTest, TheAllFloorsDiagramLeavesAHookThatDrawsTheChosenFloorAlone) {
  OnCmdJsjt3dall();
  const DiagramSettings& settings = ModuleDiagramSettings();
  EXPECT_EQ(settings.floors, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(settings.viewKind, kView3DLine);
  EXPECT_EQ(GraphicFunc::GetQ3dRendMode(), 2);
  EXPECT_EQ(GraphicFunc::GetQ3dDisplayMode(), 1);
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(OnCmdJsjt3d));

  currentFloor_ = 2;
  CPModuleInterface::Redraw();
  EXPECT_EQ(settings.floors, std::vector<int>{2});
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(OnCmdJsjt3d));
}

TEST_F(LineCommandsTest, ClearingTheViewEmptiesTheIndexOfTaggedEntities) {
  const auto tagged = [] {
    hoxEntityId entity = 0;
    GraphicFunc::AddPoint2d(0, 0, &entity);
    TagDiagramEntity(entity, kTagNode, 1);
  };
  for (void (*command)() : {OnCmdJsjt3d, OnCmdJsjtplan, ExitDiagramMode}) {
    tagged();
    ASSERT_EQ(DiagramEntityIndex().size(), 1u);
    command();
    EXPECT_TRUE(DiagramEntityIndex().empty());
  }
}

// The part and step views list parts or steps: each 3D command puts the natural floors back.
TEST_F(LineCommandsTest, TheLineCommandsPutTheNaturalFloorListBack) {
  Answer(L"dialog 1007 cancel");
  EnterDiagramMode();  // entering shows the natural floors once
  for (void (*command)() : {OnCmdJsjt3d, OnCmdJsjt3dall, OnCmdJsjt3dmulti}) {
    CPModuleInterface::SetRedrawFunc(OnCmdJsjt3dbo);
    naturalListFills_.clear();
    command();
    EXPECT_EQ(naturalListFills_, std::vector<int>{2});
  }
}

TEST_F(LineCommandsTest, TheStepListGoesUpAndAnEarlierStepClearsTheView) {
  currentFloor_ = 5;
  OnCmdJsjt3dbo();
  EXPECT_EQ(lists_, (std::vector<std::vector<std::wstring>>{{L"第0步", L"第1步", L"第3步", L"第5步"}}));
  EXPECT_EQ(ModuleDiagramSettings().constructionStep, -5);
  EXPECT_EQ(ModuleDiagramSettings().floors, (std::vector<int>{1, 2}));
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(OnCmdJsjt3dbo));

  struct Case {
    int step;
    int clears;
    int stepAfter;
  };
  // Step 0 (a member of step 0 lists it) draws nothing and keeps the last step.
  const Case cases[] = {{3, 1, -3}, {5, 0, -5}, {5, 0, -5}, {0, 0, -5}, {1, 1, -1}};
  for (const Case& c : cases) {
    kvqhost::ClearRecordedCalls();
    currentFloor_ = c.step;
    CPModuleInterface::Redraw();
    EXPECT_EQ(ViewClears(), c.clears) << c.step;
    EXPECT_EQ(ModuleDiagramSettings().constructionStep, c.stepAfter) << c.step;
  }
  EXPECT_EQ(lists_.size(), 1u);  // a step change does not rebuild the list
}

void PutNode(CPDataSS& store, int32_t id, int32_t floor, float x, float z) {
  CPJD& node = store.nodes[id];
  node.id = id;
  node.floor = floor;
  node.SetPosition({x, 0, z});
}

// The line of the step-3 column and of the step-5 beam, by tag, and its line weight (0: default).
std::map<int, int> WeightsByMember() {
  std::map<int, int> weights;
  for (const nlohmann::json& e : diagramtest::DrawnEntities())
    if (e.contains("xdata")) weights[e["xdata"]["VORN_JSJT"][1].get<int>()] = e.value("lineWeight", 0);
  return weights;
}

// Column 2 (step 3) stands on nodes 11 to 12, beam 1 (step 5) runs from 12 to 13. The step shown is
// drawn thick over the earlier ones, a later step is absent, and step 0 changes nothing drawn.
TEST_F(LineCommandsTest, TheStepViewDrawsItsStepThickAndStepZeroChangesNothing) {
  CPDataSS& store = GetAnalysisData();
  PutNode(store, 11, 0, 0, 0);
  PutNode(store, 12, 1, 0, 3000);
  PutNode(store, 13, 1, 6000, 3000);
  CPWG& columnLine = store.gridLines[2];
  columnLine.nodeI = 11;
  columnLine.nodeJ = 12;
  store.columns.Find(2)->gridLine = &columnLine;
  CPBE& beam = *store.beams.Find(1);
  CPWG& beamLine = store.gridLines[1];
  beamLine.nodeI = 12;
  beamLine.nodeJ = 13;
  beam.gridLine = &beamLine;
  CPBeamEle segment;
  segment.id = 10;
  segment.nodeI = 12;
  segment.nodeJ = 13;
  segment.member = &beam;
  beam.segments.push_back(&store.beamElements.Put(segment.id, segment));

  currentFloor_ = 3;
  OnCmdJsjt3dbo();
  EXPECT_EQ(WeightsByMember(), (std::map<int, int>{{2, 50}}));
  const nlohmann::json atStep3 = diagramtest::DrawnEntities();
  currentFloor_ = 0;
  CPModuleInterface::Redraw();
  EXPECT_EQ(diagramtest::DrawnEntities(), atStep3);
  currentFloor_ = 5;
  CPModuleInterface::Redraw();
  EXPECT_EQ(WeightsByMember(), (std::map<int, int>{{1, 50}, {2, 0}}));
}

TEST_F(LineCommandsTest, TheChosenFloorsAreDrawnOnlyWhenTheDialogGivesSome) {
  struct Case {
    std::wstring answer;
    std::vector<int> floors;
  };
  const Case cases[] = {
      {L"dialog 1007 tick:1010=2层 cancel", {7}},
      {L"dialog 1007 ok", {7}},
      {L"dialog 1007 tick:1010=2层 ok", {2}},
      {L"dialog 1007 ok", {7}},  // the dialog is kept, and opens unticked
      {L"dialog 1007 button:1014", {1, 2}},
  };
  for (const Case& c : cases) {
    ModuleDiagramSettings().floors = {7};
    CPModuleInterface::ClearRedrawFunc();
    Answer(c.answer);
    OnCmdJsjt3dmulti();
    EXPECT_EQ(ModuleDiagramSettings().floors, c.floors) << kvq::WideToUtf8(c.answer);
    EXPECT_EQ(CPModuleInterface::IsHookFunc(OnCmdJsjt3d), c.floors != std::vector<int>{7});
  }
}

// Parts 1 and 2 of a split model; part 2's folder holds an archive of a one-floor store.
class PartCommandTest : public LineCommandsTest {
 protected:
  void SetUp() override {
    LineCommandsTest::SetUp();
    kvqtest::WriteBytes(std::filesystem::current_path() / "drevo.sav", "");
    ProjectFolders* folders = GetProjectFolders();
    folders->Reload();
    ASSERT_TRUE(folders->CreatePartFolders({2, 1}, {}));
    CPDataSS part;
    part.floorCount = 1;
    const std::filesystem::path project = std::filesystem::current_path();
    std::filesystem::current_path(project / "$auto_002");
    part.Save();
    std::filesystem::current_path(project);
    ASSERT_TRUE(std::filesystem::exists(project / "$auto_002" / "lines.pmd"));
    CurrentAnalysisData = &GetAnalysisData();
  }
};

TEST_F(PartCommandTest, ThePartViewListsThePartsAndPutsTheOverlayBack) {
  struct Case {
    int part;
    int overlayBefore;
  };
  // Part 1's folder holds no archive: only the grey whole model is drawn.
  const Case cases[] = {{2, 0}, {1, 0}, {0, 0}, {2, 2}, {0, 1}};
  const std::filesystem::path project = std::filesystem::current_path();
  for (const Case& c : cases) {
    ModuleDiagramSettings().overlayMode = c.overlayBefore;
    currentFloor_ = c.part;
    kvqhost::ClearRecordedCalls();
    OnCmdJsjt3dat();
    EXPECT_EQ(ModuleDiagramSettings().overlayMode, c.overlayBefore) << c.part;
    EXPECT_EQ(ModuleDiagramSettings().floors, (std::vector<int>{1, 2}));
    EXPECT_EQ(CurrentAnalysisData, &GetAnalysisData()) << c.part;  // the archive readers read the module's store
    EXPECT_EQ(std::filesystem::current_path(), project);
    EXPECT_EQ(ViewClears(), 1);
    EXPECT_TRUE(CPModuleInterface::IsHookFunc(OnCmdJsjt3dat));
  }
  EXPECT_EQ(lists_, (std::vector<std::vector<std::wstring>>{{L"第1号塔", L"第2号塔"}}));

  naturalListFills_.clear();
  currentFloor_ = 1;
  OnCmdJsjtplan();
  EXPECT_EQ(naturalListFills_, std::vector<int>{2});
  EXPECT_EQ(ModuleDiagramSettings().floors, std::vector<int>{1});
}

// Node 1 of the whole model is drawn grey first, then node 7 of part 2's archive in colour.
TEST_F(PartCommandTest, TheWholeModelIsDrawnGreyThenThePartInColour) {
  PutNode(GetAnalysisData(), 1, 1, 0, 3000);
  CPDataSS part;
  part.floorCount = 1;
  PutNode(part, 7, 1, 500, 3000);
  const std::filesystem::path project = std::filesystem::current_path();
  std::filesystem::current_path(project / "$auto_002");
  part.Save();
  std::filesystem::current_path(project);
  CurrentAnalysisData = &GetAnalysisData();
  ModuleDiagramSettings().switches[kShowNodeIds] = 1;
  currentFloor_ = 2;
  OnCmdJsjt3dat();
  std::vector<std::string> drawn;
  for (const nlohmann::json& e : diagramtest::DrawnEntities())
    drawn.push_back(e["layer"].get<std::string>() + " " + std::to_string(e["coords"][0].get<int>()));
  // Each node's point and its label: grey for the whole model, in colour for the part.
  EXPECT_EQ(drawn, (std::vector<std::string>{"VORNMODEL_GRAY 0", "VORNMODEL_GRAY 0", "VORNMODEL_NODE 500",
                                             "VORNMODEL_NODET 500"}));
}

TEST_F(LineCommandsTest, WithoutPartsThePartViewDoesNothing) {
  GetProjectFolders()->Reload();
  OnCmdJsjt3dat();
  EXPECT_TRUE(lists_.empty());
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
}

}  // namespace
