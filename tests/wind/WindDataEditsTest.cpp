// The edits of the wind commands on the special wind data: what each deletion drops and keeps,
// the engineer's member loads with their refusals and short floor lists, and the room factors.
#include "TowerDataFixture.h"
#include "wind/WindDataEdits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kvq::wind;

constexpr NodeLoad kNodeLoad = {1, 2, 3};
constexpr NodeOverride kOverride = {1, 2, 3, 4, 5, 6};
constexpr MemberLoad kMemberLoad = {1.5f, 2, 3};

std::set<NodeOverrideKey> OverrideKeys(const SpecialWindData& data) {
  std::set<NodeOverrideKey> keys;
  for (const auto& [key, load] : data.NodeLoadOverrides) keys.insert(key);
  return keys;
}

TEST(WindDataEditsTest, ClearCaseNodeLoadsKeepsListsAndOtherCases) {
  SpecialWindData data;
  data.NodeLoads[101] = {{{5, kNodeLoad}}, {{6, kNodeLoad}}};
  data.NodeLoads[102] = {{{5, kNodeLoad}}};
  data.MemberLoads[101] = {{{7, kMemberLoad}}};
  for (const NodeOverrideKey& key : {NodeOverrideKey{1, 5, 101}, {2, 6, 103}, {1, 5, 102}})
    SetUserNodeLoad(data, std::get<0>(key), std::get<1>(key), std::get<2>(key), kOverride);

  ClearCaseNodeLoads(data, 101);
  ASSERT_EQ(data.NodeLoads[101].size(), 2u) << "the floor lists keep their length";
  EXPECT_TRUE(data.NodeLoads[101][0].empty() && data.NodeLoads[101][1].empty());
  EXPECT_EQ(data.NodeLoads[102][0].size(), 1u);
  EXPECT_EQ(data.MemberLoads[101][0].at(7), kMemberLoad) << "member loads stay";
  EXPECT_EQ(OverrideKeys(data), (std::set<NodeOverrideKey>{{2, 6, 103}, {1, 5, 102}}));

  ClearCaseNodeLoads(data, 103);
  EXPECT_EQ(OverrideKeys(data), (std::set<NodeOverrideKey>{{1, 5, 102}}))
      << "a case without automatic loads still loses the engineer's";
  EXPECT_FALSE(data.NodeLoads.contains(103));
}

TEST(WindDataEditsTest, DeleteNodeWindOnlyInCasesWithAutomaticLoads) {
  SpecialWindData data;
  for (const NodeOverrideKey& key : {NodeOverrideKey{2, 5, 101}, {2, 5, 102}, {2, 5, 103}, {1, 5, 101}})
    SetUserNodeLoad(data, std::get<0>(key), std::get<1>(key), std::get<2>(key), kOverride);

  DeleteNodeWind(data, 2, 5);
  EXPECT_EQ(OverrideKeys(data).size(), 4u) << "before any automatic run the engineer's loads stay";

  data.NodeLoads[101] = {{{5, kNodeLoad}}, {{5, kNodeLoad}, {6, kNodeLoad}}};
  data.NodeLoads[102] = {{{5, kNodeLoad}}};  // its list does not reach floor 2
  DeleteNodeWind(data, 2, 5);
  EXPECT_EQ(data.NodeLoads[101][0].size(), 1u) << "floor 1 keeps the node";
  EXPECT_EQ(data.NodeLoads[101][1].size(), 1u);
  EXPECT_FALSE(data.NodeLoads[101][1].contains(5));
  EXPECT_EQ(data.NodeLoads[102][0].size(), 1u);
  EXPECT_EQ(OverrideKeys(data), (std::set<NodeOverrideKey>{{2, 5, 103}, {1, 5, 101}}));
}

