// Column capital weights, hollow-slab stiffness and the stiffness of strengthened members: the
// formulas as tables of cases computed by hand, and each through the floor loader on the frame.
#include "LoadingFixture.h"

#include "building/ModelRelationData.h"
#include "generation/loading/ColumnCapitalFormulas.h"
#include "generation/loading/HollowSlabs.h"
#include "generation/loading/StrengtheningFormulas.h"
#include "model/CPLoad.h"

#include <cmath>

using namespace loadingtest;
using kvq::gen::CapitalRecord;
using kvq::gen::HollowSlabSection;
using kvq::gen::StrengthenedSection;

namespace {

// A 500 × 500 concrete column (E = 30000): Ic = Ic2 = 500⁴ / 12.
const StrengthenedSection kSquareColumn{500, 500, 500.0 * 500 * 500 * 500 / 12, 500.0 * 500 * 500 * 500 / 12, 30000};
// A 250 × 500 beam.
const StrengthenedSection kBeam250x500{500, 250, 250.0 * 500 * 500 * 500 / 12, 500.0 * 250 * 250 * 250 / 12, 30000};

struct EnlargedCase {
  const char* name;
  bool column;
  std::array<int32_t, 4> sizes;
  double k;
  double first, second;
};

TEST(StrengtheningFormulas, EnlargedSectionsGrowByTheCubeOfTheAddedDepth) {
  const EnlargedCase cases[] = {
      // 100 mm on each height face: c = 1.4, d = 1.
      {"column height faces", true, {0, 0, 100, 100}, 1.0, 2.744, 1.4},
      // Higher grade, twice the modulus: only the increase doubles.
      {"column new concrete", true, {0, 0, 100, 100}, 2.0, 4.488, 1.8},
      // 50 on each width face: d = 1.2.
      {"column width faces", true, {50, 50, 0, 0}, 1.0, 1.2, 1.728},
      // Beam, 50 at top and bottom: f = 1.2, o = 1.
      {"beam depth", false, {0, 50, 50, 0}, 1.0, 1.728, 1.2},
      // Beam, 50 wider: o = 1.2.
      {"beam width", false, {50, 0, 0, 0}, 1.0, 1.2, 1.728},
  };
  for (const EnlargedCase& c : cases) {
    const auto [first, second] = c.column ? kvq::gen::ColumnEnlargedFactors(kSquareColumn, c.sizes, c.k)
                                          : kvq::gen::BeamEnlargedFactors(kBeam250x500, c.sizes, c.k);
    EXPECT_NEAR(first, c.first, 1e-9) << c.name;
    EXPECT_NEAR(second, c.second, 1e-9) << c.name;
  }
}

TEST(StrengtheningFormulas, SteelShapesByPlacement) {
  // A = 1000 mm² at the corners of the 500 column: 1000 × 206000 × 500² / (Ic × 30000) = 0.32960.
  const double depthTerm = 0.3296;
  auto corners = kvq::gen::BuildStrengtheningShape({1, 1000, 2e6});
  ASSERT_TRUE(corners);
  auto factors = kvq::gen::ColumnSteelShapeFactors(kSquareColumn, *corners, 0);
  ASSERT_TRUE(factors);
  EXPECT_NEAR(factors->first, 1 + depthTerm, 1e-9);
  EXPECT_NEAR(factors->second, 1 + depthTerm, 1e-9);

  // Plates on faces with Is = 2e6 mm⁴: own term 2e6 × 206000 / (Ic × 30000) = 0.0026368.
  const double ownTerm = 0.0026368;
  auto plates = kvq::gen::BuildStrengtheningShape({2, 1000, 2e6});
  ASSERT_TRUE(plates);
  factors = kvq::gen::ColumnSteelShapeFactors(kSquareColumn, *plates, 0);
  ASSERT_TRUE(factors);
  EXPECT_NEAR(factors->first, 1 + depthTerm, 1e-9);
  EXPECT_NEAR(factors->second, 1 + ownTerm, 1e-9);
  factors = kvq::gen::ColumnSteelShapeFactors(kSquareColumn, *plates, 1);
  ASSERT_TRUE(factors);
  EXPECT_NEAR(factors->first, 1 + ownTerm, 1e-9);
  EXPECT_NEAR(factors->second, 1 + depthTerm, 1e-9);
  EXPECT_FALSE(kvq::gen::ColumnSteelShapeFactors(kSquareColumn, *plates, 2));

  // Both placements: the plates' rule is the one left.
  auto both = kvq::gen::BuildStrengtheningShape({3, 1000, 2e6});
  ASSERT_TRUE(both);
  EXPECT_NEAR(kvq::gen::ColumnSteelShapeFactors(kSquareColumn, *both, 0)->second, 1 + ownTerm, 1e-9);

  // Shapes that cannot be built: no placement, no area, too short a block.
  EXPECT_FALSE(kvq::gen::BuildStrengtheningShape({0, 1000, 2e6}));
  EXPECT_FALSE(kvq::gen::BuildStrengtheningShape({1, 0, 2e6}));
  EXPECT_FALSE(kvq::gen::BuildStrengtheningShape({1, 1000}));
}

TEST(StrengtheningFormulas, BeamTakesOnlyTheShapesThatExist) {
  // 1000 × 206000 × 500² / (2 × 30000 × Ic) with Ic = 250 × 500³ / 12: 0.32960.
  const auto shape = kvq::gen::BuildStrengtheningShape({1, 1000, 0});
  EXPECT_NEAR(kvq::gen::BeamSteelShapeFactor(kBeam250x500, {shape, shape}), 1.6592, 1e-9);
  EXPECT_NEAR(kvq::gen::BeamSteelShapeFactor(kBeam250x500, {std::nullopt, shape}), 1.3296, 1e-9);
  EXPECT_DOUBLE_EQ(kvq::gen::BeamSteelShapeFactor(kBeam250x500, {std::nullopt, std::nullopt}), 1.0);
}

TEST(CapitalFormulas, VolumesOfCapitalsAndHaunches) {
  struct Case {
    const char* name;
    CapitalRecord capital;
    double volume;
  } cases[] = {
      // 2 × 2 × 0.2 box, less the 0.25 m² column over 0.2 m.
      {"drop panel only", {1, 0, 0, 0, 2000, 2000, 200}, 0.75},
      // (0.75 + 0.25 + 2.25) × 0.5 / 3, less 0.25 × 0.5.
      {"sloped head only", {1, 1500, 1500, 500, 0, 0, 0}, 3.25 * 0.5 / 3 - 0.125},
      {"both", {1, 1500, 1500, 500, 2000, 2000, 200}, 3.25 * 0.5 / 3 + 0.8 - 0.175},
  };
  for (const Case& c : cases) EXPECT_NEAR(kvq::gen::CapitalVolume(c.capital, 500.0 * 500), c.volume, 1e-12) << c.name;

  // Vertical haunch (h1 300 long, h2 + h6 = 300) on a 250 wide beam: 300 × 250 × 300 × 5e-10.
  const std::vector<double> vertical{0, 300, 200, 0, 0, 0, 100, 0};
  EXPECT_NEAR(kvq::gen::HaunchVolume(vertical, {}, 250, 600), 0.01125, 1e-12);
  // Horizontal haunch over the 600 height: (h7 + h4) × H × h3 + (h6 + h2) × H × h1, × 5e-10.
  const std::vector<double> horizontal{0, 100, 50, 200, 100, 0, 50, 100};
  EXPECT_NEAR(kvq::gen::HaunchVolume({}, horizontal, 250, 600), (200.0 * 600 * 200 + 100.0 * 600 * 100) * 5e-10, 1e-12);
  EXPECT_DOUBLE_EQ(kvq::gen::HaunchVolume({}, {}, 250, 600), 0.0);

  EXPECT_DOUBLE_EQ(kvq::gen::CapitalEntry(10.0, 3.0), 7.0);
  EXPECT_DOUBLE_EQ(kvq::gen::CapitalEntry(0.0, 3.0), 0.0);  // an uncovered capital never lifts its column
}

TEST(HollowSlabFormulas, FactorsByMethodAndForm) {
  // A 100 × 100 void centred in a 200 slab with a 100 rib: k = 1 - 100⁴ / 200⁴ = 0.9375 either way.
  const HollowSlabSection centred{1, 100, 100, 100, 50, 50};
  for (int method : {1, 2}) {
    const auto stiffness = kvq::gen::HollowSlabStiffnessOf(centred, method);
    ASSERT_TRUE(stiffness) << method;
    EXPECT_EQ(stiffness->thickness, 200);
    EXPECT_NEAR(stiffness->factor, 0.9375, 1e-6) << method;
  }
  // Covers 75 and 25: Iv = 50² × 100 × 100 / 4 + 100 × 100³ / 12.
  const auto raised = kvq::gen::HollowSlabStiffnessOf({1, 100, 100, 100, 75, 25}, 1);
  ASSERT_TRUE(raised);
  EXPECT_NEAR(raised->factor, 1 - (6250000.0 + 1e8 / 12) / (200.0 * 200 * 200 * 200 / 12), 1e-6);
  // Open ribs: a T of flange 200 × 50 on a 100 rib, 200 deep.
  const auto ribs = kvq::gen::HollowSlabStiffnessOf({2, 100, 150, 100, 50, 0}, 2);
  ASSERT_TRUE(ribs);
  // Centroid from the top: (200×50×25 + 100×150×125) / 25000 = 85; I = 200×50³/12 + 10000×60²
  //   + 100×150³/12 + 15000×40² = 90,208,333.3.
  EXPECT_NEAR(ribs->factor, 90208333.33 / (200.0 * 200 * 200 * 200 / 12), 1e-6);
  EXPECT_FALSE(kvq::gen::HollowSlabStiffnessOf({3, 100, 100, 100, 50, 50}, 1));
}

class CapitalsAndStrengthening : public LoadingTest {};

TEST_F(CapitalsAndStrengthening, StrengthenedColumnsAndBeamsOfTheFrame) {
  json document = FrameDocument(1);
  document["strengthening"] = {
      {{"member", 1201}, {"words", {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100}}},
      {{"member", 1301}, {"words", {30}}, {"shapes", {{1, 1000, 0}, {0, 0, 0}}}},
  };
  Load(document);
  const CPCL* column = ColumnOf(store, 1, 1201);
  ASSERT_NE(column, nullptr);
  EXPECT_NEAR(column->factorI3, 2.744f, 1e-5);
  EXPECT_NEAR(column->factorI2, 1.4f, 1e-5);
  EXPECT_FLOAT_EQ(ColumnOf(store, 1, 1202)->factorI3, 1.0f);
  const CPBE* beam = store.beams.Find(FloorId(1, 1));
  ASSERT_NE(beam, nullptr);
  // 250 × 600 beam of C30 concrete: 1000 × 206000 × 600² / (2 × E × 250 × 600³ / 12).
  const double e = beam->material->ElasticModulus();
  EXPECT_NEAR(beam->factorI3, 1 + 1000.0 * 206000 * 600 * 600 / (2 * e * 250.0 * 600 * 600 * 600 / 12), 1e-5);
  EXPECT_FLOAT_EQ(beam->factorI2, 1.0f);
}

TEST_F(CapitalsAndStrengthening, CapitalWeightGoesOnTheColumnTopForTheCoveredShare) {
  json document = FrameDocument(1);
  document["parameters"] = {{"801", {{"float", 25.0}}}};
  auto& columns = document["standardFloors"][0]["columns"];
  // A 2000 × 2000 × 200 drop panel, a quarter of it covered: 0.25 × 25 × 0.75 = 4.6875 kN.
  columns[0]["capital"] = {1, 0, 0, 0, 2000, 2000, 200};
  columns[0]["capitalCut"] = {json::array(), {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}};
  // A capital with no outline on the floor: no weight, and never an upward load.
  columns[1]["capital"] = {1, 1500, 1500, 500, 0, 0, 0};
  document["standardFloors"][0]["beams"][0]["sect"] = 1;
  AddArrayProperty(document, 1301, "beamjy2", {0, 300, 200, 0, 0, 0, 100, 0});
  Load(document);
  auto deadLoadAt = [&](int32_t node) {
    double fz = 0;
    for (const auto& entry : Node(node).loads)
      if (entry.loadCase == 1 && entry.load->origin == kvq::model::kLoadSelfWeight) fz += entry.load->components[2];
    return fz;
  };
  EXPECT_NEAR(deadLoadAt(FloorId(1, 1)), -4.6875, 1e-5);
  EXPECT_GE(deadLoadAt(FloorId(1, 2)), 0.0);
  EXPECT_NEAR(deadLoadAt(FloorId(1, 2)), 0.0, 1e-9);
  EXPECT_NEAR(deadLoadAt(FloorId(1, 3)), 0.0, 1e-9);
}

TEST_F(CapitalsAndStrengthening, HollowRoomsOfTheFloor) {
  json document = FrameDocument(1);
  document["hollowSlabDefs"] = {{{"form", 1}, {"values", {100, 100, 100, 50, 50}}},
                                {{"form", 3}, {"values", {100, 100, 100, 50, 50}}}};
  document["standardFloors"][0]["rooms"] = {
      {{"id", 1601}, {"thickness", 120}, {"edges", {1, 4, 2, 3}}, {"hollowSlab", 1}},
      {{"id", 1602}, {"thickness", 120}, {"edges", {1, 4, 2, 3}}, {"hollowSlab", 2}},
      {{"id", 1603}, {"thickness", 120}, {"edges", {1, 4, 2, 3}}}};
  Install(document);
  Get()->ReadModel();
  Get()->ReadFlr(1);
  LogRecorder log;
  CPProcSS pipeline(&store);
  std::map<int32_t, kvq::gen::HollowSlabStiffness> rooms;
  ReadHollowSlabStiffness(pipeline, rooms);
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms.at(1).thickness, 200);
  EXPECT_NEAR(rooms.at(1).factor, 0.9375f, 1e-6);
  const auto warnings = log.At(KVQLogNS::WARN);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(L"1602"), std::wstring::npos);
}

}  // namespace
