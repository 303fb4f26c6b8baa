// Element segments of arc beams, divided beams and columns, their end offsets and their loads.
#include "CalcInfoFixture.h"

#include "model/BarElement.h"
#include "model/Column.h"
#include "model/GridLine.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <cmath>
#include <utility>

using namespace calcinfotest;

namespace {

constexpr int32_t kSegCentre = 1000100, kSegI = 1000001, kSegJ = 1000002, kSegBeam = 1000010;
constexpr int32_t kSegTop = 1000021, kSegBottom = 21, kSegColumn = 1000030;

class MemberSegmentsTest : public CalcInfoTest {
 public:
  MemberSegmentsTest() { Store().floorCount = 1; }

  // A quarter arc of radius 5000 about the origin, 3000 mm up, from (5000, 0) to (0, 5000), or the
  // other way round.
  CPBE& QuarterArc(bool reversed) {
    AddNode(kSegCentre, 0, 0, 3000);
    AddNode(reversed ? kSegJ : kSegI, 5000, 0, 3000);
    AddNode(reversed ? kSegI : kSegJ, 0, 5000, 3000);
    CPBE& beam = AddBeam(kSegBeam, kSegI, kSegJ);
    beam.gridLine->arcCentre = kSegCentre;
    return beam;
  }
  // The polar angle (degrees) of a node about the origin.
  float AngleOf(int32_t node) {
    const Point3f p = Store().GetNodeCoord(node);
    return static_cast<float>(std::atan2(p.y, p.x) * 180.0 / 3.14159265358979);
  }
  // A level beam of 6000 along x with division nodes at the given x.
  CPBE& DividedBeam(const std::vector<float>& at) {
    AddNode(kSegI, 0, 0, 3000);
    AddNode(kSegJ, 6000, 0, 3000);
    std::vector<int>& list = pipeline.memberDivisionNodes[kSegBeam];
    for (std::size_t k = 0; k < at.size(); ++k) {
      AddNode(1000200 + static_cast<int32_t>(k), at[k], 0, 3000);
      list.push_back(1000200 + static_cast<int>(k));
    }
    return AddBeam(kSegBeam, kSegI, kSegJ);
  }
  CPLoadJD& NodeLoad(int32_t node, int32_t loadCase, float value) {
    CPLoadJD load;
    load.components[0] = value;
    const int32_t id = Store().loads.AddLoad(loadCase, load);
    CPLoadJD& stored = Store().loads.nodalLoads.at(id);
    Store().nodes.at(node).loads.push_back({loadCase, &stored});
    return stored;
  }
};

TEST_F(MemberSegmentsTest, AnArcBeamIsCutIntoPiecesOfAtMostTheMeshSizeListedFromNodeI) {
  // 7854 mm of arc, one 60-degree turn, pieces of at most 2000: four pieces of 22.5 degrees.
  kvqSetPvel(605, 2.0f);
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "drawn clockwise" : "drawn counter-clockwise");
    Fresh();
    Store().floorCount = 1;
    CPBE& beam = QuarterArc(reversed);
    pipeline.GenBeamHaunch();
    ASSERT_EQ(beam.segments.size(), 4u);
    const std::vector<float> expected =
        reversed ? std::vector<float>{90.0f, 67.5f, 45.0f, 22.5f} : std::vector<float>{0.0f, 22.5f, 45.0f, 67.5f};
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(AngleOf(beam.segments[k]->nodeI), expected[k], 1e-3f);
      if (k > 0) {
        EXPECT_EQ(beam.segments[k]->nodeI, beam.segments[k - 1]->nodeJ);
      }
    }
    EXPECT_EQ(beam.segments.back()->nodeJ, kSegJ);
    EXPECT_NEAR(
        std::hypot(Store().GetNodeCoord(beam.segments[1]->nodeI).x, Store().GetNodeCoord(beam.segments[1]->nodeI).y),
        5000.0f, 0.01f);
  }
}

