/*
 * Checks how line loads are summed into the dead, live and live-mass totals of the nodes. A test
 * builds loads with MakeLoad, attaches them with a load case, runs the lumping and reads the
 * totals from the store. Case 1 counts as dead and case 2 as live, and a share of the live load
 * also goes to the mass total. Beam segments divide a load between two nodes, while columns and
 * braces give all of it to node i. Totals accumulate, so a second run adds the same loads again.
 */
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPLoad.h"
#include "model/Column.h"

#include "BarTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace kvq::model;

namespace {

using bartest::BarModel;

// Builds a load from position and value pairs. A position of zero or more is in metres from end i,
// and a negative one is a fraction of the length: -0.25 is a quarter of the way along and -1 the
// far end.
CPLoadLn MakeLoad(int32_t distribution, int32_t direction, std::initializer_list<std::pair<float, float>> points) {
  CPLoadLn load;
  load.distribution = distribution;
  load.direction = direction;
  for (const auto& [position, value] : points) {
    load.points[load.pointCount][0] = position;
    load.points[load.pointCount][1] = value;
    ++load.pointCount;
  }
  return load;
}

struct Totals {
  float dead, live, liveMass;
};

::testing::AssertionResult HasTotals(const CPJD& node, Totals expected) {
  // The tolerance is absolute, which leaves room for float rounding in thirds and ninths.
  constexpr float kTolerance = 1e-4f;
  if (std::fabs(node.deadTotal - expected.dead) < kTolerance &&
      std::fabs(node.liveTotal - expected.live) < kTolerance &&
      std::fabs(node.liveMassTotal - expected.liveMass) < kTolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "node " << node.id << " totals (" << node.deadTotal << ", " << node.liveTotal
                                       << ", " << node.liveMassTotal << ") are not (" << expected.dead << ", "
                                       << expected.live << ", " << expected.liveMass << ")";
}

// A 6 m beam segment from node 1 to node 2; node 3 lies 1 m before node 1 and node 4 2 m beyond
// node 2. Live-load mass coefficient 0.5.
class BeamLumping : public ::testing::Test {
 protected:
  BeamLumping() {
    model.host.parameters[309] = 0.5f;
    model.AddNode(1, 0, 0, 3000);
    model.AddNode(2, 6000, 0, 3000);
    model.AddNode(3, -1000, 0, 3000);
    model.AddNode(4, 8000, 0, 3000);
    beam.gridLine = model.AddLine(10, 1, 2);
    segment.member = &beam;
    segment.nodeI = 1;
    segment.nodeJ = 2;
  }
  // Indexing creates a node that is not there, so a test for a missing node must ask contains()
  // instead.
  CPJD& Node(int32_t id) { return model.Store().nodes[id]; }
  void Add(int32_t loadCase, const CPLoadLn& load) {
    // The segment keeps a bare pointer to the load. Holding each load in its own allocation keeps
    // that pointer valid when the vector grows.
    loads.push_back(std::make_unique<CPLoadLn>(load));
    segment.lineLoads.push_back({loadCase, loads.back().get()});
  }

  BarModel model;
  CPBE beam;
  CPBeamEle segment;
  std::vector<std::unique_ptr<CPLoadLn>> loads;
};

const CPLoadLn kUniformTen = MakeLoad(kDistributedForce, 2, {{0.0f, -10.0f}, {-1.0f, -10.0f}});

TEST_F(BeamLumping, UniformLoadHalvesOntoTheEnds) {
  Add(1, kUniformTen);
  segment.LumpLoadsToEndNodes();
  // 10 per metre over 6 m is 60, and its centre is midway between the nodes.
  EXPECT_TRUE(HasTotals(Node(1), {30, 0, 0}));
  EXPECT_TRUE(HasTotals(Node(2), {30, 0, 0}));
  segment.LumpLoadsToEndNodes();
  EXPECT_TRUE(HasTotals(Node(1), {60, 0, 0})) << "totals only grow";
}

TEST_F(BeamLumping, LoadsOntoNodesOutsideTheSegment) {
  Add(1, kUniformTen);
  segment.LumpLoadsToNodes(3, 4);
  // The span from node 3 to node 4 is 9 m. The 60 acts at x = 3 m, which is 4 m from node 3 and 5
  // m from node 4, so node 3 takes 5/9 and node 4 takes 4/9.
  EXPECT_TRUE(HasTotals(Node(3), {60.0f * 5 / 9, 0, 0}));
  EXPECT_TRUE(HasTotals(Node(4), {60.0f * 4 / 9, 0, 0}));
  EXPECT_TRUE(HasTotals(Node(1), {0, 0, 0}));
}

TEST_F(BeamLumping, NodesGivenTheWrongWayRoundAreSwapped) {
  Add(1, kUniformTen);
  segment.LumpLoadsToNodes(4, 3);
  EXPECT_TRUE(HasTotals(Node(3), {60.0f * 5 / 9, 0, 0}));
  EXPECT_TRUE(HasTotals(Node(4), {60.0f * 4 / 9, 0, 0}));
}

TEST_F(BeamLumping, ConcentratedLoadAtAFractionSplitsByTheLeverRule) {
  Add(2, MakeLoad(kConcentratedForce, 2, {{-0.25f, -20.0f}}));
  segment.LumpLoadsToEndNodes();
  // A quarter of 6 m is 1.5 m, so node 1 takes three quarters of 20. Half of each live share goes
  // to the mass total.
  EXPECT_TRUE(HasTotals(Node(1), {0, 15, 7.5f}));
  EXPECT_TRUE(HasTotals(Node(2), {0, 5, 2.5f}));
}

TEST_F(BeamLumping, EngineersCoefficientAndHostLoadTypes) {
  beam.hostEntityId = 9;
  // Given as negative but used by its size: the mass share of the case 2 load is 0.8 instead of
  // the general 0.5.
  model.definitions.liveCoefficients[9] = -0.8f;
  model.host.loadTypes[10005] = {L"活载", 0.0f, 1};
  model.host.loadTypes[10006] = {L"恒载", 1.2f, 0};
  model.host.loadTypes[10007] = {L"屋面活", 0.7f, 2};
  Add(2, MakeLoad(kConcentratedForce, 2, {{3.0f, -20.0f}}));
  Add(10005, MakeLoad(kConcentratedForce, 2, {{3.0f, -20.0f}}));  // coefficient 0: nothing at all
  Add(10006, MakeLoad(kConcentratedForce, 2, {{3.0f, -4.0f}}));
  Add(10007, MakeLoad(kConcentratedForce, 2, {{3.0f, -2.0f}}));
  Add(10008, MakeLoad(kConcentratedForce, 2, {{3.0f, -2.0f}}));  // unknown type
  Add(3, MakeLoad(kConcentratedForce, 2, {{3.0f, -2.0f}}));      // another case
  segment.LumpLoadsToEndNodes();
  // Each load sits at midspan and gives half to node 1. Dead is 4 / 2 = 2, without the factor 1.2.
  // Live is 20 / 2 + 2 / 2 = 11. Mass is 10 * 0.8 + 1 * 0.7 = 8.7, so a host load type brings its
  // own coefficient.
  EXPECT_TRUE(HasTotals(Node(1), {2, 10 + 1, 8 + 0.7f}));
}

TEST_F(BeamLumping, OnlyVerticalForcesAreLumped) {
  Add(1, MakeLoad(kDistributedForce, 1, {{0.0f, -10.0f}, {-1.0f, -10.0f}}));
  Add(1, MakeLoad(kDistributedForce, 3, {{0.0f, -10.0f}, {-1.0f, -10.0f}}));
  Add(1, MakeLoad(kConcentratedMoment, 2, {{2.0f, -10.0f}}));
  Add(1, MakeLoad(kDistributedMoment, 2, {{0.0f, -10.0f}, {-1.0f, -10.0f}}));
  Add(1, MakeLoad(kDistributedForce, 2, {{0.0f, -10.0f}}));  // a single point is no trapezoid
  segment.LumpLoadsToEndNodes();
  EXPECT_TRUE(HasTotals(Node(1), {0, 0, 0}));
  EXPECT_TRUE(HasTotals(Node(2), {0, 0, 0}));
}

TEST_F(BeamLumping, ConcentratedLoadBeyondTheNodesIsHeldAtTheNearerOne) {
  Add(1, MakeLoad(kConcentratedForce, 2, {{9.5f, -12.0f}}));
  segment.LumpLoadsToEndNodes();
  // Without the hold, the lever rule at 9.5 m on a 6 m span would give -7 here and 19 at node 2.
  EXPECT_TRUE(HasTotals(Node(1), {0, 0, 0}));
  EXPECT_TRUE(HasTotals(Node(2), {12, 0, 0}));
}

TEST_F(BeamLumping, ShortSegmentLumpsNothingAndMissingNodesAreNotMade) {
  // Only 0.5 mm from node 1, which makes the segment too short to carry loads.
  model.AddNode(5, 0.5f, 0, 3000);
  Add(1, kUniformTen);
  segment.nodeJ = 5;
  segment.LumpLoadsToEndNodes();
  EXPECT_TRUE(HasTotals(Node(1), {0, 0, 0}));
  segment.nodeJ = 2;
  segment.LumpLoadsToNodes(3, 404);
  EXPECT_FALSE(model.Store().nodes.contains(404));
  // The node that does exist gets nothing either: a load is shared between both nodes or not at
  // all.
  EXPECT_TRUE(HasTotals(Node(3), {0, 0, 0}));
}

TEST_F(BeamLumping, SelfWeightOnASlopeUsesTheSpatialLength) {
  model.AddNode(6, 6000, 0, 11000);  // 10 m along the slope, 6 m in plan
  segment.nodeJ = 6;
  CPLoadLn selfWeight = MakeLoad(kConcentratedForce, 2, {{-0.5f, -10.0f}, {6.0f, -10.0f}});
  // This origin makes positions run along the 10 m slope. In the 6 m plan length the second load
  // would sit on node 6, and node 1 would get 5 instead of 9.
  selfWeight.origin = kLoadSelfWeight;
  Add(1, selfWeight);
  segment.LumpLoadsToEndNodes();
  // At the middle (5 m of 10) and at 6 m of 10.
  EXPECT_TRUE(HasTotals(Node(1), {5 + 4, 0, 0}));
  EXPECT_TRUE(HasTotals(Node(6), {5 + 6, 0, 0}));
}

TEST(GravityLoads, ColumnAxialForcesGoToNodeI) {
  BarModel model;
  model.host.parameters[309] = 0.5f;
  model.AddNode(1, 0, 0, 3000);
  model.AddNode(2, 0, 0, 0);
  CPCL column;
  column.gridLine = model.AddLine(10, 1, 2);
  std::vector<CPLoadLn> loads = {
      MakeLoad(kConcentratedForce, 1, {{0.0f, 100.0f}, {1.0f, 20.0f}}),
      MakeLoad(kConcentratedForce, 1, {{0.0f, 40.0f}}),
      MakeLoad(kConcentratedForce, 1, {{0.0f, -30.0f}}),  // negative: not added
      MakeLoad(kConcentratedForce, 2, {{0.0f, 50.0f}}),   // another direction
      MakeLoad(kDistributedForce, 1, {{0.0f, 50.0f}, {-1.0f, 50.0f}}),
  };
  // The pointers are taken once the vector is complete, as later growth could move the loads.
  column.lineLoads = {{1, &loads[0]}, {2, &loads[1]}, {2, &loads[2]}, {1, &loads[3]}, {1, &loads[4]}};
  column.AddGravityLoadsToNodes();
  // A column's axis 1 points from node i down to node j, so positive axial values are the ones
  // that press down. Both points of the first load count, 100 + 20, and half of the live 40 goes
  // to the mass total.
  EXPECT_TRUE(HasTotals(model.Store().nodes[1], {120, 40, 20}));
  EXPECT_TRUE(HasTotals(model.Store().nodes[2], {0, 0, 0}));
  // Without its node i in the store, nothing is added and no node is made.
  column.gridLine = model.AddLine(11, 404, 2);
  column.AddGravityLoadsToNodes();
  EXPECT_FALSE(model.Store().nodes.contains(404));
}

TEST(GravityLoads, BraceResultantsGoToNodeI) {
  BarModel model;
  model.AddNode(1, 0, 0, 0);
  model.AddNode(2, 3000, 0, 4000);  // 5 m long
  CPBR brace;
  brace.gridLine = model.AddLine(10, 1, 2);
  std::vector<CPLoadLn> loads = {
      MakeLoad(kDistributedForce, 2, {{0.0f, -10.0f}, {-1.0f, -10.0f}}),
      MakeLoad(kDistributedForce, 1, {{1.0f, -4.0f}, {3.0f, -2.0f}, {-1.0f, 0.0f}}),
      MakeLoad(kConcentratedForce, 2, {{2.0f, -10.0f}}),
  };
  brace.lineLoads = {{1, &loads[0]}, {2, &loads[1]}, {2, &loads[2]}, {3, &loads[0]}};
  brace.AddGravityLoadsToNodes();
  // Dead is 10 * 5 m = 50. The live load is summed piece by piece: (4 + 2) / 2 * 2 m = 6, then (2
  // + 0) / 2 * 2 m = 2 up to the end. The concentrated load and the one in case 3 add nothing.
  EXPECT_TRUE(HasTotals(model.Store().nodes[1], {50, 6 + 2, 0}));
  EXPECT_TRUE(HasTotals(model.Store().nodes[2], {0, 0, 0}));
}

}  // namespace
