/*
 * Checks the lengths of grid lines, the distance between nodes and the points interpolated between
 * two positions. A grid line holds node ids only, so its length depends on the positions in the
 * fixture's current store, where an adjusted position takes precedence over the node's own. Arcs
 * are measured in plan, whatever the heights.
 */
#include "model/DataStore.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.1415926535898;

class Lengths : public ::testing::Test {
 protected:
  int32_t AddNode(int32_t id, float x, float y, float z) {
    CPJD node;
    node.id = id;
    node.SetPosition({x, y, z});
    current.store.nodes[id] = node;
    return id;
  }
  // The line is not put into the store; only its nodes have to be there.
  CPWG Line(int32_t i, int32_t j, int32_t centre = 0) {
    CPWG line;
    line.nodeI = i;
    line.nodeJ = j;
    line.arcCentre = centre;
    return line;
  }
  modeltest::CurrentStore current;
};

TEST_F(Lengths, StraightGridLineInPlanAndInSpace) {
  const CPWG line = Line(AddNode(1, 0.0f, 0.0f, 0.0f), AddNode(2, 3000.0f, 4000.0f, 12000.0f));
  // Flag 1 measures in plan, 3000 by 4000 giving 5000; flag 0 adds the height of 12000 and gives
  // 13000.
  EXPECT_FLOAT_EQ(line.Length(1), 5000.0f);
  EXPECT_FLOAT_EQ(line.Length(0), 13000.0f);
  const CPWG degenerate = Line(1, 1);
  EXPECT_EQ(degenerate.Length(0), 0.0f);
  EXPECT_EQ(degenerate.Length(1), 0.0f);
}

TEST_F(Lengths, ArcGridLineIgnoresThePlanFlagAndHeights) {
  const CPWG arc =
      Line(AddNode(1, 1000.0f, 0.0f, 0.0f), AddNode(2, 0.0f, 1000.0f, 3000.0f), AddNode(3, 0.0f, 0.0f, 0.0f));
  // A quarter circle of radius 1000 is pi / 2 * 1000 long, and the height difference of 3000 adds
  // nothing.
  EXPECT_NEAR(arc.Length(0), kPi * 500.0, 1e-2);
  EXPECT_EQ(arc.Length(0), arc.Length(1));
}

TEST_F(Lengths, AdjustedPositionMovesLengthButNotUnadjustedLength) {
  const CPWG line = Line(AddNode(1, 0.0f, 0.0f, 0.0f), AddNode(2, 3000.0f, 0.0f, 0.0f));
  current.store.adjustedCoords[2] = {4000.0f, 0.0f, 0.0f};
  EXPECT_FLOAT_EQ(line.Length(0), 4000.0f);
  EXPECT_FLOAT_EQ(line.UnadjustedLength(0), 3000.0f);
}

TEST_F(Lengths, UnknownNodesAreNotInserted) {
  // Node 77 is the far end and 78 the arc centre, neither of them stored. A lookup that creates
  // missing entries would raise the node count above 1.
  const CPWG line = Line(AddNode(1, 3000.0f, 0.0f, 0.0f), 77, 78);
  line.Length(0);
  line.UnadjustedLength(0);
  EXPECT_EQ(current.store.nodes.size(), 1u);
}

TEST_F(Lengths, NodeDistanceStraightOrAlongAnArc) {
  CPJD a, b, centre;
  a.SetPosition({1000.0f, 0.0f, 0.0f});
  b.SetPosition({0.0f, 1000.0f, 500.0f});
  // Without a centre this is the straight distance in space, the root of 2250000, which is 1500.
  EXPECT_NEAR(a.ArcOrLineDistance(b, nullptr), std::sqrt(2.0e6 + 250000.0), 1e-2);
  EXPECT_NEAR(a.ArcOrLineDistance(b, &centre), kPi * 500.0, 1e-2);
  b.z = -9000.0f;  // heights play no part on an arc
  EXPECT_NEAR(a.ArcOrLineDistance(b, &centre), kPi * 500.0, 1e-2);
}

TEST_F(Lengths, InterpolatedPointOnALineAndOnAnArc) {
  Point3f point;
  InterpolatePoint({0.0f, 0.0f, 0.0f}, {1000.0f, 2000.0f, 3000.0f}, 0.25, std::nullopt, point);
  EXPECT_TRUE(modeltest::IsAt(point, 250.0f, 500.0f, 750.0f));
  // Halfway round the quarter circle lies at 45 degrees, not at the middle of the chord, while the
  // height goes linearly from 0 to 3000.
  InterpolatePoint({1000.0f, 0.0f, 0.0f}, {0.0f, 1000.0f, 3000.0f}, 0.5, std::array<float, 2>{0.0f, 0.0f}, point);
  EXPECT_NEAR(point.x, 1000.0 * std::cos(kPi / 4), 1e-3);
  EXPECT_NEAR(point.y, 1000.0 * std::sin(kPi / 4), 1e-3);
  EXPECT_EQ(point.z, 1500.0f);
}

}  // namespace