// Whatever the mesh size (none, or larger than the beam) and whichever way the arc is drawn, no
// segment turns more than 60 degrees: a 90-degree arc gets two, a 170-degree one three.
TEST_F(MemberSegmentsTest, NoArcSegmentTurnsMoreThanSixtyDegrees) {
  constexpr double kDeg = 3.14159265358979323846 / 180.0;
  for (const float sweep : {90.0f, 170.0f}) {
    for (const float meshSize : {0.0f, 50.0f}) {
      for (const bool reversed : {false, true}) {
        SCOPED_TRACE(testing::Message() << sweep << " degrees, mesh size " << meshSize
                                        << (reversed ? ", reversed" : ""));
        Fresh();
        Store().floorCount = 1;
        kvqSetPvel(605, meshSize);
        AddNode(kSegCentre, 0, 0, 3000);
        const float ex = static_cast<float>(5000.0 * std::cos(sweep * kDeg));
        const float ey = static_cast<float>(5000.0 * std::sin(sweep * kDeg));
        AddNode(reversed ? kSegJ : kSegI, 5000, 0, 3000);
        AddNode(reversed ? kSegI : kSegJ, ex, ey, 3000);
        CPBE& beam = AddBeam(kSegBeam, kSegI, kSegJ);
        beam.gridLine->arcCentre = kSegCentre;
        pipeline.GenBeamHaunch();
        ASSERT_EQ(beam.segments.size(), sweep < 100.0f ? 2u : 3u);
        for (const auto* segment : beam.segments) {
          const float turn = std::fabs(AngleOf(segment->nodeJ) - AngleOf(segment->nodeI));
          EXPECT_LE(turn, 60.0f + 1e-3f);
        }
      }
    }
  }
}

TEST_F(MemberSegmentsTest, AShortArcBeamKeepsOneSegment) {
  AddNode(kSegCentre, 0, 0, 3000);
  AddNode(kSegI, 300, 0, 3000);
  AddNode(kSegJ, 0, 300, 3000);
  CPBE& beam = AddBeam(kSegBeam, kSegI, kSegJ);
  beam.gridLine->arcCentre = kSegCentre;
  pipeline.GenBeamHaunch();
  ASSERT_EQ(beam.segments.size(), 1u);
  EXPECT_EQ(beam.segments[0]->id, kSegBeam);
}

TEST_F(MemberSegmentsTest, ArcSegmentsTakeTheOffsetOntoTheMeanRadiusThroughTheOffsetEnds) {
  kvqSetPvel(605, 2.0f);
  CPBE& beam = QuarterArc(false);
  pipeline.GenBeamHaunch();
  beam.endOffsetI = {100, 0, -50};  // radially out by 100 at both ends
  beam.endOffsetJ = {0, 100, -50};
  pipeline.DistributeSegmentOffsetsAndLoads();
  ASSERT_EQ(beam.segments.size(), 4u);
  EXPECT_EQ(beam.segments[0]->offsetI, (std::array<float, 3>{100, 0, 0}));
  EXPECT_EQ(beam.segments[3]->offsetJ, (std::array<float, 3>{0, 100, 0}));
  // At 45 degrees the node lies on radius 5000; the arc of 5100 is 100 further out.
  const std::array<float, 3>& middle = beam.segments[2]->offsetI;
  EXPECT_NEAR(middle[0], 70.7107f, 1e-2f);
  EXPECT_NEAR(middle[1], 70.7107f, 1e-2f);
  EXPECT_EQ(middle[2], 0.0f);  // vertical offsets of arc segments stay as they were
}

TEST_F(MemberSegmentsTest, StraightSegmentsInterpolateTheEndOffsetsAndShareTheLoads) {
  CPBE& beam = DividedBeam({2000.0f});
  beam.endOffsetJ = {0, 0, -300};
  LoadBeam(beam, 1, -10.0f);
  pipeline.GenBeamHaunch();
  pipeline.DistributeSegmentOffsetsAndLoads();
  ASSERT_EQ(beam.segments.size(), 2u);
  EXPECT_NEAR(beam.segments[0]->offsetJ[2], -100.0f, 1e-3f);
  EXPECT_NEAR(beam.segments[1]->offsetI[2], -100.0f, 1e-3f);
  EXPECT_NEAR(beam.segments[1]->offsetJ[2], -300.0f, 1e-3f);
  // The uniform load goes onto both segments, each a load of its own stretch.
  for (const CPBeamEle* segment : beam.segments) {
    ASSERT_EQ(segment->lineLoads.size(), 1u);
    EXPECT_EQ(segment->lineLoads[0].loadCase, 1);
    EXPECT_NE(segment->lineLoads[0].load, beam.lineLoads[0].load);
  }
}

