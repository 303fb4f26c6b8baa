// Wall loads on their way to ETABS: the fixed-end forces of the top edge, the loads on the wall's beam
// or a virtual beam (mode 0) and the nodal loads at the top corners (mode 1).
#include "AnalysisStoreBuilder.h"
#include "building/Parameters.h"
#include "export/common/FixedEndForces.h"
#include "export/etabs/EtabsFixedEndForces.h"
#include "export/etabs/EtabsLineObjects.h"
#include "export/etabs/EtabsReading.h"
#include "export/etabs/EtabsWallLoads.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "win/Format.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace etabs_wall_loads {

using kvq::etabs::EtabsLine;
using kvq::etabs::EtabsModel;
using kvq::etabs::FixedEndForces;
using kvq::etabs::FixedEndStatus;
using kvqtest::StoreId;

void ExpectForces(const FixedEndForces& got, FixedEndForces want, const char* label) {
  EXPECT_NEAR(got.vi, want.vi, 2e-3f * (1 + std::fabs(want.vi))) << label;
  EXPECT_NEAR(got.vj, want.vj, 2e-3f * (1 + std::fabs(want.vj))) << label;
  EXPECT_NEAR(got.mi, want.mi, 2e-3f * (1 + std::fabs(want.mi))) << label;
  EXPECT_NEAR(got.mj, want.mj, 2e-3f * (1 + std::fabs(want.mj))) << label;
}

// Span 6 m, loads downward (negative): P = -1000 at mid-span, w = -10 over the whole span.
TEST(EtabsFixedEndForces, ClosedFormsOfTheBeamFixedAtBothEnds) {
  ExpectForces(kvq::etabs::PointLoadFixedEnd(6, 3, 3, -1000), {-500, -500, 750, 750}, "P/2 and -PL/8");
  ExpectForces(kvq::etabs::UniformLoadFixedEnd(6, 0, 6, -10), {-30, -30, 30, 30}, "wL/2 and -wL²/12");
  ExpectForces(kvq::etabs::TriangleLoadFixedEnd(6, 0, 6, -10), {-9, -21, 12, 18},
               "0.15 and 0.35 wL, -wL²/30 and -wL²/20");
  // Rising towards i is the mirror of rising towards j.
  ExpectForces(kvq::etabs::TrapezoidLoadFixedEnd(6, 0, 6, -10, 0), {-21, -9, 18, 12}, "mirrored triangle");
  // A point load off centre: a = 2, b = 4: Vi = P b² (2a/L + 1) / L² = -1000 × 16 × (5/3) / 36.
  ExpectForces(kvq::etabs::PointLoadFixedEnd(6, 2, 4, -1000), {-740.741f, -259.259f, 888.889f, 444.444f}, "a = 2");
}

// Trapezoids keep the signs of their values: the totals are those of the loads, uplift included,
// and agree with the linear split of the common member loads.
TEST(EtabsFixedEndForces, TrapezoidsKeepTheSignsAndTotalsOfTheirValues) {
  struct Case {
    float q1, q2;
  };
  for (const Case c : {Case{-2, -3}, Case{-3, -2}, Case{2, -3}, Case{-3, 2}, Case{4, 1}, Case{5, 5}}) {
    const FixedEndForces got = kvq::etabs::TrapezoidLoadFixedEnd(6, 1, 4, c.q1, c.q2);
    const std::string label = std::to_string(c.q1) + " to " + std::to_string(c.q2);
    EXPECT_NEAR(got.vi + got.vj, (c.q1 + c.q2) / 2 * 4, 1e-4) << label;
    ExpectForces(got, kvq::exporter::TrapezoidLoadFixedEndForces(6, 1, 4, c.q1, c.q2), label.c_str());
  }
}

