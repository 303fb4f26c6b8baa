// The joint nearest a plan position within the distance tolerance, found through the plan cells:
// the same joint a look at every joint of the floor finds, also across cell bounds and for
// positions the cells cannot hold.
#include "building/JointPlaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using kvqhost::HostJoint;
using kvqhost::JointPlaces;

HostJoint At(double x, double y) { return HostJoint{x, y, 0, 0}; }

struct NearestCase {
  double x, y;
  std::int32_t joint;
  const char* why;
};

TEST(JointPlacesTest, NearestWithinTheToleranceFirstAmongEquals) {
  // Tolerance 10: the cells are 10 mm wide, so joints 2 and 3 lie in cells either side of x = 6000.
  const std::vector<HostJoint> joints = {At(0, 0), At(5996, 0), At(6004, 0), At(-3, -4), At(6000, 6000),
                                         At(6000, 6010)};
  const JointPlaces places(joints, 10);
  const NearestCase cases[] = {
      {0, 0, 1, "on a joint"},
      {6000, 0, 2, "two joints 4 mm off, in two cells: the first in the table"},
      {6001, 0, 3, "3 mm from joint 3, 5 from joint 2"},
      {6014, 0, 3, "exactly the tolerance away"},
      {6014.01, 0, 0, "just beyond it"},
      {-6, -8, 4, "negative coordinates: 5 mm from joint 4, 10 from joint 1"},
      {6000, 6005, 5, "halfway between joints 5 and 6: the first"},
      {6000, 6007, 6, "nearer joint 6"},
      {3000, 3000, 0, "no joint near"},
  };
  for (const NearestCase& c : cases) EXPECT_EQ(places.Nearest(joints, c.x, c.y, 10), c.joint) << c.why;
}

// The answer of a look at every joint: the nearest within the tolerance, the first among equals.
std::int32_t NearestOfAll(const std::vector<HostJoint>& joints, double x, double y, double tolerance) {
  std::int32_t best = 0;
  double bestDistance = 0;
  for (std::size_t k = 0; k < joints.size(); ++k) {
    const double d = std::hypot(joints[k].x - x, joints[k].y - y);
    if (d <= tolerance && (best == 0 || d < bestDistance)) best = static_cast<std::int32_t>(k + 1), bestDistance = d;
  }
  return best;
}

TEST(JointPlacesTest, CrowdedJointsAnswerAsALookAtEveryJoint) {
  // Joints 2.5 mm apart in x and 7 mm in y, some twice, with tolerance 10: a question reads five
  // columns of cells, some empty, some holding many joints.
  std::uint32_t state = 7;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  std::vector<HostJoint> joints;
  for (int k = 0; k < 600; ++k)
    joints.push_back(At(static_cast<double>(next() % 160) * 2.5, static_cast<double>(next() % 30) * 7.0));
  const JointPlaces places(joints, 10);
  for (int q = 0; q < 4000; ++q) {
    const double x = static_cast<double>(next() % 4200) / 10.0 - 10.0;
    const double y = static_cast<double>(next() % 2300) / 10.0 - 10.0;
    ASSERT_EQ(places.Nearest(joints, x, y, 10), NearestOfAll(joints, x, y, 10)) << x << "," << y;
  }
}

TEST(JointPlacesTest, ZeroToleranceAndPositionsBeyondTheCells) {
  const double huge = 1e300, nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<HostJoint> joints = {At(1, 1), At(2.5, 1), At(huge, 0)};
  // A joint far beyond the cells: every question looks at every joint, with the same answers.
  for (const double tolerance : {0.0, 1.0}) {
    const JointPlaces places(joints, tolerance);
    EXPECT_EQ(places.Nearest(joints, 2.5, 1, tolerance), 2) << tolerance;
    EXPECT_EQ(places.Nearest(joints, huge, 0, tolerance), 3) << tolerance;
    EXPECT_EQ(places.Nearest(joints, nan, 1, tolerance), 0) << tolerance;
    EXPECT_EQ(places.Nearest(joints, 1.5, 1, tolerance), tolerance == 0 ? 0 : 1) << tolerance;
  }
  const std::vector<HostJoint> plain = {At(1, 1), At(2.5, 1)};
  const JointPlaces exact(plain, 0);
  EXPECT_EQ(exact.Nearest(plain, 2.5, 1, 0), 2);
  EXPECT_EQ(exact.Nearest(plain, 2.5000001, 1, 0), 0);
  EXPECT_EQ(exact.Nearest(plain, huge, 1, 0), 0);
  EXPECT_EQ(exact.Nearest(plain, nan, nan, 0), 0);
  EXPECT_EQ(JointPlaces({}, 10).Nearest({}, 0, 0, 10), 0);
}

}  // namespace
