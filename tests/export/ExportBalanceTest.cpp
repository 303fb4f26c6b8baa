// The balance of the extracted loads: per load-case code, the gravity member loads of the bars,
// the segments and the walls, integrated back over their positions, and the nodal vertical forces
// give the totals of the fixture's loads, summed by hand.
#include "ExportFixture.h"
#include "GravityLoads.h"
#include "export/common/Export.h"
#include "export/common/ExportExtraction.h"
#include "export/opensees/OpenSeesModel.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

struct Totals {
  double bars = 0, segments = 0, walls = 0, nodalFz = 0;
};

// The export model of the fixture's store; it holds nothing of the store once extracted.
ExportModel ExtractedFixtureModel() {
  ExportFixture fixture;
  ExportContext context;
  context.analysisData = &fixture.Store();
  context.model = std::make_unique<ExportModel>();
  ExtractExportModel(context, 0);
  return std::move(*context.model);
}

template <class Record>
void AddMemberLoads(const std::map<int, Record>& table, double Totals::*into, std::map<int, Totals>& totals) {
  for (const auto& [id, record] : table)
    for (const ExportMemberLoad& load : record.memberLoads) totals[load.caseCode].*into += GravityForce(load);
}

TEST(ExportBalanceTest, ExtractedLoadsTotalTheFixturesLoadsPerCase) {
  const ExportModel model = ExtractedFixtureModel();
  std::map<int, Totals> totals;
  for (const auto* bars : {&model.beams, &model.columns, &model.braces}) AddMemberLoads(*bars, &Totals::bars, totals);
  for (const auto* segments : {&model.beamSegments, &model.columnSegments, &model.braceSegments})
    AddMemberLoads(*segments, &Totals::segments, totals);
  AddMemberLoads(model.walls, &Totals::walls, totals);
  for (const auto& [id, node] : model.nodes)
    for (const ExportNodalLoad& load : node.loads) totals[load.caseCode].nodalFz += load.values[2];
  // By hand. Bars: the dead -10 of the beam and of the arc beam, each over the 6000 between its ends;
  // the brace's live point -6 (the kind 210 of the beams is not exported). Segments: the beam's dead -10 over 6000 and the brace's dead -4 over its 6708 (plan
  // 6000, rise 3000, truncated); the user case's point -20 (the pressure case 14 is left out, the
  // wind load along the beam is no gravity load). Walls: the dead (10 to 20 over 6000) = 90000 and
  // the live point 30. Nodes: -10 kN in every exported case, in N.
  const std::map<int, Totals> expected{
      {0, {-120000, -60000 - 26832, 90000, -10000}},
      {1, {-6, 0, 30, -10000}},
      {2, {0, 0, 0, 0}},
      {6, {0, 0, 0, -10000}},
      {10001, {0, -20, 0, -10000}},
  };
  ASSERT_EQ(totals.size(), expected.size());
  for (const auto& [code, want] : expected) {
    const Totals& got = totals.at(code);
    EXPECT_NEAR(got.bars, want.bars, 1e-3) << "bars, case " << code;
    EXPECT_NEAR(got.segments, want.segments, 1e-3) << "segments, case " << code;
    EXPECT_NEAR(got.walls, want.walls, 1e-3) << "walls, case " << code;
    EXPECT_NEAR(got.nodalFz, want.nodalFz, 1e-3) << "nodes, case " << code;
  }
}

// The OpenSees patterns hold the segments' gravity loads as end-node loads: what the member loads
// total must reach the nodes, in N, straight down, the brace's along its slope included.
TEST(ExportBalanceTest, OpenSeesEndLoadsTotalTheSegmentsGravityLoads) {
  // The fixture's members name no material or section; the elements need both.
  ExportModel model = ExtractedFixtureModel();
  model.materials[1].elasticModulus = 30000;
  model.sections[1].ac = 240000;
  for (auto* bars : {&model.beams, &model.columns, &model.braces})
    for (auto& [id, bar] : *bars) bar.materialId = bar.sectionId = 1;
  OpenSeesModel openSees;
  AddOpenSeesElements(model, openSees);
  ASSERT_FALSE(openSees.elements.empty());
  std::array<double, 6> dead{}, live{};
  for (const auto& load : openSees.deadLoads)
    for (std::size_t i = 0; i < 6; ++i) dead[i] += load.values[i];
  for (const auto& load : openSees.liveLoads)
    for (std::size_t i = 0; i < 6; ++i) live[i] += load.values[i];
  // The segments' dead loads above: -10 kN/m over 6000 mm and -4 kN/m over 6708 mm.
  EXPECT_NEAR(dead[2], -60000 - 26832, 0.5);
  EXPECT_NEAR(dead[0], 0, 0.5);
  EXPECT_NEAR(dead[1], 0, 0.5);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(live[i], 0, 1e-6) << i;
}

}  // namespace
