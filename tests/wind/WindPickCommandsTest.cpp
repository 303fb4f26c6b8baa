// The wind commands on picked entities: the six scripted panel values become the engineer's load
// of the current case on the current floor of the picked joints or devices,
// and a deletion drops the node's automatic and user loads; picked members lose their wind loads
// of every case and floor until the pick ends.
#include "WindViewFixture.h"
#include "services/ModuleInterface.h"
#include "wind/Wind.h"
#include "wind/WindDataEdits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using windtest::Answer;
using windtest::PlanEntity;

// The view is opened first, and the entities drawn again after each command: every redraw of the
// view clears the drawing.
TEST(WindPickCommandsTest, SetAndDeleteOnPickedNodes) {
  CPModuleInterface::SetCurFloorFunc([] { return 2; });
  EnterWindView();
  std::wstring joint = PlanEntity(-1, 5), device = PlanEntity(87, 900);
  const std::wstring beam = PlanEntity(12, 7);
  SpecialWindData& data = *GetSpecialWind();

  Answer(L"panel \"Fx(kN)\"=2.5\npanel \"Mz(kN*m)\"=-1\npick " + joint + L" " + device + L" " + beam + L"\n");
  OnCmdWIND_NODESET();
  const kvq::wind::NodeOverride expected = {2.5f, 0, 0, 0, 0, -1};
  EXPECT_EQ(data.NodeLoadOverrides.size(), 1u) << "the joint pick takes joints only";
  EXPECT_EQ(data.NodeLoadOverrides.at({2, 5, 101}), expected);

  WindCaseId(2);
  device = PlanEntity(87, 900);
  Answer(L"panel \"Fy(kN)\"=4\npick " + device + L"\n");
  OnCmdWIND_PDEVSET();
  EXPECT_EQ(data.NodeLoadOverrides.at({2, 900, 102}), (kvq::wind::NodeOverride{0, 4, 0, 0, 0, 0}))
      << "the device's load goes to the current case";
  WindCaseId(1);

  data.NodeLoads[101] = {{{5, {1, 1, 1}}}, {{5, {1, 1, 1}}}};
  joint = PlanEntity(-1, 5);
  Answer(L"pick " + joint + L"\n");
  OnCmdWIND_NODEDEL();
  EXPECT_TRUE(data.NodeLoads[101][1].empty());
  EXPECT_EQ(data.NodeLoads[101][0].size(), 1u) << "another floor keeps the node";
  EXPECT_EQ(data.NodeLoadOverrides.count({2, 5, 101}), 0u);
  EXPECT_EQ(data.NodeLoadOverrides.count({2, 900, 102}), 1u) << "a case without automatic loads keeps its own";
}

TEST(WindPickCommandsTest, MemberDeletionRepeatsUntilThePickEnds) {
  EnterWindView();
  SpecialWindData& data = *GetSpecialWind();
  data.MemberLoads[101] = {{{7, {1, 1, 1}}, {8, {1, 1, 1}}, {9, {1, 1, 1}}}, {{7, {1, 1, 1}}}};
  data.MemberLoads[601] = {{{7, {1, 1, 1}}}};
  data.UserMemberLoadKeys = {{101, 1, 7}, {601, 2, 7}, {101, 1, 9}};
  const std::wstring beam = PlanEntity(12, 7), column = PlanEntity(11, 8), unnumbered = PlanEntity(12, 0);

  Answer(L"pick " + beam + L" " + unnumbered + L"\npick " + column + L"\n");
  OnCmdWIND_BEAMDEL();
  EXPECT_EQ(data.MemberLoads[101][0].size(), 1u);
  EXPECT_TRUE(data.MemberLoads[101][0].contains(9));
  EXPECT_TRUE(data.MemberLoads[101][1].empty() && data.MemberLoads[601][0].empty());
  EXPECT_EQ(data.UserMemberLoadKeys, (std::set<kvq::wind::MemberLoadKey>{{101, 1, 9}}));
}

}  // namespace
