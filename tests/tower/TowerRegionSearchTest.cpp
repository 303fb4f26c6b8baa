// Tower enclosures: a bay grown by the key's offset, the widening of a two-joint region, the
// whole-floor enclosure of a floor without bays, stray podium columns borrowing the tower above,
// and long enclosures.
#include "FloorPlanFixture.h"
#include "services/GeometryHelpers.h"
#include "tower/Tower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using kvq::tower::FloorRegionBuilder;
using kvq::tower::Polygon;
using StructureTowerInfo::CPTowPre;
using towertest::AddBay;
using towertest::OpenBuilding;
using towertest::PlanFloor;

namespace {

struct EnclosureBox {
  double minX, minY, maxX, maxY;
};

EnclosureBox EnclosureBoxOf(const Polygon& polygon) {
  EnclosureBox box{1e30, 1e30, -1e30, -1e30};
  for (const auto& p : polygon) {
    box.minX = std::min<double>(box.minX, p.x);
    box.minY = std::min<double>(box.minY, p.y);
    box.maxX = std::max<double>(box.maxX, p.x);
    box.maxY = std::max<double>(box.maxY, p.y);
  }
  return box;
}

double EnclosureArea(const Polygon& polygon) {
  std::vector<double> x, y;
  for (const auto& p : polygon) x.push_back(p.x), y.push_back(p.y);
  return PolygonArea(static_cast<int>(x.size()), x.data(), y.data());
}

// Whether the polygon has exactly the corners given (any start, within 0.01 mm).
bool HasCornersAt(const Polygon& polygon, const std::vector<std::pair<double, double>>& corners) {
  if (polygon.size() != corners.size()) return false;
  return std::all_of(corners.begin(), corners.end(), [&](const auto& c) {
    return std::any_of(polygon.begin(), polygon.end(), [&](const auto& p) {
      return std::fabs(p.x - c.first) < 0.01 && std::fabs(p.y - c.second) < 0.01;
    });
  });
}

TEST(TowerRegions, FourBeamsGiveTheBayGrownByTheKeysOffset) {
  PlanFloor floor;
  AddBay(floor, 0, 0, 6000, 6000);
  OpenBuilding building({floor});
  EXPECT_EQ(kvq::tower::RegionEnclosureOffset(), 100);
  FloorRegionBuilder builder;
  kvq::tower::BuildTowerRegions(builder, kvq::tower::RegionEnclosureOffset());
  ASSERT_EQ(builder.m_vRegions.size(), 1u);
  EXPECT_TRUE(HasCornersAt(builder.m_vRegions[0], {{-100, -100}, {6100, -100}, {6100, 6100}, {-100, 6100}}));
}

TEST(TowerRegions, AFrameOfSeveralBaysIsOneEnclosureAndASecondFrameAnother) {
  // Two frames of 2 x 2 bays of 6 m with beams on every grid line, 6 m apart: an enclosure each,
  // the frame's outline grown by 100 mm, not one per bay.
  PlanFloor floor;
  towertest::AddGridFrame(floor, 0, 0, 2, 2, 6000);
  towertest::AddGridFrame(floor, 18000, 0, 2, 2, 6000);
  OpenBuilding building({floor});
  FloorRegionBuilder builder;
  kvq::tower::BuildTowerRegions(builder, 100);
  ASSERT_EQ(builder.m_vRegions.size(), 2u);
  EXPECT_TRUE(HasCornersAt(builder.m_vRegions[0], {{-100, -100}, {12100, -100}, {12100, 12100}, {-100, 12100}}));
  EXPECT_TRUE(
      HasCornersAt(builder.m_vRegions[1], {{17900, -100}, {30100, -100}, {30100, 12100}, {17900, 12100}}));
}

TEST(TowerRegions, ATwoJointRegionIsWidenedIntoATriangle) {
  // A = (0, 0), B = (6000, 0). The outline A, B, A turns back at B: B -> A moves 50 mm to its
  // right, giving A' = (0, 50) and B' = (6000, 50), and B stays between them: A', B, B'.
  const std::vector<kvq::services::GraphPoint> points = {{0, 0}, {6000, 0}};
  const kvq::tower::RegionList list = {1, -2, 1, 2};
  const Polygon triangle = kvq::tower::ExpandTowerRegion(list, points, 1, 0);
  EXPECT_TRUE(HasCornersAt(triangle, {{0, 50}, {6000, 0}, {6000, 50}}));
  // Grown by 100: the side B B' moves to x = 6100, A' B' to y = 150, and A' B (slope -1/120) down
  // by 100 / cos(atan(1/120)) = 100.0035, which meets x = 6100 at y = 50 - 50 * 6100 / 6000 -
  // 100.0035 = -100.837. The needle point at A' is squared off about 100 mm beyond it.
  const EnclosureBox grown = EnclosureBoxOf(kvq::tower::ExpandTowerRegion(list, points, 1, 100));
  EXPECT_NEAR(grown.maxX, 6100, 0.01);
  EXPECT_NEAR(grown.maxY, 150, 0.01);
  EXPECT_NEAR(grown.minY, -100.837, 0.01);
  EXPECT_NEAR(grown.minX, -100, 1.0);
  EXPECT_TRUE(kvq::tower::ExpandTowerRegion(list, points, 2, 100).empty());
  EXPECT_TRUE(kvq::tower::ExpandTowerRegion(list, points, 0, 100).empty());
}

TEST(TowerRegions, TwoColumnsAloneGiveTheirBoxGrownBy10Then100) {
  PlanFloor floor;
  floor.AddJoint(0, 0);
  floor.AddJoint(6000, 0);
  floor.columns = {1, 2};
  OpenBuilding building({floor});
  EXPECT_TRUE(HasCornersAt(kvq::tower::WholeFloorPolygon(), {{-110, -110}, {6110, -110}, {6110, 110}, {-110, 110}}));
}

TEST(TowerRegions, TheWholeFloorIsTheHullOfItsMembersGrownBy100) {
  // Columns at three corners of a 6 m square, a beam from the fourth corner to the middle of the
  // bottom side (a point on the hull's side), a joint that no member uses: the hull is the square.
  PlanFloor floor;
  floor.AddJoint(0, 0);
  floor.AddJoint(6000, 0);
  floor.AddJoint(6000, 6000);
  floor.AddJoint(0, 6000);
  floor.AddJoint(3000, 0);       // on the hull's side
  floor.AddJoint(20000, 20000);  // used by nothing
  floor.columns = {1, 2, 3};
  floor.beams = {{4, 5}};
  OpenBuilding building({floor});
  EXPECT_TRUE(HasCornersAt(kvq::tower::WholeFloorPolygon(), {{-100, -100}, {6100, -100}, {6100, 6100}, {-100, 6100}}));
}

// Floor 1 a podium, floor 2 above it; the regions of both, then the cover of stray members.
CPTowPre SearchTowers(const PlanFloor& podium, const PlanFloor& tower) {
  OpenBuilding building({podium, tower});
  CPTowPre data;
  kvq::tower::RegionSearchRules rules;
  std::vector<int> floorsDone;
  rules.afterFloor = [&](int floor) { floorsDone.push_back(floor); };
  const auto boundary = kvq::tower::SearchTowerRegions(data, rules);
  EXPECT_EQ(floorsDone, (std::vector<int>{1, 2}));
  EXPECT_EQ(boundary.size(), 2u);
  return data;
}

std::vector<std::int32_t> TowerKeysOn(const CPTowPre& data, int floor) {
  std::vector<std::int32_t> keys;
  for (const auto& [key, tower] : data.m_vFlrTow[static_cast<std::size_t>(floor) - 1]) keys.push_back(key);
  return keys;
}

// A tower bay above with a joint at (9000, 3000), where the podium's stray column stands.
PlanFloor TowerAbove(double x0, double y0, double x1, double y1) {
  PlanFloor floor;
  AddBay(floor, x0, y0, x1, y1);
  return floor;
}

TEST(TowerRegions, AStrayPodiumColumnBorrowsTheTowerAbove) {
  PlanFloor podium;
  AddBay(podium, 0, 0, 6000, 6000);
  podium.columns = {podium.AddJoint(9000, 3000)};
  const CPTowPre data = SearchTowers(podium, TowerAbove(9000, 3000, 12000, 6000));
  ASSERT_EQ(TowerKeysOn(data, 1), (std::vector<std::int32_t>{1, 2}));
  const auto& towers = data.m_vFlrTow[0];
  EXPECT_TRUE(HasCornersAt(towers.at(1).vPoly, {{-100, -100}, {6100, -100}, {6100, 6100}, {-100, 6100}}));
  EXPECT_TRUE(HasCornersAt(towers.at(2).vPoly, {{8900, 2900}, {12100, 2900}, {12100, 6100}, {8900, 6100}}));
  EXPECT_EQ(towers.at(2).nFlr, 1);
  EXPECT_EQ(towers.at(2).nTow, 0);
}

TEST(TowerRegions, ABorrowedEnclosureJoinsThePodiumRegionItOverlaps) {
  // The tower bay above (7500..9000, 1000..3000) grown: 7400..9100 x 900..3100, overlapping the
  // podium's 8100 edge. Their union is 8200 x 6200 plus the 1000 x 2200 sticking out.
  PlanFloor podium;
  AddBay(podium, 0, 0, 8000, 6000);
  podium.columns = {podium.AddJoint(9000, 3000)};
  const CPTowPre data = SearchTowers(podium, TowerAbove(7500, 1000, 9000, 3000));
  ASSERT_EQ(TowerKeysOn(data, 1), (std::vector<std::int32_t>{1}));
  const Polygon& joined = data.m_vFlrTow[0].at(1).vPoly;
  EXPECT_NEAR(EnclosureArea(joined), 8200.0 * 6200.0 + 1000.0 * 2200.0, 1.0);
  EXPECT_TRUE(HasCornersAt(joined, {{-100, -100},
                                  {8100, -100},
                                  {8100, 900},
                                  {9100, 900},
                                  {9100, 3100},
                                  {8100, 3100},
                                  {8100, 6100},
                                  {-100, 6100}}));
}

TEST(TowerRegions, TwoPodiumRegionsOverlappingABorrowedEnclosureEndAsOne) {
  // Podium bays 0..4000 and 6000..10000 (grown to -100..4100 and 5900..10100), a stray column at
  // (5000, 3000) between them; above, the bay 3000..7000 x 1000..5000 with a beam to that point,
  // grown to 2900..7100 x 900..5100: it overlaps both podium regions by 1200 x 4200 each, the
  // first takes it and then the second.
  PlanFloor podium;
  AddBay(podium, 0, 0, 4000, 6000);
  AddBay(podium, 6000, 0, 10000, 6000);
  podium.columns = {podium.AddJoint(5000, 3000)};
  PlanFloor tower = TowerAbove(3000, 1000, 7000, 5000);
  tower.beams.emplace_back(tower.AddJoint(5000, 3000), 3);
  const CPTowPre data = SearchTowers(podium, tower);
  ASSERT_EQ(TowerKeysOn(data, 1), (std::vector<std::int32_t>{1}));
  EXPECT_NEAR(EnclosureArea(data.m_vFlrTow[0].at(1).vPoly), 2 * 4200.0 * 6200.0 + 1800.0 * 4200.0, 1.0);
}

TEST(TowerRegions, TheSearchGivesTheSameTowersEveryRun) {
  PlanFloor podium;
  AddBay(podium, 0, 0, 4000, 6000);
  AddBay(podium, 6000, 0, 10000, 6000);
  podium.beams.emplace_back(3, podium.AddJoint(5000, 9000));
  podium.columns = {podium.AddJoint(5000, 3000)};
  PlanFloor tower = TowerAbove(3000, 1000, 7000, 5000);
  tower.beams.emplace_back(tower.AddJoint(5000, 3000), 3);
  const CPTowPre first = SearchTowers(podium, tower);
  const CPTowPre second = SearchTowers(podium, tower);
  ASSERT_EQ(first.m_vFlrTow.size(), second.m_vFlrTow.size());
  for (std::size_t f = 0; f < first.m_vFlrTow.size(); ++f) {
    ASSERT_EQ(TowerKeysOn(first, static_cast<int>(f + 1)), TowerKeysOn(second, static_cast<int>(f + 1)));
    for (const auto& [key, tower] : first.m_vFlrTow[f]) {
      const Polygon& other = second.m_vFlrTow[f].at(key).vPoly;
      ASSERT_EQ(tower.vPoly.size(), other.size());
      for (std::size_t i = 0; i < other.size(); ++i) {
        EXPECT_EQ(tower.vPoly[i].x, other[i].x);
        EXPECT_EQ(tower.vPoly[i].y, other[i].y);
      }
    }
  }
}

TEST(TowerRegions, BasementFloorsTakeTheWholeFloorWhenAsked) {
  PlanFloor floor;
  AddBay(floor, 0, 0, 4000, 4000);
  AddBay(floor, 6000, 0, 10000, 4000);
  OpenBuilding building({floor}, {1, 1});
  CPTowPre data;
  kvq::tower::RegionSearchRules rules;
  rules.wholeFloorForBasements = true;
  rules.isBasement = [](int natural) { return natural == 1; };
  kvq::tower::SearchTowerRegions(data, rules);
  ASSERT_EQ(TowerKeysOn(data, 1), (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(HasCornersAt(data.m_vFlrTow[0].at(1).vPoly, {{-100, -100}, {10100, -100}, {10100, 4100}, {-100, 4100}}));
  EXPECT_EQ(TowerKeysOn(data, 2), (std::vector<std::int32_t>{1, 2}));
}

TEST(TowerRegions, ARegionOfNineThousandJoints) {
  // A ring of 9,000 beams whose joints step in and out by 500 mm around a circle of 1 km, so that
  // no joint lies on a straight run: one region, enclosed by far more points than the 8,000 an
  // enclosure once had room for.
  constexpr int kJoints = 9000;
  PlanFloor floor;
  for (int k = 0; k < kJoints; ++k) {
    const double a = 2 * 3.14159265358979 * k / kJoints, r = k % 2 ? 1000000.0 : 999500.0;
    floor.AddJoint(r * std::cos(a), r * std::sin(a));
  }
  for (int k = 0; k < kJoints; ++k) floor.beams.emplace_back(k + 1, (k + 1) % kJoints + 1);
  OpenBuilding building({floor});
  FloorRegionBuilder builder;
  kvq::tower::BuildTowerRegions(builder, 100);
  ASSERT_EQ(builder.m_vRegions.size(), 1u);
  EXPECT_GT(builder.m_vRegions[0].size(), 8000u);
  EXPECT_EQ(builder.m_setLoopJoints.size(), static_cast<std::size_t>(kJoints));
}

}  // namespace