TEST(EtabsFixedEndForces, WallLoadsInTheStoresUnitsAndTheirPointCounts) {
  FixedEndForces f;
  // 5 and 5 kN/m from 0 to the whole length (-1) of a 6000 mm wall: 5000 N/m over 6 m.
  ASSERT_EQ(kvq::etabs::WallFixedEndForces(6000, 2, {{{0, 5}, {-1, 5}}}, f), FixedEndStatus::kComputed);
  ExpectForces(f, {15000, 15000, -15000, -15000}, "uplift stays uplift");
  // -12 kN at 3 m: one point.
  ASSERT_EQ(kvq::etabs::WallFixedEndForces(6000, 1, {{{3, -12}}}, f), FixedEndStatus::kComputed);
  ExpectForces(f, {-6000, -6000, 9000, 9000}, "mid-span force");
  // Three points: -2 at 0, -2 at -0.5 (3 m), -4 at 6 m: a uniform half and a rising half; total
  // -6000 - 9000 N.
  ASSERT_EQ(kvq::etabs::WallFixedEndForces(6000, 3, {{{0, -2}, {-0.5f, -2}, {6, -4}}}, f), FixedEndStatus::kComputed);
  EXPECT_NEAR(f.vi + f.vj, -15000, 0.05);
  const FixedEndForces before{1, 2, 3, 4};
  for (const int n : {0, 5}) {
    f = before;
    EXPECT_EQ(kvq::etabs::WallFixedEndForces(6000, n, {{{0, 5}, {-1, 5}}}, f), FixedEndStatus::kNoPoints) << n;
    EXPECT_EQ(f, before) << "no forces for " << n << " points";
  }
  EXPECT_EQ(kvq::etabs::WallFixedEndForces(0, 2, {{{0, 5}, {-1, 5}}}, f), FixedEndStatus::kNoSpan);
}

// A straight wall 6000 mm long on floor 2 (story 2, 3000 to 6000 mm), its top grid line from top-i
// to top-j; corners are used nodes.
class EtabsWallLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqSetPvel(113, 0);
    model.floorStory[2] = 2;
    Node(c1, 0, 3000, 1);
    Node(c2, 6000, 3000, 1);
    Node(c3, 6000, 6000, 2);
    Node(c4, 0, 6000, 2);
    builder.GridLine(kTop, c4, c3);
    CPWA made;
    made.id = StoreId(2, 5);
    made.floor = 2;
    made.tower = 1;
    made.thickness = 200;
    made.corners = {c1, c2, c3, c4};
    made.boundary = {kTop};
    wall = &builder.Store().walls.Put(made.id, made);
  }
  void Node(int id, float x, float z, int story) {
    builder.Node(id, x, 0, z);
    kvq::etabs::NodeRec rec;
    rec.id = id;
    rec.x = x;
    rec.z = z;
    rec.floor = story;
    model.allNodes[id] = rec;
    model.usedNodes[id] = rec;
  }
  void Load(int code, int distribution, const std::vector<kvqtest::LinePoint>& points, int direction = 2) {
    builder.LineLoad(wall->lineLoads[kTop], code, distribution, direction, points);
  }
  float Component(int node, const wchar_t* name, const wchar_t* component) const {
    const auto& loads = model.usedNodes.at(node).loads;
    const auto found = loads.find(name);
    if (found == loads.end()) return 0;
    const auto value = found->second.find(component);
    return value == found->second.end() ? 0 : value->second;
  }

  const int c1 = StoreId(1, 1), c2 = StoreId(1, 2), c3 = StoreId(2, 2), c4 = StoreId(2, 1);
  static constexpr int kTop = 2009001;
  kvqtest::AnalysisStoreBuilder builder;
  EtabsModel model;
  CPWA* wall = nullptr;
};

TEST_F(EtabsWallLoadsTest, ModeZeroOnTheWallsBeamOrOnAVirtualBeam) {
  Load(1, kvq::model::kDistributedForce, {{0, 5}, {-1, 5}});
  Load(5, kvq::model::kDistributedForce, {{0, 7}, {-1, 7}});  // case 5 has no ETABS name
  model.lines.resize(1);
  model.lines[0].kind = 1;
  model.lines[0].nodeI = c3;
  model.lines[0].nodeJ = c4;
  model.lineCount = 1;
  kvq::etabs::ReadLoads(model, builder.Store());
  ASSERT_EQ(model.lines.size(), 1u) << "no virtual beam beside the wall's beam";
  EXPECT_EQ(model.lines[0].caseLoads, (kvq::etabs::CaseLoadPoints{{L"DEAD", {{0.0f, -5.0f}, {1.0f, -5.0f}}}}));

  model.lines.clear();
  model.lineNumberByName.clear();
  kvq::etabs::ReadLoads(model, builder.Store());
  ASSERT_EQ(model.lines.size(), 1u);
  const EtabsLine& virtualBeam = model.lines[0];
  EXPECT_EQ(virtualBeam.ReadingName(), L"VB2");
  EXPECT_EQ(model.lineCount, 2);
  EXPECT_EQ(virtualBeam.role, 2);
  EXPECT_EQ(virtualBeam.kind, 1);
  EXPECT_EQ(virtualBeam.section, L"VBEAM");
  EXPECT_EQ(virtualBeam.nodeI, c4);
  EXPECT_EQ(virtualBeam.nodeJ, c3);
  EXPECT_EQ(virtualBeam.story, 2);
  EXPECT_EQ(virtualBeam.tower, 1);
  EXPECT_EQ(virtualBeam.storySpan, 0);
  EXPECT_EQ(virtualBeam.constructionStep, 2) << "the floor, without a step of its own";
  EXPECT_EQ(virtualBeam.caseLoads.at(L"DEAD"), (kvq::etabs::LoadPoints{{0.0f, -5.0f}, {1.0f, -5.0f}}));
  EXPECT_TRUE(model.lineNumberByName.empty());
}

