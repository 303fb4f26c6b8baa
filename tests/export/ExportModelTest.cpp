// The export model's records: their defaults, deep copies, lookups that never insert, the floor
// limit, and the geometric routines with their truncation rules.
#include "export/common/Export.h"
#include "export/common/ExportGeometry.h"
#include "export/common/ExportModel.h"
#include "host/CommandFunc.h"
#include "model/DataStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using namespace kvq::exporter;
using kvq::staad::StaadModel;

// Searches every line the host returns at the moment of the call, by substring. A test can
// therefore ask once before the failing call, to show that nothing was said yet, and once after
// it.
bool CommandLineMentions(const std::wstring& part) {
  for (const std::wstring& line : kvqhost::CommandLineLines())
    if (line.find(part) != std::wstring::npos) return true;
  return false;
}

// Sets the coordinates alone and leaves the other fields at their defaults.
ExportNode NodeAt(float x, float y, float z) {
  ExportNode node;
  node.x = x;
  node.y = y;
  node.z = z;
  return node;
}

TEST(ExportRecords, StartFromTheirDefaults) {
  // A const object without an initialiser compiles only while the record supplies its own
  // defaults, so this line already guards against a member left uninitialised.
  const ExportArea area;
  EXPECT_EQ(area.thickness, 120);
  EXPECT_EQ(area.stiffnessFactor, 1.0f);
  // The outer parentheses keep the commas of the template arguments and braces from splitting the
  // macro's arguments.
  EXPECT_EQ(area.wallMemberKeys, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(area.pieces.empty() && area.bottomEdgeNodes.empty() && area.nodeIds.empty());
  EXPECT_EQ(ExportAreaPiece().stiffnessFactor, 1.0f);
  EXPECT_EQ(ExportBar().stiffnessFactor, 1.0f);
  EXPECT_EQ(ExportBar().fromArc, 0);

  const ExportNode node;
  EXPECT_EQ(node.masses, (std::array<float, 3>{0, 0, 0}));
  // A node without springs has none, not six zeros.
  EXPECT_TRUE(node.springs.empty() && node.springSupport.empty() && node.forcedDisplacements.empty());

  const ExportModel model;
  EXPECT_EQ(model.rcDesignLibrary, nullptr);
  EXPECT_TRUE(model.nodes.empty() && model.beams.empty() && model.walls.empty() && model.floorMaterials.empty());
  EXPECT_EQ(model.parameters.param212.Int(), 0);
  // Reads the last slot of the table, so the zeros are shown to reach its far end.
  EXPECT_EQ(model.maxNodeNoPerFloor[kMaxFloorTables - 1], 0);
}

TEST(ExportRecords, CopiesAreDeep) {
  ExportBar beam;
  ExportArea panel;
  panel.bottomEdgeNodes = {1000001, 1000002};
  ExportAreaPiece piece;
  piece.nodeIds = {1000001, 0};
  piece.points = {{0, 0, 0}, {1000, 0, 0}};
  panel.pieces.push_back(piece);
  beam.wallBeamPanels.push_back(panel);
  beam.memberLoads.push_back(ExportMemberLoad{});
  beam.linkProps[0][2] = 40;

  ExportBar copy = beam;
  // 7 is not among the two ids already there, so a set shared with the source would grow to 3 and
  // fail the size check below.
  copy.wallBeamPanels[0].bottomEdgeNodes.insert(7);
  copy.wallBeamPanels[0].pieces[0].nodeIds[1] = 9;
  copy.wallBeamPanels[0].pieces[0].points[1].x = 5;
  copy.memberLoads[0].points[0].value = 3;
  copy.linkProps[0][2] = 50;
  // Assignment to a record that already exists is a separate path from the copy construction
  // above, so it needs its own check.
  ExportBar assigned;
  assigned = beam;
  // Writes a row the source never wrote; the source must still read 0 there, while the assigned
  // record keeps the 40 it took over.
  assigned.linkProps[6][5] = 1;

  EXPECT_EQ(beam.wallBeamPanels[0].bottomEdgeNodes.size(), 2u);
  EXPECT_EQ(beam.wallBeamPanels[0].pieces[0].nodeIds[1], 0);
  EXPECT_EQ(beam.wallBeamPanels[0].pieces[0].points[1].x, 1000.0f);
  EXPECT_EQ(beam.memberLoads[0].points[0].value, 0.0f);
  EXPECT_EQ(beam.linkProps[0][2], 40.0f);
  EXPECT_EQ(beam.linkProps[6][5], 0.0f);
  EXPECT_EQ(copy.linkProps[0][2], 50.0f);
  EXPECT_EQ(assigned.linkProps[0][2], 40.0f);
}

// A record without a link holds no link rows: each row reads as zeros, and a record whose rows were
// written as zeros equals it; a value written in any row makes the two differ.
TEST(ExportRecords, LinkRowsReadAsZerosUntilWritten) {
  const ExportNode plain;
  EXPECT_EQ(plain.linkProps.Rows(), LinkProperties{});
  EXPECT_EQ(plain.linkProps[6][5], 0.0f);
  // Code that takes a plain LinkProperties reference must be able to read a record whose rows were
  // never written.
  const LinkProperties& asRows = plain.linkProps;
  EXPECT_EQ(asRows[3][1], 0.0f);

  ExportNode zeros;
  // Called only for its effect: the record now holds rows of its own, all zeros, and equality must
  // compare the values and not whether rows are held.
  zeros.linkProps.Writable();
  EXPECT_TRUE(plain == zeros);
  ExportNode linked;
  linked.linkProps[6][5] = 1;
  EXPECT_FALSE(plain == linked);
  EXPECT_EQ(linked.linkProps.Rows()[6], (std::array<float, 6>{0, 0, 0, 0, 0, 1}));
}

TEST(ExportRecords, ALookupOfAMissingIdInsertsNothingAndIsReported) {
  ExportModel model;
  model.nodes.emplace(1000001, NodeAt(1, 2, 3));
  // ASSERT rather than EXPECT, because the next line dereferences the result.
  ASSERT_NE(FindExportRecord(model.nodes, 1000001, L"nodes"), nullptr);
  EXPECT_EQ(FindExportRecord(model.nodes, 1000001, L"nodes")->y, 2.0f);
  // Must come before the failed lookup below, whose message contains the same table name.
  EXPECT_FALSE(CommandLineMentions(L"nodes"));

  EXPECT_EQ(FindExportRecord(model.nodes, 2000005, L"nodes"), nullptr);
  // A lookup through the map's operator[] would have added an empty node and made this 2.
  EXPECT_EQ(model.nodes.size(), 1u);
  EXPECT_TRUE(CommandLineMentions(L"nodes表中没有编号2000005"));
}

TEST(ExportContextLife, AModelOfMoreThan299FloorsIsRefusedWithAMessage) {
  auto store = std::make_shared<CPDataSS>();
  const kvq::gen::RunResult run(store, kvq::gen::RunOptions::Transfer(), std::make_shared<const kvq::gen::RunHandoff>());

  // Set after the run was built: the run shares this store, so the context sees later changes to
  // it. 299 is the highest count accepted.
  store->floorCount = 299;
  ExportContext context;
  // The context only borrows the run, which is declared first and so outlives it.
  context.run = &run;
  ASSERT_TRUE(CreateExportContext(context));
  EXPECT_EQ(context.analysisData, store.get());
  ASSERT_NE(context.model, nullptr);
  EXPECT_TRUE(context.model->nodes.empty());
  ReleaseExportContext(context);
  EXPECT_EQ(context.model, nullptr);
  EXPECT_FALSE(CommandLineMentions(L"导出最多处理"));

  // The first count over the limit, tried on the released context without setting its run again.
  // The refusal must leave no model behind.
  store->floorCount = 300;
  EXPECT_FALSE(CreateExportContext(context));
  EXPECT_EQ(context.model, nullptr);
  EXPECT_TRUE(CommandLineMentions(L"模型有300层，导出最多处理299层"));
}

// The writer models are the writers' own types; here each slot holds a marker whose deleter counts.
TEST(ExportContextLife, WriterModelsAreFreedOnEveryPathOut) {
  // Static, so the deleters can count in it without capturing anything.
  static int freed = 0;
  int marker = 0;
  auto fill = [&marker](ExportContext& context) {
    context.model = std::make_unique<ExportModel>();
    // The slot gets the address of a local int, which is never read as a model. The deleter must
    // only count, since deleting that address would be undefined behaviour.
    context.staadModel = WriterModelSlot<StaadModel>(reinterpret_cast<StaadModel*>(&marker), [](StaadModel*) { ++freed; });
    context.openSeesModel =
        WriterModelSlot<OpenSeesModel>(reinterpret_cast<OpenSeesModel*>(&marker), [](OpenSeesModel*) { ++freed; });
  };
  ExportContext released;
  fill(released);
  ReleaseExportContext(released);
  EXPECT_EQ(freed, 2);
  EXPECT_TRUE(released.model == nullptr && released.staadModel == nullptr && released.openSeesModel == nullptr);

  // A run that stops on a failure frees them as it leaves.
  try {
    // Declared inside the try block, so unwinding destroys it before the handler runs, with no
    // call to ReleaseExportContext.
    ExportContext stopped;
    fill(stopped);
    throw std::runtime_error("a writer failed");
  } catch (const std::runtime_error&) {
  }
  // Two slots released by the call and two by unwinding.
  EXPECT_EQ(freed, 4);
}

TEST(ExportGeometry, DistancesTruncateThePlanDistanceFirstThenTheSpatialOne) {
  struct Case {
    SpacePoint a, b;
    int plan, spatial;
  };
  const Case cases[] = {
      // plan √98 = 9.9 → 9; then √(81 + 25) = 10.3 → 10 (without the first truncation √123 → 11)
      {{0, 0, 0}, {7, 7, 5}, 9, 10},
      {{0, 0, 0}, {3, 4, 0}, 5, 5},
      {{100, 100, 0}, {100, 100, 3000}, 0, 3000},
      {{-2, -2, 0}, {0, 0, -1}, 2, 2},  // plan √8 = 2.83 → 2; √(4 + 1) = 2.24 → 2
  };
  for (const Case& c : cases) {
    const ExportNode a = NodeAt(c.a.x, c.a.y, c.a.z), b = NodeAt(c.b.x, c.b.y, c.b.z);
    // The node, point and bare coordinate forms must agree on each case, so a change to the
    // truncation in one has to be made in all.
    EXPECT_EQ(NodePlanDistance(a, b), c.plan);
    EXPECT_EQ(PointPlanDistance({c.a.x, c.a.y}, {c.b.x, c.b.y}), c.plan);
    EXPECT_EQ(CoordPlanDistance(c.a.x, c.a.y, c.b.x, c.b.y), c.plan);
    EXPECT_EQ(NodeDistance(a, b), c.spatial);
    EXPECT_EQ(PointNodeDistance(c.a, b), c.spatial);
    EXPECT_EQ(CoordDistance(c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z), c.spatial);
  }
}

TEST(ExportGeometry, PlanAnglesStayInAFullTurnAcross0And360) {
  const PlanPoint p{0, 0};
  // 315° to 45° is a quarter turn on, 45° to 315° three quarters.
  EXPECT_NEAR(PlanAngleBetween(p, {1, -1}, {1, 1}), 90.0, 1e-4);
  EXPECT_NEAR(PlanAngleBetween(p, {1, 1}, {1, -1}), 270.0, 1e-4);
  // From 180° to 270°, which crosses no wrap.
  EXPECT_NEAR(PlanAngleBetween(p, {-1, 0}, {0, -1}), 90.0, 1e-4);
  // The vertex is off the origin, so directions must be taken relative to it; equal directions
  // give 0, not a full turn.
  EXPECT_NEAR(PlanAngleBetween({5, 5}, {6, 5}, {6, 5}), 0.0, 1e-9);
}

TEST(ExportGeometry, RotationIsClockwiseAndTheTripleProductMeasuresWarp) {
  // The centre comes first, and acos(-1)/2 is a quarter turn in radians. The point one unit right
  // of (1, 1) ends one unit below it, at (1, 0).
  const PlanPoint turned = RotatePointClockwise({1, 1}, {2, 1}, std::acos(-1.0) / 2);
  EXPECT_NEAR(turned.x, 1.0, 1e-6);
  EXPECT_NEAR(turned.y, 0.0, 1e-6);

  // Four points in one plane give 0, so any other value means the quadrilateral is warped.
  EXPECT_EQ(TripleProductMagnitude({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}), 0.0);
  // The edges from the first point are (2, 0, 0), (0, 3, 0) and (0, 0, -4); their product is -24,
  // and the sign is dropped.
  EXPECT_EQ(TripleProductMagnitude({0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, -4}), 24.0);

  EXPECT_EQ(ReverseIntVector({1, 2, 3}), (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(ReverseIntVector({}).empty());
}

}  // namespace
