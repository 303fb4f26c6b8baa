// Which floors the automatic wind of all floors loads when one of them is a spatial floor: the
// spatial floor only by the spatial-member method (analysis parameter 603 = 60305) asked for by the
// design-control key "空间层自动计算风荷载" = 1 or a spatial structure (101 = 10119). Floor 1 is
// a 12000 x 8000 bay with four columns, floor 2 the same bay on a spatial standard floor.
#include "FloorAutoWindFixture.h"
#include "core/Utf8.h"
#include "win/CodePage.h"

namespace {

class AutoWindSpatialFloorsTest : public ::testing::Test {
 protected:
  static nlohmann::json TwoFloors() {
    towertest::PlanFloor floor;
    towertest::AddBay(floor, 0, 0, 12000, 8000);
    floor.columns = {1, 2, 3, 4};
    nlohmann::json document = towertest::BuildingOf({floor, floor});
    document["standardFloors"][1]["hostId"] = -2;
    return document;
  }
  void SetUp() override {
    StructureTowerInfo::CPTowPre& towers = *GetTowerData();
    towers.m_vFlrJDTow.resize(2);
    for (int f = 1; f <= 2; ++f) {
      towertest::PutTower(towers, f, 1, towertest::Rectangle(-100, -100, 12100, 8100)).nTowH = 3000;
      for (int j = 1; j <= 4; ++j) towers.m_vFlrJDTow[static_cast<std::size_t>(f) - 1][f * 10000000 + j] = 1;
    }
    towers.SaveTowerData();
    windtest::SetWindParameters();
    kvqSetPvel(106, 0);
  }
  // Whether the run gave floor 2 any node or member load in case 101.
  bool SpatialFloorLoaded(const SpecialWindData& data) const {
    const auto nodes = data.NodeLoads.find(101);
    const auto members = data.MemberLoads.find(101);
    return (nodes != data.NodeLoads.end() && nodes->second.size() > 1 && !nodes->second[1].empty()) ||
           (members != data.MemberLoads.end() && members->second.size() > 1 && !members->second[1].empty());
  }

  towertest::OpenBuilding building_{TwoFloors()};
};

TEST_F(AutoWindSpatialFloorsTest, ASpatialFloorTakesTheSpatialMemberMethodWhenAskedFor) {
  struct Case {
    const char* what;
    int method, structure;
    const wchar_t* key;  // the design-control key's value, none: absent
    bool loaded;
  };
  const Case cases[] = {
      {"the node cloud", 60302, 10101, L"1", false},
      {"the member method alone", 60305, 10101, nullptr, false},
      {"the member method, key 0", 60305, 10101, L"0", false},
      {"the member method and the key", 60305, 10101, L"1", true},
      {"the member method and a spatial structure", 60305, 10119, nullptr, true},
      {"a spatial structure without the member method", 60302, 10119, L"1", false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove("dsnctrl.ini");
    if (c.key != nullptr)
      kvqtest::WriteBytes("dsnctrl.ini", kvq::WideToAnsi(std::wstring(L"[Vorn]\r\n空间层自动计算风荷载=") + c.key + L"\r\n"));
    kvqSetPvel(603, c.method);
    kvqSetPvel(101, c.structure);
    SpecialWindData data;
    kvq::wind::AutoWindAllFloors(data);
    EXPECT_EQ(SpatialFloorLoaded(data), c.loaded) << c.what;
    const auto first = data.MemberLoads.find(101);
    const auto firstNodes = data.NodeLoads.find(101);
    const bool floorOne = (first != data.MemberLoads.end() && !first->second.empty() && !first->second[0].empty()) ||
                          (firstNodes != data.NodeLoads.end() && !firstNodes->second.empty() && !firstNodes->second[0].empty());
    EXPECT_TRUE(floorOne) << c.what << ": floor 1 is loaded in any case";
  }
}

}  // namespace