TEST(WindDataEditsTest, DeleteMemberWindDropsEveryFloorCaseAndMark) {
  SpecialWindData data;
  data.MemberLoads[101] = {{{7, kMemberLoad}}, {{7, kMemberLoad}, {8, kMemberLoad}}};
  data.MemberLoads[601] = {{}, {{7, kMemberLoad}}};
  data.MemberLoads[701] = {{{7, kMemberLoad}}};
  data.UserMemberLoadKeys = {{101, 1, 7}, {601, 2, 7}, {101, 2, 8}};

  DeleteMemberWind(data, 7);
  for (const auto& [caseId, floors] : data.MemberLoads)
    for (const auto& loads : floors) EXPECT_FALSE(loads.contains(7)) << "case " << caseId;
  EXPECT_EQ(data.MemberLoads[101][1].at(8), kMemberLoad);
  EXPECT_EQ(data.UserMemberLoadKeys, (std::set<MemberLoadKey>{{101, 2, 8}}));
}

TEST(WindDataEditsTest, UserMemberLoadRefusalsAndShortLists) {
  towertest::OpenBuilding building(towertest::BuildingOf({towertest::PlanFloor{}}, {1, 1, 1}));

  SpecialWindData data;
  EXPECT_EQ(SetUserMemberLoad(data, 1, 7, 101, 1, 2), MemberLoadRefusal::kNoAutomaticLoads);
  EXPECT_TRUE(data.MemberLoads.empty() && data.UserMemberLoadKeys.empty());

  data.MemberLoads[101] = {{{7, kMemberLoad}}, {}, {}};
  EXPECT_EQ(SetUserMemberLoad(data, 1, 7, 105, 1, 2), MemberLoadRefusal::kCustomDirection);
  EXPECT_EQ(SetUserMemberLoad(data, 1, 7, 411, 1, 2), MemberLoadRefusal::kCustomDirection)
      << "the 411 series counts as custom directions";
  EXPECT_TRUE(data.UserMemberLoadKeys.empty());

  EXPECT_EQ(SetUserMemberLoad(data, 1, 7, 101, 0, 0), MemberLoadRefusal::kNone);
  EXPECT_EQ(data.MemberLoads[101][0].at(7), (MemberLoad{1.5f, 0, 0})) << "a zero load, the axial part kept";

  EXPECT_EQ(SetUserMemberLoad(data, 3, 9, 602, 4, 5), MemberLoadRefusal::kNone);
  ASSERT_EQ(data.MemberLoads[602].size(), 3u) << "a missing sub-case gets a list per natural floor";
  EXPECT_EQ(data.MemberLoads[602][2].at(9), (MemberLoad{0, 5, 4})) << "Y on axis 2, X on axis 3";

  EXPECT_EQ(SetUserMemberLoad(data, 4, 9, 101, 4, 5), MemberLoadRefusal::kNone);
  EXPECT_EQ(data.MemberLoads[101].size(), 3u) << "a floor above the building is ignored";
  EXPECT_EQ(data.UserMemberLoadKeys, (std::set<MemberLoadKey>{{101, 1, 7}, {602, 3, 9}}));
}

TEST(WindDataEditsTest, RoomFactorsUnderTheFloorIdentifier) {
  nlohmann::json document = towertest::BuildingOf({towertest::PlanFloor{}}, {1, 1});
  document["naturalFloors"][1]["floorId"] = 72;
  towertest::OpenBuilding building(document);

  SpecialWindData data;
  SetRoomMu(data, 2, 4, 0.8f, -0.5f);
  SetRoomMu(data, 2, 5, 0.0f, -0.5f);
  SetRoomMu(data, 2, 6, std::nanf(""), 0.0f);
  EXPECT_EQ(data.RoomShapeFactors.at({72, 4}), (std::array<float, 2>{0.8f, -0.5f}));
  EXPECT_EQ(data.RoomShapeFactors.count({72, 5}), 1u) << "one non-zero side keeps the pair";
  EXPECT_EQ(data.RoomShapeFactors.count({72, 6}), 1u) << "a NaN is not zero";

  SetRoomMu(data, 2, 4, 0.0f, 0.0f);
  EXPECT_EQ(data.RoomShapeFactors.count({72, 4}), 0u) << "0 and 0 erase";
  EXPECT_EQ(data.RoomShapeFactors.size(), 2u);
}

}  // namespace