// The beam of the wall's top grid line in two elements (0 to 2 m from top-i, 6 m back to 2 m): the
// uniform load goes onto both, the force at 4 m onto the second at (4 - 6) / (2 - 6) = 0.5.
TEST_F(EtabsWallLoadsTest, ModeZeroSharesTheLoadsAmongTheBeamsElements) {
  builder.Node(StoreId(2, 3), 2000, 0, 6000);
  CPBE& beam = builder.SegmentedBeam(kTop, {c4, StoreId(2, 3), c3}, StoreId(2, 11));
  std::swap(beam.segments[1]->nodeI, beam.segments[1]->nodeJ);
  for (const CPBeamEle* element : beam.segments) {
    EtabsLine line;
    line.kind = 1;
    line.nodeI = element->nodeI;
    line.nodeJ = element->nodeJ;
    kvq::etabs::AppendLine(model, line, {L"B", element->id});
  }
  Load(1, kvq::model::kDistributedForce, {{0, -5}, {-1, -5}});
  Load(2, kvq::model::kConcentratedForce, {{4, -12}});
  kvq::etabs::ReadLoads(model, builder.Store());
  ASSERT_EQ(model.lines.size(), 2u);
  for (const EtabsLine& line : model.lines)
    EXPECT_EQ(line.caseLoads.at(L"DEAD"), (kvq::etabs::LoadPoints{{0.0f, 5.0f}, {1.0f, 5.0f}}));
  EXPECT_EQ(model.lines[0].caseLoads.count(L"LIVE"), 0u);
  ASSERT_EQ(model.lines[1].caseLoads.at(L"LIVE").size(), 1u);
  EXPECT_NEAR(model.lines[1].caseLoads.at(L"LIVE").begin()->first, 0.5, 1e-6);
  EXPECT_FLOAT_EQ(model.lines[1].caseLoads.at(L"LIVE").begin()->second, 12);
}

// Further loads of a case are added: -5 and -3 kN/m make 8 on the line; a force of 12 kN at 2 m
// beside them is a point load of its own, and the first one of the live case is the case's point.
TEST_F(EtabsWallLoadsTest, ModeZeroAddsEveryLoadOfACase) {
  Load(1, kvq::model::kDistributedForce, {{0, -5}, {-1, -5}});
  Load(1, kvq::model::kDistributedForce, {{0, -3}, {6, -3}});
  Load(1, kvq::model::kConcentratedForce, {{2, -12}});
  Load(2, kvq::model::kConcentratedForce, {{-0.5f, -6}});
  Load(2, kvq::model::kDistributedForce, {{0, -9}, {-1, -9}}, 1);  // along the member: not gravity
  EtabsLine line;
  kvq::etabs::AttachWallLoads(model, builder.Store(), *wall, line);
  EXPECT_EQ(line.caseLoads.at(L"DEAD"), (kvq::etabs::LoadPoints{{0.0f, 8.0f}, {1.0f, 8.0f}}));
  EXPECT_EQ(line.caseLoads.at(L"LIVE"), (kvq::etabs::LoadPoints{{0.5f, 6.0f}}));
  ASSERT_EQ(line.memberLoads.size(), 1u);
  EXPECT_EQ(line.memberLoads[0].caseName, L"DEAD");
  EXPECT_EQ(line.memberLoads[0].distribution, L"POINT");
  EXPECT_EQ(line.memberLoads[0].type, L"CONLOAD");
  EXPECT_EQ(line.memberLoads[0].direction, L"GRAV");
  ASSERT_EQ(line.memberLoads[0].points.size(), 1u);
  EXPECT_NEAR(line.memberLoads[0].points.begin()->first, 2.0 / 6, 1e-6);
  EXPECT_FLOAT_EQ(line.memberLoads[0].points.begin()->second, 12);
}

