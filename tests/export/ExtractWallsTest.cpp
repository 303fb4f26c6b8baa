// The wall step of the extraction on the export fixture's wall with an opening: identity, areas,
// opening, line loads, mesh regions with their membership, vertices, loads and surface loads, and
// a beam the analysis model represents by a wall panel.
#include "ExportFixture.h"
#include "export/common/ExportExtraction.h"
#include "host/CommandFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

class ExtractWallsTest : public ::testing::Test {
 protected:
  void Extract() {
    CountConstructionStages(fixture.Store(), model);
    ExtractNodes(fixture.Store(), model);
    ExtractWalls(fixture.Store(), model);
  }
  ExportFixture fixture;
  ExportModel model;
};

TEST_F(ExtractWallsTest, PanelIdentityGeometryAndOpening) {
  Extract();
  ASSERT_EQ(model.walls.size(), 2u);
  const ExportArea& wall = model.walls.at(kWall);
  EXPECT_EQ(wall.areaKind, 0);
  EXPECT_EQ(wall.id, kWall);
  EXPECT_EQ(wall.floor, 1);
  EXPECT_EQ(wall.thickness, 200);
  EXPECT_EQ(wall.materialId, kConcreteC30);
  EXPECT_EQ(wall.stage, 2);  // stage 7 of the model's 2
  EXPECT_EQ(wall.planLength, 6000);
  EXPECT_FLOAT_EQ(wall.heightSpan, 3000.0f);
  EXPECT_EQ(wall.cornerNodes, (std::array<int, 4>{kFixedWithoutRecord, kFixedDisplaced, kFloorIds + 4, kFloorIds + 3}));
  EXPECT_EQ(wall.cornerXyz, (std::array<float, 12>{6000, 6000, 0, 0, 6000, 0, 0, 6000, 3000, 6000, 6000, 3000}));
  EXPECT_FLOAT_EQ(wall.netArea, 6000.0f * 3000.0f - 1500.0f * 1200.0f);
  EXPECT_EQ(wall.hasOpening, 1);
  EXPECT_EQ(wall.openingStart, 1500);
  EXPECT_EQ(wall.openingSill, 900);
  EXPECT_EQ(wall.openingWidth, 1200);
  EXPECT_EQ(wall.openingHeight, 1500);
  EXPECT_EQ(wall.openingStartPoint, (PlanPoint{4500, 6000}));  // 1500 from x 6000 towards x 0
  EXPECT_EQ(wall.openingEndPoint, (PlanPoint{3300, 6000}));
  EXPECT_EQ(wall.wallMemberKeys, (std::array<int, 4>{kWallBeamKey, 0, 0, kWallColumnKey}));
  EXPECT_EQ(wall.arcCentreNode, 0);
  EXPECT_EQ(wall.bottomEdgeNodes, (std::set<int>{kFixedWithoutRecord, kFixedDisplaced}));
  const auto near = [](const std::array<float, 3>& a, std::array<float, 3> b) {
    for (std::size_t k = 0; k < 3; ++k)
      if (std::fabs(a[k] - b[k]) > 1e-6f) return false;
    return true;
  };
  EXPECT_TRUE(near(wall.localAxes[0], {-1, 0, 0}));  // along the wall, top-i to top-j
  EXPECT_TRUE(near(wall.localAxes[1], {0, 0, 1}));
}

// The arc wall's plan length runs along its top arc (a quarter circle of radius 4242.64: 6664.32,
// rounded), and so does its area; it names the arc's centre and has no opening.
TEST_F(ExtractWallsTest, ArcWallAlongItsTopArc) {
  Extract();
  const ExportArea& arc = model.walls.at(kArcWall);
  EXPECT_EQ(arc.arcCentreNode, kArcCentre);
  EXPECT_EQ(arc.planLength, 6664);
  EXPECT_NEAR(arc.netArea, 6664.324 * 3000, 2000.0);
  EXPECT_EQ(arc.hasOpening, 0);
  EXPECT_EQ(arc.stage, 2);  // no stage of its own: its floor
  EXPECT_EQ(arc.fromArc, 0);
  EXPECT_TRUE(arc.memberLoads.empty() && arc.pieces.empty());
}

