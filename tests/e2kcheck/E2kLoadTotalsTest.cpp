// The load totals of an .e2k file, pinned by hand, and the same loads in a store through the ETABS
// exporter's filters.
#include "E2kFixtures.h"
#include "E2kLoadTotals.h"
#include "E2kReader.h"
#include "LoadedStoreFixture.h"
#include "StoreLoadTotals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kvqtest::e2k {
namespace {

void ExpectTotal(const std::map<std::string, LoadTotal>& totals, const std::string& pattern, double fx, double fy,
                 double fz, const std::string& what) {
  ASSERT_TRUE(totals.contains(pattern)) << what << ": " << pattern;
  const LoadTotal& total = totals.at(pattern);
  EXPECT_NEAR(total.fx, fx, 1e-6) << what << ": " << pattern;
  EXPECT_NEAR(total.fy, fy, 1e-6) << what << ": " << pattern;
  EXPECT_NEAR(total.fz, fz, 1e-6) << what << ": " << pattern;
}

// DEAD: -30000 on the beam, -72000 on the floor, -12500 at point 3. LIVE: -9000 and -1000 on the
// beam, -18000 in y on the wall. The 2013 frame's Chinese-named pattern: 1 N/mm over 6000 mm.
TEST(E2kLoadTotals, HandMadeFramesOfBothVersions) {
  for (const std::string_view text : {kClean92, kClean2013}) {
    const std::string what = text == kClean92 ? "ETABS 9.2" : "ETABS 2013";
    std::vector<E2kFinding> findings;
    const auto totals = E2kLoadTotals(ReadE2k(MgtBytes(text)), findings);
    EXPECT_TRUE(findings.empty()) << what;
    ExpectTotal(totals, "DEAD", 0.0, 0.0, -114500.0, what);
    ExpectTotal(totals, "LIVE", 0.0, -18000.0, -10000.0, what);
    if (text == kClean2013) {
      ExpectTotal(totals, "活荷2", 0.0, 0.0, -6000.0, what);
      ExpectTotal(totals, "WIND1X", 0.0, 0.0, 0.0, what);  // a pattern without loads totals 0
    }
  }
}

// Where the ends of a line stand: a point's offset lowers it on its story, a line's first point lies
// its number of stories below; loads along the line, in global directions and at relative positions.
TEST(E2kLoadTotals, LineLengthsDirectionsAndPositions) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    double fx, fy, fz;
  };
  const char* beamLoad = "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"GRAV\" LC \"DEAD\" FVAL 5.000000";
  const Case cases[] = {
      // The column C1 from BASE to STORY1 is 3000 mm long.
      {"a column load along its axis", beamLoad,
       "LINELOAD  \"C1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"1\" LC \"DEAD\" FVAL 5.000000", 0.0, 0.0, -72000.0 - 12500.0 + 15000.0},
      // The beam's second end on a point 800 mm below the story: 6000 in x and -800 in z.
      {"an offset point", "LINE  \"B1\"  BEAM  \"1\"  \"2\"  0", "LINE  \"B1\"  BEAM  \"1\"  \"5\"  0\nPOINT \"5\"  6000 0 800",
       0.0, 0.0, -5.0 * std::sqrt(6000.0 * 6000.0 + 800.0 * 800.0) - 72000.0 - 12500.0},
      {"a global X load with RDSTART and RDEND", beamLoad,
       "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"X\" LC \"DEAD\" FVAL 5.000000 RDSTART 0.25 RDEND 0.75", 15000.0,
       0.0, -72000.0 - 12500.0},
      // A frame's axis 2 is up for the level beam B1 (ANG 0), its axis 3 = 1 x 2 is -Y; ANG 90 turns
      // axis 2 onto -Y. The column C1 (axis 1 up, ANG 90) has axis 2 along +Y and axis 3 along -X.
      {"a beam's axis 2", beamLoad, "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"2\" LC \"DEAD\" FVAL 5.000000",
       0.0, 0.0, 30000.0 - 72000.0 - 12500.0},
      {"a beam's axis 3", beamLoad, "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"3\" LC \"DEAD\" FVAL 5.000000",
       0.0, -30000.0, -72000.0 - 12500.0},
      {"a turned beam's axis 2", "LENGTHOFFI 0 LENGTHOFFJ 0 ANG 0 MINNUMSTA 9",
       "LENGTHOFFI 0 LENGTHOFFJ 0 ANG 90 MINNUMSTA 9\nLINELOAD  \"B1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"2\" LC \"DEAD\" "
       "FVAL 1.000000",
       0.0, -6000.0, -30000.0 - 72000.0 - 12500.0},
      {"a column's axis 2", beamLoad, "LINELOAD  \"C1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"2\" LC \"DEAD\" FVAL 5.000000",
       0.0, 15000.0, -72000.0 - 12500.0},
      {"a column's axis 3", beamLoad, "LINELOAD  \"C1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"3\" LC \"DEAD\" FVAL 5.000000",
       -15000.0, 0.0, -72000.0 - 12500.0},
      {"a moment carries no force", beamLoad,
       "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"UNIFM\" DIR \"GRAV\" LC \"DEAD\" MVAL 5.000000", 0.0, 0.0, -72000.0 - 12500.0},
  };
  for (const Case& item : cases) {
    std::vector<E2kFinding> findings;
    const auto totals = E2kLoadTotals(ReadE2k(MgtBytes(ReplacedOnce(kClean92, item.from, item.to))), findings);
    EXPECT_TRUE(findings.empty()) << item.what;
    ExpectTotal(totals, "DEAD", item.fx, item.fy, item.fz, item.what);
  }
}

