// Wall chains: collinear walls joined end to end into one pier, cut at coupling-beam openings; the
// corner points of the nodes their walls end at; the short piers among them and the short-pier
// flags their walls get.
#include "FloorStore.h"
#include "PlanBuilder.h"
#include "SpecDefTestSupport.h"

#include "specdef/DefaultRules.h"
#include "specdef/WallChains.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace SpecialDefine;
using namespace kvq::specdef;
using specdeftest::PlanBuilder;

namespace {

using Chains = std::map<int, std::vector<WallChainEntry>>;

// The chains of standard floor 1 of the model, built from the walls' stored definitions.
Chains ChainsOf(const PlanBuilder& plan) {
  specdeftest::OpenProject project(plan.document);
  SpecDefStore store;
  specdeftest::LoadFloor(store, 1);
  WallChainMap map;
  map.Build(&store.walls, 1);
  Chains chains;
  for (const auto& [number, chain] : map.chains) chains[number] = chain.entries;
  return chains;
}

// Three 2000 mm walls along the x axis from the origin, on grid lines 1 to 3 (joints 1 to 4).
PlanBuilder ThreeInARow(const std::function<nlohmann::json(PlanBuilder&, int wall)>& fieldsOf = {}) {
  PlanBuilder plan;
  int joint = plan.Joint(0, 0);
  for (int k = 1; k <= 3; ++k) {
    const int grid = plan.GridTowards(joint, 2000, 0);
    joint = k + 1;
    plan.Wall(grid, PlanBuilder::k200, fieldsOf ? fieldsOf(plan, k) : nlohmann::json::object());
  }
  return plan;
}

class WallChains : public ::testing::Test {};

TEST_F(WallChains, CollinearWallsMakeOneChainOfWholeWalls) {
  EXPECT_EQ(ChainsOf(ThreeInARow()), (Chains{{1, {{1, 0}, {2, 0}, {3, 0}}}}));
}

TEST_F(WallChains, AFourthWallJoinsWhenItsDirectionDiffersByLessThanHalfADegree) {
  struct Case {
    double degrees;
    bool reversed;  // its grid line drawn towards the chain
    bool joins;
  };
  for (const Case c : {Case{0.4, false, true}, Case{-0.4, false, true}, Case{0.4, true, true}, Case{1.0, false, false},
                       Case{-1.0, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.degrees << (c.reversed ? " reversed" : ""));
    PlanBuilder plan = ThreeInARow();
    const int grid = plan.GridTowards(4, 3000, c.degrees);
    if (c.reversed) std::swap(plan.Floor(1)["grids"][grid - 1]["i"], plan.Floor(1)["grids"][grid - 1]["j"]);
    plan.Wall(grid);
    const Chains joined{{1, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}}};
    const Chains apart{{1, {{1, 0}, {2, 0}, {3, 0}}}, {2, {{4, 0}}}};
    EXPECT_EQ(ChainsOf(plan), c.joins ? joined : apart);
  }
}

TEST_F(WallChains, ACouplingBeamOpeningCutsTheChain) {
  // 40 from the first wall's first end: no chain starts there; its second-end part starts one.
  EXPECT_EQ(ChainsOf(ThreeInARow([](PlanBuilder& plan, int wall) {
              return wall == 1 ? nlohmann::json{{"openings", {plan.Opening(PlanBuilder::kDoor, 40)}}}
                               : nlohmann::json::object();
            })),
            (Chains{{1, {{1, 2}, {2, 0}, {3, 0}}}}));
  // In the middle wall, 500 from either end: its two parts end the two chains beside it.
  EXPECT_EQ(ChainsOf(ThreeInARow([](PlanBuilder& plan, int wall) {
              return wall == 2 ? nlohmann::json{{"openings", {plan.Opening(PlanBuilder::kDoor, 500)}}}
                               : nlohmann::json::object();
            })),
            (Chains{{1, {{1, 0}, {2, 1}}}, {2, {{2, 2}, {3, 0}}}}));
}

TEST_F(WallChains, WhatKeepsTwoCollinearWallsApart) {
  struct Case {
    std::string what;
    std::function<void(PlanBuilder&)> change;  // of the second wall
    int chainable;
  };
  auto secondWall = [](PlanBuilder& plan) -> nlohmann::json& { return plan.Floor(1)["walls"][1]; };
  const std::vector<Case> cases = {
      {"alike", [](PlanBuilder&) {}, 1},
      {"another thickness of the same kind", [&](PlanBuilder& p) { secondWall(p)["sect"] = PlanBuilder::k180; }, 1},
      {"a section of another kind", [&](PlanBuilder& p) { secondWall(p)["sect"] = PlanBuilder::kOtherKind200; }, 0},
      {"top 50 lower at one end", [&](PlanBuilder& p) { secondWall(p)["topj"] = -50; }, 1},
      {"top 51 lower at one end", [&](PlanBuilder& p) { secondWall(p)["topj"] = -51; }, 0},
      {"bottom 60 higher", [&](PlanBuilder& p) { secondWall(p)["bottom"] = 60; }, 0},
      {"another eccentricity", [&](PlanBuilder& p) { secondWall(p)["e"] = 50; }, 0},
      {"a basement exterior wall", [](PlanBuilder& p) { p.Property(p.Id("walls", 2), "SpWall", {1}); }, 0},
      {"an exposed civil-defence wall by default", [](PlanBuilder& p) { p.Property(p.Id("walls", 2), "SpWall", {-2}); },
       0},
      {"a load of type 79",
       [](PlanBuilder& p) {
         p.document["loadDefs"] = {{{"type", 79}, {"r", {1}}}, {{"type", 1}, {"r", {2}}}};
         p.document["memberLoads"] = {{{"kind", 1}, {"std", 1}, {"no", 2}, {"case", 1}, {"def", 2}},
                                      {{"kind", 1}, {"std", 1}, {"no", 2}, {"case", 1}, {"def", 1}}};
       },
       0},
      {"a load of type 4",
       [](PlanBuilder& p) {
         p.document["loadDefs"] = {{{"type", 4}, {"r", {1}}}};
         p.document["memberLoads"] = {{{"kind", 1}, {"std", 1}, {"no", 2}, {"case", 1}, {"def", 1}}};
       },
       1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlanBuilder plan = ThreeInARow();
    c.change(plan);
    specdeftest::OpenProject project(plan.document);
    Get()->ReadModel();
    Get()->ReadFlr(1);
    EXPECT_EQ(WallsChainable(1, 2), c.chainable);
    EXPECT_EQ(WallsChainable(2, 1), c.chainable);
  }
}

// Corner points: a node where wall lines meet takes their crossing, a wall's free end the end of its
// line; a node that no wall ends at (one that only beams reach) has none.
TEST_F(WallChains, OnlyTheNodesWhereWallsEndHaveCornerPoints) {
  PlanBuilder plan;
  const int start = plan.Joint(-1400, 0);
  const int corner = plan.Joint(0, 0);
  plan.Wall(plan.Grid(start, corner));
  const int upper = plan.GridTowards(corner, 1500, 90);  // joint 3 at (0, 1500)
  plan.Wall(upper);
  plan.Beam(plan.GridTowards(3, 3000, 0));   // joint 4 at (3000, 1500)
  plan.Beam(plan.GridTowards(4, 2000, 90));  // joint 5 at (3000, 3500)
  specdeftest::OpenProject project(plan.document);
  Get()->ReadModel();
  Get()->ReadFlr(1);
  std::vector<CornerPoint> corners;
  WallCornerPoints(corners);
  ASSERT_EQ(corners.size(), 5u);
  const std::vector<std::pair<double, double>> wallEnds = {{-1400, 0}, {0, 0}, {0, 1500}};
  for (std::size_t k = 0; k < wallEnds.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_TRUE(corners[k].known);
    EXPECT_NEAR(corners[k].x, wallEnds[k].first, 1e-3);
    EXPECT_NEAR(corners[k].y, wallEnds[k].second, 1e-3);
  }
  EXPECT_FALSE(corners[3].known);
  EXPECT_FALSE(corners[4].known);
}

// Short piers: groups of chains that share a node.
class ShortPiers : public ::testing::Test {
 protected:
  // The short-pier flags (left, right) of every wall of floor 1 after the chains are applied.
  static std::vector<std::pair<int, int>> FlagsOf(const PlanBuilder& plan) {
    specdeftest::OpenProject project(plan.document);
    SpecDefStore store;
    specdeftest::LoadFloor(store, 1);
    store.ApplyWallChains();
    std::vector<std::pair<int, int>> flags;
    for (const SWall& wall : store.walls) flags.emplace_back(wall.shortPierLeft, wall.shortPierRight);
    return flags;
  }
};

// Two walls meeting square at the origin: one along the x axis ending there (a long), one along
// the y axis starting there (b long). Each is a chain; the corner node makes them one group. Each
// pier reaches half the other wall's thickness into the corner.
TEST_F(ShortPiers, TwoChainsAtACornerAreShortWhenBothAre) {
  struct Case {
    std::string what;
    int sect;
    double a, b;
    int structureKind;  // parameter 102
    int eccentricity;   // of the first wall
    bool isShort;
  };
  const std::vector<Case> cases = {
      {"200 thick, 1500 and 1600: 7.5 and 8.0", PlanBuilder::k200, 1400, 1500, 0, 0, true},
      {"200 thick, 1500 and 1700: 8.5", PlanBuilder::k200, 1400, 1600, 0, 0, false},
      {"180 thick, 1500 and 1600: 8.9", PlanBuilder::k180, 1410, 1510, 0, 0, false},
      {"180 thick, 1500 and 1600 by length alone", PlanBuilder::k180, 1410, 1510, 10202, 0, true},
      {"180 thick, 1500 and 1610 by length alone", PlanBuilder::k180, 1410, 1520, 10202, 0, false},
      {"300 thick, 1500 and 1600", PlanBuilder::k300, 1350, 1450, 0, 0, true},
      {"300 thick by length alone", PlanBuilder::k300, 1350, 1450, 10202, 0, false},
      {"200 thick, 1500 and 1650: 8.25", PlanBuilder::k200, 1400, 1550, 0, 0, false},
      // The first wall's face lies 50 into the second: the corner shortens it to 1600.
      {"200 thick, the first wall 50 off its grid line", PlanBuilder::k200, 1400, 1550, 0, 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlanBuilder plan;
    const int start = plan.Joint(-c.a, 0);
    const int corner = plan.Joint(0, 0);
    plan.Wall(plan.Grid(start, corner), c.sect, {{"e", c.eccentricity}});
    plan.Wall(plan.GridTowards(corner, c.b, 90), c.sect);
    if (c.structureKind != 0) plan.Parameter(102, c.structureKind);
    const int flag = c.isShort ? -1 : 0;
    EXPECT_EQ(FlagsOf(plan), (std::vector<std::pair<int, int>>{{flag, flag}, {flag, flag}}));
  }
}

TEST_F(ShortPiers, ThreeChainsAtOneNodeAreNoShortPier) {
  PlanBuilder plan;
  const int centre = plan.Joint(0, 0);
  for (double degrees : {0.0, 90.0, 200.0}) plan.Wall(plan.GridTowards(centre, 1000, degrees));
  EXPECT_EQ(FlagsOf(plan), (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(ShortPiers, ABeamAtAFreeEndAddsHalfItsWidth) {
  for (bool beam : {false, true}) {
    SCOPED_TRACE(beam ? "a 250 wide beam square to the wall's end" : "no beam");
    PlanBuilder plan;
    const int start = plan.Joint(0, 0);
    const int end = plan.Joint(1500, 0);
    plan.Wall(plan.Grid(start, end));
    if (beam) plan.Beam(plan.GridTowards(end, 3000, 90));
    // 1500 / 200 = 7.5 is short; 1625 / 200 is not.
    const int flag = beam ? 0 : -1;
    EXPECT_EQ(FlagsOf(plan), (std::vector<std::pair<int, int>>{{flag, flag}}));
  }
}

TEST_F(ShortPiers, ABasementExteriorWallBreaksTheChainAndKeepsItsGroupLong) {
  for (bool basement : {false, true}) {
    SCOPED_TRACE(basement ? "the second wall a basement exterior wall" : "two plain walls");
    PlanBuilder plan;
    const int first = plan.GridTowards(plan.Joint(0, 0), 700, 0);
    plan.Wall(first);
    plan.Wall(plan.GridTowards(2, 700, 0));
    if (basement) plan.Property(plan.Id("walls", 2), "SpWall", {1});
    // One chain of 1400 is short; apart, the basement wall's chain fails and with it the group.
    const int flag = basement ? 0 : -1;
    EXPECT_EQ(FlagsOf(plan), (std::vector<std::pair<int, int>>{{flag, flag}, {flag, flag}}));
  }
}

TEST_F(ShortPiers, EachPartBesideAnOpeningIsJudgedOnItsOwn) {
  // A 2500 wall with a 300 opening at 300: a 300 pier at its first end (short), 1900 at its
  // second (9.5 times the thickness). A flag the engineer set stays.
  for (bool engineerSet : {false, true}) {
    SCOPED_TRACE(engineerSet ? "the right flag set by the engineer" : "defaults");
    PlanBuilder plan;
    plan.Wall(plan.GridTowards(plan.Joint(0, 0), 2500, 0), PlanBuilder::k200,
              {{"openings", {plan.Opening(PlanBuilder::kNarrowDoor, 300)}}});
    if (engineerSet) plan.Property(plan.Id("walls", 1), "SpWall", {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(FlagsOf(plan), (std::vector<std::pair<int, int>>{{-1, engineerSet ? 1 : 0}}));
  }
}

}  // namespace
