// The plan and solid diagram commands: what they store and draw, the redraw hook and floor list
// they leave, and a redraw after the store was released.
#include "DrawnEntities.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "host/GraphicFunc.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/solid/SupSolid.h"
#include "plugin/AnalysisStoreLink.h"
#include "services/ModuleInterface.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace kvq::diagrams;
using nlohmann::json;

namespace {

// Two floors: node 1 at (1000, 2000) on floor 1, node 2 at (3000, 4000) on floor 2, and on floor 2
// a column with one wedge of solid elements.
class DiagramCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CPModuleInterface::SetCurFloorFunc([this] { return currentFloor_; });
    CPModuleInterface::SetFloorComboFunc([this](int kind) { floorListKinds_.push_back(kind); });
    CPDataSS& store = GetAnalysisData();
    CurrentAnalysisData = &store;
    store.floorCount = 2;
    PlaceNode(1, 1, 1000, 2000);
    PlaceNode(2, 2, 3000, 4000);
    CPCL column;
    column.id = 201;
    column.floor = 2;
    column.solid = std::make_shared<CPSupSolid>();
    column.solid->bricks = {{1, 2, 1, 2, 1, 2, 0, 0}};
    store.columns.Put(column.id, column);
  }

  static void PlaceNode(int32_t id, int32_t floor, float x, float y) {
    CPJD& node = GetAnalysisData().nodes[id];
    node.id = id;
    node.floor = floor;
    node.SetPosition({x, y, 3000.0f * floor});
  }

  // Layer, type and first plan coordinates of every entity.
  static std::vector<std::string> Drawn() {
    std::vector<std::string> drawn;
    for (const json& e : diagramtest::DrawnEntities()) {
      std::string text = e["layer"].get<std::string>() + " " + e["type"].get<std::string>();
      const json coords = e.value("coords", json::array());
      if (coords.size() >= 2) text += " " + coords[0].dump() + "," + coords[1].dump();
      drawn.push_back(text);
    }
    return drawn;
  }

  int currentFloor_ = 1;
  std::vector<int> floorListKinds_;
};

TEST_F(DiagramCommandsTest, ThePlanDrawsTheCurrentFloorAndAFloorChangeRedrawsIt) {
  ModuleDiagramSettings().switches[kShowNodeIds] = 1;  // what the command does not set is kept
  OnCmdJsjtplan();
  EXPECT_EQ(Drawn(),
            (std::vector<std::string>{"VORNMODEL_NODE point 1000.0,2000.0", "VORNMODEL_NODE circle 1000.0,2000.0"}));
  EXPECT_EQ(ModuleDiagramSettings().floors, std::vector<int>{1});
  EXPECT_EQ(ModuleDiagramSettings().viewKind, kViewPlan);
  EXPECT_EQ(ModuleDiagramSettings().switches[kShowNodeIds], 1);
  EXPECT_EQ(GraphicFunc::GetQ3dRendMode(), 1);
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(OnCmdJsjtplan));

  currentFloor_ = 2;
  CPModuleInterface::Redraw();
  EXPECT_EQ(Drawn(),
            (std::vector<std::string>{"VORNMODEL_NODE point 3000.0,4000.0", "VORNMODEL_NODE circle 3000.0,4000.0"}));
}

TEST_F(DiagramCommandsTest, WithoutACurrentFloorThePlanDrawsNothingAndSetsNoHook) {
  currentFloor_ = 0;
  ModuleDiagramSettings().floors = {7};
  OnCmdJsjtplan();
  EXPECT_TRUE(Drawn().empty());
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
  EXPECT_EQ(ModuleDiagramSettings().floors, std::vector<int>{7});
}

// After the part or the construction-step view, whose floor lists hold parts or steps, the plan
// puts the natural floors back; the solid diagram leaves list and hook alone.
TEST_F(DiagramCommandsTest, OnlyThePlanPutsTheNaturalFloorListBack) {
  struct Case {
    void (*hook)();
    void (*command)();
    std::vector<int> listKinds;
    void (*hookAfter)();
  };
  const Case cases[] = {
      {OnCmdJsjt3dbo, OnCmdJsjtplan, {2}, OnCmdJsjtplan}, {OnCmdJsjt3dat, OnCmdJsjtplan, {2}, OnCmdJsjtplan},
      {OnCmdJsjtplan, OnCmdJsjtplan, {}, OnCmdJsjtplan},  {OnCmdJsjt3dat, OnCmdJsjtsolid, {}, OnCmdJsjt3dat},
      {OnCmdJsjt3dbo, OnCmdJsjtsolid, {}, OnCmdJsjt3dbo},
  };
  EnterDiagramMode();
  for (const Case& c : cases) {
    CPModuleInterface::SetRedrawFunc(c.hook);
    floorListKinds_.clear();
    c.command();
    EXPECT_EQ(floorListKinds_, c.listKinds);
    EXPECT_TRUE(CPModuleInterface::IsHookFunc(c.hookAfter));
  }
}

TEST_F(DiagramCommandsTest, TheSolidDiagramDrawsEveryFloor) {
  currentFloor_ = 1;
  OnCmdJsjtsolid();
  const std::vector<std::string> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(drawn[0].starts_with("VORNMODEL_COLUMN ")) << drawn[0];
  EXPECT_EQ(ModuleDiagramSettings().floors, (std::vector<int>{1, 2}));
  EXPECT_EQ(ModuleDiagramSettings().viewKind, kViewSolid);
  EXPECT_EQ(GraphicFunc::GetQ3dRendMode(), 2);
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
}

// "releasemem" frees the store between the command and a floor change; the redraw reads the model
// again, as the plan command does when its store is empty, and draws what it drew (under the
// sanitizers: no read of the freed store).
TEST_F(DiagramCommandsTest, ARedrawAfterTheStoreIsReleasedReadsNoFreedStore) {
  OnCmdJsjtplan();
  const std::vector<std::string> first = Drawn();
  ASSERT_FALSE(first.empty());
  kvq::frame::ReleaseAnalysisStore();
  CPModuleInterface::Redraw();
  EXPECT_EQ(Drawn(), first);
}

}  // namespace
