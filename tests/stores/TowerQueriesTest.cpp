// The tower queries the generation, the wind computation and the definition rules ask: towers of
// floors and joints, elevations of tower floors, storeys below, overlaps and the parameters that
// follow the globals.
#include "StoreProject.h"

#include "building/Parameters.h"
#include "mfc/MessageBox.h"
#include "specdef/TowerQueries.h"
#include "tower/Tower.h"

#include <optional>
#include <utility>
#include <vector>

using namespace StructureTowerInfo;

namespace {

class TowerQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }
  CPTowPre* data = GetTowerData();

  STow& Add(int floor, int number, std::int32_t height, std::vector<kvq::tower::TowerLink> down = {}) {
    if (static_cast<int>(data->m_vFlrTow.size()) < floor) data->m_vFlrTow.resize(static_cast<std::size_t>(floor));
    STow& tower = data->m_vFlrTow[static_cast<std::size_t>(floor - 1)][number];
    tower.nFlr = floor;
    tower.nTow = number;
    tower.nTowH = height;
    tower.vDownTow = std::move(down);
    return tower;
  }
};

TEST_F(TowerQueriesTest, TowersOfAFloorComeInAscendingOrderAndOutOfRangeFloorsHaveNone) {
  Add(1, 3, 3000);
  Add(1, 1, 3000);
  Add(2, 1, 4000);
  int towers[100] = {7, 7, 7};
  EXPECT_EQ(GetFzTower(1, towers), 2);
  EXPECT_EQ(std::vector<int>(towers, towers + 2), (std::vector<int>{1, 3}));
  towers[0] = 7;
  EXPECT_EQ(GetFzTower(0, towers), 0);
  EXPECT_EQ(GetFzTower(3, towers), 0);
  EXPECT_EQ(towers[0], 7);
  // The model has four floors, the tower data two.
  EXPECT_EQ(GetSTow(3, 1), nullptr);
  EXPECT_EQ(GetSTow(2, 1)->nTowH, 4000);
  data->m_vFlrJDTow = {{{1001, 3}}};
  EXPECT_EQ(GetJDTower(1, 1001), 3);
  EXPECT_EQ(GetJDTower(1, 1002), 0);
  EXPECT_EQ(GetJDTower(2, 1001), 0);
  EXPECT_EQ(GetSTowPara(1), nullptr);
}

TEST_F(TowerQueriesTest, ATowerStartsHigherByWhatItsStoreysBelowExceedTheFloorTable) {
  // Floors 1 and 2 are 3000 and 4000 mm in the floor table; the tower's storeys there are 3000 and
  // 4500, so on floor 3 (bottom 7.0 m) it starts 0.5 m higher.
  Add(1, 1, 3000);
  Add(2, 1, 4500, {{1, 1}});
  Add(3, 1, 3200, {{2, 1}});
  float bottom = 0, top = 0;
  EXPECT_EQ(GetTowerQ(3, 1, bottom, top), 1);
  EXPECT_FLOAT_EQ(bottom, 7.5f);
  EXPECT_FLOAT_EQ(top, 10.7f);
  EXPECT_EQ(GetTowerQ(1, 1, bottom, top), 1);
  EXPECT_FLOAT_EQ(bottom, 0.0f);
  EXPECT_FLOAT_EQ(top, 3.0f);
  // On the spatial floor the stored bottom counts, whatever stands below.
  Add(4, 1, 2000, {{3, 1}}).fBaseZ = 12.5f;
  EXPECT_EQ(GetTowerQ(4, 1, bottom, top), 1);
  EXPECT_FLOAT_EQ(bottom, 12.5f);
  EXPECT_FLOAT_EQ(top, 14.5f);
  bottom = top = -1;
  EXPECT_EQ(GetTowerQ(3, 2, bottom, top), 0);
  EXPECT_EQ(bottom, -1);
  EXPECT_EQ(top, -1);
}

TEST_F(TowerQueriesTest, LinksThatGoRoundStopWithAMessage) {
  Add(1, 1, 3000, {{2, 1}});
  Add(2, 1, 4000, {{1, 1}});
  float bottom = 0, top = 0;
  EXPECT_EQ(GetTowerQ(2, 1, bottom, top), 1);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"Tower relation error!");
}

TEST_F(TowerQueriesTest, StoreysBelowAreCountedAlongTheLinksWithoutMakingTowerFloors) {
  Add(1, 1, 3000);
  Add(1, 2, 3000);
  Add(2, 1, 3000, {{1, 1}});
  Add(2, 2, 3000, {{1, 2}, {1, 9}});  // tower 9 of floor 1 does not exist
  STow& top = Add(3, 1, 3000, {{2, 1}, {2, 2}});
  int counter = 0;
  data->CountTowerFloorsBelow(top, counter);
  EXPECT_EQ(counter, 5);
  EXPECT_EQ(data->m_vFlrTow[0].size(), 2u);
  // A cycle ends the path that would go round.
  Add(1, 1, 3000, {{3, 1}});
  counter = 0;
  data->CountTowerFloorsBelow(top, counter);
  EXPECT_EQ(counter, 5);
}

