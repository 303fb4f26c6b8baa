// The wind commands on picked joints and devices: the six scripted panel values become the
// engineer's load of the current case on the current floor, members are skipped, and a deletion
// drops the node's automatic and user loads.
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/DrawingDatabase.h"
#include "host/XData.h"
#include "services/ModuleInterface.h"
#include "wind/Wind.h"
#include "wind/WindDataEdits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring PlanEntity(int kind, int number) {
  DrawingEntity entity;
  entity.type = L"line";
  entity.layer = L"members";
  entity.xdata.SetXDataset(kQotarSet, {kind, number});
  return std::to_wstring(CurrentDrawing().Add(entity));
}

void Answer(const std::wstring& script) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(script, error)) << kvq::WideToUtf8(error);
}

TEST(WindNodeCommandsTest, SetAndDeleteOnPickedNodes) {
  CPModuleInterface::SetCurFloorFunc([] { return 2; });
  const std::wstring joint = PlanEntity(-1, 5), device = PlanEntity(87, 900), beam = PlanEntity(12, 7);
  SpecialWindData& data = *GetSpecialWind();

  Answer(L"panel \"Fx(kN)\"=2.5\npanel \"Mz(kN*m)\"=-1\npick " + joint + L" " + device + L" " + beam + L"\n");
  OnCmdWIND_NODESET();
  const kvq::wind::NodeOverride expected = {2.5f, 0, 0, 0, 0, -1};
  EXPECT_EQ(data.NodeLoadOverrides.size(), 2u) << "the beam is skipped";
  EXPECT_EQ(data.NodeLoadOverrides.at({2, 5, 101}), expected);
  EXPECT_EQ(data.NodeLoadOverrides.at({2, 900, 101}), expected) << "a device is taken by the joint command too";

  data.NodeLoads[101] = {{{5, {1, 1, 1}}}, {{5, {1, 1, 1}}}};
  Answer(L"pick " + joint + L"\n");
  OnCmdWIND_NODEDEL();
  EXPECT_TRUE(data.NodeLoads[101][1].empty());
  EXPECT_EQ(data.NodeLoads[101][0].size(), 1u) << "another floor keeps the node";
  EXPECT_EQ(data.NodeLoadOverrides.count({2, 5, 101}), 0u);
  EXPECT_EQ(data.NodeLoadOverrides.count({2, 900, 101}), 1u);
}

}  // namespace
