// Member local frames: level, inclined, vertical, rotated and arc members.
#include "specdef/SpecDef.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct FrameCase {
  std::string name;
  float p1[3], p2[3];
  int arcCentre;
  float centre[3];
  float rotation;
  float axes[9];  // expected axes 1, 2, 3
};

constexpr float kR = 0.70710678f;

// Worked by hand. Level beam of 6000 rising 49: axis 1 = (6000, 0, 49) / 6000.2001, axis 2 up,
// axis 3 = (a1.y, -a1.x, 0) left unnormalised. Rising 50: axis 1 = (0.99996528, 0, 0.00833304);
// axis 3 = a1 × (1, 0, 0) = (0, 1, 0) and axis 2 = a3 × a1 = (s, 0, -c), both turned over because
// axis 2 points down. Turning a level beam along x by 1.5° (θ = -1.5°): axis 3 = sin θ (a1 × a3) +
// cos θ a3 = (0, -cos 1.5°, sin 1.5°), axis 2 = a3 × a1 = (0, sin 1.5°, cos 1.5°).
const FrameCase kCases[] = {
    {"rise 49 is level",
     {0, 0, 0},
     {6000, 0, 49},
     0,
     {},
     0,
     {0.99996665f, 0, 0.00816639f, 0, 0, 1, 0, -0.99996665f, 0}},
    {"rise 50 is inclined",
     {0, 0, 0},
     {6000, 0, 50},
     0,
     {},
     0,
     {0.99996528f, 0, 0.00833304f, -0.00833304f, 0, 0.99996528f, 0, -1, 0}},
    {"column top first", {100, 200, 3000}, {100, 200, 0}, 0, {}, 0, {0, 0, -1, 0, 1, 0, -1, 0, 0}},
    {"column bottom first", {100, 200, 0}, {100, 200, 3000}, 0, {}, 0, {0, 0, 1, 0, 1, 0, 1, 0, 0}},
    {"rotation of 1.0 degree leaves it", {0, 0, 0}, {6000, 0, 0}, 0, {}, 1.0f, {1, 0, 0, 0, 0, 1, 0, -1, 0}},
    {"rotation of 1.5 degrees turns it",
     {0, 0, 0},
     {6000, 0, 0},
     0,
     {},
     1.5f,
     {1, 0, 0, 0, 0.02617695f, 0.99965732f, 0, -0.99965732f, 0.02617695f}},
    {"arc counter-clockwise", {1000, 0, 0}, {0, 1000, 0}, 7, {0, 0, 0}, 0, {-kR, kR, 0, 0, 0, 1, kR, kR, 0}},
    {"arc clockwise: axis 2 turned up",
     {0, 1000, 0},
     {1000, 0, 0},
     7,
     {0, 0, 0},
     0,
     {kR, -kR, 0, 0, 0, 1, -kR, -kR, 0}},
    {"no length", {5, 5, 5}, {5, 5, 5}, 0, {}, 0, {0, 0, 0, 0, 0, 1, 0, 0, 0}},
    {"arc centre on the chord", {0, 0, 0}, {2000, 0, 0}, 7, {1000, 0, 0}, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
};

TEST(MemberLocalFrame, GivesTheAxesOfEachKindOfMember) {
  for (const FrameCase& c : kCases) {
    MemberFrame frame;
    MemberLocalFrame(c.p1[0], c.p1[1], c.p1[2], c.p2[0], c.p2[1], c.p2[2], c.arcCentre, c.centre[0], c.centre[1],
                     c.centre[2], frame, c.rotation);
    for (int i = 0; i < 9; ++i) {
      EXPECT_FALSE(std::isnan(frame.axes[i])) << c.name;
      EXPECT_NEAR(frame.axes[i], c.axes[i], 2e-7) << c.name << ", value " << i;
    }
  }
}

TEST(MemberLocalFrame, ALevelMembersSecondAxisIsExactlyUp) {
  MemberFrame frame;
  MemberLocalFrame(0, 0, 0, 6000, 0, 49, 0, 0, 0, 0, frame, 0);
  EXPECT_EQ(frame.Axis(2)[0], 0.0f);
  EXPECT_EQ(frame.Axis(2)[1], 0.0f);
  EXPECT_EQ(frame.Axis(2)[2], 1.0f);
}

TEST(WallQuad3D, CentreAndFrameOfAPanel) {
  // A wall from (0, 0) to (0, -4000), 3000 high.
  WallQuad3D quad{{0, 0, 0, 0, -4000, 0, 0, -4000, 3000, 0, 0, 3000}};
  float x = 9, y = 9, z = 9;
  quad.Centre(x, y, z);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, -2000);
  EXPECT_EQ(z, 1500);
  MemberFrame frame;
  quad.LocalFrame(frame);
  const float expected[9] = {0, -1, 0, 0, 0, 1, -1, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(frame.axes[i], expected[i]);

  WallQuad3D flat;  // all corners at the origin: no length, no NaN
  flat.LocalFrame(frame);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(std::isnan(frame.axes[i]));
}

TEST(PointsCentroid, AveragesThePointsAndWritesNothingForNone) {
  const float points[] = {0, 0, 0, 3000, 0, 300, 0, 3000, 600};
  float x = -1, y = -1, z = -1;
  PointsCentroid(0, points, x, y, z);
  EXPECT_EQ(x, -1);
  PointsCentroid(3, points, x, y, z);
  EXPECT_EQ(x, 1000);
  EXPECT_EQ(y, 1000);
  EXPECT_EQ(z, 300);
}

}  // namespace
