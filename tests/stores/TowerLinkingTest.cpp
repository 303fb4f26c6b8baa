// Linking the tower floors into numbered towers on small buildings: podiums, overlaps, device
// floors, the merge above a reference floor, a spatial roof, and relations that fork, join or go
// round.
#include "StoreProject.h"

#include "building/Parameters.h"
#include "tower/Tower.h"
#include "tower/TowerLinking.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace StructureTowerInfo;
using kvq::tower::LinkSettings;
using kvq::tower::Polygon;
using kvq::tower::TowerLink;

namespace {

// Natural floors given floor by floor: the floors below each, elevation, height and kind.
class FloorStack : public kvq::tower::FloorLayout {
 public:
  struct Floor {
    std::vector<int> below;
    double base = 0;  // m
    int height = 3000;
    bool spatial = false;
    bool devices = false;
  };
  std::vector<Floor> floors;

  // count storeys of `height` mm, each on the one below.
  static FloorStack Storeys(int count, int height = 3000) {
    FloorStack stack;
    for (int n = 1; n <= count; ++n)
      stack.floors.push_back({n > 1 ? std::vector<int>{n - 1} : std::vector<int>{}, (n - 1) * height * 0.001, height});
    return stack;
  }
  Floor& operator[](int floor) { return floors[static_cast<std::size_t>(floor - 1)]; }

  int Count() const override { return static_cast<int>(floors.size()); }
  std::vector<int> Below(int floor) const override { return At(floor) ? At(floor)->below : std::vector<int>{}; }
  std::vector<int> Above(int floor) const override {
    std::vector<int> above;
    for (int n = 1; n <= Count(); ++n)
      if (std::count(At(n)->below.begin(), At(n)->below.end(), floor) != 0) above.push_back(n);
    return above;
  }
  double Base(int floor) const override { return At(floor) ? At(floor)->base : 0.0; }
  int Height(int floor) const override { return At(floor) ? At(floor)->height : 0; }
  bool IsSpatial(int floor) const override { return At(floor) && At(floor)->spatial; }
  bool HoldsDevices(int floor) const override { return At(floor) && At(floor)->devices; }