// A top grid line that runs towards the wall's first corner measures a force's place from its far
// end: 2 m from top-j is 4 m from top-i.
TEST_F(EtabsWallLoadsTest, AForceOnALineRunningBackIsPlacedFromItsStart) {
  builder.GridLine(kTop, c3, c4);
  Load(1, kvq::model::kConcentratedForce, {{2, -12}});
  EtabsLine line;
  kvq::etabs::AttachWallLoads(model, builder.Store(), *wall, line);
  ASSERT_EQ(line.caseLoads.at(L"DEAD").size(), 1u);
  EXPECT_NEAR(line.caseLoads.at(L"DEAD").begin()->first, 4.0 / 6, 1e-6);
}

// Mode 1: q = -5 kN/m over the 6000 mm wall gives 3q = -15 kN downward at each top corner and moments
// of 15 kN·m (15000 in the wall components' units) of opposite sign about the wall's normal (y).
TEST_F(EtabsWallLoadsTest, ModeOneNodalLoadsAtTheTopCorners) {
  model.options.wallLoadMode = 1;
  Load(1, kvq::model::kDistributedForce, {{0, -5}, {-1, -5}});
  Load(1, kvq::model::kDistributedForce, {{0, -5}, {-1, -5}});
  Load(5, kvq::model::kDistributedForce, {{0, -5}, {-1, -5}});
  Load(2, kvq::model::kConcentratedMoment, {{3, 10}});
  kvq::etabs::ReadLoads(model, builder.Store());
  EXPECT_TRUE(model.lines.empty());
  EXPECT_NEAR(Component(c4, L"DEAD", L"FZ"), -30, 1e-3) << "two loads of the case add up";
  EXPECT_NEAR(Component(c3, L"DEAD", L"FZ"), -30, 1e-3);
  const float mi = Component(c4, L"DEAD", L"MY"), mj = Component(c3, L"DEAD", L"MY");
  EXPECT_NEAR(std::fabs(mi), 30000, 1);
  EXPECT_NEAR(mi, -mj, 1e-2);
  EXPECT_EQ(model.usedNodes.at(c4).loads.count(L"LIVE"), 0u) << "moments are not turned into forces";
  EXPECT_EQ(model.usedNodes.at(c4).loads.size(), 1u) << "case 5 is skipped";
  EXPECT_EQ(model.usedNodes.at(c1).loads.size(), 0u);
}

// An arc-wall piece's top loads: in mode 0 on a virtual beam along its top, in mode 1 at its top
// corners; a load of three points is reported and left out.
TEST_F(EtabsWallLoadsTest, ArcPiecesCarryTheirTopLoads) {
  kvq::etabs::EtabsArea piece;
  piece.number = 300001;
  piece.arcSegment = 1;
  piece.sourceWall = wall->id;
  piece.story = 2;
  piece.nodes = {c1, c2, c3, c4};
  piece.topLoads[L"DEAD"] = {{0.0f, 4.0f}, {1.0f, 4.0f}};
  piece.topLoads[L"LIVE"] = {{0.5f, 10.0f}};
  piece.topLoads[L"WIND+X"] = {{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}};
  model.areas.push_back(piece);
  kvq::etabs::ReadLoads(model, builder.Store());
  ASSERT_EQ(model.lines.size(), 2u) << "the wall's virtual beam and the piece's";
  EXPECT_EQ(model.lines[1].nodeI, c4);
  EXPECT_EQ(model.lines[1].nodeJ, c3);
  EXPECT_EQ(model.lines[1].tower, 0);
  EXPECT_EQ(model.lines[1].caseLoads, piece.topLoads);

  model.lines.clear();
  model.options.wallLoadMode = 1;
  kvq::etabs::ReadLoads(model, builder.Store());
  // Top from top-i (x 0) to top-j (x 6000): 4 kN/m downward over 6 m is 12 kN a corner; the 10 kN
  // at mid-span 5 kN a corner; moments w L² / 12 = 12 kN·m about the plan normal, opposite at the ends.
  EXPECT_NEAR(Component(c4, L"DEAD", L"FZ"), -12, 1e-3);
  EXPECT_NEAR(Component(c3, L"DEAD", L"FZ"), -12, 1e-3);
  EXPECT_NEAR(Component(c4, L"DEAD", L"MY"), 12000, 0.1);
  EXPECT_NEAR(Component(c3, L"DEAD", L"MY"), -12000, 0.1);
  EXPECT_NEAR(Component(c4, L"LIVE", L"FZ"), -5, 1e-3);
  EXPECT_EQ(model.usedNodes.at(c4).loads.count(L"WIND+X"), 0u);
}

}  // namespace etabs_wall_loads
