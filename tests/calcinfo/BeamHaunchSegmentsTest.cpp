// Beam-end haunches on a loaded one-storey frame (500 × 500 columns under 250 × 600 beams of 6000):
// the haunch node, measured from the column face, cuts the beam into two segments and the segment
// inside the haunch takes the extra depth and width.
#include "LoadingFixture.h"
#include "building/Parameters.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Column.h"

namespace {

using loadingtest::AddArrayProperty;
using loadingtest::AddNumberProperty;

// The frame with the plan outline of the 500 × 500 column at x = 0, y = 0.
nlohmann::json FrameDocument(int storeys) {
  nlohmann::json document = loadingtest::FrameDocument(storeys);
  document["standardFloors"][0]["columns"][0]["outline"] = {{-250, -250}, {250, -250}, {250, 250}, {-250, 250}};
  return document;
}

class BeamHaunchSegmentsTest : public LoadingTest {
 protected:
  // The beam along y = 0, from the column at x = 0 to the one at x = 6000.
  CPBE& FrontBeam() {
    for (auto& [id, beam] : store.beams) {
      const Point3f i = store.GetNodeCoord(beam.NodeI()), j = store.GetNodeCoord(beam.NodeJ());
      if (i.y == 0 && j.y == 0) return beam;
    }
    throw std::runtime_error("no front beam");
  }
  // The beam-haunch step of a run with the options given.
  void Run(kvq::gen::RunOptions options = {}) {
    CPProcSS pipeline(&store);
    pipeline.options = options;
    pipeline.GenBeamHaunch();
  }
  float X(int32_t node) { return store.GetNodeCoord(node).x; }
};

TEST_F(BeamHaunchSegmentsTest, AHaunchMeasuredFromTheColumnFaceGivesTwoSegmentsTheFirstDeepened) {
  nlohmann::json document = FrameDocument(1);
  // End i: 1000 long from the face, 200 deeper at the end and 100 at its far end.
  AddArrayProperty(document, 1301, "beamjy1", {0, 1000, 200, 0, 0, 0, 100});
  Load(document);
  CPBE& beam = FrontBeam();
  ASSERT_EQ(X(beam.NodeI()), 0.0f);
  Run();

  ASSERT_EQ(beam.segments.size(), 2u);
  const CPBeamEle& first = *beam.segments[0];
  const CPBeamEle& second = *beam.segments[1];
  // The face of the 500 mm column lies 250 from the joint: the haunch reaches 1250, and at the
  // joint its slope of 100 per 1000 gives 200 + 25.
  EXPECT_EQ(first.nodeI, beam.NodeI());
  EXPECT_NEAR(X(first.nodeJ), 1250.0f, 0.01f);
  EXPECT_EQ(second.nodeI, first.nodeJ);
  EXPECT_EQ(second.nodeJ, beam.NodeJ());
  EXPECT_NEAR(first.haunchI[0], 225.0f, 1e-3f);
  EXPECT_NEAR(first.haunchJ[0], 100.0f, 1e-3f);
  EXPECT_EQ(first.haunchI[1], 0.0f);
  EXPECT_EQ(second.haunchI, (std::array<float, 2>{}));
  EXPECT_EQ(second.haunchJ, (std::array<float, 2>{}));
  // Inner ends stay rigid; the segments are numbered on the beam's floor, not under its own id.
  EXPECT_NE(first.id, beam.id);
  EXPECT_NE(second.id, first.id);
  EXPECT_EQ(first.id / 1000000, beam.id / 1000000);
  EXPECT_EQ(store.beamElements.Find(first.id), beam.segments[0]);
}

TEST_F(BeamHaunchSegmentsTest, AWidenedEndCutsTheBeamAndBeamsWithoutHaunchesKeepOneSegment) {
  nlohmann::json document = FrameDocument(1);
  AddArrayProperty(document, 1301, "beamjy2sp", {0, 500, 100, 0, 0});  // 100 wider at end j over 500
  AddNumberProperty(document, 1302, "beamjy1", 1000);                  // no array: no haunch
  Load(document);
  CPBE& front = FrontBeam();
  Run();
  ASSERT_EQ(front.segments.size(), 2u);
  EXPECT_NEAR(X(front.segments[1]->nodeI), 5500.0f, 0.01f);
  EXPECT_EQ(front.segments[1]->haunchI, (std::array<float, 2>{0, 0}));
  EXPECT_EQ(front.segments[1]->haunchJ, (std::array<float, 2>{0, 100}));
  EXPECT_EQ(front.segments[0]->haunchI, (std::array<float, 2>{}));
  for (const auto& [id, beam] : store.beams) {
    if (&beam == &front) continue;
    SCOPED_TRACE(id);
    ASSERT_EQ(beam.segments.size(), 1u);
    EXPECT_EQ(beam.segments[0]->id, id);
    EXPECT_EQ(beam.segments[0]->nodeI, beam.NodeI());
    EXPECT_EQ(beam.segments[0]->nodeJ, beam.NodeJ());
  }
  for (const auto& [id, column] : store.columns) {
    ASSERT_EQ(column.segments.size(), 1u);
    EXPECT_EQ(column.segments[0]->id, id);
  }
}

TEST_F(BeamHaunchSegmentsTest, BothEndsTakeTheirOwnHaunchesWhateverTheCaseOfTheNames) {
  nlohmann::json document = FrameDocument(1);
  // End i deepened as in the first test, end j widened as in the second; the names in other cases.
  AddArrayProperty(document, 1301, "BEAMJY1", {0, 1000, 200, 0, 0, 0, 100});
  AddArrayProperty(document, 1301, "BeamJy2Sp", {0, 500, 100, 0, 0});
  Load(document);
  CPBE& beam = FrontBeam();
  Run();

  ASSERT_EQ(beam.segments.size(), 3u);
  EXPECT_NEAR(X(beam.segments[0]->nodeJ), 1250.0f, 0.01f);
  EXPECT_NEAR(X(beam.segments[2]->nodeI), 5500.0f, 0.01f);
  EXPECT_NEAR(beam.segments[0]->haunchI[0], 225.0f, 1e-3f);
  EXPECT_NEAR(beam.segments[0]->haunchJ[0], 100.0f, 1e-3f);
  EXPECT_EQ(beam.segments[0]->haunchI[1], 0.0f);
  EXPECT_EQ(beam.segments[1]->haunchI, (std::array<float, 2>{}));
  EXPECT_EQ(beam.segments[1]->haunchJ, (std::array<float, 2>{}));
  EXPECT_EQ(beam.segments[2]->haunchI, (std::array<float, 2>{0, 0}));
  EXPECT_EQ(beam.segments[2]->haunchJ, (std::array<float, 2>{0, 100}));
}

TEST_F(BeamHaunchSegmentsTest, AHaunchOfNoLengthSpansTheWholeBeam) {
  nlohmann::json document = FrameDocument(1);
  AddArrayProperty(document, 1301, "beamjy1", {0, 0, 200, 0, 0, 0, 100});
  Load(document);
  CPBE& beam = FrontBeam();
  const std::size_t nodes = store.nodes.size();
  Run();
  // The haunch point lands on node j, which is no new node: one segment deepened along its length.
  EXPECT_EQ(store.nodes.size(), nodes);
  ASSERT_EQ(beam.segments.size(), 1u);
  EXPECT_EQ(beam.segments[0]->id, beam.id);
  // 100000 from the face 250 out: 200.25 at the joint, falling by 100.25 over 100250 mm.
  EXPECT_NEAR(beam.segments[0]->haunchI[0], 200.25f, 1e-3f);
  EXPECT_NEAR(beam.segments[0]->haunchJ[0], 194.25f, 1e-3f);
}

TEST_F(BeamHaunchSegmentsTest, ADivisionNodeWithinHalfTheMeshSizeMovesToTheHaunchEnd) {
  nlohmann::json document = FrameDocument(1);
  AddArrayProperty(document, 1301, "beamjy1", {0, 1000, 200, 0, 0, 0, 100});
  Load(document);
  kvqSetPvel(605, 2.0f);  // snap distance 1000 mm
  kvqSetPvel(637, 2.0f);
  kvq::gen::RunOptions divided;
  divided.division.beams = -3;  // the beams divided at 2000 and 4000
  CPBE& beam = FrontBeam();
  Run(divided);

  // The node at 2000 lies 750 from the haunch end at 1250 and moves there; no node is added.
  ASSERT_EQ(beam.segments.size(), 3u);
  EXPECT_NEAR(X(beam.segments[0]->nodeJ), 1250.0f, 0.01f);
  EXPECT_NEAR(X(beam.segments[1]->nodeJ), 4000.0f, 0.01f);
  EXPECT_NEAR(beam.segments[0]->haunchI[0], 225.0f, 1e-3f);
  EXPECT_EQ(beam.segments[1]->haunchI, (std::array<float, 2>{}));
}

}  // namespace
