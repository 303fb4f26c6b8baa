// The wind loads the generation asks for, with their order of precedence, and the case lists of an
// automatic run.
#include "StoreProject.h"

#include "building/Parameters.h"
#include "host/HostApp.h"
#include "services/FrameTrace.h"
#include "tower/Tower.h"
#include "wind/Wind.h"

#include <algorithm>

using Loads3 = std::vector<std::pair<int, std::array<float, 3>>>;
using Loads6 = std::vector<std::pair<int, std::array<float, 6>>>;

namespace {

class WindQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }
  SpecialWindData* data = GetSpecialWind();

  template <class Loads>
  static std::vector<int> Cases(const Loads& loads) {
    std::vector<int> cases;
    for (const auto& load : loads) cases.push_back(load.first);
    return cases;
  }
};

TEST_F(WindQueriesTest, MemberLoadsComeFromTheDataElseFromTheHostsMemberWindLoads) {
  data->MemberLoads[101] = {{}, {{7, {0, 1, 2}}}};
  data->MemberLoads[103] = {{}, {{7, {0, 3, 4}}}};
  EXPECT_EQ(kvq::wind::MemberWindLoads(2, 7), (Loads3{{101, {0, 1, 2}}, {103, {0, 3, 4}}}));
  EXPECT_TRUE(kvq::wind::MemberWindLoads(2, 8).empty());
  // Beam 3001 carries host wind loads of case 101: of the kind-A loads the last counts.
  EXPECT_EQ(kvq::wind::MemberWindLoads(2, 3001), (Loads3{{101, {0, 8, 9}}}));
  // A case whose lists do not reach the floor ends the scan.
  data->MemberLoads[102] = {{{7, {0, 5, 6}}}};
  EXPECT_EQ(kvq::wind::MemberWindLoads(2, 7), (Loads3{{101, {0, 1, 2}}}));
  int count = -1, cases[8];
  float loads[8][3];
  SpecialWind::GetGJWindLoad(2, 7, count, cases, loads);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(loads[0][2], 2);
}

TEST_F(WindQueriesTest, NodeLoadsTakeTheEngineersThenTheHostsThenTheAutomaticOnes) {
  for (int c : {101, 102, 103}) data->NodeLoads[c] = {{{1001, {1, 2, 3}}, {1002, {4, 5, 6}}}};
  // Joint 1001 carries a host wind load of case 101: (10, 2, 3, 4, 5, 6) as (Fx 4, Fy 5, Fz -10, 2, 3, 6).
  EXPECT_EQ(kvq::wind::NodeWindLoads(1, 1001),
            (Loads6{{101, {4, 5, -10, 2, 3, 6}}, {102, {1, 2, 0, 0, 0, 3}}, {103, {1, 2, 0, 0, 0, 3}}}));
  data->NodeLoadOverrides[{1, 1001, 101}] = {9, 9, 9, 9, 9, 9};
  data->NodeLoadOverrides[{1, 1002, 105}] = {8, 8, 8, 8, 8, 8};  // a case without automatic lists
  EXPECT_EQ(kvq::wind::NodeWindLoads(1, 1001).front(), (std::pair<int, std::array<float, 6>>{101, {9, 9, 9, 9, 9, 9}}));
  EXPECT_EQ(Cases(kvq::wind::NodeWindLoads(1, 1002)), (std::vector<int>{101, 102, 103}));
  EXPECT_TRUE(kvq::wind::NodeWindLoads(2, 1002).empty());
  EXPECT_TRUE(kvq::wind::NodeWindLoads(0, 1002).empty());
  int count = -1, cases[8];
  float loads[8][6];
  SpecialWind::GetJDWindLoad(1, 1002, count, cases, loads);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(loads[2][5], 6);
}

