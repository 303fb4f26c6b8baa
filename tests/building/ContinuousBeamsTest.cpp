// The floor model's continuous beams, what carries them, their spans, and the slabs beside them,
// on the small floors of tests/fixtures/building/continuous-beams: a frame line with a free end, a
// beam on two beams, a beam on walls only, a cantilever from a column, a beam along a wall.
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/WepModel.h"

#include <gtest/gtest.h>

namespace {

class ContinuousBeamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(buildingtest::FixtureFolder("continuous-beams"), error)) << error;
    project.LoadProjectInfo();
    floor = project.FloorAt(0);
    ASSERT_NE(floor, nullptr);
    floor->Prepare(8183);
  }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  // The continuous beam of beam number b (1-based).
  const wepCntBeam& LineOf(int b) const { return *floor->BeamSegMainAt(b - 1)->HostBeam(); }

  wepProjectInfo& project = wepProjectInfo::Instance();
  wepModelFloor* floor = nullptr;
};

TEST_F(ContinuousBeamsTest, AFrameLineWithAFreeEndStartsWithACantilever) {
  // Beams 1 to 3 on one axis over joints 1 (free), 2, 3 and 4 (columns).
  const wepCntBeam& line = LineOf(1);
  ASSERT_EQ(line.NumSeg(), 3);
  EXPECT_EQ(&LineOf(3), &line);
  EXPECT_FALSE(line.IsNonFrame());
  EXPECT_FALSE(line.IsCantiLever());
  EXPECT_EQ(line.NodeAt(0), 1);
  EXPECT_EQ(line.NodeAt(3), 4);
  EXPECT_FALSE(line.IsSupportedNode(0));
  EXPECT_TRUE(line.IsSupportedNode(1));
  EXPECT_TRUE(line.IsSupportedNode(3));
  ASSERT_EQ(line.NumSpan(), 3);
  const wepBeamSpan& free = *line.SpanAt(0);
  EXPECT_TRUE(free.IsCantilever());
  EXPECT_FALSE(free.StartSupport().IsSupported());
  EXPECT_TRUE(free.EndSupport().IsColumnSupport());
  EXPECT_FALSE(line.SpanAt(1)->IsCantilever());
  EXPECT_FALSE(line.SpanAt(2)->IsCantilever()) << "carried at both ends";
  const wepBeamSpan* middle = floor->FindBeamSpanBySeg(floor->BeamSegMainAt(1));
  ASSERT_EQ(middle, line.SpanAt(1));
  EXPECT_EQ(middle->IndexSegStart(), 1);
  EXPECT_EQ(middle->IndexSegEnd(), 1);
  EXPECT_DOUBLE_EQ(middle->Length(), 6000);
  EXPECT_EQ(middle->Material(), wepBeamSpan::kConcrete);
  EXPECT_TRUE(middle->IsConcrete());
  EXPECT_FALSE(middle->IsNonFrame());
  EXPECT_DOUBLE_EQ(middle->SectHeightStart(), 600);
  EXPECT_DOUBLE_EQ(middle->SectHeightEnd(), 600);
}

TEST_F(ContinuousBeamsTest, ASecondBeamOnAGridLineMakesALineOfItsOwn) {
  // Beam 12, below beam 3 on its grid line at the end of the frame line, does not turn the line
  // back on itself.
  nlohmann::json document = nlohmann::json::parse(
      kvqtest::ReadBytes(buildingtest::FixtureFolder("continuous-beams") / "continuous-beams.building.json"));
  document["standardFloors"][0]["beams"].push_back(
      {{"id", 1312}, {"sect", 1}, {"grid", 3}, {"dzi", -800}, {"dzj", -800}});
  kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(document.dump()), "");
  project.LoadProjectInfo();
  floor = project.FloorAt(0);
  EXPECT_EQ(LineOf(1).NumSeg(), 3);
  EXPECT_EQ(LineOf(1).PositionOf(floor->BeamSegAt(2)), 2);
  const wepCntBeam& lower = LineOf(12);
  ASSERT_EQ(lower.NumSeg(), 1);
  EXPECT_TRUE(lower.IsSupportedNode(0));
  EXPECT_TRUE(lower.IsSupportedNode(1));
}

TEST_F(ContinuousBeamsTest, ABeamOnTwoBeamsIsSecondaryAndCarriedByThem) {
  // Beam 8 runs from joint 8 to joint 11, inside the frame lines 7-8-9 and 10-11-12.
  const wepCntBeam& secondary = LineOf(8);
  EXPECT_TRUE(secondary.IsNonFrame());
  EXPECT_EQ(secondary.flag & wepCntBeam::kSecondary, wepCntBeam::kSecondary);
  ASSERT_EQ(secondary.NumSpan(), 1);
  const wepBeamSpan& span = *secondary.SpanAt(0);
  EXPECT_TRUE(span.StartSupport().IsBeamSupport());
  EXPECT_TRUE(span.EndSupport().IsBeamSupport());
  EXPECT_FALSE(span.StartSupport().IsColumnSupport());
  EXPECT_FALSE(span.IsCantilever());
  EXPECT_TRUE(span.IsNonFrame());
  EXPECT_EQ(span.Material(), wepBeamSpan::kSteel);
  EXPECT_FALSE(span.IsConcrete());
  EXPECT_TRUE(secondary.supports.empty()) << "no column or wall carries it";

  // The frame line carries the secondary beam at joint 8: one span from column to column.
  const wepCntBeam& frame = LineOf(4);
  EXPECT_EQ(&LineOf(5), &frame);
  EXPECT_FALSE(frame.IsNonFrame());
  EXPECT_FALSE(frame.IsSupportedNode(1));
  EXPECT_EQ(frame.NumSpan(), 1);
}

