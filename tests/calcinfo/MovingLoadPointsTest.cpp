// Moving-load points: a point on a host beam becomes (beam element, position along it), a point at a
// host joint minus the analysis node there.
#include "CalcInfoFixture.h"

#include <array>
#include <vector>

using namespace calcinfotest;

namespace {

constexpr int32_t kHostBeam = 7001;
constexpr int32_t kHostJoint = 5001;

class MovingLoadPointTest : public CalcInfoTest {
 public:
  // A host beam of floor 1 from (0, 0) to (6000, 0) made of two elements split at (4000, 0).
  MovingLoadPointTest() {
    AddNode(1000001, 0, 0, 3000);
    AddNode(1000002, 4000, 0, 3000);
    AddNode(1000003, 6000, 0, 3000);
    CPBE& beam = AddBeam(1000101, 1000001, 1000003);
    beam.hostEntityId = kHostBeam;
    CPBeamEle second;
    second.id = 1000102;
    second.nodeI = 1000002;
    second.nodeJ = 1000003;
    second.member = &beam;
    Store().AddBeamEle(second);
    CPBeamEle& first = *Store().beamElements.Find(1000101);
    first.nodeJ = 1000002;
    beam.segments = {&first, Store().beamElements.Find(1000102)};
  }

  // A moving load of floor 1 whose points are (target, x, y).
  void AddLane(const std::vector<std::array<double, 3>>& points) {
    kvq::model::MovingLoadRecord& record = Store().movingLoads[1];
    record.number = 1;
    record.floor = 1;
    for (const auto& [target, x, y] : points) record.points.push_back({target, x, y, 0.0});
  }
  const std::array<double, 4>& Point(std::size_t k) { return Store().movingLoads.at(1).points.at(k); }
};

TEST_F(MovingLoadPointTest, PointsOnAHostBeamGoToTheElementThatHoldsThem) {
  struct Case {
    double x;
    int32_t element;
    double position;
  };
  // 0.00005 of the first element's 4000 mm is 0.2 mm; the shared node goes to the first element
  // (t = 1 there); 6000.3 is past the beam's end by more than the slack and goes to its nearest end.
  const Case cases[] = {
      {1000, 1000101, 0.25}, {-0.2, 1000101, 0.0}, {4000, 1000101, 1.0}, {5000, 1000102, 0.5}, {6000.3, 1000102, 1.0}};
  std::vector<std::array<double, 3>> points;
  for (const Case& c : cases) points.push_back({kHostBeam, c.x, 0.0});
  AddLane(points);

  pipeline.LocateMovingLoadPoints();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].x);
    EXPECT_EQ(Point(k)[0], cases[k].element);
    EXPECT_NEAR(Point(k)[3], cases[k].position, 1e-9);
  }
}

TEST_F(MovingLoadPointTest, ABeamCutIntoPiecesKeepsEachPointOnThePieceThatHoldsIt) {
  // The host beam continues as a second beam (a piece after a split) from (6000, 0) to (9000, 0): a
  // point there is not forced onto the end of the first piece.
  AddNode(1000004, 9000, 0, 3000);
  AddBeam(1000201, 1000003, 1000004).hostEntityId = kHostBeam;
  AddLane({{kHostBeam, 7500, 0}});

  pipeline.LocateMovingLoadPoints();
  EXPECT_EQ(Point(0)[0], 1000201);
  EXPECT_NEAR(Point(0)[3], 0.5, 1e-9);
}

TEST_F(MovingLoadPointTest, AnArcBeamMeasuresAlongTheArc) {
  // A quarter circle of radius 5000 about node 1000010 from (5000, 0) to (0, 5000), one element.
  AddNode(1000010, 0, 0, 3000);
  AddNode(1000011, 5000, 0, 3000);
  AddNode(1000012, 0, 5000, 3000);
  CPBE& arc = AddBeam(1000301, 1000011, 1000012);
  arc.hostEntityId = 7002;
  Store().gridLines.at(1000301).arcCentre = 1000010;
  // 30° from the start: a third of the sweep, off the chord by far more than the slack.
  AddLane({{7002, 4330.127, 2500.0}});

  pipeline.LocateMovingLoadPoints();
  EXPECT_EQ(Point(0)[0], 1000301);
  EXPECT_NEAR(Point(0)[3], 1.0 / 3.0, 1e-5);
}

TEST_F(MovingLoadPointTest, JointPointsTakeTheNodeAndPointsWithoutTargetStay) {
  CPJD& node = AddNode(1000020, 8000, 0, 3000);
  node.hostEntityId = kHostJoint;
  // A node of another floor at the same host joint is not the point's.
  AddNode(2000020, 8000, 0, 6000).hostEntityId = kHostJoint;
  // Generated nodes carry no host joint: a point with no target is not given to them.
  AddNode(1000021, 100, 0, 3000);
  AddLane({{-kHostJoint, 8000, 0}, {0, 100, 0}, {kHostBeam, 2000, 0}});

  pipeline.LocateMovingLoadPoints();
  EXPECT_EQ(Point(0)[0], -1000020);
  EXPECT_EQ(Point(1)[0], 0);
  EXPECT_EQ(Point(1)[3], 0);
  EXPECT_EQ(Point(2)[0], 1000101);
  EXPECT_NEAR(Point(2)[3], 0.5, 1e-9);
}

}  // namespace