 private:
  const Floor* At(int floor) const {
    return floor >= 1 && floor <= Count() ? &floors[static_cast<std::size_t>(floor - 1)] : nullptr;
  }
};

Polygon Rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A tower floor as the region search leaves it: under a key of its floor, without a number
// (unless given) or links.
STow& Put(CPTowPre& data, int floor, int key, Polygon polygon, int number = 0) {
  if (static_cast<int>(data.m_vFlrTow.size()) < floor) data.m_vFlrTow.resize(static_cast<std::size_t>(floor));
  STow& tower = data.m_vFlrTow[static_cast<std::size_t>(floor - 1)][key];
  tower.nFlr = floor;
  tower.nTow = number;
  tower.vPoly = std::move(polygon);
  return tower;
}

std::vector<std::pair<int, int>> Pairs(const std::vector<TowerLink>& links) {
  std::vector<std::pair<int, int>> pairs;
  for (const TowerLink& link : links) pairs.emplace_back(link.floor, link.tower);
  return pairs;
}

std::vector<int> TowerNumbers(const CPTowPre& data, int floor) {
  std::vector<int> numbers;
  for (const auto& [key, tower] : data.m_vFlrTow[static_cast<std::size_t>(floor - 1)]) numbers.push_back(key);
  return numbers;
}

using Links = std::vector<std::pair<int, int>>;

const Polygon kLeftTower = Rect(0, 0, 1000, 1000);
const Polygon kRightTower = Rect(2000, 0, 3000, 1000);
const Polygon kPodium = Rect(0, 0, 3000, 1000);

TEST(TowerLinking, TwoTowersOnAPodiumAreNumberedFromTheTopAndThePodiumListsBoth) {
  const FloorStack floors = FloorStack::Storeys(3);
  CPTowPre data;
  Put(data, 1, 1, kPodium);
  for (int floor : {2, 3}) {
    Put(data, floor, 1, kLeftTower);
    Put(data, floor, 2, kRightTower);
  }
  kvq::tower::LinkAndNumberTowers(data, floors, LinkSettings{});
  EXPECT_EQ(data.m_nTowCount, 2);
  EXPECT_EQ(TowerNumbers(data, 1), (std::vector<int>{1}));
  EXPECT_EQ(Pairs(data.FindSTow(1, 1)->vUpTow), (Links{{2, 1}, {2, 2}}));
  EXPECT_EQ(Pairs(data.FindSTow(2, 2)->vDownTow), (Links{{1, 1}}));
  EXPECT_EQ(Pairs(data.FindSTow(3, 2)->vDownTow), (Links{{2, 2}}));
  EXPECT_EQ(Pairs(data.FindSTow(3, 1)->vDownTow), (Links{{2, 1}}));
}

TEST(TowerLinking, ATowerFloorLinksDownWhenItOverlapsEnough) {
  struct Case {
    float lowerLeft;  // the lower square spans lowerLeft ... lowerLeft + 1000; the upper 0 ... 1000
    bool keep;
    bool singleTowers;
    bool secondLowerTower;
    bool linked;
  };
  const Case cases[] = {
      {400, false, false, false, false},  // 60 % overlap
      {390, false, false, false, true},   // 61 %
      {890, true, false, false, true},    // 11 % with kept numbers
      {910, true, false, false, false},   // 9 %
      {5000, false, true, false, true},   // no overlap, parameter 117, one tower floor each
      {5000, false, true, true, false},   // ... but the lower floor holds two
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lower square from " << c.lowerLeft << (c.keep ? ", kept numbers" : ""));
    const FloorStack floors = FloorStack::Storeys(2);
    CPTowPre data;
    const int number = c.keep ? 1 : 0;
    Put(data, 1, 1, Rect(c.lowerLeft, 0, c.lowerLeft + 1000, 1000), number);
    if (c.secondLowerTower) Put(data, 1, 2, Rect(-9000, 0, -8000, 1000), c.keep ? 2 : 0);
    Put(data, 2, 1, Rect(0, 0, 1000, 1000), number);
    LinkSettings settings;
    settings.keepNumbers = c.keep;
    settings.linkSingleTowers = c.singleTowers;
    kvq::tower::LinkAndNumberTowers(data, floors, settings);
    EXPECT_EQ(!data.FindSTow(2, 1)->vDownTow.empty(), c.linked);
  }
}

TEST(TowerLinking, DeviceFloorsLinkOnlyToDeviceFloorsAndFloorsMustMeet) {
  struct Case {
    const char* what;
    bool upperDevices, firstDevices, secondDevices;
    double firstTopGap;  // mm between floor 1's top and floor 3's bottom
    bool spatialFloorsLink;
    Links linked;
  };
  // Floors 1 and 2 stand side by side under floor 3.
  const Case cases[] = {
      {"device floor over a device and an ordinary floor", true, false, true, 0, false, {{2, 2}}},
      {"ordinary floor over a device floor", false, false, true, 0, false, {{1, 1}}},
      {"ordinary floors, one 40 mm lower", false, false, false, 40, false, {{1, 1}, {2, 2}}},
      {"ordinary floors, one 60 mm lower", false, false, false, 60, false, {{2, 2}}},
      {"one 60 mm lower, spatial floors link", false, false, false, 60, true, {{1, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FloorStack floors = FloorStack::Storeys(3);
    floors[2].base = 0;
    floors[2].below = {};
    floors[3].base = 3.0;
    floors[1].height = static_cast<int>(3000 - c.firstTopGap);
    floors[3].below = {1, 2};
    floors[1].devices = c.firstDevices;
    floors[2].devices = c.secondDevices;
    floors[3].devices = c.upperDevices;
    CPTowPre data;
    Put(data, 1, 1, kPodium, 1);
    Put(data, 2, 2, kPodium, 2);
    Put(data, 3, 3, kPodium, 3);
    LinkSettings settings;
    settings.keepNumbers = true;
    settings.spatialFloorsLink = c.spatialFloorsLink;
    kvq::tower::LinkAndNumberTowers(data, floors, settings);
    EXPECT_EQ(Pairs(data.FindSTow(3, 3)->vDownTow), c.linked);
  }
}

TEST(TowerLinking, AboveTheReferenceFloorSplitTowersMergeIntoTheirHullAndTowersAreRenumbered) {
  // A podium of floors 1 to 3 carries two towers on floors 4 and 5; a third tower stands apart.
  const FloorStack floors = FloorStack::Storeys(5);
  CPTowPre data;
  for (int floor = 1; floor <= 5; ++floor) {
    if (floor <= 3)
      Put(data, floor, 1, kPodium);
    else {
      Put(data, floor, 1, kLeftTower);
      Put(data, floor, 2, kRightTower);
    }
    Put(data, floor, 3, Rect(9000, 0, 10000, 1000));
  }
  LinkSettings settings;
  settings.automaticAreas = true;
  settings.referenceFloor = 3;
  kvq::tower::LinkAndNumberTowers(data, floors, settings);
  for (int floor = 1; floor <= 5; ++floor) {
    SCOPED_TRACE(floor);
    EXPECT_EQ(TowerNumbers(data, floor), (std::vector<int>{1, 2}));
  }
  const STow& merged = *data.FindSTow(4, 1);
  EXPECT_EQ(merged.nTow, 1);
  std::vector<std::pair<float, float>> hull;
  for (const kvq::tower::PlanPoint& p : merged.vPoly) hull.emplace_back(p.x, p.y);
  EXPECT_EQ(hull, (std::vector<std::pair<float, float>>{{0, 0}, {3000, 0}, {3000, 1000}, {0, 1000}}));
  EXPECT_EQ(Pairs(merged.vDownTow), (Links{{3, 1}}));
  EXPECT_EQ(Pairs(merged.vUpTow), (Links{{5, 1}}));
  EXPECT_EQ(Pairs(data.FindSTow(3, 1)->vUpTow), (Links{{4, 1}}));
  EXPECT_EQ(Pairs(data.FindSTow(5, 1)->vDownTow), (Links{{4, 1}}));
  // The tower apart was number 3 (or 4): now 2, its links too.
  EXPECT_EQ(Pairs(data.FindSTow(5, 2)->vDownTow), (Links{{4, 2}}));
  EXPECT_EQ(Pairs(data.FindSTow(1, 2)->vUpTow), (Links{{2, 2}}));
}

TEST(TowerLinking, MergingPassesOverLinksToMissingTowerFloorsAndEndsOnLinksThatGoRound) {
  const FloorStack floors = FloorStack::Storeys(4);
  CPTowPre data;
  Put(data, 1, 1, kPodium, 1).vUpTow = {{2, 1}};
  Put(data, 2, 1, kPodium, 1).vUpTow = {{3, 1}, {3, 7}};  // no tower 7 on floor 3
  Put(data, 3, 1, kLeftTower, 1).vUpTow = {{4, 1}, {4, 9}};  // nor tower 9 on floor 4
  STow& top = Put(data, 4, 1, kLeftTower, 1);
  top.vUpTow = {{1, 1}};  // and back to floor 1
  top.vDownTow = {{3, 1}, {3, 5}};
  kvq::tower::MergeAtReferenceFloor(data, floors, 1);
  EXPECT_EQ(TowerNumbers(data, 3), (std::vector<int>{1}));
  EXPECT_EQ(TowerNumbers(data, 4), (std::vector<int>{1}));
  EXPECT_EQ(Pairs(data.FindSTow(2, 1)->vUpTow), (Links{{3, 1}}));
  EXPECT_EQ(Pairs(data.FindSTow(3, 1)->vUpTow), (Links{{4, 1}}));
  EXPECT_EQ(Pairs(data.FindSTow(4, 1)->vDownTow), (Links{{3, 1}, {3, 0}}));  // 5: a number no tower carries
}

TEST(TowerLinking, ATowerFloorMergedAfterItWasWalkedHasItsFloorsAboveMergedToo) {
  // Floor 4's tower 1 stands on both tower floors of the reference floor 3, tower 2 on the second
  // only: walking from (3, 1) first passes (4, 1) before the merge from (3, 2) rebuilds it.
  const FloorStack floors = FloorStack::Storeys(5);
  CPTowPre data;
  Put(data, 3, 1, kLeftTower, 1).vUpTow = {{4, 1}};
  Put(data, 3, 2, kRightTower, 2).vUpTow = {{4, 1}, {4, 2}};
  Put(data, 4, 1, kLeftTower, 1).vUpTow = {{5, 1}};
  Put(data, 4, 2, kRightTower, 2).vUpTow = {{5, 2}};
  Put(data, 5, 1, kLeftTower, 1).vDownTow = {{4, 1}};
  Put(data, 5, 2, kRightTower, 2).vDownTow = {{4, 2}};
  kvq::tower::MergeAtReferenceFloor(data, floors, 3);
  EXPECT_EQ(TowerNumbers(data, 4), (std::vector<int>{1}));
  EXPECT_EQ(TowerNumbers(data, 5), (std::vector<int>{1}));
  EXPECT_EQ(Pairs(data.FindSTow(4, 1)->vUpTow), (Links{{5, 1}}));
  EXPECT_EQ(data.FindSTow(5, 1)->vPoly.size(), 4u);
  EXPECT_EQ(data.FindSTow(5, 1)->vPoly[1].x, 3000.0f);
}

TEST(TowerLinking, ASpatialRoofJoinsTheTowerItOverlapsMost) {
  FloorStack floors = FloorStack::Storeys(3);
  floors[3].spatial = true;
  CPTowPre data;
  for (int floor : {1, 2}) {
    Put(data, floor, 1, kLeftTower);
    Put(data, floor, 2, kRightTower);
  }
  Put(data, 3, 1, Rect(500, 0, 3000, 1000));  // half of the left tower, all of the right
  kvq::tower::LinkAndNumberTowers(data, floors, LinkSettings{});
  EXPECT_EQ(TowerNumbers(data, 3), (std::vector<int>{0}));  // the linking passes leave the roof alone
  kvq::tower::JoinSpatialTopFloor(data, floors, LinkSettings{}, {});
  EXPECT_EQ(TowerNumbers(data, 3), (std::vector<int>{2}));
  EXPECT_EQ(Pairs(data.FindSTow(3, 2)->vDownTow), (Links{{2, 2}}));
  EXPECT_EQ(data.FindSTow(3, 2)->vPoly[0].x, 500.0f);
  EXPECT_EQ(Pairs(data.FindSTow(2, 2)->vUpTow), (Links{{3, 2}}));
}

TEST(TowerLinking, KeptRoofOutlinesReplaceTheRoofAndARoofOverNothingTakesTheFirstTowerBelow) {
  FloorStack floors = FloorStack::Storeys(3);
  floors[3].spatial = true;
  CPTowPre data;
  for (int floor : {1, 2}) {
    Put(data, floor, 1, kLeftTower, 1);
    Put(data, floor, 2, kRightTower, 2);
  }
  Put(data, 3, 4, kPodium, 4);  // the roof as the region search found it
  LinkSettings keep;
  keep.keepNumbers = true;
  kvq::tower::JoinSpatialTopFloor(data, floors, keep, {{7, kRightTower}, {8, Rect(-5000, 0, -4000, 1000)}});
  EXPECT_EQ(TowerNumbers(data, 3), (std::vector<int>{1, 2}));
  EXPECT_EQ(data.FindSTow(3, 1)->vPoly[0].x, -5000.0f);
  EXPECT_EQ(Pairs(data.FindSTow(3, 1)->vDownTow), (Links{{2, 1}}));
  EXPECT_EQ(Pairs(data.FindSTow(3, 2)->vDownTow), (Links{{2, 2}}));
  EXPECT_EQ(data.FindSTow(3, 2)->nFlr, 3);
}

TEST(TowerLinking, RelationsThatForkAndJoinWalkEachTowerFloorOncePerPassAndCyclesEnd) {
  // 40 floors of two overlapping towers, each linked with both below (kept numbers link at 20 %).
  const int count = 40;
  const FloorStack floors = FloorStack::Storeys(count);
  CPTowPre data;
  for (int floor = 1; floor <= count; ++floor) {
    Put(data, floor, 1, Rect(0, 0, 1000, 1000), 1);
    Put(data, floor, 2, Rect(800, 0, 1800, 1000), 2);
  }
  LinkSettings keep;
  keep.keepNumbers = true;
  kvq::tower::TowerLinker linker(data, floors, keep);
  linker.LinkTopFloors();
  EXPECT_EQ(linker.Walks(), 2 * count);
  EXPECT_EQ(Pairs(data.FindSTow(20, 2)->vDownTow), (Links{{19, 1}, {19, 2}}));
  linker.LinkLowerStarts();  // every tower floor is linked now
  EXPECT_EQ(linker.Walks(), 2 * count);

  // Floor 1 lists floor 3 below it: the walk goes round once and ends.
  FloorStack ring = FloorStack::Storeys(3);
  ring[1].below = {3};
  CPTowPre round;
  for (int floor = 1; floor <= 3; ++floor) Put(round, floor, 1, kPodium, 1);
  kvq::tower::TowerLinker ringLinker(round, ring, keep);
  ringLinker.LinkTopFloors();  // every floor has one above
  ringLinker.LinkLowerStarts();
  EXPECT_EQ(ringLinker.Walks(), 3);
  EXPECT_EQ(Pairs(round.FindSTow(1, 1)->vDownTow), (Links{{3, 1}}));
  EXPECT_EQ(Pairs(round.FindSTow(3, 1)->vUpTow), (Links{{1, 1}}));
}

TEST(TowerLinking, TheProjectGivesItsFloorsAndSettings) {
  // Four floors of 3000, 4000, 3000 and 3000 mm from 0.0 m, the fourth spatial, each on the one below.
  storetest::OpenProject();
  const kvq::tower::FloorLayout& floors = kvq::tower::HostFloorLayout();
  EXPECT_EQ(floors.Count(), 4);
  EXPECT_EQ(floors.Below(3), (std::vector<int>{2}));
  EXPECT_EQ(floors.Above(3), (std::vector<int>{4}));
  EXPECT_EQ(floors.Base(3), 7.0);
  EXPECT_EQ(floors.Height(2), 4000);
  EXPECT_TRUE(floors.IsSpatial(4));
  EXPECT_FALSE(floors.IsSpatial(3));
  EXPECT_FALSE(floors.HoldsDevices(1));
  kvqSetPvel(117, 1);
  kvqSetPvel(626, 1);
  kvqSetPvel(634, 3);
  const LinkSettings settings = LinkSettings::OfProject(true);
  EXPECT_TRUE(settings.keepNumbers);
  EXPECT_FALSE(settings.spatialFloorsLink);  // the key's default
  EXPECT_TRUE(settings.linkSingleTowers);
  EXPECT_TRUE(settings.automaticAreas);
  EXPECT_EQ(settings.referenceFloor, 3);
}

}  // namespace
