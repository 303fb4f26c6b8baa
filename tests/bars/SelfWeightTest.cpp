/*
 * Pins down the weight in kN that SelfWeight() returns for a beam, a column and a brace. The
 * fixture gives the three members one host entity id, so each test steers the result by changing
 * the host model or the definitions under that id and calling again. Nothing is refreshed between
 * calls, so the expectations depend on the order of the changes within a test. Expected values are
 * built by hand in metres and kN from sections given in millimetres.
 */
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/ElementTypeCode.h"

#include "BarTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bartest::BarModel;
using bartest::MakeMaterial;

constexpr int32_t kSelfWeightHost = 55;

// Concrete 25 kN/m³ and steel 78 kN/m³; a 6000 mm beam (nodes numbered 11 and 12 on their floor),
// a 3000 mm column and a 5000 mm brace.
class SelfWeight : public ::testing::Test {
 protected:
  // The lengths follow from the nodes: 1 to 2 is 6000 along x, 1 to 3 is 3000 vertically, and 3 to
  // 4 is the 3-4-5 triangle of 3000 across and 4000 up.
  SelfWeight() {
    model.host.parameters = {{801, 25.0f}, {803, 78.0f}};
    model.AddNode(1, 0, 0, 3000, 11);
    model.AddNode(2, 6000, 0, 3000, 12);
    model.AddNode(3, 0, 0, 0);
    model.AddNode(4, 3000, 0, 4000);
    for (CPBar* bar : Bars()) {
      bar->material = &concrete;
      bar->hostEntityId = kSelfWeightHost;
    }
    beam.gridLine = model.AddLine(10, 1, 2);
    beam.numberOnFloor = 5;
    column.gridLine = model.AddLine(11, 1, 3);
    brace.gridLine = model.AddLine(12, 3, 4);
  }
  std::array<CPBar*, 3> Bars() { return {&beam, &column, &brace}; }
  // Hands out a raw pointer, so the shared_ptr in the calling test must stay alive until the last
  // SelfWeight() call.
  void GiveSection(CPSect* section) {
    for (CPBar* bar : Bars()) bar->section = section;
  }

  // Declared first, so it is built before the members that receive its grid lines and destroyed
  // after them.
  BarModel model;
  CPMat concrete = MakeMaterial(30, 0);
  CPMat steel = MakeMaterial(0, 345);
  CPBE beam;
  CPCL column;
  CPBR brace;
};

TEST_F(SelfWeight, AreaTimesUnitWeightTimesLength) {
  auto section = MakeSection(kShapeRect, {300, 600, 0, 0});
  GiveSection(section.get());
  EXPECT_FLOAT_EQ(beam.SelfWeight(), 25.0f * 0.18f * 6.0f);
  EXPECT_FLOAT_EQ(column.SelfWeight(), 25.0f * 0.18f * 3.0f);
  brace.material = &steel;
  EXPECT_FLOAT_EQ(brace.SelfWeight(), 78.0f * 0.18f * 5.0f);

  CPMat user;
  user.kind = CPMat::kUserDefined;
  user.properties = {2.0, 20.0, 30000.0, 0.2, 1e-5};
  column.material = &user;
  EXPECT_FLOAT_EQ(column.SelfWeight(), 20.0f * 0.18f * 3.0f);
}

// The steel area is weighed at 78 and only the remaining area at 25, so the steel is not counted
// twice.
TEST_F(SelfWeight, SteelConcreteWeighsItsSteelAsSteel) {
  auto section = MakeSection(kShapeRectEncasedPipe, {600, 600, 400, 12});
  const double steelArea = SteelArea(*section) * 1e-6;
  const double area = SectionArea(*section) * 1e-6;
  ASSERT_GT(steelArea, 0.0);
  CPMat composite = MakeMaterial(30, 345);
  column.material = &composite;
  column.section = section.get();
  EXPECT_NEAR(column.SelfWeight(), (78.0 * steelArea + 25.0 * (area - steelArea)) * 3.0, 1e-4);
  // An enlargement grows the concrete, not the steel.
  model.host.enlargements[{kColumnTypeCode, kSelfWeightHost}] = {10, {0, 0, 300, 300}};
  // The last two enlargement values add 300 + 300 to the 600 height, which doubles the gross area;
  // all the added area counts at 25.
  EXPECT_NEAR(column.SelfWeight(), (78.0 * steelArea + 25.0 * (area * 2 - steelArea)) * 3.0, 1e-4);
}