// A load in a direction the reader does not place (a projected one) is named, not guessed.
TEST(E2kLoadTotals, LoadsNotTotalledAreFindings) {
  const std::string text = ReplacedOnce(kClean92, "TYPE \"UNIFF\" DIR \"GRAV\" LC \"DEAD\" FVAL 5.000000",
                                        "TYPE \"UNIFF\" DIR \"GRAVPROJ\" LC \"DEAD\" FVAL 5.000000");
  std::vector<E2kFinding> findings;
  const auto totals = E2kLoadTotals(ReadE2k(MgtBytes(text)), findings);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(DescribeFinding(findings.front()),
            "line " + std::to_string(LineHolding(text, "DIR \"GRAVPROJ\"")) +
                ": LINELOAD direction \"GRAVPROJ\" is not totalled");
  ExpectTotal(totals, "DEAD", 0.0, 0.0, -72000.0 - 12500.0, "the projected load left out");
}

// The options a file shows decide the store's filters.
TEST(E2kLoadTotals, SettingsShownByTheFile) {
  const mgt::StoreExportSettings clean92 = SettingsShownByE2k(ReadE2k(MgtBytes(kClean92)));
  EXPECT_EQ(clean92.floorLoadMode, 1);
  EXPECT_TRUE(clean92.selfWeightLoads);
  EXPECT_TRUE(clean92.nodalWindLoads);
  EXPECT_TRUE(clean92.baseNodesUnloaded);
  const mgt::StoreExportSettings clean2013 = SettingsShownByE2k(ReadE2k(MgtBytes(kClean2013)));
  EXPECT_FALSE(clean2013.nodalWindLoads);
  const std::string massFromLoads = ReplacedOnce(
      ReplacedOnce(kClean92, "SOURCE \"MASS\"", "SOURCE \"LOADS\""), "TYPE \"UNIFF\"  DIR \"GRAV\"  LC \"DEAD\"",
      "TYPE \"UNIFF\"  DIR \"Z\"  LC \"DEAD\"");
  const mgt::StoreExportSettings loads = SettingsShownByE2k(ReadE2k(MgtBytes(massFromLoads)));
  EXPECT_FALSE(loads.selfWeightLoads);
  EXPECT_EQ(loads.floorLoadMode, 0);
}

