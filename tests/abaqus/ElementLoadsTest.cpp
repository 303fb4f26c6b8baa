// Bar element load entries, vertical line-load totals and the end forces of element loads.
#include "AnalysisStoreBuilder.h"
#include "export/abaqus/model/ElementLoads.h"
#include "model/CPLoad.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using namespace kvq::abaqus;
using kvqtest::LinePoint;

// Fills the first slots of the load directly by index and sets the count to match. The number of
// points is not checked here, so a caller must stay within what a load can hold.
CPLoadLn LineLoadOf(int type, int direction, int coordFlag, const std::vector<LinePoint>& points) {
  CPLoadLn load;
  load.distribution = type;
  load.direction = direction;
  load.coordFlag = coordFlag;
  load.pointCount = static_cast<int32_t>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    load.points[k][CPLoadLn::kPosition] = points[k][0];
    load.points[k][CPLoadLn::kValue] = points[k][1];
  }
  return load;
}

constexpr float kSpan = 6000;  // mm

TEST(AbaqusElementLoads, LoadPointsAlongTheElement) {
  struct Case {
    const char* label;
    int type, direction, coordFlag, orientation;
    std::vector<LinePoint> points;
    LoadPoints expected;
  };
  // A negative position is a fraction of the span with its sign reversed, so -0.25 means 0.25; a
  // positive one is in metres, so 2 gives 2 · 1000 / 6000 = 0.333. Direction 2 changes the sign of
  // the value, and direction 1 keeps it. On an element that runs against its member, a position p
  // becomes 1 - p, while the value keeps the sign it has on an element along the member.
  const Case cases[] = {
      {"uniform down, fractions kept, direction 2 turned", 3, 2, 0, 0, {{0, -10}, {-1, -10}}, {{0, 10}, {1, 10}}},
      {"a point at 2 m of 6 m", 1, 2, 0, 0, {{2, -20}}, {{2.0f * 1000 / kSpan, 20}}},
      {"a second position of -1 ends the points", 3, 1, 0, 0, {{0, 5}, {-1, 6}, {0.5f, 7}}, {{0, 5}, {1, 6}}},
      {"a repeated position keeps its first value", 3, 1, 0, 0, {{-0.5f, 3}, {-0.5f, 4}}, {{0.5f, 3}}},
      {"all zero: no points", 3, 2, 0, 0, {{0, 0}, {0, 0}}, {}},
      {"a value below 1e-6 is zero", 1, 1, 0, 0, {{-0.5f, 1e-7f}}, {{0.5f, 0}}},
      {"a moment's fraction is taken × 1000", 2, 1, 0, 0, {{-0.5f, 4}}, {{500, 4}}},
      // Global directions do not turn with the element: the values are those of an element along
      // its member.
      {"against the member: positions from the other end", 1, 2, 0, 1, {{2, -20}}, {{1 - 2.0f * 1000 / kSpan, 20}}},
      {"against the member: global kept", 3, 1, 0, 1, {{-0.25f, 3}, {-1, 3}}, {{0.75f, 3}, {0, 3}}},
      {"against the member: member axes turn direction 2 too", 1, 2, 1, 1, {{-0.25f, 3}}, {{0.75f, -3}}},
  };
  for (const Case& c : cases) {
    // The points start empty for each case, so that an expected empty result proves that nothing
    // was added.
    LoadPoints points;
    ElementLoadPoints(LineLoadOf(c.type, c.direction, c.coordFlag, c.points), points, kSpan, c.orientation);
    EXPECT_EQ(points, c.expected) << c.label;
  }
}

