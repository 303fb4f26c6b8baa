// The label texts of the definition commands: civil defence, section and end stiffness, composite
// beams, steel plates, crane, energy-dissipating and corner members, node constraints.
#include "resources/StringTable.h"
#include "specdef/SpecDef.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace SpecialDefine;

namespace {

struct LabelResult {
  std::wstring text;
  int result;
  bool operator==(const LabelResult&) const = default;
};

template <class Record>
LabelResult LabelOf(Record record, int (Record::*label)(CString&)) {
  CString text = L"untouched";
  const int result = (record.*label)(text);
  return {text.str(), result};
}

TEST(SpecViewLabelOps, CivilDefenceShowsADForPlusOrMinusOneAndAnswersWhetherTheEngineerSetIt) {
  SBeam beam;
  beam.civilDefence = -1;
  EXPECT_EQ(LabelOf(beam, &SBeam::BeamCivilDefenceText), (LabelResult{L"AD", 0}));
  SSlab slab;
  slab.civilDefence = 1;
  EXPECT_EQ(LabelOf(slab, &SSlab::SlabCivilDefenceText), (LabelResult{L"AD", 1}));
  SWall wall;
  wall.civilDefence = 2;
  EXPECT_EQ(LabelOf(wall, &SWall::WallCivilDefenceText), (LabelResult{L"", 1}));
}

TEST(SpecViewLabelOps, SectionStiffnessShowsAllSixValuesOnceAnyIsGiven) {
  SBeam without;
  EXPECT_EQ(LabelOf(without, &SBeam::BeamBarRigText), (LabelResult{L"untouched", 0}));
  SColumn column;
  column.barRig = std::make_shared<SBarRig>();
  EXPECT_EQ(LabelOf(column, &SColumn::ColumnBarRigText), (LabelResult{L"untouched", 0})) << "none given";
  column.barRig->A = 0.5f;
  EXPECT_EQ(LabelOf(column, &SColumn::ColumnBarRigText), (LabelResult{L"A:0.5 GA2:1 GA3:1\\PGJ:1 I2:1 I3:1", 1}));
}

TEST(SpecViewLabelOps, EndStiffnessListsTheFlaggedDegreesOfFreedomOfEachEnd) {
  SEndRig rig;
  rig.dofFlags[5] = 1;
  rig.dofValues[5] = 0.5f;
  rig.dofFlags[6] = 2;  // no flag of end J is 1: nothing of end J
  rig.dofValues[6] = 3;
  SBeam beam;
  beam.endRig = &rig;
  EXPECT_EQ(LabelOf(beam, &SBeam::BeamEndRigText), (LabelResult{L"左端 R3:0.50 \\P", 1}));
  rig.dofFlags[6] = 1;
  EXPECT_EQ(LabelOf(beam, &SBeam::BeamEndRigText), (LabelResult{L"左端 R3:0.50 \\P右端 U1:3.00 ", 1}));
  // Braces and columns name their upper and lower ends; a line break only between the two.
  SBrace brace;
  brace.endRig = &rig;
  EXPECT_EQ(LabelOf(brace, &SBrace::BraceEndRigText), (LabelResult{L"上端 RZ:0.50 \\P下端 UX:3.00 ", 1}));
  SColumn column;
  column.endRig = &rig;
  EXPECT_EQ(LabelOf(column, &SColumn::ColumnEndRigText), (LabelResult{L"上端 RZ:0.50 \\P下端 UX:3.00 ", 1}));
  rig.dofFlags[5] = 0;
  EXPECT_EQ(LabelOf(column, &SColumn::ColumnEndRigText), (LabelResult{L"下端 UX:3.00 ", 1})) << "no break before";
  brace.endRig = nullptr;
  EXPECT_EQ(LabelOf(brace, &SBrace::BraceEndRigText), (LabelResult{L"", 0}));
}

TEST(SpecViewLabelOps, CompositeBeamShowsItsSlabAndItsStuds) {
  SCombBeam composite;
  EXPECT_EQ(LabelOf(composite, &SCombBeam::CombBeamText), (LabelResult{L"", 0}));
  composite.be = 2232;
  composite.hc1 = 120;
  composite.stud1 = 1;
  composite.stud2 = 19;
  composite.stud3 = 2;
  composite.stud4 = 150;
  composite.stud5 = 100;
  EXPECT_EQ(LabelOf(composite, &SCombBeam::CombBeamText),
            (LabelResult{L"ZHL:be:2232 hc1:120\\P完全抗剪连接 M19 n:2 P:150 hd:100", 1}));
  composite.hc2 = 50;
  composite.tb = 200;
  composite.bb = 150;
  composite.stud1 = 0;
  EXPECT_EQ(LabelOf(composite, &SCombBeam::CombBeamText),
            (LabelResult{L"ZHL:be:2232 hc1:120 hc2:50 Tb:200 Bb:150", 1}));
}

// Factors of walls show only when they differ from 1 by more than 0.001; plates, foundations and
// masses show their values.
TEST(SpecViewLabelOps, WallSlabAndNodeValues) {
  struct Case {
    const char* what;
    float factor;
    LabelResult expected;
  };
  const Case factors[] = {
      {"engineer's 0.8", 0.8f, {L"0.80", 1}}, {"default 1.5", -1.5f, {L"1.50", 0}},
      {"exactly 1", 1.0f, {L"", 1}},          {"default -1", -1.0f, {L"", 0}},
      {"1.0005 is 1", 1.0005f, {L"", 1}},     {"1.002 is not", 1.002f, {L"1.00", 1}},
  };
  for (const Case& c : factors) {
    SCOPED_TRACE(c.what);
    SWall wall;
    wall.outOfPlaneStiffness = c.factor;
    wall.steelPlateStiffness = c.factor;
    EXPECT_EQ(LabelOf(wall, &SWall::WallOutOfPlaneFactorText), c.expected);
    EXPECT_EQ(LabelOf(wall, &SWall::WallPlateConcreteFactorText), c.expected);
  }
  SWall wall;
  EXPECT_EQ(LabelOf(wall, &SWall::WallBrwText), (LabelResult{L"", 1}));
  EXPECT_EQ(LabelOf(wall, &SWall::WallSteelPlateText), (LabelResult{L"", 1}));
  wall.reserved24 = 10 * 65536 + 500;
  EXPECT_EQ(LabelOf(wall, &SWall::WallSteelPlateText), (LabelResult{L"B:10 H:500", 1}));
  wall.bucklingRestrainedPlate = 1;
  EXPECT_EQ(LabelOf(wall, &SWall::WallBrwText), (LabelResult{L"防屈曲钢板墙", 1}));

  SSlab slab;
  slab.values[6] = -1500.0f;
  EXPECT_EQ(LabelOf(slab, &SSlab::SlabFoundationStiffnessText), (LabelResult{L"-1500.00", 1}));

  SNode node;
  node.mass = {0.001f, -0.0005f, 0.0f};
  EXPECT_EQ(LabelOf(node, &SNode::NodeMassText), (LabelResult{L"", 1})) << "all within 0.001";
  node.mass = {0.0f, 0.0f, 2.5f};
  EXPECT_EQ(LabelOf(node, &SNode::NodeMassText), (LabelResult{L"0.00,0.00,2.50", 1}));
}

// A wall's columns: both factors with a coupling beam, the first alone without.
TEST(SpecViewLabelOps, WallColumnImportanceShowsBothColumnsOnlyBesideACouplingBeam) {
  SWall wall;
  wall.importanceLeft = -1.0f;
  wall.importanceRight = 1.1f;
  CString text;
  EXPECT_EQ(WallColumnImportanceText(wall, text), 1);
  EXPECT_EQ(text.str(), L"L:1.00 R:1.10");
  wall.hasOpeningBeam = 0;
  wall.importanceRight = -1.1f;
  EXPECT_EQ(WallColumnImportanceText(wall, text), 0);
  EXPECT_EQ(text.str(), L"1.00");
}

TEST(SpecViewLabelOps, FlagsOfBeamsColumnsAndBraces) {
  SBeam beam;
  beam.couplingSteelPlate = 8 * 65536 + 400;
  EXPECT_EQ(LabelOf(beam, &SBeam::CouplingSteelPlateText), (LabelResult{L"B:8 H:400", 1}));
  beam.craneBeam = -1;
  EXPECT_EQ(LabelOf(beam, &SBeam::CraneBeamText), (LabelResult{L"DL", 0}));
  beam.dissipativeBeam = -1;
  EXPECT_EQ(LabelOf(beam, &SBeam::DissipativeBeamText), (LabelResult{L"耗能梁", 1}));
  beam.stiffnessFactor = -0.7f;
  EXPECT_EQ(LabelOf(beam, &SBeam::StiffnessFactorText), (LabelResult{L"0.70", 0}));
  SColumn column;
  column.cornerColumn = -1;
  EXPECT_EQ(LabelOf(column, &SColumn::CornerColumnText), (LabelResult{L"JZ", 0}));
  column.windColumn = 2;
  EXPECT_EQ(LabelOf(column, &SColumn::WindColumnText), (LabelResult{L"KFZ", 1}));
  SBrace brace;
  brace.cornerColumn = -2;
  EXPECT_EQ(LabelOf(brace, &SBrace::BraceCornerText), (LabelResult{L"JZ", 1}));
}

TEST(SpecViewLabelOps, ANodeShowsItsConstraintsItsLinkOrNothingOnAMaster) {
  SNode node;
  EXPECT_EQ(LabelOf(node, &SNode::NodeConstraintText), (LabelResult{L"", 1}));
  node.dofFlags[2] = 1;
  node.dofValues[3] = -0.5f;
  node.dofValues[4] = 0.0005f;  // too small to show
  node.dofValues[5] = 0.001f;   // not beyond 0.001 either
  EXPECT_EQ(LabelOf(node, &SNode::NodeConstraintText), (LabelResult{L"约束:UZ RX(-0.50) ", 1}));
  node.link.linkType = 1;  // a linear link: the constraints still show
  EXPECT_EQ(LabelOf(node, &SNode::NodeConstraintText), (LabelResult{L"约束:UZ RX(-0.50) ", 1}));
  node.constraintPartner = -1002;
  EXPECT_EQ(LabelOf(node, &SNode::NodeConstraintText), (LabelResult{L"", 1}));
  node.link.linkType = 3;
  node.link.dofActive[0] = 1;
  node.link.dofFixed[0] = 1;
  EXPECT_EQ(LabelOf(node, &SNode::NodeConstraintText), (LabelResult{L"隔震支座\\PU1 固接\\P", 1}));
}

}  // namespace