// Beams are handled one after another: each splits its loads over its own segments and takes its
// offsets from its own ends, whatever the beam before it had.
TEST_F(MemberSegmentsTest, EachBeamSplitsItsLoadsOverItsOwnSegments) {
  AddNode(kSegI, 0, 0, 3000);
  AddNode(kSegJ, 6000, 0, 3000);
  AddNode(1000201, 1500, 0, 3000);
  AddNode(1000202, 4500, 0, 3000);
  pipeline.memberDivisionNodes[kSegBeam] = {1000201, 1000202};
  CPBE& first = AddBeam(kSegBeam, kSegI, kSegJ);
  first.endOffsetI = {0, 0, -600};
  AddNode(1000003, 0, 6000, 3000);
  AddNode(1000004, 6000, 6000, 3000);
  AddNode(1000203, 3000, 6000, 3000);
  pipeline.memberDivisionNodes[kSegBeam + 1] = {1000203};
  CPBE& second = AddBeam(kSegBeam + 1, 1000003, 1000004);
  second.endOffsetJ = {0, 0, -300};
  LoadBeam(first, 1, -10.0f);
  LoadBeam(second, 2, -20.0f);
  pipeline.GenBeamHaunch();
  pipeline.DistributeSegmentOffsetsAndLoads();
  ASSERT_EQ(first.segments.size(), 3u);
  ASSERT_EQ(second.segments.size(), 2u);
  EXPECT_NEAR(first.segments[1]->offsetI[2], -450.0f, 1e-3f);
  EXPECT_NEAR(second.segments[0]->offsetI[2], 0.0f, 1e-3f);
  EXPECT_NEAR(second.segments[0]->offsetJ[2], -150.0f, 1e-3f);
  for (const auto& [beam, loadCase] : {std::pair{&first, 1}, std::pair{&second, 2}}) {
    for (const CPBeamEle* segment : beam->segments) {
      ASSERT_EQ(segment->lineLoads.size(), 1u);
      EXPECT_EQ(segment->lineLoads[0].loadCase, loadCase);
    }
  }
}

TEST_F(MemberSegmentsTest, OneSegmentCarriesTheBeamsOwnLoadsAndAZeroLengthBeamIsLeftAlone) {
  CPBE& beam = DividedBeam({});
  LoadBeam(beam, 1, -10.0f);
  pipeline.GenBeamHaunch();
  pipeline.DistributeSegmentOffsetsAndLoads();
  ASSERT_EQ(beam.segments.size(), 1u);
  EXPECT_EQ(beam.segments[0]->lineLoads, beam.lineLoads);

  Fresh();
  Store().floorCount = 1;
  AddNode(kSegI, 0, 0, 3000);
  CPBE& point = AddBeam(kSegBeam, kSegI, kSegI);
  LoadBeam(point, 1, -10.0f);
  point.endOffsetI = {5, 5, 5};
  pipeline.GenBeamHaunch();
  pipeline.DistributeSegmentOffsetsAndLoads();
  ASSERT_EQ(point.segments.size(), 1u);
  EXPECT_TRUE(point.segments[0]->lineLoads.empty());
  EXPECT_EQ(point.segments[0]->offsetI, (std::array<float, 3>{}));
}

TEST_F(MemberSegmentsTest, InnerNodesTakeTheLargerEndTemperatureOfEachCase) {
  DividedBeam({2000.0f, 4000.0f});
  NodeLoad(kSegI, 8, 10.0f);
  CPLoadJD& colder = NodeLoad(kSegJ, 8, -20.0f);
  CPLoadJD& lower = NodeLoad(kSegJ, 9, 5.0f);
  CPLoadJD& own = NodeLoad(1000201, 9, 1.0f);
  pipeline.GenBeamHaunch();
  const auto& first = Store().nodes.at(1000200).loads;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].load, &colder);
  EXPECT_EQ(first[1].load, &lower);
  // A node with a temperature of its own keeps only that.
  ASSERT_EQ(Store().nodes.at(1000201).loads.size(), 1u);
  EXPECT_EQ(Store().nodes.at(1000201).loads[0].load, &own);
}

