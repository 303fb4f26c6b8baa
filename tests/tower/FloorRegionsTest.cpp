// Floor regions on small floors: one region per connected structure, members reaching out of it,
// stray columns and nested rings; the windward joints of an outline; floors far larger than the
// old fixed room.
#include "FloorPlanFixture.h"
#include "tower/Tower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using kvq::tower::FloorRegionBuilder;
using kvq::tower::FloorRegions;
using towertest::AddBay;
using towertest::OpenBuilding;
using towertest::PlanFloor;

namespace {

// One 6 m bay, joints 1 to 4 counter-clockwise from (0, 0), with a column at each corner.
PlanFloor ColumnBay() {
  PlanFloor floor;
  AddBay(floor, 0, 0, 6000, 6000);
  floor.columns = {1, 2, 3, 4};
  return floor;
}

std::multiset<std::set<std::int32_t>> JointSets(const FloorRegions& regions) {
  std::multiset<std::set<std::int32_t>> sets;
  for (int i = 1; i <= regions.list[0]; ++i) {
    const auto joints = kvq::tower::RegionJoints(regions.list, i);
    sets.insert({joints.begin(), joints.end()});
  }
  return sets;
}

struct RegionCase {
  std::string name;
  PlanFloor floor;
  std::multiset<std::set<std::int32_t>> regions;
  std::vector<std::int32_t> jointRegion;
  bool uncovered;
};

std::vector<RegionCase> RegionCases() {
  std::vector<RegionCase> cases;
  cases.push_back({"one bay", ColumnBay(), {{1, 2, 3, 4}}, {1, 1, 1, 1}, false});
  {
    PlanFloor floor = ColumnBay();  // a column inside the bay that no member reaches
    floor.columns.push_back(floor.AddJoint(3000, 2000));
    cases.push_back({"free inner column", floor, {{1, 2, 3, 4}}, {1, 1, 1, 1, 1}, false});
  }
  {
    // A cantilever from corner 3 to a column outside: its diamond joins the bay's outline, which
    // runs out to the free end and back; every joint is in the one region.
    PlanFloor floor = ColumnBay();
    const int free = floor.AddJoint(9000, 9000);
    floor.beams.emplace_back(3, free);
    floor.columns.push_back(free);
    cases.push_back({"cantilever", floor, {{1, 2, 3, 4, 5}}, {1, 1, 1, 1, 1}, false});
  }
  {
    PlanFloor floor = ColumnBay();  // a column outside the bay, no member reaching it
    floor.columns.push_back(floor.AddJoint(9000, 3000));
    cases.push_back({"stray column", floor, {{1, 2, 3, 4}}, {1, 1, 1, 1, 0}, true});
  }
  {
    // A ring of walls inside the bay, not connected to it: the inner bay goes, its joints take the
    // outer bay's number through the containment test.
    PlanFloor floor;
    AddBay(floor, 0, 0, 10000, 10000);
    const int inner = floor.AddJoint(3000, 3000);
    floor.AddJoint(6000, 3000);
    floor.AddJoint(6000, 6000);
    floor.AddJoint(3000, 6000);
    for (int k = 0; k < 4; ++k) floor.walls.emplace_back(inner + k, inner + (k + 1) % 4);
    cases.push_back({"inner ring", floor, {{1, 2, 3, 4}}, {1, 1, 1, 1, 1, 1, 1, 1}, false});
  }
  {
    // A lone beam between two columns: its diamond touches no region and goes; nothing is closed.
    PlanFloor floor;
    floor.AddJoint(0, 0);
    floor.AddJoint(6000, 0);
    floor.beams.emplace_back(1, 2);
    floor.columns = {1, 2};
    cases.push_back({"lone beam", floor, {}, {0, 0}, true});
  }
  {
    // Two by two bays with beams on every grid line: one region, the outline of the eight joints
    // round the edge; the middle joint lies inside it.
    PlanFloor floor;
    towertest::AddGridFrame(floor, 0, 0, 2, 2, 6000);
    cases.push_back({"two by two bays", floor, {{1, 2, 3, 4, 6, 7, 8, 9}}, std::vector<std::int32_t>(9, 1), false});
  }
  {
    // Two frames of two by one bays, 6 m apart and not joined: a region each.
    PlanFloor floor;
    towertest::AddGridFrame(floor, 0, 0, 2, 1, 6000);
    towertest::AddGridFrame(floor, 18000, 0, 2, 1, 6000);
    cases.push_back({"two frames apart",
                     floor,
                     {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
                     {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2},
                     false});
  }
  {
    // The same two frames joined by one beam between their nearest corners: one connected
    // structure, one region whose outline passes the joining beam both ways.
    PlanFloor floor;
    towertest::AddGridFrame(floor, 0, 0, 2, 1, 6000);
    towertest::AddGridFrame(floor, 18000, 0, 2, 1, 6000);
    floor.beams.emplace_back(3, 7);
    cases.push_back({"two frames joined by a beam",
                     floor,
                     {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                     std::vector<std::int32_t>(12, 1),
                     false});
  }
  return cases;
}

TEST(FloorRegions, RegionsJointRegionsAndUncoveredFlag) {
  for (const RegionCase& c : RegionCases()) {
    SCOPED_TRACE(c.name);
    OpenBuilding building({c.floor});
    FloorRegionBuilder builder;
    const FloorRegions regions = builder.ComputeFloorRegions();
    EXPECT_EQ(regions.list[0], static_cast<std::int32_t>(c.regions.size()));
    EXPECT_EQ(JointSets(regions), c.regions);
    EXPECT_EQ(regions.jointRegion, c.jointRegion);
    EXPECT_EQ(regions.uncovered, c.uncovered);
  }
}

TEST(FloorRegions, LoopJointsAreTheJointsOfClosedLoops) {
  PlanFloor floor = ColumnBay();
  floor.beams.emplace_back(3, floor.AddJoint(9000, 9000));
  OpenBuilding building({floor});
  FloorRegionBuilder builder;
  builder.ComputeFloorRegions();
  EXPECT_EQ(builder.m_setLoopJoints, (std::set<std::int32_t>{1, 2, 3, 4}));
}

TEST(FloorRegions, RemovingNestedRegionsKeepsTouchingOnes) {
  // Region 1 the square 0..10 m; region 2 a square inside it; region 3 a square sharing region
  // 1's corner (10 m, 10 m) as its first vertex, outside; region 4 without joints.
  std::vector<kvq::services::GraphPoint> points = {{0, 0},        {10000, 0},    {10000, 10000}, {0, 10000},
                                                   {2000, 2000},  {4000, 2000},  {4000, 4000},   {2000, 4000},
                                                   {12000, 10000}, {12000, 12000}, {10000, 12000}};
  kvq::tower::RegionList list = {4, -4, 1, 2, 3, 4, -4, 5, 6, 7, 8, -4, 3, 9, 10, 11, 0};
  kvq::tower::RemoveNestedRegions(list, points);
  EXPECT_EQ(list, (kvq::tower::RegionList{2, -4, 1, 2, 3, 4, -4, 3, 9, 10, 11}));
}

// The 10 m x 5 m outline with a column at each corner.
PlanFloor WindOutline() {
  PlanFloor floor;
  AddBay(floor, 0, 0, 10000, 5000);
  floor.columns = {1, 2, 3, 4};
  return floor;
}

TEST(WindwardNodes, TheSideTheWindMeetsFirst) {
  OpenBuilding building({WindOutline()});
  const struct {
    float angle;
    std::vector<std::int32_t> joints;
  } cases[] = {{0, {1, 4}}, {90, {1, 2}}, {180, {2, 3}}, {270, {3, 4}}};
  for (const auto& c : cases) {
    std::vector<std::int32_t> result{99};
    FloorRegionBuilder::WindwardNodes({1, 2, 3, 4}, c.angle, result);
    EXPECT_EQ(result, c.joints) << "angle " << c.angle;
  }
}

TEST(WindwardNodes, ABendOfTwoBeamsIsDroppedOneSidedly) {
  // Joint 1 at the origin, beams to joint 2 (direction 0) and joint 3 (direction 15 degrees); the
  // outline 1, 2, 3 faces a wind towards +x at joints 1 and 3. Joint 3 carries one beam only.
  const double angle = 15.0 * 3.14159265358979 / 180.0;
  for (const bool firstIsLower : {true, false}) {
    PlanFloor floor;
    floor.AddJoint(0, 0);
    floor.AddJoint(5000, 0);
    floor.AddJoint(5000 * std::cos(angle), 5000 * std::sin(angle));
    floor.beams = firstIsLower ? std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}
                               : std::vector<std::pair<int, int>>{{1, 3}, {1, 2}};
    OpenBuilding building({floor});
    std::vector<std::int32_t> result;
    FloorRegionBuilder::WindwardNodes({1, 2, 3}, 0, result);
    // Listed 0 then 15: 0 - 15 = -15, taken as 345, kept; listed 15 then 0: 15, a bend, dropped.
    EXPECT_EQ(result, firstIsLower ? (std::vector<std::int32_t>{1, 3}) : (std::vector<std::int32_t>{3}));
  }
}

TEST(WindwardNodes, AnOutlineOfJointsTheFloorLacksGivesNone) {
  OpenBuilding building({WindOutline()});
  std::vector<std::int32_t> result{7};
  FloorRegionBuilder::WindwardNodes({1, 2, 3, 9}, 0, result);
  EXPECT_TRUE(result.empty());
}

TEST(WindwardNodes, MoreThanTwoThousandWindwardJoints) {
  // 2,101 joints 100 mm apart up the side x = 0 face a wind towards +x; two more close the outline.
  PlanFloor floor;
  std::vector<std::int32_t> outline;
  for (int k = 2100; k >= 0; --k) outline.push_back(floor.AddJoint(0, 100.0 * k));
  outline.push_back(floor.AddJoint(3000, 0));
  outline.push_back(floor.AddJoint(3000, 210000));
  OpenBuilding building({floor});
  std::vector<std::int32_t> result;
  FloorRegionBuilder::WindwardNodes(outline, 0, result);
  EXPECT_EQ(result, std::vector<std::int32_t>(outline.begin(), outline.begin() + 2101));
}

TEST(FloorRegions, AFloorOfTwelveThousandJoints) {
  // 110 x 110 joints 1 m apart, a beam between neighbours: 23,980 segments, 11,881 bays, one
  // connected structure whose outline passes the 436 joints round the edge.
  constexpr int kSide = 110;
  PlanFloor floor;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) floor.AddJoint(1000.0 * c, 1000.0 * r);
  const auto at = [](int r, int c) { return r * kSide + c + 1; };
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      if (c + 1 < kSide) floor.beams.emplace_back(at(r, c), at(r, c + 1));
      if (r + 1 < kSide) floor.beams.emplace_back(at(r, c), at(r + 1, c));
    }
  floor.columns = {at(0, 0), at(kSide - 1, kSide - 1)};
  OpenBuilding building({floor});
  FloorRegionBuilder builder;
  const FloorRegions regions = builder.ComputeFloorRegions();
  EXPECT_EQ(regions.list[0], 1);
  EXPECT_EQ(regions.list.size(), 2u + 4u * (kSide - 1));
  EXPECT_EQ(std::count(regions.jointRegion.begin(), regions.jointRegion.end(), 0), 0);
  EXPECT_FALSE(regions.uncovered);
  EXPECT_EQ(builder.m_setLoopJoints.size(), static_cast<std::size_t>(kSide * kSide));
}

}  // namespace