TEST(AbaqusElementLoads, OneEntryPerLoadOfTheList) {
  kvqtest::AnalysisStoreBuilder builder;
  kvq::model::LineLoadList loads;
  builder.LineLoad(loads, 1, 3, 2, {{0, -10}, {-1, -10}});
  // A single zero point, of origin 3. The load still has to produce an entry, because callers
  // count on one entry per load.
  builder.LineLoad(loads, 2, 1, 2, {{0, 0}}, 3);
  // The value is changed in the store after the load was put in the list. Finding 17 in the entry
  // shows that the list refers to the stored load.
  builder.Store().loads.LineLoadAt(loads[1].load->id).reservedInt = 17;
  DmLoadList entries(1);  // an entry already there stays first
  ConvertElementLoads(loads, entries, kSpan, 0);
  // One entry that was there before plus one for each of the two loads; the conversion appends and
  // does not clear.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].loadCase, 1);
  EXPECT_EQ(entries[1].loadType, 3);
  EXPECT_EQ(entries[1].direction, 2);
  EXPECT_EQ(entries[1].points, (LoadPoints{{0, 10}, {1, 10}}));
  EXPECT_EQ(entries[2].loadCase, 2);
  EXPECT_EQ(entries[2].origin, 3);
  EXPECT_EQ(entries[2].passThrough, 17);
  EXPECT_TRUE(entries[2].points.empty());  // four zero points: the entry, without points
}

// A load's points stay in ascending position whatever order they come in, a repeated position keeps
// its first value, and a fifth position (no member load has one) stops the command rather than
// being dropped.
TEST(AbaqusElementLoads, LoadPointsInPositionOrderAtMostFour) {
  LoadPoints points;
  // Five pairs but four distinct positions, so the repeated 0.75 must be ignored before the limit
  // is tested. Its later value 9 must not replace the 3.
  const std::pair<float, float> given[] = {{0.75f, 3}, {0.25f, 1}, {0.75f, 9}, {1, 4}, {0, 0.5f}};
  for (const auto& [position, value] : given) points.emplace(position, value);
  using Points = std::vector<std::pair<float, float>>;
  EXPECT_EQ(Points(points.begin(), points.end()), (Points{{0, 0.5f}, {0.25f, 1}, {0.75f, 3}, {1, 4}}));
  // The copy is changed and the original must keep its 1, so two elements holding the same load
  // cannot disturb each other.
  LoadPoints copy = points;
  copy[0.25f] = 7;
  EXPECT_NE(copy, points);
  EXPECT_FLOAT_EQ(points[0.25f], 1);
  EXPECT_THROW(points.emplace(0.5f, 2), kvq::InvariantBroken);
  // The refused insertion leaves the four points as they were.
  EXPECT_EQ(points.size(), 4u);
  points.clear();
  EXPECT_EQ(points, LoadPoints{});
}