TEST_F(SelfWeight, NothingWithoutMaterialOrSectionOrForLinks) {
  auto section = MakeSection(kShapeRect, {300, 600, 0, 0});
  EXPECT_EQ(beam.SelfWeight(), 0.0f) << "no section";
  GiveSection(section.get());
  beam.material = nullptr;
  EXPECT_EQ(beam.SelfWeight(), 0.0f) << "no material";
  model.definitions.Link(kSelfWeightHost, true);
  EXPECT_EQ(column.SelfWeight(), 0.0f) << "a link member";
  CPMat none;
  // Lifts the link mark again; otherwise the zero below would come from the link and not from the
  // material.
  model.definitions.Link(kSelfWeightHost, false);
  column.material = &none;
  EXPECT_EQ(column.SelfWeight(), 0.0f) << "a material of no kind";
}

// The joint entry is found by the beam's number on its floor (5), and each of its lengths counts
// only if the joint number beside it matches the node at that end. Here 11 matches and 99 does not
// match 12, so 6.0 - 0.4 = 5.6 m remain.
TEST_F(SelfWeight, BeamTakesItsLengthClearOfTheJoints) {
  auto section = MakeSection(kShapeRect, {300, 600, 0, 0});
  GiveSection(section.get());
  const float perMetre = 25.0f * 0.18f;
  // Joint I belongs to node i (number 11); joint J is another joint and does not count.
  model.host.joints[5] = {11, 400.0f, 99, 300.0f};
  EXPECT_FLOAT_EQ(beam.SelfWeight(), perMetre * 6.0f) << "parameter 651 off";
  model.host.parameters[651] = 1.0f;
  EXPECT_FLOAT_EQ(beam.SelfWeight(), perMetre * 5.6f);
  // Both joints match now, and 4000 + 3000 exceeds 6000; the length stops at 0 and gives no
  // negative weight.
  model.host.joints[5] = {11, 4000.0f, 12, 3000.0f};
  EXPECT_EQ(beam.SelfWeight(), 0.0f) << "joints longer than the beam leave nothing";
  beam.numberOnFloor = -2;
  EXPECT_FLOAT_EQ(beam.SelfWeight(), perMetre * 6.0f) << "a beam the model made has no host joints";
  column.numberOnFloor = 5;
  EXPECT_FLOAT_EQ(column.SelfWeight(), perMetre * 3.0f) << "columns keep their length";
}

TEST_F(SelfWeight, EnlargementGrowsTheArea) {
  auto section = MakeSection(kShapeRect, {400, 600, 0, 0});
  GiveSection(section.get());
  // For a column the first two values widen the 400 side and the last two the 600 side: 25 × 0.24
  // × 1.25 × 1.333 × 3 = 30 kN.
  model.host.enlargements[{kColumnTypeCode, kSelfWeightHost}] = {10, {50, 50, 100, 100}};
  // A beam splits the values differently: the first (100) goes on the width, the second and third
  // (30 + 20) on the height, giving 48.75 kN.
  model.host.enlargements[{kBeamTypeCode, kSelfWeightHost}] = {10, {100, 30, 20, 0}};
  model.definitions.Brace(kSelfWeightHost, [](SpecialDefine::SBrace& brace) { brace.nodeWeightRatio = 10.0f; });
  const float area = 0.24f;
  EXPECT_NEAR(column.SelfWeight(), 25.0f * area * (1 + 200.0f / 600) * (1 + 100.0f / 400) * 3.0f, 1e-4f);
  EXPECT_NEAR(beam.SelfWeight(), 25.0f * area * (1 + 100.0f / 400) * (1 + 50.0f / 600) * 6.0f, 1e-4f);
  EXPECT_NEAR(brace.SelfWeight(), 25.0f * area * 1.1f * 5.0f, 1e-4f);
  // Definitions of another kind do not enlarge.
  model.host.enlargements[{kColumnTypeCode, kSelfWeightHost}].kind = 9;
  EXPECT_FLOAT_EQ(column.SelfWeight(), 25.0f * area * 3.0f);
}

