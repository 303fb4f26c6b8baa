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
  rig.dofFlags[6] = 2;  // no flag of end J is 1: nothing of end J, but its paragraph mark
  rig.dofValues[6] = 3;
  SBeam beam;
  beam.endRig = &rig;
  EXPECT_EQ(LabelOf(beam, &SBeam::BeamEndRigText), (LabelResult{L"左端 R3:0.50 \\P\\P", 1}));
  rig.dofFlags[6] = 1;
  SBrace brace;
  brace.endRig = &rig;
  EXPECT_EQ(LabelOf(brace, &SBrace::BraceEndRigText), (LabelResult{L"左端 RZ:0.50 \\P右端 UX:3.00 \\P", 1}));
  SColumn column;
  column.endRig = &rig;
  EXPECT_EQ(LabelOf(column, &SColumn::ColumnEndRigText), (LabelResult{L"左端 RZ:0.50 \\P右端 UX:3.00 \\P", 1}));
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
  EXPECT_EQ(LabelOf(node, &SNode::NodeConstraintText), (LabelResult{L"约束:UZ RX(-0.50) ", 1}));
  node.constraintPartner = -1002;
  EXPECT_EQ(LabelOf(node, &SNode::NodeConstraintText), (LabelResult{L"", 1}));
  node.link.linkType = 3;
  node.link.dofActive[0] = 1;
  node.link.dofFixed[0] = 1;
  EXPECT_EQ(LabelOf(node, &SNode::NodeConstraintText), (LabelResult{L"隔震支座\\PU1 固接\\P", 1}));
}

}  // namespace