TEST_F(WindQueriesTest, ACaseRunPreparesTheListsOfItsCasesForEveryFloor) {
  kvqSetPvel(216, 2);
  kvqSetPvel(207, 1);
  kvqSetPvel(222, 1);
  kvqSetPvel(603, 60303);
  data->NodeLoads[101] = {{{1001, {1, 2, 3}}}};
  data->PortalFrameFloors.insert(12);                                   // natural floor 2
  data->MemberLoads[101] = {{{3001, {1, 1, 1}}}, {{3002, {2, 2, 2}}}};  // survives on floor 2
  data->MemberLoads[601] = {{}, {}, {{3001, {3, 3, 3}}}};
  data->UserMemberLoadKeys.insert({601, 3, 3001});  // set by the engineer
  InitWindCases(data);
  std::vector<int> nodeCases, memberCases;
  for (const auto& [c, floors] : data->NodeLoads) {
    nodeCases.push_back(c);
    EXPECT_EQ(floors.size(), 4u) << c;
    for (const auto& floor : floors) EXPECT_TRUE(floor.empty()) << c;
  }
  for (const auto& [c, floors] : data->MemberLoads) memberCases.push_back(c);
  EXPECT_EQ(nodeCases, (std::vector<int>{101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 301, 302, 303, 304}));
  EXPECT_EQ(memberCases, (std::vector<int>{101, 102, 103, 104, 105, 106, 601}));
  EXPECT_TRUE(data->MemberLoads.at(101).at(0).empty());
  EXPECT_EQ(data->MemberLoads.at(101).at(1).size(), 1u);
  EXPECT_EQ(data->MemberLoads.at(601).at(2).at(3001)[0], 3);
  EXPECT_EQ(data->CalcMethod, 1);
}

TEST_F(WindQueriesTest, TheEightDirectionsOfCodeType2ReplaceTheOtherCases) {
  kvqhost::SetBuildingCodeType(2);
  InitWindCases(data);
  std::vector<int> cases;
  for (const auto& [c, floors] : data->NodeLoads) cases.push_back(c);
  ASSERT_EQ(cases.size(), 24u);
  EXPECT_EQ(cases.front(), 411);
  EXPECT_EQ(cases[3], 421);
  EXPECT_EQ(cases.back(), 483);
  EXPECT_EQ(data->MemberLoads.size(), 24u);
}

TEST_F(WindQueriesTest, LoadsAreAddedToExistingFloorsOnly) {
  kvq::wind::CaseFloorLoads<kvq::wind::MemberLoad> target;
  target[601].resize(2);
  const std::map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>> lists{
      {1, {{1, 3001}, {2, 3002}, {3, 3003}}}, {2, {}}};
  SpecialWindData::AccumulateFloorLoad(lists, 601, 9, 1, 1, target);
  SpecialWindData::AccumulateFloorLoad(lists, 601, 2, 1, 1, target);
  EXPECT_TRUE(target.at(601).at(0).empty());
  SpecialWindData::AccumulateFloorLoad(lists, 601, 1, 1.5f, 0.5f, target);
  SpecialWindData::AccumulateFloorLoad(lists, 601, 1, 1.5f, 0.5f, target);
  EXPECT_EQ(target.at(601).at(0).at(3001), (kvq::wind::MemberLoad{0, 1, 3}));
  EXPECT_EQ(target.at(601).at(1).at(3002), (kvq::wind::MemberLoad{0, 1, 3}));
  EXPECT_EQ(target.at(601).size(), 2u);
}

TEST_F(WindQueriesTest, TowerTablesArePreparedOnlyWithAlongWindVibration) {
  SpecialWind::PreCalcWk();
  const auto& traced = kvq::services::Traced();
  EXPECT_EQ(std::count(traced.begin(), traced.end(), L"ModelRelationData::ReadModel"), 0);
  EXPECT_FALSE(kvq::tower::TowerDataExists());
  kvqSetPvel(206, 1);
  SpecialWind::PreCalcWk();
  EXPECT_EQ(std::count(traced.begin(), traced.end(), L"ModelRelationData::ReadModel"), 1);
}

}  // namespace
