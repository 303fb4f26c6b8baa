// The bar steps of the extraction on the export fixture: ends, arc centres, lengths, end
// conditions, stages, loads, beam stiffness factors and braces modelled as links.
#include "ExportFixture.h"
#include "export/common/Export.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

// GoogleTest builds a new object of this class for each test, so every test starts from its own
// fixture and an empty model. A test may change its input before it calls Extract, but not after.
class ExtractBarsTest : public ::testing::Test {
 protected:
  // The order matters: the stage count comes first because bars report their stage within it (the
  // brace's stage 7 becomes 2 when two stages exist), and nodes come before the bars that refer to
  // them. The last argument, false, asks for no design data, so no design library is needed here.
  void Extract() {
    CountConstructionStages(fixture.Store(), model);
    ExtractNodes(fixture.Store(), model);
    ExtractBeams(fixture.Store(), model, false);
    ExtractColumns(fixture.Store(), model, false);
    ExtractBraces(fixture.Store(), model, false);
  }

  ExportFixture fixture;
  ExportModel model;
};

TEST_F(ExtractBarsTest, EndsLengthsHostStateAndStages) {
  Extract();
  ASSERT_EQ(model.stageCount, 2);  // stage 0 and the brace's 7
  // Each row holds a reference into the model's maps, so the model must not be extracted again or
  // cleared while the table is in use.
  const struct {
    const ExportBar& bar;
    int barKind, nodeI, nodeJ, generated, stage;
    float length;
  } cases[] = {
      {model.beams.at(kBeam), 0, kLoaded, kLoaded + 1, 0, 1, 6000.0f},
      {model.beams.at(kArcBeam), 0, 2 * kFloorIds + 1, 2 * kFloorIds + 2, 0, 2, 6664.324f},
      {model.columns.at(kColumn), 1, kFixedWithRecord, kLoaded, 1, 1, 3000.0f},
      {model.braces.at(kBrace), 2, kFloorIds + 3, 2 * kFloorIds + 4, 0, 2, 6708.204f},  // stage 7 of 2
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.bar.barKind, c.barKind) << "bar " << c.bar.id;
    EXPECT_EQ(c.bar.nodeI, c.nodeI) << "bar " << c.bar.id;
    EXPECT_EQ(c.bar.nodeJ, c.nodeJ) << "bar " << c.bar.id;
    EXPECT_EQ(c.bar.generated, c.generated) << "bar " << c.bar.id;
    EXPECT_EQ(c.bar.stage, c.stage) << "bar " << c.bar.id;
    // The arc beam is measured along its arc, not its 6000 chord: the radius is sqrt(3000² +
    // 3000²) = 4242.64 and a quarter turn gives 4242.64 × π / 2 = 6664.32. The brace is straight:
    // sqrt(6000² + 3000²) = 6708.204.
    EXPECT_NEAR(c.bar.length, c.length, 0.01) << "bar " << c.bar.id;
  }
  const ExportBar& arc = model.beams.at(kArcBeam);
  EXPECT_EQ(arc.arcCentreNode, kArcCentre);
  EXPECT_EQ(arc.arcCentreXyz, (std::array<float, 3>{3000, -3000, 6000}));
  EXPECT_EQ(arc.nodeJXyz, (std::array<float, 3>{6000, 0, 6000}));
  const ExportBar& beam = model.beams.at(kBeam);
  // Node 0 means no arc centre, which marks the beam as straight.
  EXPECT_EQ(beam.arcCentreNode, 0);
  EXPECT_FLOAT_EQ(beam.stiffnessFactor, 1.5f);
  EXPECT_EQ(beam.releaseJ, 1);
  EXPECT_FLOAT_EQ(beam.rigidLengthI, 250.0f);
  EXPECT_FLOAT_EQ(beam.axes.axis[0][0], 1.0f);
  EXPECT_EQ(model.columns.at(kColumn).materialId, kConcreteC30);
  const ExportBar& brace = model.braces.at(kBrace);
  EXPECT_FLOAT_EQ(brace.rotationAngle, 30.0f);
  EXPECT_EQ(brace.endOffsets, (std::array<int, 6>{0, 0, 0, 0, 0, -121}));  // -120.6 to the nearest mm
  EXPECT_EQ(model.maxBraceNoPerFloor[2], 21);
}

