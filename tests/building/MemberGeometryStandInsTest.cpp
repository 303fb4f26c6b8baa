// What the wind rules ask of the host model about members: end heights above the floor bottom,
// beam and wall ends moved by their offsets, a column's or beam's section family and sizes, and an
// upright brace's plan outline.
#include "FloorPlanFixture.h"
#include "building/KvqMembers.h"
#include "building/LoadLibraries.h"
#include "building/WepModel.h"
#include "building/WepSections.h"
#include "geometry/GeShapeViews.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Standard floor 1 (3 m): beam 1 on joints 1 (0, 0) → 2 (1000, 0) offset 100 mm to the left; wall 1
// on 1 → 3 (0, 2000) with eccentricity -50; brace 1 from joint 2 (its top, the joint 300 mm up) to
// 2000 mm above the floor bottom; brace 2 standing on joint 3, rotated 30°.
nlohmann::json Members() {
  towertest::PlanFloor floor;
  floor.AddJoint(0, 0);
  floor.AddJoint(1000, 0);
  floor.AddJoint(0, 2000);
  floor.beams = {{1, 2}};
  floor.walls = {{1, 3}};
  floor.braces = {{2, 1, 1, 2000}, {3, 3, 0, 1}};
  nlohmann::json document = towertest::BuildingOf({floor});
  auto& standard = document["standardFloors"][0];
  standard["joints"][1]["dz"] = 300;
  standard["beams"][0]["offset"] = 100;
  standard["beams"][0]["dzj"] = -200;
  standard["walls"][0]["e"] = -50;
  standard["braces"][1]["rotation"] = 30;
  document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 500}, {"h", 400}},
                                {{"id", 2}, {"type", 3}, {"material", 6}, {"b", 600}},
                                {{"id", 3}, {"type", 8}, {"material", 5}, {"b", 400}, {"h", 370}},
                                {{"id", 4}, {"type", 7}, {"material", 5}, {"b", 300}, {"h", 500},
                                 {"dims", {10, 12, 10, 12}}}};
  document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 200}, {"h", 100}}};
  return document;
}

class MemberGeometryStandInsTest : public ::testing::Test {
 protected:
  void SetUp() override { wepProjectInfo::Instance().LoadProjectInfo(); }
  towertest::OpenBuilding building_{Members()};
};

TEST_F(MemberGeometryStandInsTest, EndHeightsAboveTheFloorBottom) {
  struct Case {
    int kind, number, hi, hj;
  };
  // Beam: the storey plus its joints' and its own end offsets (3000 + 300 - 200 at joint 2); wall
  // top: the storey; brace 1: its joint's top (3000 + 300) and 2000; brace 2: 0 and the top of
  // joint 3.
  const Case cases[] = {{12, 1, 3000, 3100}, {1, 1, 3000, 3000}, {13, 1, 3300, 2000}, {13, 2, 0, 3000}};
  for (const Case& c : cases) {
    int hi = -1, hj = -1;
    ASSERT_EQ(kvqGetGjHh(c.kind, c.number, &hi, &hj), 1) << c.kind << " " << c.number;
    EXPECT_EQ(hi, c.hi) << c.kind << " " << c.number;
    EXPECT_EQ(hj, c.hj) << c.kind << " " << c.number;
  }
  int hi = 7, hj = 7;
  EXPECT_EQ(kvqGetGjHh(13, 3, &hi, &hj), 0);
  EXPECT_EQ(kvqGetGjHh(11, 1, &hi, &hj), 0) << "columns are not asked for";
  EXPECT_EQ(hi, 7);
}