// The loads in a store: -5 kN/m on a 6 m beam element, 3 kN/m² on a 6 × 4 m slab with floor
// loads on the slabs, -12.5 kN on a node of floor 1: -114.5 kN, the file's -114500 N.
TEST(E2kLoadTotals, SameLoadsInStoreAndFileTotalTheSame) {
  LoadedStore fixture;
  fixture.AddUniformLoad(fixture.AddBeamElement(kFloor1 + 1, kFloor1 + 1, kFloor1 + 3).lineLoads, 1, -5,
                         kvq::model::kLoadFromHost);
  fixture.AddSlab(kFloor1 + 21, {kFloor1 + 1, kFloor1 + 3, kFloor1 + 4, kFloor1 + 5}, 3, 0);
  fixture.Store().slabs.Find(kFloor1 + 21)->numberOnFloor = 1;  // the slab of the floor's room 1
  fixture.AddNodalLoad(kFloor1 + 4, 1, -12.5, kvq::model::kLoadFromHost);
  const E2kFile file = ReadE2k(MgtBytes(kClean92));
  std::vector<std::string> notTotalled;
  const auto store = InNewtons(StoreLoadTotals(fixture.Store(), SettingsShownByE2k(file), notTotalled));
  EXPECT_TRUE(notTotalled.empty());
  std::vector<E2kFinding> findings;
  const auto totals = E2kLoadTotals(file, findings);
  ExpectTotal(store, "DEAD", 0.0, 0.0, -114500.0, "store");
  EXPECT_TRUE(mgt::CompareLoadTotals({{"DEAD", totals.at("DEAD")}}, {{"DEAD", store.at("DEAD")}}, 1e-4, "N").empty());
}

// The ETABS exporter's filters beside the -114.5 kN: a load on a base node (floor 0), a self-weight
// load (counted when masses come from the model), a nodal wind load (left out when ETABS computes the
// wind) and a nodal load from a slab (left out with floor loads on the slabs).
TEST(E2kLoadTotals, EtabsFiltersDecideWhichStoreLoadsCount) {
  struct Case {
    const char* what;
    bool selfWeightLoads;
    bool nodalWindLoads;
    int floorLoadMode;
    double dead, wind;
  };
  const Case cases[] = {
      {"masses from the model, wind as loads, floor loads on slabs", true, true, 1, -114.5 - 2.0, -7.0},
      {"masses from loads, wind computed by ETABS", false, false, 1, -114.5, 0.0},
      {"floor loads on members", false, true, 0, -114.5 + 72.0 - 3.0, -7.0},
  };
  for (const Case& item : cases) {
    LoadedStore fixture;
    fixture.AddUniformLoad(fixture.AddBeamElement(kFloor1 + 1, kFloor1 + 1, kFloor1 + 3).lineLoads, 1, -5,
                           kvq::model::kLoadFromHost);
    fixture.AddSlab(kFloor1 + 21, {kFloor1 + 1, kFloor1 + 3, kFloor1 + 4, kFloor1 + 5}, 3, 0);
    fixture.Store().slabs.Find(kFloor1 + 21)->numberOnFloor = 1;  // the slab of the floor's room 1
    fixture.AddNodalLoad(kFloor1 + 4, 1, -12.5, kvq::model::kLoadFromHost);
    fixture.AddNodalLoad(1, 1, -100, kvq::model::kLoadFromHost);
    fixture.AddNodalLoad(kFloor1 + 2, 1, -2, kvq::model::kLoadSelfWeight);
    fixture.AddNodalLoad(kFloor1 + 2, 101, -7, kvq::model::kLoadFromHost);
    fixture.AddNodalLoad(kFloor1 + 5, 1, -3, kvq::model::kLoadSlabOnSolidNodes);
    mgt::StoreExportSettings settings;
    settings.selfWeightLoads = item.selfWeightLoads;
    settings.nodalWindLoads = item.nodalWindLoads;
    settings.floorLoadMode = item.floorLoadMode;
    settings.baseNodesUnloaded = true;
    settings.slabNodalLoadsDropped = true;
    std::vector<std::string> notTotalled;
    const auto totals = StoreLoadTotals(fixture.Store(), settings, notTotalled);
    ASSERT_TRUE(totals.contains("DEAD")) << item.what;
    EXPECT_NEAR(totals.at("DEAD").fz, item.dead, 1e-4) << item.what;
    EXPECT_NEAR(totals.contains("WIND+X") ? totals.at("WIND+X").fz : 0.0, item.wind, 1e-4) << item.what;
  }
}

}  // namespace
}  // namespace kvqtest::e2k
