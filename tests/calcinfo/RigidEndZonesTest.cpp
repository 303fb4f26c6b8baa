// Rigid end zones on a loaded one-storey frame: 500 × 500 columns at the corners of a 6000 square,
// 250 × 600 beams between them.
#include "LoadingFixture.h"
#include "building/Parameters.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Column.h"

namespace {

using loadingtest::FrameDocument;

class RigidZonesTest : public LoadingTest {
 protected:
  // The beam along y = 0 from x = 0 to x = 6000.
  CPBE& AlongX() {
    for (auto& [id, beam] : store.beams) {
      const Point3f i = store.GetNodeCoord(beam.NodeI()), j = store.GetNodeCoord(beam.NodeJ());
      if (i.y == 0 && j.y == 0 && i.x == 0) return beam;
    }
    throw std::runtime_error("no beam along x");
  }
  // The frame cut into segments, its beams' end offsets made offsets from their nodes as the
  // adjustment stage leaves them; then the zones with the two parameters.
  void Zones(int beamEnds, int columnTops) {
    kvqSetPvel(609, beamEnds);
    kvqSetPvel(650, columnTops);
    pipeline.SetRigidEndZones();
  }
  void Segments() {
    for (auto& [id, beam] : store.beams) beam.ComputeEndZones();
    pipeline.GenBeamHaunch();
  }
  CPProcSS pipeline{&store};
};

TEST_F(RigidZonesTest, BeamEndsReachIntoTheColumnLessAQuarterOfTheirDepth) {
  Load(FrameDocument(1));
  Segments();
  CPBE& beam = AlongX();
  beam.endCodeJ = 1;  // released: no zone
  Zones(1, 0);
  // The column face lies 250 from the joint; less 600 / 4 that leaves 100.
  EXPECT_FLOAT_EQ(beam.aux1, 100.0f);
  EXPECT_EQ(beam.aux2, 0.0f);
  ASSERT_EQ(beam.segments.size(), 1u);
  EXPECT_FLOAT_EQ(beam.segments[0]->auxA, 0.1f);
  EXPECT_EQ(beam.segments[0]->auxB, 0.0f);
  for (const auto& [id, column] : store.columns) EXPECT_EQ(column.aux1, 0.0f);
}

TEST_F(RigidZonesTest, AZoneLongerThanTheFirstSegmentReachesIntoTheNext) {
  Load(FrameDocument(1));
  CPBE& beam = AlongX();
  // Division nodes 400 and 3000 from end i; a loaded zone of 750 gives 600 after the quarter depth.
  std::vector<int>& divisions = pipeline.memberDivisionNodes[beam.id];
  for (const float x : {400.0f, 3000.0f}) {
    CPJD node;
    node.floor = 1;
    node.SetPosition({x, 0.0f, 3600.0f});
    int counter = 100;
    divisions.push_back(store.FindOrAddNode(node, counter, -1));
  }
  Segments();
  beam.aux1 = 750.0f;
  Zones(1, 0);
  ASSERT_EQ(beam.segments.size(), 3u);
  EXPECT_FLOAT_EQ(beam.aux1, 600.0f);
  EXPECT_FLOAT_EQ(beam.aux2, 100.0f);
  const float starts[] = {0.4f, 0.2f, 0.0f};
  const float ends[] = {0.0f, 0.0f, 0.1f};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(beam.segments[k]->auxA, starts[k], 1e-6f) << k;
    EXPECT_NEAR(beam.segments[k]->auxB, ends[k], 1e-6f) << k;
  }
}

TEST_F(RigidZonesTest, ColumnTopsTakeTheMeanOfTheBeamsInTheirTwoDirections) {
  Load(FrameDocument(1));
  Segments();
  CPBE& beam = AlongX();
  beam.aux1 = 300.0f;  // kept at the column while beam zones are off, then cut onto the segment
  Zones(0, 1);
  // Each beam gives 250 × 600 / 500 − 500 / 2 = 50, in both directions: (50 + 50) / 2.
  for (const auto& [id, column] : store.columns) {
    SCOPED_TRACE(id);
    EXPECT_FLOAT_EQ(column.aux1, 50.0f);
    EXPECT_EQ(column.aux2, 0.0f);
    ASSERT_EQ(column.segments.size(), 1u);
    EXPECT_FLOAT_EQ(column.segments[0]->auxA, 0.05f);
  }
  EXPECT_FLOAT_EQ(beam.aux1, 300.0f);
  EXPECT_FLOAT_EQ(beam.segments[0]->auxA, 0.3f);
}

TEST_F(RigidZonesTest, WithBothParametersOffNothingChanges) {
  Load(FrameDocument(1));
  Segments();
  CPBE& beam = AlongX();
  beam.aux1 = 300.0f;
  beam.segments[0]->auxA = 0.7f;
  Zones(0, 0);
  EXPECT_EQ(beam.aux1, 300.0f);
  EXPECT_EQ(beam.segments[0]->auxA, 0.7f);
}

}  // namespace
