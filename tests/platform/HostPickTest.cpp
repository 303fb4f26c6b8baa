/*
 * Feeds scripted picks to the selection commands and checks which entities, points and return
 * codes come back, then checks the records of view commands and two lookups. The fixture draws one
 * line on a layer that is then pick-locked and one on an open layer. Each selection call consumes
 * the next script line, so a test's answers must stand in the order of its calls. 0 means
 * something was picked, -1 that nothing pickable was hit, and 1 from GetEntityS that the input was
 * ended.
 */
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class HostPickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* name : {L"locked", L"open"}) {
      hoxLayer layer;
      layer.SetName(name);
      GraphicFunc::SetLayer(layer, 1);
    }
    // A line goes to the layer that is current when it is added, so the switch has to come before
    // each one.
    GraphicFunc::SetCurrentLayer(L"locked");
    GraphicFunc::AddLine2d(0, 0, 1000, 0, &onLocked);
    GraphicFunc::SetCurrentLayer(L"open");
    GraphicFunc::AddLine2d(0, 500, 1000, 500, &onOpen);
    GraphicFunc::SetLayerProperty(GraphicFunc::GetLayerIDByName(L"locked"), GraphicFunc::kLayerPickLock, 1);
  }

  void Answer(const std::wstring& lines) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(lines, error)) << error;
  }
  std::wstring Id(hoxEntityId id) { return std::to_wstring(id); }

  hoxEntityId onLocked = 0, onOpen = 0;
};

TEST_F(HostPickTest, ALockedLayersEntitiesAreNotPicked) {
  // The first line serves the mixed pick, the second the pick while locked, and the third the same
  // pick once the lock is off.
  Answer(L"pick " + Id(onLocked) + L" " + Id(onOpen) + L"\npick " + Id(onLocked) + L"\npick " + Id(onLocked) + L"\n");
  hoxSelection both;
  EXPECT_EQ(CommandFunc::GetEntitiesC(both, L"选择构件"), 0);
  EXPECT_EQ(both.ids(), std::vector<hoxEntityId>{onOpen});
  hoxSelection lockedOnly;
  // Hitting only locked entities counts as hitting nothing.
  EXPECT_EQ(CommandFunc::GetEntitiesM(lockedOnly, L""), -1);
  EXPECT_EQ(lockedOnly.GetCount(), 0);

  // The lock is looked up at the time of the pick, so lifting it makes the same entity pickable
  // without redrawing it.
  GraphicFunc::SetLayerProperty(GraphicFunc::GetLayerIDByName(L"locked"), GraphicFunc::kLayerPickLock, 0);
  hoxSelection unlocked;
  EXPECT_EQ(CommandFunc::GetEntitiesC(unlocked, L""), 0);
  EXPECT_EQ(unlocked.ids(), std::vector<hoxEntityId>{onLocked});
}

TEST_F(HostPickTest, ASinglePickGivesTheFirstPickableEntityAndThePointOfTheAnswer) {
  Answer(L"pick " + Id(onLocked) + L" " + Id(onOpen) +
         L" at 1500 -20\n"     // a point
         L"pick 999 at 3 4\n"  // nothing there
         L"pick " +
         Id(onOpen) +
         L" at 10 20 30 40\n"  // a window: its first corner
         L"pick end\n");
  // A value that is no entity id, so that the 0 set by a miss further down is seen to be written.
  hoxEntityId entity = -5;
  hoxPoint3d point;
  EXPECT_EQ(CommandFunc::GetEntityS(L"选择梁端", entity, point), 0);
  EXPECT_EQ(entity, onOpen);
  EXPECT_EQ(point.x, 1500);
  EXPECT_EQ(point.y, -20);
  EXPECT_EQ(CommandFunc::GetEntityS(L"", entity, point), -1);
  EXPECT_EQ(entity, 0);
  // A miss still reports where the pick was made; only the entity is cleared.
  EXPECT_EQ(point.x, 3);
  EXPECT_EQ(CommandFunc::GetEntityS(L"", entity, point), 0);
  // Of the window's corners (10, 20) and (30, 40) the first is given, hence y = 20.
  EXPECT_EQ(point.y, 20);
  EXPECT_EQ(CommandFunc::GetEntityS(L"", entity, point), 1);
  EXPECT_EQ(kvqhost::CommandLineLines().front(), L"选择梁端");
}

TEST_F(HostPickTest, APickedPointIsBothCornersOfTheWindow) {
  Answer(L"pick " + Id(onOpen) + L" at 7 8\n");
  hoxSelection selection;
  hoxPoint3d first, second;
  EXPECT_EQ(CommandFunc::GetEntitiesC(selection, L"", &first, &second), 0);
  // The answer has one point only, so the second corner repeats it instead of staying unset.
  EXPECT_EQ(second.x, 7);
  EXPECT_EQ(second.y, 8);
}

TEST(HostCommands, TheViewCommandsAreRecordedAndTheRibbonAndDrawMethodLayersAnswered) {
  EXPECT_TRUE(CommandFunc::RunCommand(L"zoomall"));
  // Names match whatever their case, and the record holds the lower-case form. The refused command
  // after this one is not recorded.
  EXPECT_TRUE(CommandFunc::RunCommand(L"TRFVIEW"));
  EXPECT_FALSE(CommandFunc::RunCommand(L"zoomout"));
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_EQ(std::vector<std::wstring>(calls.begin(), calls.end()),
            (std::vector<std::wstring>{L"RunCommand zoomall", L"RunCommand trfview"}));

  EXPECT_STREQ(CommandFunc::GetCurrentRibbonID(), L"");
  kvqhost::SetCurrentRibbonID(L"IDDSN_DSP");
  EXPECT_STREQ(CommandFunc::GetCurrentRibbonID(), L"IDDSN_DSP");

  CurrentDrawing().Layer(L"PLAN_JOINT").drawMethod = 94;
  EXPECT_EQ(CommandFunc::FindLayerIDByDrawMethod(94), GraphicFunc::GetLayerIDByName(L"PLAN_JOINT"));
  // No layer has method 40, so the answer is 0, and asking for method 0 finds no layer either.
  EXPECT_EQ(CommandFunc::FindLayerIDByDrawMethod(40), 0);
  EXPECT_EQ(CommandFunc::FindLayerIDByDrawMethod(0), 0);
}

}  // namespace