// Gravity loads of exported cases only, in the bars' direction table (gravity 4): the piecewise
// dead load (0 m, 10), (-1, 20) on the 6000 top line is 15 over 0 to 6000; the live point load at
// -0.5 lies 3000 along the line, which starts at the wall's first corner.
TEST_F(ExtractWallsTest, LineLoadsAsUniformAndPointLoads) {
  Extract();
  const ExportArea& wall = model.walls.at(kWall);
  ExportMemberLoad uniform;
  uniform.caseCode = 0;
  uniform.distribution = 2;
  uniform.direction = 4;
  uniform.loadType = 1;
  uniform.pointCount = 2;
  uniform.points[0] = {0, 15};
  uniform.points[1] = {6000, 15};
  ExportMemberLoad point = uniform;
  point.caseCode = 1;
  point.distribution = 0;
  point.pointCount = 1;
  point.points = {};
  point.points[0] = {3000, 30};
  EXPECT_EQ(wall.memberLoads, (std::vector<ExportMemberLoad>{uniform, point}));
}

// A point load's position counts from the wall's first corner (6000, 6000): on the top line, which
// starts there, 1.2 m is 1200 and -0.5 half its 6000; on the side line at x 0 (6000 away, 3000
// long) 0.4 m is 6400 and -0.5 is 7500.
TEST_F(ExtractWallsTest, PointLoadsPlacedFromTheWallsFirstCorner) {
  CPWA& wall = *fixture.Store().walls.Find(kWall);
  wall.lineLoads.clear();
  fixture.AddLineLoad(wall.lineLoads[kWallTopLine], 1, 1, 2, {{1.2f, 7}});
  fixture.AddLineLoad(wall.lineLoads[kWallTopLine], 1, 1, 2, {{-0.5f, 7}});
  fixture.AddLineLoad(wall.lineLoads[kFloorIds + 44], 1, 1, 2, {{0.4f, 7}});
  fixture.AddLineLoad(wall.lineLoads[kFloorIds + 44], 1, 1, 2, {{-0.5f, 7}});
  Extract();
  const ExportArea& area = model.walls.at(kWall);
  const float expected[] = {1200, 3000, 6400, 7500};
  ASSERT_EQ(area.memberLoads.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(area.memberLoads[k].points[0].position, expected[k]) << k;
    EXPECT_EQ(area.memberLoads[k].pointCount, 1);
    EXPECT_EQ(area.memberLoads[k].distribution, 0);
  }
}

// An opening that fills the wall leaves no net area, reported for the writers that spread loads
// by it; a piecewise load on a grid line the store does not hold is reported and left out.
TEST_F(ExtractWallsTest, NoNetAreaAndAMissingGridLineAreReported) {
  CPWA& wall = *fixture.Store().walls.Find(kWall);
  wall.openingStart = 0;
  wall.openingSill = 0;
  wall.openingWidth = 6000;
  wall.openingHeight = 3000;
  wall.lineLoads.clear();
  fixture.AddLineLoad(wall.lineLoads[999], 1, 3, 2, {{0, 10}, {-1, 20}});
  kvqhost::ClearCommandLine();
  Extract();
  const ExportArea& area = model.walls.at(kWall);
  EXPECT_EQ(area.netArea, 0.0f);
  EXPECT_TRUE(area.memberLoads.empty());
  const auto& lines = kvqhost::CommandLineLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(L"1000031"), std::wstring::npos);
  EXPECT_NE(lines[1].find(L"999"), std::wstring::npos);
}

