// The room shape-factor command: a click finds the rooms whose outline holds it (or passes within
// 50 mm), a window the rooms wholly inside it; the panel offers the rows of the chosen axis, and
// two zeros erase a room's factors.
#include "TowerDataFixture.h"
#include "services/ModuleInterface.h"
#include "wind/Wind.h"

#include <gtest/gtest.h>

namespace {

void PickCorners(double x1, double y1, double x2, double y2) {
  kvqhost::PickAnswer pick;
  pick.result = kvqhost::kPickNothing;
  const double corners[4] = {x1, y1, x2, y2};
  std::copy(corners, corners + 4, pick.corners);
  kvqhost::Script().AddPick(pick);
}

void Panel(const std::wstring& row, const wchar_t* value) {
  towertest::Answer((L"panel \"" + row + L"\"=" + value + L"\n").c_str());
}

TEST(WindRoomCommandTest, ClickWindowAxisRowsAndErase) {
  nlohmann::json document = towertest::BuildingOf({towertest::PlanFloor{}}, {1, 1});
  document["naturalFloors"][1]["floorId"] = 72;
  document["standardFloors"][0]["rooms"] = {
      {{"id", 501}, {"edges", nlohmann::json::array()}, {"outline", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}}},
      {{"id", 502},
       {"edges", nlohmann::json::array()},
       {"outline", {{6000, 0}, {12000, 0}, {12000, 4000}, {6000, 4000}}}}};
  towertest::OpenBuilding building(document);
  CPModuleInterface::SetCurFloorFunc([] { return 2; });
  const auto& factors = GetSpecialWind()->RoomShapeFactors;
  using Pair = std::array<float, 2>;

  Panel(L"+Y向体型系数", L"0.8");
  Panel(L"-Y向体型系数", L"-0.5");
  PickCorners(3000, 2000, 3005, 2004);  // a click inside room 501
  OnCmdWIND_ROOMMU();
  EXPECT_EQ(factors, (std::map<kvq::wind::RoomKey, Pair>{{{72, 501}, {0.8f, -0.5f}}}));

  OnCmdWIND_DIRX();
  Panel(L"+X向体型系数", L"1.3");
  PickCorners(6020, 2000, 6020, 2000);  // 20 mm from both rooms' common side
  PickCorners(-5, -5, 6005, 4005);      // a window round room 501 only
  OnCmdWIND_ROOMMU();
  EXPECT_EQ(factors, (std::map<kvq::wind::RoomKey, Pair>{{{72, 501}, {1.3f, 0}}, {{72, 502}, {1.3f, 0}}}))
      << "the X rows are offered and shared with Y under one key";

  PickCorners(5990, -100, 12100, 4100);  // room 502 inside the window, with default rows
  OnCmdWIND_ROOMMU();
  EXPECT_EQ(factors, (std::map<kvq::wind::RoomKey, Pair>{{{72, 501}, {1.3f, 0}}})) << "0 and 0 erase";
}

}  // namespace