TEST(AbaqusElementLoads, VerticalTotals) {
  kvqtest::AnalysisStoreBuilder builder;
  struct Case {
    const char* label;
    int loadCase, type, direction, coordFlag;
    float dead, live;
  };
  // What counts as vertical depends on the axes: direction 2 in global axes, direction 3 in member
  // axes, and any direction under flag 2. Load case 1 adds to the dead total and case 2 to the
  // live one. A distributed -10 over the length of 6 gives -60.
  const Case cases[] = {
      {"dead, global, vertical", 1, 3, 2, 0, -60, 0},
      {"dead, member axes, along local 3", 1, 3, 3, 1, -60, 0},
      {"dead, global, along 3: not vertical", 1, 3, 3, 0, 0, 0},
      {"member axes along 2: not vertical", 1, 3, 2, 1, 0, 0},
      {"other axes count in any direction", 1, 3, 1, 2, -60, 0},
      {"live", 2, 3, 2, 0, 0, -60},
      {"a point load counts its value", 2, 1, 2, 0, 0, -10},
      {"moments do not count", 1, 4, 2, 0, 0, 0},
      {"other cases do not count", 3, 3, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    kvq::model::LineLoadList loads;
    // Each case gets the same two points, the point load too. Its total is -10 and not -20, so
    // just one of the two values is counted.
    CPLoadLn load = LineLoadOf(c.type, c.direction, c.coordFlag, {{0, -10}, {-1, -10}});
    const int id = builder.Store().loads.AddLoad(c.loadCase, load);
    // The list takes the address of the load in the store, not of the local one, which ends with
    // the loop pass.
    loads.push_back({c.loadCase, &builder.Store().loads.LineLoadAt(id)});
    // Starting at 99 shows that the totals are overwritten, even when no load counts and the
    // answer is 0.
    float dead = 99, live = 99;
    SumVerticalLineLoads(loads, 6, dead, live);
    EXPECT_FLOAT_EQ(dead, c.dead) << c.label;
    EXPECT_FLOAT_EQ(live, c.live) << c.label;
  }
}

TEST(AbaqusElementLoads, EndForcesOfOneCase) {
  // Factors by direction code (+2 in member axes): forces, then moments.
  const DirectionFactors forceFactors{0, 1, -1, 1, 0, 0};
  const DirectionFactors momentFactors{0, 2, 0, 0, 0, 0};
  struct Case {
    const char* label;
    int type, direction, coordFlag;
    LoadPoints points;
    double shearI, torsionI, shearJ, torsionJ;
  };
  // Each load is split by the lever rule. A point of 8 at 0.25 with factor -1 gives -8 · 0.75 = -6
  // at i and -2 at j. The triangle holds 6 · 6000 / 2 = 18000, a third of it at i. A load of 4
  // over the first half totals 12000 with its centre at 0.25, so 9000 goes to i and 3000 to j. The
  // concentrated moment is 10 · 2 = 20, halved. The distributed moment has opposite signs at the
  // two ends.
  const Case cases[] = {
      {"a point at a quarter, lever rule", 1, 2, 0, {{0.25f, 8}}, -6, 0, -2, 0},
      {"uniform in member axes, halves", 3, 1, 1, {{0, 3}, {1, 3}}, 9000, 0, 9000, 0},
      {"a triangle rising to j: a third and two thirds", 3, 1, 1, {{0, 0}, {1, 6}}, 6000, 0, 12000, 0},
      {"uniform over the first half", 3, 1, 0, {{0, 4}, {0.5f, 4}}, 9000, 0, 3000, 0},
      {"a concentrated moment takes the moment factors", 2, 1, 0, {{0.5f, 10}}, 0, 10, 0, 10},
      {"a distributed moment in N·mm, kept in N·m", 4, 2, 0, {{0, 1000}, {1, 1000}}, 0, 3, 0, -3},
      {"a factor below 1e-5 adds nothing", 1, 0, 0, {{0.5f, 10}}, 0, 0, 0, 0},
      {"other types add nothing", 5, 1, 0, {{0.5f, 10}}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    DmBarElem element;
    // The initializer is positional: axes flag, load case, type and direction come first, the
    // points last. The case is 1 throughout, matching the one asked for below.
    element.loads.push_back({c.coordFlag, 1, c.type, c.direction, 0, 0, c.points});
    BarEndForces forces{};
    AccumulateEndForces(1, kSpan, forces, forceFactors, momentFactors, element, false);
    BarEndForces expected{};
    // Each end has six components, i from index 0 and j from index 6. The loop below compares the
    // whole array, so a force that lands in a wrong component fails as well.
    expected[0] = c.shearI;
    expected[3] = c.torsionI;
    expected[6] = c.shearJ;
    expected[9] = c.torsionJ;
    for (std::size_t k = 0; k < forces.size(); ++k) EXPECT_NEAR(forces[k], expected[k], 1e-9) << c.label << " " << k;
  }
}

TEST(AbaqusElementLoads, EndForcesAddUpAndTurnRound) {
  const DirectionFactors factors{0, 1, 1, 1, 1, 1};
  DmBarElem element;
  element.loads.push_back({0, 1, 1, 1, 0, 0, {{0.25f, 8}}});
  element.loads.push_back({0, 2, 1, 1, 0, 0, {{0.5f, 100}}});  // live: another case
  BarEndForces forces{};
  // Values already in the array have to be added to, not replaced.
  forces[0] = 1;
  forces[11] = 5;
  AccumulateEndForces(1, kSpan, forces, factors, factors, element, true);
  // Turning round applies to the sum: 1 + 8 · 0.75 = 7 changes sign as a whole. Component 11 is
  // reversed too, although this load adds nothing to it, so a caller must ask for the turn once,
  // after the last contribution.
  EXPECT_DOUBLE_EQ(forces[0], -(1 + 6));
  EXPECT_DOUBLE_EQ(forces[6], -2);
  EXPECT_DOUBLE_EQ(forces[11], -5);
}

}  // namespace
