// The host's plan drawing: every member of the floor becomes plan entities that carry its identity.
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/PlanDrawing.h"
#include "core/HostRecord.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace {

class PlanDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample("frame-shear-wall"), error)) << error;
  }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }

  static qotPlanDrawMode ModeWithoutLabels() {
    qotPlanDrawMode mode(8);
    mode.Settings().options &= ~qotPlanDrawMode::kPlanLabels;
    return mode;
  }

  // (kind, host id) -> the entities that carry it.
  static std::map<std::pair<int, int>, std::vector<const DrawingEntity*>> Tagged() {
    std::map<std::pair<int, int>, std::vector<const DrawingEntity*>> tagged;
    for (const auto& [id, e] : CurrentDrawing().entities())
      if (const hoxXDataArray* q = e.xdata.GetXDataset(kQotarSet))
        tagged[{q->at(0).I32(), q->at(1).I32()}].push_back(&e);
    return tagged;
  }
};

TEST_F(PlanDrawingTest, EveryMemberOfTheFloorIsTaggedWithItsKindAndHostId) {
  ASSERT_EQ(DrawPlan(1, ModeWithoutLabels(), 8), 0);
  const auto tagged = Tagged();
  const kvqhost::StandardFloor& floor = kvqhost::OpenModel().standardFloors[0];
  std::set<std::pair<int, int>> expected;
  for (const auto& j : floor.joints) expected.insert({-1, j.id});
  for (const auto& c : floor.columns) expected.insert({11, c.id});
  for (const auto& b : floor.beams) expected.insert({12, b.id});
  for (const auto& w : floor.walls) expected.insert({1, w.id});
  for (const auto& r : floor.rooms) expected.insert({65, r.id});
  std::set<std::pair<int, int>> drawn;
  for (const auto& [member, entities] : tagged) drawn.insert(member);
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(expected.size(), 9u + 9 + 12 + 4 + 4);
  // No section labels: every entity belongs to a member.
  size_t tagCount = 0;
  for (const auto& [member, entities] : tagged) tagCount += entities.size();
  EXPECT_EQ(tagCount, CurrentDrawing().entities().size());
}

TEST_F(PlanDrawingTest, AWallIsCutBesideItsOpeningIntoParts) {
  DrawPlan(1, ModeWithoutLabels(), 8);
  auto tagged = Tagged();
  auto parts = [&](int wall) {
    std::vector<int> found;
    for (const DrawingEntity* e : tagged[{1, wall}]) found.push_back(e->xdata.GetXDataset(kQotarSet)->at(2).I32());
    return found;
  };
  EXPECT_EQ(parts(1401), (std::vector<int>{1, 2}));  // opening 1500 wide at 2000 on a 6000 wall
  EXPECT_EQ(parts(1402), (std::vector<int>{0}));
  // Wall 1401 runs from (0, 0) to (6000, 0), 250 thick: the part before its opening ends at 2000,
  // the part after it starts at 3500.
  const auto& wall = tagged[{1, 1401}];
  EXPECT_EQ(wall[0]->coords, (std::vector<double>{0, 125, 0, 2000, 125, 0, 2000, -125, 0, 0, -125, 0}));
  EXPECT_EQ(wall[1]->coords, (std::vector<double>{3500, 125, 0, 6000, 125, 0, 6000, -125, 0, 3500, -125, 0}));
}

TEST_F(PlanDrawingTest, LayersCarryTheirDrawMethodsAndLabelsFollowTheOptionWord) {
  DrawPlan(2, qotPlanDrawMode(1), 0);
  EXPECT_EQ(GraphicFunc::GetLayerIDByName(L"PLAN_JOINT"), 0);  // mode 1 draws no joints
  int labels = 0;
  for (const auto& [id, e] : CurrentDrawing().entities())
    if (e.layer == L"PLAN_TEXT") labels += e.text == L"300x650" || e.text == L"600x600";
  EXPECT_EQ(labels, 12 + 9);

  DrawPlan(2, ModeWithoutLabels(), 8);
  EXPECT_NE(CommandFunc::FindLayerIDByDrawMethod(94), 0);
  EXPECT_EQ(CommandFunc::FindLayerIDByDrawMethod(94), GraphicFunc::GetLayerIDByName(L"PLAN_JOINT"));
  EXPECT_EQ(CommandFunc::FindLayerIDByDrawMethod(20), GraphicFunc::GetLayerIDByName(L"PLAN_COLUMN"));
}

TEST_F(PlanDrawingTest, AFloorTheModelDoesNotHaveDrawsNothing) {
  EXPECT_EQ(DrawPlan(4, qotPlanDrawMode(8), 8), -1);
  EXPECT_EQ(DrawPlan(0, qotPlanDrawMode(8), 8), -1);
  EXPECT_TRUE(CurrentDrawing().entities().empty());
  EXPECT_EQ(kvqhost::RecordedCalls().back(), L"DrawPlan 0 32831 8");
}

// The 3D view's fixture floor: a brace, an arc beam and an arc wall with an opening.
TEST_F(PlanDrawingTest, BracesAndArcMembersAreDrawnAndTagged) {
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(std::filesystem::path(KVQ_FIXTURES_DIR) / "specdef" / "floor3d", error))
      << error;
  DrawPlan(1, ModeWithoutLabels(), 8);
  auto tagged = Tagged();
  std::vector<std::wstring> braceLayers;
  for (const DrawingEntity* e : tagged[{13, 501}]) braceLayers.push_back(e->layer);
  EXPECT_EQ(braceLayers, (std::vector<std::wstring>{L"PLAN_BRACE", L"PLAN_BRACE_END", L"PLAN_BRACE_END"}));
  const std::pair<int, int> arcBeam{12, 403};
  EXPECT_EQ(tagged[arcBeam].at(0)->type, L"arc");

  // The arc wall of radius 6000 about (6000, 6000), 200 thick, from (6000, 0): the part before its
  // opening at 2000 sweeps 2000 / 6000 rad, its bulge tan(1/12 rad) = 0.0835268.
  const std::vector<const DrawingEntity*>& wall = tagged[{1, 603}];
  ASSERT_EQ(wall.size(), 2u);
  const DrawingEntity& first = *wall[0];
  EXPECT_EQ(first.xdata.GetXDataset(kQotarSet)->at(2).I32(), 1);
  EXPECT_NEAR(first.coords[0], 6000, 1e-9);  // outer start
  EXPECT_NEAR(first.coords[1], -100, 1e-9);
  EXPECT_NEAR(first.coords[10], 100, 1e-9);  // inner start
  ASSERT_EQ(first.bulges.size(), 4u);
  EXPECT_NEAR(first.bulges[0], 0.0835268, 1e-7);
  EXPECT_EQ(first.bulges[1], 0);
  EXPECT_NEAR(first.bulges[2], -0.0835268, 1e-7);
}

}  // namespace
