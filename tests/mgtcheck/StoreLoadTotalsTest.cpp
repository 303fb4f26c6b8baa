// The store side of the load totals: the loads a store hands the exporter, through its filters,
// total as the file written from the same loads does.
#include "AnalysisStoreBuilder.h"
#include "LoadedStoreFixture.h"
#include "MgtFixtures.h"
#include "MgtLoadTotals.h"
#include "MgtReader.h"
#include "RolledShapesFixture.h"
#include "StoreLoadTotals.h"
#include "building/Parameters.h"

#include "model/BarElement.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/GridLine.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kvqtest::mgt {
namespace {

// The case: a −10 kN/m load on two 3 m beams and −5 kN on their shared node.
void AddSixtyFiveUnderDead(LoadedStore& fixture) {
  for (const int id : {kFloor1 + 1, kFloor1 + 2}) {
    fixture.AddUniformLoad(fixture.AddBeamElement(id, id, id + 1).lineLoads, 1, -10, kvq::model::kLoadFromHost);
  }
  fixture.AddNodalLoad(kFloor1 + 2, 1, -5, kvq::model::kLoadFromHost);
}

TEST(StoreLoadTotals, SameLoadsInStoreAndFileTotalTheSame) {
  LoadedStore fixture;
  AddSixtyFiveUnderDead(fixture);
  std::vector<std::string> notTotalled;
  const auto store = StoreLoadTotals(fixture.Store(), {}, notTotalled);
  EXPECT_TRUE(notTotalled.empty());
  std::vector<MgtFinding> findings;
  const auto file = MgtLoadTotals(ReadMgt(MgtBytes(kSixtyFiveUnderDeadMgt)), findings);
  EXPECT_TRUE(findings.empty());
  ASSERT_TRUE(store.contains("DEAD"));
  EXPECT_NEAR(store.at("DEAD").fz, -65.0, 1e-4 * 65);
  EXPECT_NEAR(store.at("DEAD").fz, file.at("DEAD").fz, 1e-4 * std::abs(file.at("DEAD").fz));
}

TEST(StoreLoadTotals, ExporterFiltersDecideWhichLoadsCount) {
  struct Case {
    const char* what;
    StoreExportSettings settings;
    const char* deadCase;
    double dead, live;
  };
  // Beside the −65 kN: self weight (−2 kN/m, −1 kN) never counts; a −3 kN/m slab share on the
  // first beam (−9 kN) and a −1 kN/m one on the 4 m wall top (−4 kN) count unless slabs carry their
  // own pressures (mode 1: 2 and 0.5 kN/m² over 24 m², −48 and −12 kN); the wall top's own
  // −6 kN/m (−24 kN) and a live −4 kN/m on the column (−12 kN) always count; the rigid-floor
  // master's −100 kN never counts. A stair's slab, which no room hands to members, carries its own
  // 1.5 and 0.25 kN/m² over the same 24 m² in every mode (−36 and −6 kN).
  const Case cases[] = {
      {"floor loads on members", {}, "DEAD", -65.0 - 9.0 - 4.0 - 24.0 - 36.0, -12.0 - 6.0},
      {"floor loads on plates", {false, false, 1}, "DEAD", -65.0 - 48.0 - 24.0 - 36.0, -12.0 - 12.0 - 6.0},
      {"construction stages", {true, false, 0}, "CSDead", -65.0 - 9.0 - 4.0 - 24.0 - 36.0, -12.0 - 6.0},
  };
  for (const Case& item : cases) {
    LoadedStore fixture;
    AddSixtyFiveUnderDead(fixture);
    CPBeamEle& first = *fixture.Store().beamElements.Find(kFloor1 + 1);
    fixture.AddUniformLoad(first.lineLoads, 1, -2, kvq::model::kLoadSelfWeight);
    fixture.AddUniformLoad(first.lineLoads, 1, -3, kvq::model::kLoadSlabOnSolidNodes);
    fixture.AddNodalLoad(kFloor1 + 2, 1, -1, kvq::model::kLoadSelfWeight);
    fixture.AddNodalLoad(kFloor1 + 9, 1, -100, kvq::model::kLoadFromHost);
    fixture.AddUniformLoad(fixture.AddColumnElement(kFloor1 + 11, 1, kFloor1 + 1).lineLoads, 2, -4,
                           kvq::model::kLoadFromHost);
    fixture.AddWallTopLoad(kFloor1 + 31, kFloor1 + 3, kFloor1 + 4, 1, -6, kvq::model::kLoadFromHost);
    fixture.AddWallTopLoad(kFloor1 + 31, kFloor1 + 3, kFloor1 + 4, 1, -1, kvq::model::kLoadSlabOnSolidNodes);
    fixture.AddSlab(kFloor1 + 21, {kFloor1 + 1, kFloor1 + 3, kFloor1 + 4, kFloor1 + 5}, 2, 0.5);
    fixture.Store().slabs.Find(kFloor1 + 21)->numberOnFloor = 1;  // the slab of the floor's room 1
    fixture.AddSlab(kFloor1 + 22, {kFloor1 + 1, kFloor1 + 3, kFloor1 + 4, kFloor1 + 5}, 1.5f, 0.25f);  // a stair's
    std::vector<std::string> notTotalled;
    const auto totals = StoreLoadTotals(fixture.Store(), item.settings, notTotalled);
    EXPECT_TRUE(notTotalled.empty()) << item.what;
    ASSERT_TRUE(totals.contains(item.deadCase)) << item.what;
    EXPECT_NEAR(totals.at(item.deadCase).fz, item.dead, 1e-4) << item.what;
    EXPECT_NEAR(totals.at("LIVE").fz, item.live, 1e-4) << item.what;
  }
}

// A stair's flight carries its own pressures over its sloping area, as fea.dat and the files load
// it: 4 m wide, rising 4 m over 3 m of plan, so 20 m² where its plan is 12 m²; 1.5 and 0.25 kN/m²
// give −30 and −5 kN. A room's slab, with floor loads on plates, counts over its plan area.
TEST(StoreLoadTotals, AStairsFlightCountsItsSlopingAreaARoomSlabItsPlanArea) {
  for (const bool stair : {true, false}) {
    LoadedStore fixture;
    fixture.AddNode(kFloor1 + 1, 0, 0, 3000);
    fixture.AddNode(kFloor1 + 2, 4000, 0, 3000);
    fixture.AddNode(kFloor1 + 3, 4000, 3000, 7000);
    fixture.AddNode(kFloor1 + 4, 0, 3000, 7000);
    fixture.AddSlab(kFloor1 + 21, {kFloor1 + 1, kFloor1 + 2, kFloor1 + 3, kFloor1 + 4}, 1.5f, 0.25f);
    if (!stair) fixture.Store().slabs.Find(kFloor1 + 21)->numberOnFloor = 1;
    std::vector<std::string> notTotalled;
    const auto totals = StoreLoadTotals(fixture.Store(), {false, false, 1}, notTotalled);
    const double area = stair ? 20.0 : 12.0;
    EXPECT_NEAR(totals.at("DEAD").fz, -1.5 * area, 1e-4) << stair;
    EXPECT_NEAR(totals.at("LIVE").fz, -0.25 * area, 1e-4) << stair;
  }
}

TEST(StoreLoadTotals, MemberLoadsInMemberAxesAreNamedNotTotalled) {
  LoadedStore fixture;
  CPBeamEle& element = fixture.AddBeamElement(kFloor1 + 1, kFloor1 + 1, kFloor1 + 2);
  fixture.AddUniformLoad(element.lineLoads, 101, 2, kvq::model::kLoadFromHost, 3);
  std::vector<std::string> notTotalled;
  const auto totals = StoreLoadTotals(fixture.Store(), {}, notTotalled);
  EXPECT_EQ(notTotalled, std::vector<std::string>{"a load in member axes on beam element 1000001"});
  EXPECT_FALSE(totals.contains("WIND+X"));
}

// A store read from the project's archive keeps no origin of its nodal loads: a column's own weight
// at its node i (500 × 500, 3 m of C30 at 25 kN/m³: 18.75 kN), which the file leaves to MIDAS, is
// then known by its value; a load of another value on that node still counts.
TEST(StoreLoadTotals, AColumnsOwnWeightIsKnownByItsValueWhenOriginsAreLost) {
  kvqSetPvel(801, 25.0f);
  kvqtest::AnalysisStoreBuilder builder;
  builder.Node(kFloor1 + 1, 0, 0, 3000);
  builder.Node(kFloor1 + 2, 0, 0, 0);
  CPMat& c30 = builder.Material(1, CPMat::kConcrete, 30);
  CPCL& column = builder.SegmentedColumn(kFloor1 + 21, {kFloor1 + 1, kFloor1 + 2}, kFloor1 + 31, &c30);
  CPSect& section = builder.Store().sections[1];
  section.id = 1;
  section.override = std::make_shared<geSect>(kvqtest::TestSection(1, {500, 500}));
  column.section = &section;
  ASSERT_NEAR(column.SelfWeight(), 18.75f, 1e-4);
  for (const float fz : {-column.SelfWeight(), -7.0f}) {
    CPLoadJD load;
    load.components[2] = fz;  // origin 0, as the archive gives it back
    CPDataSS& store = builder.Store();
    store.nodes.at(column.NodeI()).loads.push_back({1, &store.loads.NodalLoadAt(store.loads.AddLoad(1, load))});
  }
  StoreExportSettings settings;
  std::vector<std::string> notTotalled;
  EXPECT_NEAR(StoreLoadTotals(builder.Store(), settings, notTotalled).at("DEAD").fz, -25.75, 1e-3);
  settings.nodalOriginsUnknown = true;
  EXPECT_NEAR(StoreLoadTotals(builder.Store(), settings, notTotalled).at("DEAD").fz, -7.0, 1e-3);
}

}  // namespace
}  // namespace kvqtest::mgt