// The growth is a ratio to the width or height, so a zero dimension would give 0 × infinity, which
// is NaN and equal to nothing, not even 0.
TEST_F(SelfWeight, EnlargementOfASectionWithoutWidthOrHeightStaysFinite) {
  model.host.enlargements[{kColumnTypeCode, kSelfWeightHost}] = {10, {50, 50, 100, 100}};
  model.host.enlargements[{kBeamTypeCode, kSelfWeightHost}] = {10, {100, 50, 50, 0}};
  for (auto dims : {std::array<int, 4>{0, 600, 0, 0}, std::array<int, 4>{400, 0, 0, 0}}) {
    auto section = MakeSection(kShapeRect, dims);
    GiveSection(section.get());
    EXPECT_EQ(column.SelfWeight(), 0.0f);
    EXPECT_EQ(beam.SelfWeight(), 0.0f);
  }
}

// The 2.5 kN/m is multiplied by the length alone: 5 m gives 12.5 and 6 m gives 15. With the 10 %
// node ratio applied, the brace would come to 13.75.
TEST_F(SelfWeight, CustomShapeWeighsByItsWeightPerMetre) {
  auto section = MakeCustomSection(2.5);
  GiveSection(section.get());
  model.definitions.Brace(kSelfWeightHost, [](SpecialDefine::SBrace& brace) { brace.nodeWeightRatio = 10.0f; });
  EXPECT_FLOAT_EQ(brace.SelfWeight(), 12.5f) << "no enlargement on custom shapes";
  EXPECT_FLOAT_EQ(beam.SelfWeight(), 15.0f);
}

TEST_F(SelfWeight, BeamHaunchesAddTheirWedges) {
  auto section = MakeSection(kShapeRect, {300, 600, 0, 0});
  GiveSection(section.get());
  const float bar = 25.0f * 0.18f * 6.0f;
  auto& properties = model.host.properties;
  // An elevation haunch 1000 long and 200 deep across the 300 width; a plan haunch at end 2.
  properties[{kSelfWeightHost, L"beamjy1"}] = {27, {0, 1000, 200, 0, 0, 0, 0, 0}};
  properties[{kSelfWeightHost, L"beamjy2sp"}] = {27, {0, 500, 100, 800, 150, 0, 0, 50}};
  // Half of a 200 × 300 × 1000 block is 0.03 m³, or 0.75 kN.
  const float elevation = 200.0f * 300 * 1000 * 1e-9f * 0.5f * 25;
  // The plan haunch has a wedge on each side over the full 600 height: 800 long with 150 + 50 (the
  // last value) deep, and 500 long with 100 deep, together 1.575 kN.
  const float plan = ((50.0f + 150) * 600 * 800 + 100.0f * 600 * 500) * 1e-9f * 0.5f * 25;
  EXPECT_NEAR(beam.SelfWeight(), bar + elevation + plan, 1e-4f);
  // A property of another type, or one without values, adds nothing.
  properties[{kSelfWeightHost, L"beamjy1"}].typeCode = 26;
  properties[{kSelfWeightHost, L"beamjy2sp"}].values.clear();
  EXPECT_FLOAT_EQ(beam.SelfWeight(), bar);
  // Short value lists count the missing values as 0.
  properties[{kSelfWeightHost, L"beamjy2"}] = {27, {0, 1000, 200}};
  EXPECT_NEAR(beam.SelfWeight(), bar + elevation, 1e-4f);
  // The haunches take the unit weight of the beam's material, so the whole sum scales by 78 / 25.
  beam.material = &steel;
  EXPECT_NEAR(beam.SelfWeight(), (bar + elevation) * 78.0f / 25.0f, 1e-4f);
}

TEST_F(SelfWeight, HaunchesOnlyOnRectangularBeams) {
  auto section = MakeSection(kShapeCircle, {600, 0, 0, 0});
  GiveSection(section.get());
  // The qualified call bypasses the beam's own version, so this weight is free of haunches
  // whatever the properties say.
  const float bar = beam.CPBar::SelfWeight();
  model.host.properties[{kSelfWeightHost, L"beamjy1"}] = {27, {0, 1000, 200, 0, 0, 0, 0, 0}};
  EXPECT_FLOAT_EQ(beam.SelfWeight(), bar);
}

}  // namespace