TEST_F(MemberGeometryStandInsTest, BeamAndWallEndsMoveSquareToTheirLineByTheirOffset) {
  double p[4] = {};
  ASSERT_EQ(StructModelTransLoad::JDEccCoord(1, 12, 1, &p[0], &p[1], &p[2], &p[3]), 1);
  EXPECT_EQ((std::array<double, 4>{p[0], p[1], p[2], p[3]}), (std::array<double, 4>{0, 100, 1000, 100}));
  ASSERT_EQ(StructModelTransLoad::JDEccCoord(1, 1, 1, &p[0], &p[1], &p[2], &p[3]), 1);
  EXPECT_EQ((std::array<double, 4>{p[0], p[1], p[2], p[3]}), (std::array<double, 4>{50, 0, 50, 2000}));
  EXPECT_EQ(StructModelTransLoad::JDEccCoord(1, 12, 2, &p[0], &p[1], &p[2], &p[3]), 0);
  EXPECT_EQ(StructModelTransLoad::JDEccCoord(1, 13, 1, &p[0], &p[1], &p[2], &p[3]), 0);
}

TEST_F(MemberGeometryStandInsTest, SectionsGiveTheirFamilyAndSizes) {
  const wepColSect rectangle(1), circle(2), ring(3), box(4), missing(9);
  EXPECT_EQ(rectangle.ShapeFamily(), wepMemberSect::kRectangle);
  EXPECT_EQ(rectangle.B(), 500);
  EXPECT_EQ(rectangle.H(), 400);
  EXPECT_EQ(rectangle.A(), 200000);
  EXPECT_FALSE(rectangle.IsRound());
  EXPECT_FALSE(rectangle.IsSteel());
  EXPECT_EQ(circle.ShapeFamily(), wepMemberSect::kCircle);
  EXPECT_TRUE(circle.IsRound());
  EXPECT_EQ(ring.ShapeFamily(), wepMemberSect::kRing);
  EXPECT_TRUE(ring.IsRound());
  EXPECT_EQ(ring.Tr(), 15);
  EXPECT_TRUE(ring.IsSteel());
  EXPECT_EQ(box.ShapeFamily(), wepMemberSect::kBox);
  EXPECT_EQ(box.T(), 10);
  EXPECT_EQ(missing.ShapeFamily(), wepMemberSect::kOther);
  EXPECT_EQ(missing.H(), 0);
  EXPECT_EQ(wepBeamSect(1).H(), 600);
}

// The upright brace's 200 x 100 section turned 30° about joint 3: its corners' extent in x is
// 200 cos 30° + 100 sin 30° = 223.2.
TEST_F(MemberGeometryStandInsTest, AnUprightBracesOutlineTurnsWithItAtItsFoot) {
  const wepModelFloor& floor = *wepProjectInfo::Instance().FloorAt(0);
  ASSERT_EQ(floor.NumBraceSeg(), 2);
  ASSERT_EQ(floor.NumColSeg(), 0);
  const gePolygon2d outline = floor.BraceSegAt(1)->Outline();  // a copy: the points live in it
  const std::vector<gePoint2d>& points = outline.Points();
  ASSERT_FALSE(points.empty());
  double low = points[0].x, high = low, sumY = 0;
  for (const gePoint2d& q : points) {
    low = std::min(low, q.x);
    high = std::max(high, q.x);
    sumY += q.y;
  }
  EXPECT_NEAR(high - low, 200 * std::cos(std::numbers::pi / 6) + 100 * std::sin(std::numbers::pi / 6), 1e-6);
  EXPECT_NEAR(sumY / static_cast<double>(points.size()), 2000, 1e-6) << "about the joint";
}

// Concrete-filled tubes: round by kind; rectangular when the steel box is the section's outside.
TEST(FilledTubeTest, FilledTubesByKindAndBox) {
  struct Case {
    int kind;
    std::array<double, 10> values;
    bool ring, rect;
  };
  const Case cases[] = {
      {12, {400, 10}, true, false},
      {8, {400, 380}, false, false},
      {14, {400, 500, 400, 500, 10, 12}, false, true},
      {14, {400, 500, 300, 400, 10, 12}, false, false},
      {1, {400, 500}, false, false},
  };
  for (const Case& c : cases) {
    const geSect section{geShape(c.kind, c.values)};
    EXPECT_EQ(section.IsRingCFT(), c.ring) << c.kind;
    EXPECT_EQ(section.IsRectCFT(), c.rect) << c.kind;
  }
  EXPECT_EQ((geRingShape{400, 370}.Tr()), 15);
}

}  // namespace
