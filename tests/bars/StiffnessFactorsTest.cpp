/*
 * Checks the six stiffness factors a member gets from host parameters, design code, material and
 * special definitions. Each test sets these up first and then calls ReadSpecialProperties(), which
 * stores the result in stiffFactors; inputs changed afterwards would not be seen. Two tables cover
 * the plain cases for beams, columns and braces. The composite tests recompute the ratios of a
 * steel-encased section by hand, and one test compares FilledStiffFactors(), which returns the
 * factors without storing them, with the stored result.
 */
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"

#include "BarTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace kvq::model;

namespace {

using bartest::BarModel;
using bartest::CodeType;
using bartest::MakeMaterial;
using Factors = StiffnessFactors;

constexpr int32_t kFactorsHost = 77;

// Uses EXPECT, so one run reports each wrong entry by index. Entry 0 is scaled by the axial
// parameters, entry 3 by the torsion ones, and entries 4 and 5 are bending about axes 2 and 3, as
// the factorI2 and factorI3 rows show.
void ExpectFactors(const Factors& actual, const Factors& expected) {
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(actual[k], expected[k]) << "factor " << k;
}

// One row of inputs and the factors they must give. The steel flag picks a material with only a
// steel grade (345) or only a concrete grade (30).
struct BeamCase {
  const char* name;
  int codeType;
  bool steel;
  float amplify;
  bool composite;
  bool coupling;
  float factorI2, factorI3;
  Factors barRig;  // -1 where the engineer gave nothing
  bool portalFrame;
  Factors expected;
};

// Amplification and reduction multiply: under code 1 a concrete beam gets 2.0 × 0.6 = 1.2 in
// bending and a steel one 2.0 × 0.8 = 1.6, while a portal-frame steel beam gets 2.0 × 0.7 = 1.4. A
// value from the engineer replaces the computed factor and is not amplified.
TEST(StiffnessFactors, BeamTable) {
  const Factors none{-1, -1, -1, -1, -1, -1};
  const BeamCase cases[] = {
      {"concrete, amplified", 0, false, 2.0f, false, false, 1, 1, none, false, {1, 1, 1, 1, 2, 2}},
      {"composite beam: I2 not amplified", 0, false, 2.0f, true, false, 1, 1, none, false, {1, 1, 1, 1, 1, 2}},
      {"coupling beam: nothing amplified", 0, false, 2.0f, false, true, 1, 1, none, false, {1, 1, 1, 1, 1, 1}},
      {"engineer's I3 is not amplified",
       0,
       false,
       2.0f,
       false,
       false,
       1,
       1,
       {-1, -1, -1, -1, -1, 0.8f},
       false,
       {1, 1, 1, 1, 2, 0.8f}},
      {"code 1 concrete", 1, false, 2.0f, false, false, 1, 1, none, false, {1, 1, 1, 0.4f, 1.2f, 1.2f}},
      {"code 1 steel", 1, true, 2.0f, false, false, 1, 1, none, false, {0.9f, 1, 1, 1, 1.6f, 1.6f}},
      {"bending multipliers", 0, false, 1.0f, false, false, 1.5f, 1, none, false, {1, 1, 1, 1, 1.5f, 1}},
      {"multipliers of 1 or less scale nothing",
       0,
       false,
       1.0f,
       false,
       false,
       0.5f,
       0.8f,
       none,
       false,
       {1, 1, 1, 1, 1, 1}},
      {"portal-frame steel beam", 0, true, 2.0f, false, false, 1, 1, none, true, {0.5f, 1, 1, 1, 1.4f, 1.4f}},
      {"portal-frame switch on a concrete beam", 0, false, 1.0f, false, false, 1, 1, none, true, {1, 1, 1, 1, 1, 1}},
  };
  for (const BeamCase& c : cases) {
    SCOPED_TRACE(c.name);
    BarModel model;
    // The values differ from one another, so a factor taken from the wrong parameter shows up in
    // the result.
    model.host.parameters = {{674, 0.4f},  {678, 0.6f},  {677, 0.9f}, {676, 0.8f},
                             {1609, 1.0f}, {1612, 0.7f}, {1613, 0.5f}};
    if (!c.portalFrame) model.host.parameters[1609] = 0.0f;
    // Kept in a named variable so that it lives until the end of the loop pass; a temporary would
    // be gone before the factors are read.
    CodeType code(c.codeType);
    CPMat material = c.steel ? MakeMaterial(0, 345) : MakeMaterial(30, 0);
    CPBE beam;
    beam.hostEntityId = kFactorsHost;
    beam.material = &material;
    beam.stiffAmplify = c.amplify;
    beam.couplingBeam = c.coupling ? 1 : 0;
    beam.factorI2 = c.factorI2;
    beam.factorI3 = c.factorI3;
    // Set for every row; entries of -1 leave the computed factor in place.
    model.definitions.BarRig(kFactorsHost, c.barRig);
    if (c.composite) model.definitions.Composite(kFactorsHost);
    // Every row carries the mark -1, so the portal-frame rows are decided by parameter 1609 and
    // the material alone.
    model.definitions.Beam(kFactorsHost, [](SpecialDefine::SBeam& beam) { beam.plasticDissipative = -1; });
    beam.ReadSpecialProperties();
    ExpectFactors(beam.stiffFactors, c.expected);
  }
}

// One row for a column and a brace with the same inputs; separate expectations show where the two
// kinds part.
struct BarCase {
  const char* name;
  int codeType;
  bool steel;
  bool portalFrame;
  float factorI3;
  Factors column;
  Factors brace;
};

// Columns and braces agree on steel but not on concrete: under code 1 only the column takes 0.3 in
// torsion and 0.6 in bending. The factorI3 of 1.5 is set on both members, yet only the column uses
// it.
TEST(StiffnessFactors, ColumnAndBraceTable) {
  const BarCase cases[] = {
      {"no definitions", 0, false, false, 1, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
      {"code 1 concrete: braces keep their factors",
       1,
       false,
       false,
       1,
       {1, 1, 1, 0.3f, 0.6f, 0.6f},
       {1, 1, 1, 1, 1, 1}},
      {"code 1 steel", 1, true, false, 1, {0.9f, 1, 1, 1, 0.8f, 0.8f}, {0.9f, 1, 1, 1, 0.8f, 0.8f}},
      {"portal-frame steel member", 0, true, true, 1, {0.5f, 1, 1, 1, 0.7f, 0.7f}, {0.5f, 1, 1, 1, 0.7f, 0.7f}},
      {"I3 multiplier: columns only", 0, false, false, 1.5f, {1, 1, 1, 1, 1, 1.5f}, {1, 1, 1, 1, 1, 1}},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    BarModel model;
    model.host.parameters = {{670, 0.6f}, {675, 0.3f}, {677, 0.9f}, {676, 0.8f}, {1612, 0.7f}, {1613, 0.5f}};
    model.host.parameters[1609] = c.portalFrame ? 1.0f : 0.0f;
    // The portal-frame defaults apply with a mark of 1 here and of -1 on the brace below; neither
    // mark matters while parameter 1609 is 0.
    model.definitions.Column(kFactorsHost, [](SpecialDefine::SColumn& column) { column.plasticDissipative = 1; });
    model.definitions.Brace(kFactorsHost, [](SpecialDefine::SBrace& brace) { brace.plasticDissipative = -1; });
    CodeType code(c.codeType);
    CPMat material = c.steel ? MakeMaterial(0, 345) : MakeMaterial(30, 0);
    CPCL column;
    CPBR brace;
    // The casts give the list a single element type; without them the loop could not deduce one
    // from a column and a brace pointer.
    for (CPBar* bar : {static_cast<CPBar*>(&column), static_cast<CPBar*>(&brace)}) {
      bar->hostEntityId = kFactorsHost;
      bar->material = &material;
      bar->factorI3 = c.factorI3;
      bar->ReadSpecialProperties();
    }
    ExpectFactors(column.stiffFactors, c.column);
    ExpectFactors(brace.stiffFactors, c.brace);
  }
}

// A concrete-filled steel tube in a circular concrete section: 800 outside, tube 600 × 20.
TEST(StiffnessFactors, CompositeSectionWithAnInnerCore) {
  BarModel model;
  auto section = MakeSection(kShapeCircleEncasedPipe, {800, 600, 20, 0});
  CPMat material = MakeMaterial(30, 0);
  const CompositeParts p = PartsOf(*section);
  // With no encased steel the section would not be composite and the formulas below would test
  // nothing.
  ASSERT_GT(p.steelArea, 0.0);
  const double pi = 3.1415926535898;
  const double ec = material.ElasticModulus();
  const double ei = ConcreteElasticModulus(60);
  // The core is used as a diameter d: area πd²/4, second moment πd⁴/64 (0.015625 is 1/64). For d =
  // 560 the area is about 246 301 mm².
  const double ao = p.core * p.core * pi * 0.25;
  const double io = p.core * pi * p.core * p.core * p.core * 0.015625;
  // Each part counts with its own modulus: the steel, the concrete inside the tube, and the outer
  // concrete as what is left of the gross area. Dividing by the gross section at the outer
  // concrete's modulus gives the factor.
  const double axial = (p.steelArea * 206000 + ei * ao + ec * (p.area - p.steelArea - ao)) / (ec * p.area);
  const double bending = (p.steelI * 206000 + ei * io + ec * (p.ic - p.steelI - io)) / (ec * p.ic);
  // The same sum with shear moduli, taken as 0.4 of the elastic modulus for concrete and 79000 for
  // steel.
  const double shear =
      (ei * ao * 0.4 + p.steelArea * 79000 + ec * (p.area - p.steelArea - ao) * 0.4) / (ec * p.area * 0.4);
  // A ratio of 1 could not be told from a factor that was never adjusted.
  ASSERT_GT(axial, 1.0);

  model.definitions.Column(kFactorsHost, [](SpecialDefine::SColumn& column) { column.innerConcreteGrade = 60; });
  model.definitions.Brace(kFactorsHost, [](SpecialDefine::SBrace& brace) { brace.innerConcreteGrade = 60; });
  CPCL column;
  CPBR brace;
  for (CPBar* bar : {static_cast<CPBar*>(&column), static_cast<CPBar*>(&brace)}) {
    bar->hostEntityId = kFactorsHost;
    bar->material = &material;
    bar->section = section.get();
    bar->ReadSpecialProperties();
    EXPECT_NEAR(bar->stiffFactors[kAxialFactor], axial, 1e-5);
    // A circular section bends alike about both axes, so one hand value serves for both bending
    // factors.
    EXPECT_NEAR(bar->stiffFactors[kBending2Factor], bending, 1e-5);
    EXPECT_NEAR(bar->stiffFactors[kBending3Factor], bending, 1e-5);
    EXPECT_NEAR(bar->stiffFactors[kShear2Factor], shear, 1e-5);
    EXPECT_NEAR(bar->stiffFactors[kShear3Factor], shear, 1e-5);
    EXPECT_FLOAT_EQ(bar->stiffFactors[kTorsionFactor], 1.0f);
  }
  ASSERT_TRUE(column.compositeRatios);
  CPCL copy = column;
  // Compares the pointers and not the values, so the copy must hold the very same ratios object.
  EXPECT_EQ(copy.compositeRatios, column.compositeRatios) << "a copy shares the ratios";

  // An inner grade equal to the material's makes no ratios.
  model.definitions.Column(kFactorsHost, [](SpecialDefine::SColumn& column) { column.innerConcreteGrade = 30; });
  CPCL plain;
  plain.hostEntityId = kFactorsHost;
  plain.material = &material;
  plain.section = section.get();
  // The multiplier shows that the ordinary factors are still worked out when no ratios are made.
  plain.factorI3 = 1.5f;
  plain.ReadSpecialProperties();
  EXPECT_FALSE(plain.compositeRatios);
  ExpectFactors(plain.stiffFactors, {1, 1, 1, 1, 1, 1.5f});
}

// The factors computed for a reader (an exporter) equal the stored ones and leave the member as
// it is: no factors stored, no ratios attached; the ratios go to the holder given.
TEST(StiffnessFactors, ComputedWithoutChangingTheMember) {
  // Members come in pairs with equal inputs: one of each pair reads and stores its factors, the
  // other only computes them.
  BarModel model;
  auto section = MakeSection(kShapeCircleEncasedPipe, {800, 600, 20, 0});
  CPMat material = MakeMaterial(30, 0);
  model.definitions.Column(kFactorsHost, [](SpecialDefine::SColumn& column) { column.innerConcreteGrade = 60; });
  model.definitions.Brace(kFactorsHost, [](SpecialDefine::SBrace& brace) { brace.innerConcreteGrade = 60; });
  CPCL column, storedColumn;
  CPBR brace, storedBrace;
  CPBE beam, storedBeam;
  for (CPBar* bar : {static_cast<CPBar*>(&column), static_cast<CPBar*>(&storedColumn), static_cast<CPBar*>(&brace),
                     static_cast<CPBar*>(&storedBrace), static_cast<CPBar*>(&beam), static_cast<CPBar*>(&storedBeam)}) {
    bar->hostEntityId = kFactorsHost;
    bar->material = &material;
    bar->section = section.get();
    bar->factorI3 = 1.5f;
  }
  // Amplification on a beam that is not a coupling beam moves its factors away from 1, so the
  // comparison says something for beams as well.
  beam.couplingBeam = storedBeam.couplingBeam = 0;
  beam.stiffAmplify = storedBeam.stiffAmplify = 2.0f;
  storedColumn.ReadSpecialProperties();
  storedBrace.ReadSpecialProperties();
  storedBeam.ReadSpecialProperties();

  std::shared_ptr<CompositeRatios> columnRatios, braceRatios;
  // Compared exactly, without a tolerance: both routes must arrive at the same floats.
  EXPECT_EQ(column.FilledStiffFactors(columnRatios), storedColumn.stiffFactors);
  EXPECT_EQ(brace.FilledStiffFactors(braceRatios), storedBrace.stiffFactors);
  EXPECT_EQ(beam.FilledStiffFactors(), storedBeam.stiffFactors);
  EXPECT_NE(storedColumn.stiffFactors[kAxialFactor], 1.0f) << "the ratios count";
  ASSERT_TRUE(columnRatios);
  ASSERT_TRUE(braceRatios);
  ASSERT_TRUE(storedColumn.compositeRatios);
  // Compares the contents, since the two members hold separate objects.
  EXPECT_EQ(*columnRatios, *storedColumn.compositeRatios);
  // A member whose factors were never read holds -1, which no computed factor in these tests
  // equals.
  for (const CPBar* bar : {static_cast<const CPBar*>(&column), static_cast<const CPBar*>(&brace),
                           static_cast<const CPBar*>(&beam)})
    EXPECT_EQ(bar->stiffFactors[kAxialFactor], -1.0f) << "nothing stored";
  EXPECT_FALSE(column.compositeRatios);
  EXPECT_FALSE(brace.compositeRatios);
}

// The switch is on and the beam is steel, but its mark is 2. It therefore keeps the plain
// amplification of 2; with the portal-frame defaults it would get 0.5 axially and 1.4 in bending.
TEST(StiffnessFactors, PortalFrameDefaultsNeedTheBeamsOwnMark) {
  BarModel model;
  model.host.parameters = {{1609, 1.0f}, {1612, 0.7f}, {1613, 0.5f}};
  CPMat steel = MakeMaterial(0, 345);
  CPBE beam;
  beam.hostEntityId = kFactorsHost;
  beam.material = &steel;
  beam.stiffAmplify = 2.0f;
  model.definitions.Beam(kFactorsHost, [](SpecialDefine::SBeam& beam) { beam.plasticDissipative = 2; });
  beam.ReadSpecialProperties();
  ExpectFactors(beam.stiffFactors, {1, 1, 1, 1, 2, 2});
}

// A column of the test's host entity on the section and material given, its factors read.
CPCL ColumnWithFactors(CPSect& section, CPMat& material) {
  // The column keeps pointers to the section and material, so both must outlive the returned
  // value, and the definitions must be in place before the call.
  CPCL column;
  column.hostEntityId = kFactorsHost;
  column.material = &material;
  column.section = &section;
  column.ReadSpecialProperties();
  return column;
}

// A rectangular section around a round tube bends differently about its two axes.
TEST(StiffnessFactors, CompositeRatiosAboutEachAxis) {
  BarModel model;
  auto section = MakeSection(kShapeRectEncasedPipe, {800, 1200, 400, 12});
  CPMat material = MakeMaterial(30, 0);
  const CompositeParts p = PartsOf(*section);
  // With equal second moments, swapped axes would go unnoticed.
  ASSERT_NE(p.ic, p.ic2);
  const double pi = 3.1415926535898;
  const double ec = material.ElasticModulus();
  const double ei = ConcreteElasticModulus(60);
  // The core is round, so this one value enters both ratios; only the steel and gross second
  // moments change with the axis.
  const double io = p.core * pi * p.core * p.core * p.core * 0.015625;
  const double about2 = (p.steelI * 206000 + ei * io + ec * (p.ic - p.steelI - io)) / (ec * p.ic);
  const double about3 = (p.steelI2 * 206000 + ei * io + ec * (p.ic2 - p.steelI2 - io)) / (ec * p.ic2);
  model.definitions.Column(kFactorsHost, [](SpecialDefine::SColumn& column) { column.innerConcreteGrade = 60; });
  const CPCL column = ColumnWithFactors(*section, material);
  EXPECT_NEAR(column.stiffFactors[kBending2Factor], about2, 1e-5);
  EXPECT_NEAR(column.stiffFactors[kBending3Factor], about3, 1e-5);
}

// The outer concrete's modulus is the divisor in every ratio. At 0 the ratios would be infinite or
// NaN, so none are attached and the factors stay finite.
TEST(StiffnessFactors, CompositeSectionOfAMaterialWithoutModulusMakesNoRatios) {
  BarModel model;
  auto section = MakeSection(kShapeRectEncasedPipe, {800, 800, 400, 12});
  CPMat material = MakeMaterial(30, 0);
  material.kind = CPMat::kUserDefined;
  material.properties = {2.5, 25.0, 0.0, 0.2, 1e-5};  // elastic modulus 0
  model.definitions.Column(kFactorsHost, [](SpecialDefine::SColumn& column) { column.innerConcreteGrade = 60; });
  const CPCL column = ColumnWithFactors(*section, material);
  EXPECT_FALSE(column.compositeRatios);
  for (float factor : column.stiffFactors) EXPECT_TRUE(std::isfinite(factor));
}

}  // namespace
