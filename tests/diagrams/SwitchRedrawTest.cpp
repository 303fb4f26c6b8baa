// The switch-driven redraw of the 3D line diagram: which layers a toggled switch or a ticked load
// case empties and draws again, over every floor of the list, and that any sequence of toggles
// leaves the drawing a full draw with the final settings would make.
#include "SwitchFixture.h"
#include "core/HostRecord.h"

#include <random>

using namespace kvq::diagrams;
using linetest::json;
using switchtest::kCaseDead;
using switchtest::kCaseLive;

namespace {

class SwitchRedrawTest : public switchtest::SwitchFixture {
 protected:
  static void Toggle(DiagramSwitch which) { Drawer().OnSwitchToggled(&Switch(which), 1); }
  // A load case ticked or unticked under its group, as the panel reports it.
  static void Tick(int key, int loadCase, bool on) {
    auto& cases = Settings().loadCaseFilter[key];
    if (on)
      cases.insert(loadCase);
    else
      cases.erase(loadCase);
    Drawer().OnSwitchToggled(&Switch(key == kFilterMemberLoads ? kShowMemberLoads : kShowWallSurfaceLoads), 0);
  }
};

TEST_F(SwitchRedrawTest, AnEmptyFloorListOnlyOpensAndClosesTheDrawing) {
  DrawAfresh();
  Settings().floors.clear();
  kvqhost::ClearRecordedCalls();
  Toggle(kShowSupports);
  EXPECT_EQ(Switch(kShowSupports), 1);
  EXPECT_EQ(kvqhost::RecordedCalls(), (std::vector<std::wstring>{L"OpenCurrentDB 1", L"CloseCurrentDB"}));
  EXPECT_EQ(CountOn("VORNMODEL_NODESUP"), 0u);
}

// One release circle per beam, 120 from its i end: at heights 3000, 6000 and 9000.
TEST_F(SwitchRedrawTest, EndRestraintsToggledOverThreeFloorsAreDrawnForAllThree) {
  DrawAfresh();
  ASSERT_EQ(CountOn("VORNMODEL_ELRES"), 0u);
  Toggle(kShowEndRestraints);
  std::vector<double> heights;
  for (const json& e : linetest::OnLayer(diagramtest::DrawnEntities(), "VORNMODEL_ELRES"))
    heights.push_back(e["coords"][2].get<double>());
  std::sort(heights.begin(), heights.end());
  EXPECT_EQ(heights, (std::vector<double>{3000, 6000, 9000}));
  Toggle(kShowEndRestraints);
  EXPECT_EQ(CountOn("VORNMODEL_ELRES"), 0u);
}

TEST_F(SwitchRedrawTest, MemberLoadsWithoutATickedCaseDrawNothingUntilACaseIsTicked) {
  DrawAfresh();
  Toggle(kShowMemberLoads);
  EXPECT_EQ(Switch(kShowMemberLoads), 1);
  EXPECT_EQ(CountOn("VORNMODEL_BARLOAD"), 0u);
  Tick(kFilterMemberLoads, kCaseDead, true);
  EXPECT_EQ(Switch(kShowMemberLoads), 1);
  const auto toggled = ByLayer()["VORNMODEL_BARLOAD"];
  DrawAfresh();
  const auto full = ByLayer()["VORNMODEL_BARLOAD"];
  // Per floor: the 6000 beam's 16 ordinates 400 apart, 15 joining lines and 2 texts, and the
  // column's arrow (shaft and barb) with its text.
  EXPECT_EQ(toggled.size(), 3u * (16 + 15 + 2 + 2 + 1));
  EXPECT_EQ(toggled, full);
}

TEST_F(SwitchRedrawTest, AnUnrelatedSwitchRedrawsLabelsAndBarLoadsWithoutDoublingThem) {
  Switch(kShowBeamIds) = 1;
  Settings().loadCaseFilter[kFilterMemberLoads] = {kCaseDead};
  DrawAfresh();
  const auto before = ByLayer();
  ASSERT_EQ(before.at("VORNMODEL_BEAMT").size(), 3u);
  Toggle(kShowSupports);
  const auto after = ByLayer();
  EXPECT_EQ(after.at("VORNMODEL_BEAMT"), before.at("VORNMODEL_BEAMT"));
  EXPECT_EQ(after.at("VORNMODEL_BARLOAD"), before.at("VORNMODEL_BARLOAD"));
  EXPECT_EQ(after.at("VORNMODEL_NODESUP").empty(), false);
}

TEST_F(SwitchRedrawTest, NodePointsFollowTheIdAndMassSwitches) {
  DrawAfresh();
  Toggle(kShowNodeIds);
  EXPECT_EQ(linetest::OnLayer(diagramtest::DrawnEntities(), "VORNMODEL_NODE", "point").size(), 15u);
  Toggle(kShowNodeMass);  // both on: the points stay, the labels are redrawn
  EXPECT_EQ(CountOn("VORNMODEL_NODE"), 15u);
  Toggle(kShowNodeIds);  // mass alone: the points are drawn afresh, not doubled
  EXPECT_EQ(CountOn("VORNMODEL_NODE"), 15u);
  Toggle(kShowNodeMass);
  EXPECT_EQ(CountOn("VORNMODEL_NODE"), 0u);
}

// Slab labels follow their switch alone: toggled on they are drawn for each floor's slab (two
// lines, three strokes and the text), whatever the slab-mesh switch.
TEST_F(SwitchRedrawTest, SlabLoadLabelsFollowTheirOwnSwitch) {
  Switch(kShowSlabMesh) = 0;
  DrawAfresh();
  Toggle(kShowSlabLoads);
  EXPECT_EQ(CountOn("VORNMODEL_SLABLOAD"), 3u * 4u);
  Toggle(kShowSlabMesh);
  EXPECT_EQ(CountOn("VORNMODEL_SLABLOAD"), 3u * 4u);
  EXPECT_EQ(CountOn("VORNMODEL_SMESH"), 3u * 3u);
  Toggle(kShowSlabLoads);
  EXPECT_EQ(CountOn("VORNMODEL_SLABLOAD"), 0u);
}

// The wall-mesh layer is drawn while the mesh or the fill switch is on: turning either off with the
// other on leaves on it what a full draw leaves.
TEST_F(SwitchRedrawTest, TheWallMeshStaysWhileTheMeshOrTheFillIsOn) {
  for (DiagramSwitch off : {kFillWallMesh, kShowWallMesh}) {
    Switch(kShowWallMesh) = 1;
    Switch(kFillWallMesh) = 1;
    DrawAfresh();
    Toggle(off);
    ASSERT_EQ(Switch(off), 0);
    const auto toggled = ByLayer()["VORNMODEL_WMESH"];
    DrawAfresh();
    EXPECT_GT(toggled.size(), 0u) << off;
    EXPECT_EQ(toggled, ByLayer()["VORNMODEL_WMESH"]) << off;
  }
}

// Any sequence of switch and case ticks (the fill switch excepted, which the panel does not offer)
// leaves on every layer what a full draw with the final settings draws.
TEST_F(SwitchRedrawTest, ASequenceOfTogglesEndsWhereAFullDrawWouldBe) {
  const std::vector<DiagramSwitch> panelSwitches{
      kShowNodeIds,          kShowNodeMass,       kShowSupports,         kShowColumnIds, kShowColumnLengthCoefs,
      kShowBeamIds,          kShowBraceIds,       kShowWallIds,          kShowSections,  kShowEndRestraints,
      kShowLinkProps,        kShowRigidSlabLinks, kShowStrongRigidLinks, kShowWallMesh,  kShowSlabMesh,
      kShowWallSurfaceLoads, kShowSlabLoads,      kShowMemberLoads};
  std::mt19937 random(20261215);
  DrawAfresh();
  for (int step = 0; step < 60; ++step) {
    const unsigned pick = random() % (panelSwitches.size() + 4);
    if (pick < panelSwitches.size()) {
      Toggle(panelSwitches[pick]);
    } else {
      const int key = pick % 2 == 0 ? kFilterMemberLoads : kFilterWallSurfaceLoads;
      const int loadCase = pick / 2 % 2 == 0 ? kCaseDead : kCaseLive;
      Tick(key, loadCase, Settings().loadCaseFilter[key].count(loadCase) == 0);
    }
    const auto toggled = ByLayer();
    DrawAfresh();
    ASSERT_EQ(toggled, ByLayer()) << "after step " << step;
  }
}

}  // namespace
