// The joint nearest a plan position within the distance tolerance, found through the plan cells:
// the same joint a look at every joint of the floor finds, also across cell bounds and for
// positions the cells cannot hold.
#include "building/JointPlaces.h"

#include <gtest/gtest.h>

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