// Region 1 (a wall column's) touches the bottom edge and takes the distributed wall load; region 2
// (a wall beam's and the column's) counts as the wall beam's, with the factor's absolute value,
// drops the vertex 5 from the one before it, and takes no line load. Surface loads go by case
// code, ascending; the pressure case is left out.
TEST_F(ExtractWallsTest, RegionsMembershipVerticesAndLoads) {
  Extract();
  const ExportArea& wall = model.walls.at(kWall);
  ASSERT_EQ(wall.pieces.size(), 2u);
  const ExportAreaPiece& column = wall.pieces[0];
  const ExportAreaPiece& beam = wall.pieces[1];
  const struct {
    const ExportAreaPiece& piece;
    int memberKind, memberKey;
    float factor;
    std::vector<int> nodeIds;
    std::size_t lineLoads;
    std::vector<int> cases;
    std::vector<std::vector<float>> values;
  } cases[] = {
      {column, 2, kWallColumnKey, 1.0f, {kFixedWithoutRecord, 0, 0, kFloorIds + 3}, 1, {0, 1}, {{5, 6, 7, 8}, {1, 2, 3, 4}}},
      {beam, 1, kWallBeamKey, 0.6f, {0, 0, kFloorIds + 4}, 0, {0}, {{9, 10, 11, 12}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.piece.floor, 1);
    EXPECT_EQ(c.piece.memberKind, c.memberKind);
    EXPECT_EQ(c.piece.memberKey, c.memberKey);
    EXPECT_FLOAT_EQ(c.piece.stiffnessFactor, c.factor);
    EXPECT_EQ(c.piece.nodeIds, c.nodeIds) << c.memberKind;
    EXPECT_EQ(c.piece.points.size(), c.nodeIds.size());
    EXPECT_EQ(c.piece.memberLoads.size(), c.lineLoads) << c.memberKind;
    EXPECT_EQ(c.piece.loadCases, c.cases) << c.memberKind;
    EXPECT_EQ(c.piece.loadCaseValues, c.values) << c.memberKind;
  }
  ASSERT_EQ(column.memberLoads.size(), 1u);
  EXPECT_EQ(column.memberLoads[0], wall.memberLoads[0]);
  // Plane points go to the wall's plane from bottom-i; a node's own position replaces its point.
  EXPECT_EQ(column.points[1], (SpacePoint{3000, 6000, 0}));
  EXPECT_EQ(column.points[3], (SpacePoint{6000, 6000, 3000}));
  EXPECT_EQ(beam.points[0], (SpacePoint{3000, 6000, 1500}));
}

// A mesh vertex on a node the store does not hold is reported and left out of its region, never
// placed at (0, 0, 0).
TEST_F(ExtractWallsTest, AVertexOnAnUnknownNodeIsReportedAndLeftOut) {
  fixture.Store().walls.Find(kWall)->mesh->points[3].nodeId = 999999;
  kvqhost::ClearCommandLine();
  Extract();
  const ExportAreaPiece& column = model.walls.at(kWall).pieces.at(0);
  EXPECT_EQ(column.nodeIds, (std::vector<int>{kFixedWithoutRecord, 0, 0}));
  ASSERT_EQ(column.points.size(), 3u);
  for (const SpacePoint& p : column.points) EXPECT_FALSE(p.x == 0 && p.y == 0 && p.z == 0);
  const auto& lines = kvqhost::CommandLineLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::wstring& line) { return line.find(L"999999") != std::wstring::npos; }));
}

// A beam represented by a wall panel carries the panel with the beam's stiffness factor; a beam
// that exempts its panel leaves the panel's regions without surface loads.
TEST_F(ExtractWallsTest, BeamPanelsAndTheirSurfaceLoadExemption) {
  CPBE* beam = fixture.Store().beams.Find(kBeam);
  auto panel = std::make_shared<CPWA>(*fixture.Store().walls.Find(kWall));
  panel->id = -kBeam;
  beam->shellWall = panel;
  beam->couplingBeam = 1;
  ExtractNodes(fixture.Store(), model);
  ExtractBeams(fixture.Store(), model, false);
  const ExportBar& bar = model.beams.at(kBeam);
  ASSERT_EQ(bar.wallBeamPanels.size(), 1u);
  const ExportArea& area = bar.wallBeamPanels[0];
  EXPECT_EQ(area.id, -kBeam);
  EXPECT_FLOAT_EQ(area.stiffnessFactor, 1.5f);
  ASSERT_EQ(area.pieces.size(), 2u);
  for (const ExportAreaPiece& piece : area.pieces) EXPECT_TRUE(piece.loadCases.empty() && piece.loadCaseValues.empty());
  beam->couplingBeam = 0;
  ExportModel again;
  ExtractNodes(fixture.Store(), again);
  ExtractBeams(fixture.Store(), again, false);
  EXPECT_EQ(again.beams.at(kBeam).wallBeamPanels[0].pieces[0].loadCases, (std::vector<int>{0, 1}));
}

}  // namespace
