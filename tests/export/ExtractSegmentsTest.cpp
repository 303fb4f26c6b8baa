// The segment steps of the extraction on the export fixture: ends, offsets, lengths of straight,
// arc and inclined segments, member fields, loads under the bars' load-case codes, and lookups that
// never add a node.
#include "ExportFixture.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

class ExtractSegmentsTest : public ::testing::Test {
 protected:
  void Extract() {
    ExtractNodes(fixture.Store(), model);
    ExtractBeamSegments(fixture.Store(), model);
    ExtractColumnSegments(fixture.Store(), model);
    ExtractBraceSegments(fixture.Store(), model);
  }

  ExportFixture fixture;
  ExportModel model;
};

void ExpectPoints(const ExportMemberLoad& load, std::vector<std::array<float, 2>> points) {
  ASSERT_EQ(load.pointCount, static_cast<int>(points.size()));
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_FLOAT_EQ(load.points[k].position, points[k][0]) << "point " << k;
    EXPECT_FLOAT_EQ(load.points[k].value, points[k][1]) << "point " << k;
  }
}

TEST_F(ExtractSegmentsTest, MemberFieldsEndsAndLengths) {
  Extract();
  ASSERT_EQ(model.beamSegments.size(), 2u);
  ASSERT_EQ(model.columnSegments.size(), 1u);
  ASSERT_EQ(model.braceSegments.size(), 1u);
  const struct {
    const ExportSegment& segment;
    int barKind, parentId, generated;
    float length;
  } cases[] = {
      {model.beamSegments.at(kBeam), 0, kBeam, 0, 6000.0f},
      {model.beamSegments.at(kArcBeam), 0, kArcBeam, 0, 6664.324f},  // a quarter circle of radius 4242.64
      {model.columnSegments.at(kColumn), 1, kColumn, 1, 3000.0f},    // no host member behind the column
      {model.braceSegments.at(kBrace), 2, kBrace, 0, 6708.204f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.segment.id, c.parentId);
    EXPECT_EQ(c.segment.barKind, c.barKind) << "segment " << c.segment.id;
    EXPECT_EQ(c.segment.parentId, c.parentId) << "segment " << c.segment.id;
    EXPECT_EQ(c.segment.generated, c.generated) << "segment " << c.segment.id;
    EXPECT_NEAR(c.segment.length, c.length, 0.01) << "segment " << c.segment.id;
  }
  const ExportSegment& beam = model.beamSegments.at(kBeam);
  EXPECT_EQ(beam.nodeI, kLoaded);
  EXPECT_EQ(beam.nodeJ, kLoaded + 1);
  EXPECT_EQ(beam.nodeJXyz, (std::array<float, 3>{6000, 0, 3000}));
  EXPECT_FLOAT_EQ(beam.rigidLengthI, 300.0f);
  EXPECT_EQ(beam.releaseI, 1);
  EXPECT_EQ(beam.endOffsets, (std::array<int, 6>{11, -5, 0, 0, 0, 0}));  // 10.7, -5.2 to the nearest mm
  EXPECT_EQ(beam.haunchIncrements, (std::array<float, 4>{100, 50, 0, 0}));
  const ExportSegment& column = model.columnSegments.at(kColumn);
  EXPECT_FLOAT_EQ(column.rigidLengthJ, 250.0f);
  EXPECT_EQ(column.releaseJ, 2);
  EXPECT_EQ(column.nodeIXyz, (std::array<float, 3>{0, 0, 0}));
  EXPECT_EQ(model.maxBeamSegmentNoPerFloor[1], 1);
  EXPECT_EQ(model.maxBeamSegmentNoPerFloor[2], 10);
  EXPECT_EQ(model.maxColumnSegmentNoPerFloor[1], 11);
}

TEST_F(ExtractSegmentsTest, LoadsKeepTheBarsCaseCodesOnTheSegmentLength) {
  Extract();
  const std::vector<ExportMemberLoad>& loads = model.beamSegments.at(kBeam).memberLoads;
  ASSERT_EQ(loads.size(), 3u);  // the pressure case 14 is not exported
  const struct {
    int caseCode, distribution, direction;
    std::vector<std::array<float, 2>> points;
  } cases[] = {
      {0, 2, 4, {{0, -10}, {6000, -10}}},
      {10001, 0, 4, {{3000, -20}}},  // a user case keeps its own number, as on bars and nodes
      {2, 2, 3, {{0, 2}, {6000, 2}}},
  };
  for (std::size_t k = 0; k < loads.size(); ++k) {
    EXPECT_EQ(loads[k].caseCode, cases[k].caseCode) << "load " << k;
    EXPECT_EQ(loads[k].distribution, cases[k].distribution) << "load " << k;
    EXPECT_EQ(loads[k].direction, cases[k].direction) << "load " << k;
    ExpectPoints(loads[k], cases[k].points);
  }
  // The brace's load lies on the truncated distance of its nodes: plan 6000, rise 3000.
  ASSERT_EQ(model.braceSegments.at(kBrace).memberLoads.size(), 1u);
  ExpectPoints(model.braceSegments.at(kBrace).memberLoads[0], {{0, -4}, {6708, -4}});
}

TEST_F(ExtractSegmentsTest, AMissingNodeIsNeverAdded) {
  ExtractNodes(fixture.Store(), model);
  model.nodes.erase(kLoaded + 1);
  const std::size_t nodes = model.nodes.size();
  ExtractBeamSegments(fixture.Store(), model);
  EXPECT_EQ(model.nodes.size(), nodes);
  const ExportSegment& beam = model.beamSegments.at(kBeam);
  EXPECT_EQ(beam.nodeJXyz, (std::array<float, 3>{0, 0, 0}));
  EXPECT_EQ(beam.nodeJ, kLoaded + 1);
}

}  // namespace