TEST_F(MemberSegmentsTest, ColumnNodesCloserThanTheMeshSizeOver2Point5AreLeftOut) {
  // 605 = 1.0 m: inner nodes closer than 400 mm to a neighbour go, the first such one first.
  kvqSetPvel(605, 1.0f);
  AddNode(kSegTop, 0, 0, 3600);
  AddNode(kSegBottom, 0, 0, 0);
  CPCL& column = AddColumn(kSegColumn, kSegTop, kSegBottom);
  // Division nodes at heights 2400, 2100 and 1200: 1200, 1500 and 2400 below the top.
  std::vector<int>& list = pipeline.memberDivisionNodes[kSegColumn];
  const std::pair<int32_t, float> divisions[] = {{1000300, 2400.0f}, {1000301, 2100.0f}, {1000302, 1200.0f}};
  for (const auto& [node, z] : divisions) {
    AddNode(node, 0, 0, z);
    list.push_back(node);
  }
  column.endOffsetI = {100, 50, 0};  // the section centre before the offsets step
  column.endOffsetJ = {0, 0, 7};
  pipeline.GenBeamHaunch();
  pipeline.DistributeSegmentOffsetsAndLoads();

  // 1200 lies 300 from 1500 and goes; 1500 and 2400 then lie 900 apart and stay.
  ASSERT_EQ(column.segments.size(), 3u);
  EXPECT_EQ(column.segments[0]->nodeJ, 1000301);
  EXPECT_EQ(column.segments[1]->nodeJ, 1000302);
  EXPECT_EQ(column.segments[2]->nodeJ, kSegBottom);
  const std::array<float, 3> atTop{100, 50, 0};
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(column.segments[k]->offsetI, atTop);
  EXPECT_EQ(column.segments[0]->offsetJ, atTop);
  EXPECT_EQ(column.segments[1]->offsetJ, atTop);
  EXPECT_EQ(column.segments[2]->offsetJ, (std::array<float, 3>{100, 50, 7}));
}

TEST_F(MemberSegmentsTest, ColumnNodesOfAWallMeshStayHoweverClose) {
  // The column of the test above beside a wall whose mesh holds some of its division nodes: those
  // stay, and the rule drops the others. Nodes at 2400, 2100 and 1200 mm.
  struct Case {
    std::vector<int32_t> wallNodes;
    std::vector<int32_t> ends;  // the segments' nodes j from the top
  };
  const Case cases[] = {
      {{1000300}, {1000300, 1000302, kSegBottom}},
      {{1000300, 1000301}, {1000300, 1000301, 1000302, kSegBottom}},
  };
  for (const Case& c : cases) {
    Fresh();
    Store().floorCount = 1;
    kvqSetPvel(605, 1.0f);
    AddNode(kSegTop, 0, 0, 3600);
    AddNode(kSegBottom, 0, 0, 0);
    CPCL& column = AddColumn(kSegColumn, kSegTop, kSegBottom);
    std::vector<int>& list = pipeline.memberDivisionNodes[kSegColumn];
    list.clear();
    for (const auto& [node, z] : {std::pair<int32_t, float>{1000300, 2400.0f}, {1000301, 2100.0f}, {1000302, 1200.0f}}) {
      AddNode(node, 0, 0, z);
      list.push_back(node);
    }
    CPWA& wall = Store().walls.FindOrInsert(1000001);
    wall.id = 1000001;
    wall.mesh = std::make_shared<CPSup>();
    for (int32_t node : c.wallNodes) {
      kvq::model::MeshPoint point;
      point.nodeId = node;
      wall.mesh->points.push_back(point);
    }
    pipeline.GenBeamHaunch();
    std::vector<int32_t> ends;
    for (const CPBarEle* segment : column.segments) ends.push_back(segment->nodeJ);
    EXPECT_EQ(ends, c.ends) << c.wallNodes.size() << " wall nodes";
  }
}

}  // namespace