TEST_F(ExtractBarsTest, LoadsOfExportedKindsOnTheDistanceOfTheEndNodes) {
  Extract();
  const std::vector<ExportMemberLoad>& beamLoads = model.beams.at(kBeam).memberLoads;
  // ASSERT rather than EXPECT, because the lines below index the first load and must not run on an
  // empty list.
  ASSERT_EQ(beamLoads.size(), 1u);  // kind 210 is not exported
  EXPECT_EQ(beamLoads[0].caseCode, 0);
  EXPECT_EQ(beamLoads[0].direction, 4);
  // The load's second point sits at the far end node, 6000 along the beam, which equals the beam's
  // full length.
  EXPECT_FLOAT_EQ(beamLoads[0].points[1].position, 6000.0f);
  const std::vector<ExportMemberLoad>& braceLoads = model.braces.at(kBrace).memberLoads;
  ASSERT_EQ(braceLoads.size(), 1u);
  EXPECT_EQ(braceLoads[0].caseCode, 1);
  EXPECT_EQ(braceLoads[0].pointCount, 1);
  EXPECT_FLOAT_EQ(braceLoads[0].points[0].position, 3354.0f);  // half of the truncated 6708
}

// The link is stored under the brace's host id, not its bar id, and has to be in place before
// Extract runs. Only the brace may pick it up, so the beam is checked to have none.
TEST_F(ExtractBarsTest, ABraceModelledAsALinkTakesItsLink) {
  SpecialDefine::SNLProp link;
  link.linkType = 3;
  link.dofActive = {1, 1, 0, 0, 0, 0};
  link.ke = {100, 200, 0, 0, 0, 0};
  link.p3 = {0.1f, 0.2f, 0, 0, 0, 0};
  PutSNLProp(kBraceHostId, link);
  Extract();
  const ExportBar& brace = model.braces.at(kBrace);
  EXPECT_EQ(brace.hasLink, 1);
  // The exported kind is one less than the link type set above: 3 becomes 2.
  EXPECT_EQ(brace.linkKind, 2);
  EXPECT_EQ(brace.linkNodeI, kFloorIds + 3);
  EXPECT_EQ(brace.linkNodeJ, 2 * kFloorIds + 4);
  // Rows of linkProps are properties and columns are degrees of freedom: row 0 holds ke, so [0][1]
  // is its second value, 200, and row 4 holds p3, so [4][0] is 0.1.
  EXPECT_FLOAT_EQ(brace.linkProps[0][1], 200.0f);
  EXPECT_FLOAT_EQ(brace.linkProps[4][0], 0.1f);
  EXPECT_EQ(model.beams.at(kBeam).hasLink, 0);
}

// Besides the flag, the properties must stay zero. This would also fail if a link stored by the
// test above were still found for this fixture's brace.
TEST_F(ExtractBarsTest, ABraceWithoutALinkHasNone) {
  Extract();
  EXPECT_EQ(model.braces.at(kBrace).hasLink, 0);
  EXPECT_EQ(model.braces.at(kBrace).linkProps[0][0], 0.0f);
}

}  // namespace

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

// The whole extraction, as an export command runs it, filling the parts the extent names.
ExportModel ExtractedFixture(ExportFixture& fixture, const ExportExtent& extent = {}) {
  ExportContext context;
  context.analysisData = &fixture.Store();
  context.model = std::make_unique<ExportModel>();
  ExtractExportModel(context, 0, extent);
  return *context.model;
}

// Counts the member loads of beams, columns and braces together, so zero means that no bar of any
// kind holds one.
std::size_t BarLoadCount(const ExportModel& model) {
  std::size_t count = 0;
  for (const auto* bars : {&model.beams, &model.columns, &model.braces})
    for (const auto& [id, bar] : *bars) count += bar.memberLoads.size();
  return count;
}

TEST(ExtractionStepsTest, TwoExtractionsAreEqualAndNoLookupAddsANode) {
  ExportFixture fixture;
  const ExportModel first = ExtractedFixture(fixture);
  const ExportModel second = ExtractedFixture(fixture);
  EXPECT_TRUE(first == second);
  // A lookup that inserts a missing key, as operator[] of a map does, would leave the model with
  // more nodes than the store.
  EXPECT_EQ(first.nodes.size(), fixture.Store().nodes.size());
  // Two empty models would also be equal, so each of these tables must hold something for the
  // comparison above to count.
  EXPECT_FALSE(first.beams.empty() || first.beamSegments.empty() || first.materials.empty() || first.walls.empty() ||
               first.slabs.empty() || first.sections.empty());
}

}  // namespace