TEST_F(TowerQueriesTest, TheDefinitionRulesReadStoreyFlagsAndAskTheLinksAboveThenBelow) {
  // The queries the tower data installs for the definition rules: taken out and put back.
  const kvq::specdef::TowerQueries queries = kvq::specdef::SetTowerQueries({});
  kvq::specdef::SetTowerQueries(queries);
  ASSERT_TRUE(queries.storey && queries.anyLinkedTower);
  Add(1, 1, 3000);
  Add(2, 4, 3000);
  STow& middle = Add(2, 1, 3000, {{1, 1}});
  middle.vUpTow = {{3, 1}, {3, 2}};
  middle.bJQ = 1;
  middle.bDBJQ = 2;
  const std::optional<kvq::specdef::TowerStorey> storey = queries.storey(2, 1);
  ASSERT_TRUE(storey);
  EXPECT_EQ(storey->bottomStrengthenedZone, 2);
  EXPECT_TRUE(storey->strengthenedStorey);
  EXPECT_FALSE(queries.storey(2, 4)->strengthenedStorey);
  EXPECT_FALSE(queries.storey(2, 9)) << "no such tower";

  std::vector<std::pair<int, int>> asked;
  const auto noneAccepted = [&asked](int floor, int tower) {
    asked.emplace_back(floor, tower);
    return false;
  };
  EXPECT_FALSE(queries.anyLinkedTower(2, 1, noneAccepted));
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {1, 1}}));
  asked.clear();
  EXPECT_TRUE(queries.anyLinkedTower(2, 1, [&asked](int floor, int tower) {
    asked.emplace_back(floor, tower);
    return tower == 2;
  }));
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}})) << "the first link that passes ends the asking";
  asked.clear();
  EXPECT_FALSE(queries.anyLinkedTower(2, 4, noneAccepted)) << "a storey without links";
  EXPECT_FALSE(queries.anyLinkedTower(5, 1, noneAccepted)) << "a floor the tower data lacks";
  EXPECT_TRUE(asked.empty());
}

TEST_F(TowerQueriesTest, OverlapIsRelativeToTheSmallerPolygon) {
  const kvq::tower::Polygon square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  const kvq::tower::Polygon beside{{1000, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}};
  const kvq::tower::Polygon small{{200, 200}, {400, 200}, {400, 400}, {200, 400}};
  const kvq::tower::Polygon large{{-5000, -5000}, {5000, -5000}, {5000, 5000}, {-5000, 5000}};
  const kvq::tower::Polygon sliver{{0, 0}, {1000, 0}, {1000, 0.05f}, {0, 0.05f}};
  EXPECT_FLOAT_EQ(PolygonOverlapRatio(square, square), 1.0f);
  EXPECT_EQ(PolygonOverlapRatio(square, beside), 0.0f);
  EXPECT_FLOAT_EQ(PolygonOverlapRatio(small, large), 1.0f);
  EXPECT_FLOAT_EQ(PolygonOverlapRatio(large, small), 1.0f);
  EXPECT_EQ(PolygonOverlapRatio(sliver, square), 0.0f);  // 50 mm² shared counts as none
}

TEST_F(TowerQueriesTest, ParametersTheEngineerDidNotSetFollowTheGlobalOnes) {
  kvqSetPvel(101, 10102);
  kvqSetPvel(212, 2);
  kvqSetPvelTable(213, std::vector<std::int32_t>{2, 5, 10});
  kvqSetPvelTable(214, std::vector<float>{8, 0.1f, 0.8f, -0.5f, -0.7f, 0.2f, 0.9f, -0.6f, -0.8f});
  kvqSetPvelTable(515, std::vector<std::int32_t>{2, 1, 6});
  Add(1, 1, 3000);
  Add(1, 2, 3000);
  STowPara& first = data->m_mapTowPara[1];
  first.WindSegCount = {1, 1};
  first.WindXUp[1] = {0.66f, 0};
  first.WindSegTopFlr[2] = {4, 1};
  data->m_mapTowPara[7].StructSys = {10103, 1};  // a tower on no floor
  data->RefreshTowerParaDefaults();
  EXPECT_EQ(data->m_mapTowPara.count(7), 0u);
  const STowPara& one = data->m_mapTowPara.at(1);
  EXPECT_EQ(one.StructSys.value, 10102);
  EXPECT_EQ(one.WindSegTopFlr[0].value, 5);
  EXPECT_EQ(one.WindXShield[0].value, 0.1f);
  EXPECT_EQ(one.WindXSide[0].value, -0.7f);
  EXPECT_EQ(one.WindSegTopFlr[1].value, 0);  // beyond the engineer's one segment
  EXPECT_EQ(one.WindXUp[1].value, 0.66f);    // kept
  EXPECT_EQ(one.WindSegTopFlr[2].value, 4);  // set by the engineer
  const STowPara& two = data->m_mapTowPara.at(2);
  EXPECT_EQ(two.WindSegCount.value, 2);
  EXPECT_EQ(two.WindXUp[1].value, 0.9f);
  EXPECT_EQ(two.V02SegCount.value, 2);
  EXPECT_EQ(two.V02SegStart.value[1], 6);
}

}  // namespace