TEST_F(ContinuousBeamsTest, ABeamOnWallsOnlyIsAFrameBeamCarriedAtBothEnds) {
  const wepCntBeam& line = LineOf(9);
  EXPECT_FALSE(line.IsNonFrame());
  EXPECT_FALSE(line.IsCantiLever());
  ASSERT_EQ(line.NumSpan(), 1);
  const wepBeamSpan& span = *line.SpanAt(0);
  EXPECT_TRUE(span.StartSupport().IsWallSupport());
  EXPECT_TRUE(span.EndSupport().IsWallSupport());
  EXPECT_FALSE(span.StartSupport().IsColumnSupport());
  EXPECT_FALSE(span.IsCantilever());
  EXPECT_EQ(line.SupportCount(), 2);
}

TEST_F(ContinuousBeamsTest, ACantileverFromAColumnIsReadFromItsFreeEnd) {
  // Beam 10 is drawn from joint 18 (free) to joint 17 (a column); its section is 600 mm high at its
  // joint i and 400 at its joint j.
  const wepCntBeam& line = LineOf(10);
  EXPECT_TRUE(line.IsCantiLever());
  ASSERT_EQ(line.NumSpan(), 1);
  const wepBeamSpan& span = *line.SpanAt(0);
  EXPECT_TRUE(span.IsCantilever());
  EXPECT_EQ(span.StartSupport().Joint(), 18);
  EXPECT_TRUE(span.EndSupport().IsColumnSupport());
  EXPECT_DOUBLE_EQ(span.SectHeightStart(), 600);
  EXPECT_DOUBLE_EQ(span.SectHeightEnd(), 400);
  EXPECT_DOUBLE_EQ(span.Length(), 3000);
}

TEST_F(ContinuousBeamsTest, ABeamAlongAWallIsNotClassified) {
  EXPECT_TRUE(floor->BeamSegAt(10)->IsNotClassified());
  EXPECT_TRUE(LineOf(11).IsExcluded());
  EXPECT_FALSE(floor->BeamSegAt(8)->IsNotClassified()) << "walls end at its joints but do not run along it";
  EXPECT_FALSE(LineOf(9).IsExcluded());
}

TEST_F(ContinuousBeamsTest, SlabsBesideABeamMakeItsTSection) {
  // Room 1 (120 mm) lies on the left of beam 2, which runs in +x: a flange of 6 x 120 = 720 mm on
  // a 300 x 600 rectangle. By hand: I = 8 866 274 595 mm⁴ against 300 x 600³ / 12 = 5.4e9.
  const wepBeamSeg& beam = *floor->BeamSegAt(1);
  EXPECT_DOUBLE_EQ(beam.SlabThickness(wepBeamSeg::kLeft), 120);
  EXPECT_DOUBLE_EQ(beam.SlabThickness(wepBeamSeg::kRight), 0);
  EXPECT_NEAR(beam.TSection().Ic() / 5.4e9, 1.6419027, 1e-6);

  const wepBeamSeg& bare = *floor->BeamSegAt(0);
  EXPECT_DOUBLE_EQ(bare.SlabThickness(wepBeamSeg::kLeft), 0);
  EXPECT_NEAR(bare.TSection().Ic(), 5.4e9, 1);

  // The steel beam 8 between rooms 2 (left, 100 mm) and 3 (right, 150 mm) keeps its bare section.
  const wepBeamSeg& steel = *floor->BeamSegAt(7);
  EXPECT_DOUBLE_EQ(steel.SlabThickness(wepBeamSeg::kLeft), 100);
  EXPECT_DOUBLE_EQ(steel.SlabThickness(wepBeamSeg::kRight), 150);
  EXPECT_NEAR(steel.TSection().Ic(), 277596160.0, 1);
}

TEST_F(ContinuousBeamsTest, SlabsKnowTheirRoomKindAndElevation) {
  ASSERT_EQ(floor->NumSlab(), 3);
  EXPECT_EQ(floor->SlabAt(0)->HostId(), 1601);
  EXPECT_EQ(floor->SlabAt(0)->SlabKind(), wepSlab::kLevel);
  EXPECT_DOUBLE_EQ(floor->SlabAt(0)->Elevation(), 0);
  // Room 3 rises from 0 to 300 mm across its width.
  const wepSlab& inclined = *floor->SlabAt(2);
  EXPECT_EQ(inclined.HostId(), 1603);
  EXPECT_EQ(inclined.SlabKind(), wepSlab::kInclined);
  EXPECT_DOUBLE_EQ(inclined.Elevation(), 150);
  EXPECT_GT(inclined.Normal().z, 0.99);
  EXPECT_EQ(floor->SlabAt(3), nullptr);
}

}  // namespace
