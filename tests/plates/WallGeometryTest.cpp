#include "PlateTestModel.h"
#include "model/WallPointTests.h"

#include <cmath>
#include <numbers>

using namespace kvq::model;

using namespace platetest;

namespace {

TEST(WallQueries, TopInclinedThresholds) {
  struct Case {
    float bottomJ;  // bottom-j height; the bottoms set the height span with the tops
    float topI, topJ;
    bool inclined;
  };
  const Case cases[] = {
      {0, 400, 400, false},    // level top
      {0, 400, 240, false},    // span 400: a difference of 160 is not above 0.4 of it
      {0, 240, 400, false},    // the span is the higher of the two ends
      {0, 400, 239, true},     // 161
      {0, 3000, 2800, false},  // span 3000: 200 is not above 200
      {0, 3000, 2799, true},   // 201 is, whatever the span
  };
  for (const Case& c : cases) {
    PlateModel model;
    CPWA wall = FourSidedWall(model, {0, 0, 0}, {6000, 0, c.bottomJ}, {6000, 0, c.topJ}, {0, 0, c.topI});
    EXPECT_EQ(wall.IsTopInclined(), c.inclined) << c.topI << " / " << c.topJ;
  }
}

TEST(WallQueries, OpeningNeedsTwoMillimetresEachWay) {
  CPWA wall;
  wall.openingWidth = 1000;
  wall.openingHeight = 1;
  EXPECT_FALSE(wall.HasOpening());
  wall.openingHeight = 2;
  EXPECT_TRUE(wall.HasOpening());
  wall.openingWidth = 0;
  EXPECT_FALSE(wall.HasOpening());
  wall.offset = -1;
  EXPECT_TRUE(wall.HasOffset());
}

TEST(WallQueries, OpeningPlanPointsOnStraightAndArcWalls) {
  {
    PlateModel model;
    CPWA wall = StraightWall(model);
    wall.openingStart = 1000;
    wall.openingWidth = 1500;
    model.Store().adjustedCoords[kTJ] = {12000, 0, 3000};  // the adjusted top is twice as long
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    wall.OpeningPlanPoints(x1, y1, x2, y2, 0);
    EXPECT_TRUE(Near({x1, y1, 0}, {1000, 0, 0}, 1e-3f));
    EXPECT_TRUE(Near({x2, y2, 0}, {2500, 0, 0}, 1e-3f));
    wall.OpeningPlanPoints(x1, y1, x2, y2, 1);
    EXPECT_TRUE(Near({x1, y1, 0}, {1000, 0, 0}, 1e-2f));
    EXPECT_TRUE(Near({x2, y2, 0}, {2500, 0, 0}, 1e-2f));
  }
  {
    PlateModel model;
    model.Node(kCentre, 0, 0, 0);
    CPWA wall = FourSidedWall(model, Polar(0, 5000, 0), Polar(90, 5000, 0), Polar(90, 5000, 3000), Polar(0, 5000, 3000),
                              kCentre);
    EXPECT_EQ(wall.ArcCentreNode(), kCentre);
    EXPECT_NEAR(wall.PlanLength(), 5000 * std::numbers::pi / 2, 0.01);
    wall.openingStart = 1000;
    wall.openingWidth = 2000;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    wall.OpeningPlanPoints(x1, y1, x2, y2, 1);
    const double degreesPerMm = 180.0 / std::numbers::pi / 5000;
    EXPECT_TRUE(Near({x1, y1, 0}, Polar(1000 * degreesPerMm, 5000, 0), 0.05f));
    EXPECT_TRUE(Near({x2, y2, 0}, Polar(3000 * degreesPerMm, 5000, 0), 0.05f));
  }
}

TEST(WallQueries, DescriptionAndLocalAxes) {
  PlateModel model;
  CPWA wall = StraightWall(model);
  wall.id = 3001;
  wall.floor = 3;
  wall.numberOnFloor = 12;
  CString text;
  EXPECT_EQ(std::wstring(wall.Describe(text).GetString()), L"3001:3层12号，(0,0,3000)-(6000,0,3000)");
  EXPECT_EQ(wall.LowestCorner(), kBI);

  Axis3f x{}, y{}, normal{};
  float deviation = 5.0f;
  wall.LocalAxes(x, y, normal, deviation);
  EXPECT_TRUE(AxisNear(x, 1, 0, 0));
  EXPECT_TRUE(AxisNear(y, 0, 0, 1));
  EXPECT_TRUE(AxisNear(normal, 0, -1, 0));
  EXPECT_EQ(deviation, 0.0f);

  // Offset by 400 at the top: y follows the leaning side, at right angles to x.
  model.Node(kTI, 0, 400, 3000);
  model.Node(kTJ, 6000, 400, 3000);
  wall.offset = 400;
  wall.LocalAxes(x, y, normal, deviation);
  const float length = std::sqrt(400.0f * 400.0f + 3000.0f * 3000.0f);
  EXPECT_TRUE(AxisNear(x, 1, 0, 0));
  EXPECT_TRUE(AxisNear(y, 0, 400 / length, 3000 / length));
  EXPECT_TRUE(AxisNear(normal, 0, -3000 / length, 400 / length));

  // The axes follow the adjusted top.
  wall.offset = 0;
  model.Store().adjustedCoords[kTJ] = {0, 6400, 3000};
  wall.LocalAxes(x, y, normal, deviation);
  EXPECT_TRUE(AxisNear(x, 0, 1, 0));
  EXPECT_TRUE(AxisNear(normal, 1, 0, 0));
}

// Maps the four corners into the wall's plane and back.
void ExpectCornersComeBack(const CPWA& wall, PlateModel& model) {
  std::array<Point3f, 4> corners3d;
  for (size_t k = 0; k < 4; ++k) corners3d[k] = model.Store().GetNodeCoord(wall.corners[k]);
  std::array<PlanePoint, 4> plane{};
  plane.fill({-1e9f, -1e9f});
  wall.PointsToPlane(corners3d, plane);
  std::array<Point3f, 4> back{};
  wall.PlanePointsTo3D(0, 0, plane, back);
  for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(Near(back[k], corners3d[k], 0.05f)) << "corner " << k;
}

// An arc wall about node kCentre at the origin, from 0° to 60°: bottom radius 5000, top radii and
// heights as given.
CPWA ArcWall(PlateModel& model, float topRadius, float topHeightI, float topHeightJ) {
  model.Node(kCentre, 0, 0, 0);
  return FourSidedWall(model, Polar(0, 5000, 0), Polar(60, 5000, 0), Polar(60, topRadius, topHeightJ),
                       Polar(0, topRadius, topHeightI), kCentre);
}

TEST(WallPlane, CornersMapToThePlaneAndBack) {
  struct Case {
    const char* what;
    CPWA (*build)(PlateModel&);
  };
  const Case cases[] = {
      {"straight wall extended at an end",
       [](PlateModel& model) {
         CPWA wall = StraightWall(model);
         wall.shifted = 1;
         return wall;
       }},
      {"straight wall offset at its top, not along an axis",
       [](PlateModel& model) {
         CPWA wall = FourSidedWall(model, {1000, 2000, 0}, {4000, 6000, 0}, {4240, 5820, 3000}, {1240, 1820, 3000});
         wall.shifted = 1;
         wall.offset = 300;
         return wall;
       }},
      {"arc wall offset towards its centre",
       [](PlateModel& model) {
         CPWA wall = ArcWall(model, 4700, 3000, 3000);
         wall.shifted = 1;
         wall.offset = 300;
         return wall;
       }},
      {"arc wall with an inclined top", [](PlateModel& model) { return ArcWall(model, 5000, 3000, 4000); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlateModel model;
    const CPWA wall = c.build(model);
    ASSERT_TRUE(wall.IsShifted() || wall.IsTopInclined());
    ExpectCornersComeBack(wall, model);
  }
}

TEST(WallPlane, ShiftedArcWallLeaningOnlyAtEndJTakesItsDriftThere) {
  PlateModel model;
  model.Node(kCentre, 0, 0, 0);
  CPWA wall =
      FourSidedWall(model, Polar(0, 5000, 0), Polar(60, 5000, 0), Polar(60, 4700, 3000), Polar(0, 5000, 3000), kCentre);
  wall.shifted = 1;
  std::array<Point3f, 4> corners3d;
  for (size_t k = 0; k < 4; ++k) corners3d[k] = model.Store().GetNodeCoord(wall.corners[k]);
  std::array<PlanePoint, 4> plane{};
  wall.PointsToPlane(corners3d, plane);
  // Heights stretched to the slant of end j: 3000 up, 300 across.
  EXPECT_NEAR(plane[kTopI].t, std::sqrt(300.0f * 300.0f + 3000.0f * 3000.0f), 0.01f);
  EXPECT_NEAR(plane[kBottomJ].s, 5000 * std::numbers::pi / 3, 0.05f);
  EXPECT_NEAR(plane[kBottomI].t, 0.0f, 1e-3f);
}

TEST(WallPlane, TriangularWallMapsAlongItsTop) {
  PlateModel model;
  model.Node(1, 3000, 0, 0);  // the apex: bottom-i and bottom-j
  model.Node(kTJ, 6000, 0, 3000);
  model.Node(kTI, 0, 8000, 3000);
  CPWA wall;
  wall.corners = {1, 1, kTJ, kTI};
  wall.boundary = {model.Line(21, 1, kTI), model.Line(22, kTI, kTJ), model.Line(23, kTJ, 1)};
  const std::array<PlanePoint, 1> plane{PlanePoint{1000, 500}};
  std::array<Point3f, 1> out{};
  wall.PlanePointsTo3D(0, 0, plane, out);
  EXPECT_TRUE(Near(out[0], {3600, -800, 500}, 1e-2f));  // from the apex along the top's direction
}

TEST(WallPlane, PlainWallsLeaveTheirPlanePointsAlone) {
  PlateModel model;
  const CPWA straight = StraightWall(model);
  const std::array<Point3f, 4> points{Point3f{0, 0, 0}, {6000, 0, 0}, {6000, 0, 3000}, {0, 0, 3000}};
  std::array<PlanePoint, 4> plane{};
  plane.fill({7, 8});
  straight.PointsToPlane(points, plane);
  for (const PlanePoint& p : plane) EXPECT_TRUE(p.s == 7 && p.t == 8);

  PlateModel arcModel;
  const CPWA levelArc = ArcWall(arcModel, 5000, 3000, 3000);
  levelArc.PointsToPlane(points, plane);
  for (const PlanePoint& p : plane) EXPECT_TRUE(p.s == 7 && p.t == 8);
}

TEST(WallPlane, PlanePointsOfAStraightWallFromAnOrigin) {
  PlateModel model;
  CPWA wall = StraightWall(model);
  const std::array<PlanePoint, 2> plane{PlanePoint{1500, 700}, {6500, 3500}};
  std::array<Point3f, 2> out{};
  wall.PlanePointsTo3D(500, 500, plane, out);
  EXPECT_TRUE(Near(out[0], {1000, 0, 200}, 1e-3f));
  EXPECT_TRUE(Near(out[1], {6000, 0, 3000}, 1e-3f));

  // Mesh points are plane points; those that carry a node take the node's adjusted position.
  wall.mesh = std::make_shared<CPSup>();
  wall.mesh->points = {{0, 0, 3000, 1500}, {kTJ, 0, 0, 0}};
  model.Store().adjustedCoords[kTJ] = {6010, 5, 3020};
  std::vector<Point3f> meshPoints;
  EXPECT_EQ(wall.MeshNodeCoords(meshPoints), 2);
  EXPECT_TRUE(Near(meshPoints[0], {3000, 0, 1500}, 1e-3f));
  EXPECT_TRUE(Near(meshPoints[1], {6010, 5, 3020}, 1e-3f));
  CPWA unmeshed;
  EXPECT_EQ(unmeshed.MeshNodeCoords(meshPoints), 0);
}

TEST(WallPointTests, PointOnSegment) {
  const Point3f a{0, 0, 0}, b{6000, 0, 0};
  struct Case {
    Point3f p;
    bool on;
  };
  const Case cases[] = {
      {{3000, 0, 0}, true},   {{3000, 50, 0}, true},
      {{3000, 0, -50}, true}, {{3000, 52, 0}, false},  // too far from the line
      {{30, 0, 0}, false},                             // too close to an end
      {{5960, 0, 0}, false},  {{7000, 0, 0}, false},   // beyond an end
      {{-500, 10, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointOnWallSegment(c.p, a, b), c.on) << c.p.x << ", " << c.p.y;
  EXPECT_FALSE(IsPointOnWallSegment({20, 0, 0}, a, {40, 0, 0}));
  // Beyond the end of a slightly skewed segment, close to its line: the two vectors from the ends
  // point almost the same way.
  EXPECT_FALSE(IsPointOnWallSegment({7000, 0, 0}, {0, -20, 0}, {6000, 20, 0}));
  // Beyond the end of a steep segment, 50.7 from its line, seeing it at 66.6°: 55 beyond the
  // segment's extent in x, more than the tolerance.
  EXPECT_TRUE(IsPointOnWallSegment({-55, 0.5f, 0}, a, {2382, 5503, 0}));
}

TEST(WallPointTests, PointOnArc) {
  const Point3f centre{0, 0, 0};
  const Point3f a = Polar(0, 5000, 0), b = Polar(90, 5000, 0);
  struct Case {
    Point3f p;
    bool on;
  };
  const Case cases[] = {
      {Polar(45, 5000, 0), true},   {Polar(45, 5040, 40), true}, {Polar(45, 5060, 0), false},  // off the radius
      {Polar(45, 5000, 60), false},  // off the centre's height
      {Polar(-10, 5000, 0), false},  // not between the ends
      {Polar(0.2, 5000, 0), false},  // within 51 of an end
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointOnWallArc(c.p, a, b, centre), c.on) << c.p.x << ", " << c.p.y;
  EXPECT_FALSE(IsPointOnWallArc(Polar(0.3, 5000, 0), a, Polar(0.5, 5000, 0), centre));
}

TEST(WallPointTests, NodeOnWallLineOfTheStore) {
  PlateModel model;
  model.Node(1, 0, 0, 0);
  model.Node(2, 6000, 0, 0);
  model.Node(3, 3000, 0, 0);
  model.Node(4, 3000, 200, 0);
  const CPWG& straight = model.Store().gridLines[model.Line(31, 1, 2)];
  CPDataSS& store = model.Store();
  EXPECT_EQ(store.NodeOnWallLine(3, straight), 1);
  EXPECT_EQ(store.NodeOnWallLine(1, straight), 0);  // its own end, though on the segment
  EXPECT_EQ(store.NodeOnWallLine(4, straight), 0);
  store.adjustedCoords[4] = {3000, 20, 0};  // moved onto the line
  EXPECT_EQ(store.NodeOnWallLine(4, straight), 1);

  model.Node(kCentre, 0, 0, 0);
  const Point3f a = Polar(0, 5000, 0), b = Polar(90, 5000, 0), half = Polar(45, 5000, 0);
  model.Node(5, a.x, a.y, a.z);
  model.Node(6, b.x, b.y, b.z);
  model.Node(7, half.x, half.y, half.z);
  const CPWG& arc = store.gridLines[model.Line(32, 5, 6, kCentre)];
  EXPECT_EQ(store.NodeOnWallLine(7, arc), 1);
  const CPWG& missingCentre = store.gridLines[model.Line(33, 5, 6, 99)];
  const size_t nodeCount = store.nodes.size();
  EXPECT_EQ(store.NodeOnWallLine(7, missingCentre), 1);  // a centre at the origin, where it is anyway
  EXPECT_EQ(store.nodes.size(), nodeCount);              // and no node made for it
}

bool Finite(const Point3f& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool Finite(const Axis3f& a) { return std::isfinite(a[0]) && std::isfinite(a[1]) && std::isfinite(a[2]); }

// Walls that have no length, no height or no radius: every query answers numbers, never NaN.
TEST(WallPlane, WallsWithoutLengthHeightOrRadiusGiveFiniteAnswers) {
  struct Case {
    const char* what;
    Point3f corner;  // all four corners here
    bool arc;        // about kCentre at the origin
    int32_t shifted;
    int32_t offset;
  };
  const Case cases[] = {
      {"straight, one point", {1000, 2000, 3000}, false, 0, 0},
      {"straight, one point, shifted and offset", {1000, 2000, 3000}, false, 1, 300},
      {"arc, one point on the circle", {5000, 0, 3000}, true, 0, 0},
      {"arc, one point on the circle, shifted and offset", {5000, 0, 3000}, true, 1, 300},
      {"arc, one point at the centre, shifted and offset", {0, 0, 0}, true, 1, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlateModel model;
    if (c.arc) model.Node(kCentre, 0, 0, 0);
    CPWA wall = FourSidedWall(model, c.corner, c.corner, c.corner, c.corner, c.arc ? kCentre : 0);
    wall.shifted = c.shifted;
    wall.offset = c.offset;
    wall.openingStart = 500;
    wall.openingWidth = 1000;
    wall.openingHeight = 2000;

    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int32_t adjusted : {0, 1}) {
      wall.OpeningPlanPoints(x1, y1, x2, y2, adjusted);
      EXPECT_TRUE(Finite(Point3f{x1, y1, x2}) && std::isfinite(y2));
    }
    const std::array<PlanePoint, 2> plane{PlanePoint{0, 0}, {1500, 700}};
    std::array<Point3f, 2> out{};
    wall.PlanePointsTo3D(100, 100, plane, out);
    for (const Point3f& p : out) EXPECT_TRUE(Finite(p));
    std::array<PlanePoint, 4> back{};
    wall.PointsToPlane({c.corner, c.corner, c.corner, c.corner}, back);
    for (const PlanePoint& p : back) EXPECT_TRUE(std::isfinite(p.s) && std::isfinite(p.t));
    Axis3f x{}, y{}, normal{};
    float deviation = 0.0f;
    wall.LocalAxes(x, y, normal, deviation);
    EXPECT_TRUE(Finite(x) && Finite(y) && Finite(normal));
    EXPECT_TRUE(std::isfinite(wall.PanelWeight(wall.PlanLength())));
    EXPECT_FALSE(wall.IsTopInclined());
  }
}

}  // namespace