namespace {

// The extraction reads the store it is given even when another run's store is the module's current
// one: the members' own methods (wall plan length, corners, axes) answer for the extracted store.
TEST(ExtractionStepsTest, AStoreThatIsNotTheCurrentOneExtractsAsItself) {
  ExportFixture fixture;
  const ExportModel asCurrent = ExtractedFixture(fixture);
  CPDataSS otherRun;
  CurrentAnalysisData = &otherRun;
  const ExportModel asAnother = ExtractedFixture(fixture);
  // The extraction must leave the current store as it found it, not merely give the right result.
  EXPECT_EQ(CurrentAnalysisData, &otherRun);
  // Restored before the ASSERT below, which can end the test early, and before otherRun goes out
  // of scope, since the pointer would otherwise outlive it.
  CurrentAnalysisData = &fixture.Store();
  ASSERT_FALSE(asCurrent.walls.empty());
  EXPECT_TRUE(asAnother.walls == asCurrent.walls);
  EXPECT_TRUE(asAnother.slabs == asCurrent.slabs);
  EXPECT_TRUE(asAnother == asCurrent);
}

// A writer's extent leaves out exactly the parts it names: every other table, and every other field
// of the bars, is what the whole extraction holds.
TEST(ExtractionStepsTest, AnExtentLeavesOutOnlyThePartsItNames) {
  ExportFixture fixture;
  const ExportModel whole = ExtractedFixture(fixture);
  // These checks make sure the whole model holds the parts removed below; otherwise leaving them
  // out would change nothing and the comparisons would prove little.
  ASSERT_GT(BarLoadCount(whole), 0u);
  ASSERT_FALSE(whole.beamSegments.empty() || whole.columnSegments.empty());
  ASSERT_NE(whole.maxBeamSegmentNoPerFloor, decltype(whole.maxBeamSegmentNoPerFloor){});

  // The expected model is the whole one with the named parts emptied by hand. Its extent flag is
  // changed too, since the model records the extent it was extracted with.
  ExportModel withoutSegments = whole;
  withoutSegments.extent.segments = false;
  withoutSegments.beamSegments.clear();
  withoutSegments.columnSegments.clear();
  withoutSegments.braceSegments.clear();
  withoutSegments.maxBeamSegmentNoPerFloor = {};
  withoutSegments.maxColumnSegmentNoPerFloor = {};
  EXPECT_TRUE(ExtractedFixture(fixture, {.segments = false}) == withoutSegments);

  ExportModel withoutBarLoads = whole;
  withoutBarLoads.extent.beamAndColumnMemberLoads = false;
  withoutBarLoads.extent.braceMemberLoads = false;
  for (auto* bars : {&withoutBarLoads.beams, &withoutBarLoads.columns, &withoutBarLoads.braces})
    for (auto& [id, bar] : *bars) bar.memberLoads.clear();
  const ExportModel extracted =
      ExtractedFixture(fixture, {.segments = true, .beamAndColumnMemberLoads = false, .braceMemberLoads = false});
  EXPECT_EQ(BarLoadCount(extracted), 0u);
  EXPECT_TRUE(extracted == withoutBarLoads);

  // The braces' loads alone, as SAP2000 reads them (its beams and columns take their segments').
  ExportModel braceLoadsAlone = whole;
  braceLoadsAlone.extent.beamAndColumnMemberLoads = false;
  for (auto* bars : {&braceLoadsAlone.beams, &braceLoadsAlone.columns})
    for (auto& [id, bar] : *bars) bar.memberLoads.clear();
  // Without a load on the first brace, this case could not show that brace loads survive when
  // those of beams and columns are dropped.
  ASSERT_FALSE(braceLoadsAlone.braces.empty() || braceLoadsAlone.braces.begin()->second.memberLoads.empty());
  EXPECT_TRUE(ExtractedFixture(fixture, {.beamAndColumnMemberLoads = false}) == braceLoadsAlone);
}

}  // namespace
