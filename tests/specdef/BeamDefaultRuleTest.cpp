// The beam default rule: each case a beam as the floor-geometry pass leaves it, the parameters it
// meets and the fields that matter.
#include "RulesFloor.h"

#include "specdef/DefaultRules.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

using namespace SpecialDefine;
using namespace kvq::specdef;

namespace {

// Feeds hand-built beams through BeamDefaultRule and reads back their fields. A value the rule
// chose is stored with a minus sign, the engineer's own without one: -0.85 is a default of 0.85,
// while a positive value normally has to survive the run. Yes/no fields such as couplingBeam
// follow suit, with -1 for a default yes and -2 for a default no.
class BeamDefaults : public specdeftest::RulesFloor {
 protected:
  // The values the cases start from. A case's own change does not carry over to the next: one sets
  // 663 to 2.0, and a later one counts on 1.3 again.
  void SharedParameters() override {
    // These values differ from one another, so an expected number points to its parameter: -0.85
    // to 501, -0.7 to 610, -1.3 to the limit 663.
    specdeftest::SetFloatParameters({{501, 0.85f}, {503, 0.4f}, {610, 0.7f}, {611, 2.0f}, {663, 1.3f}, {1606, 1.2f}});
    // The seismic grade comes from 701 for frame beams, 702 for steel beams and 703 for coupling
    // beams.
    specdeftest::SetParameters({{701, 70102}, {702, 70104}, {703, 70101}, {1611, 161102}, {750, 75002}});
  }

  // Drops the number Check passes along, so the cases run with the same second argument, 1, as the
  // direct calls further down.
  static void Rule(SBeam& beam, int) { BeamDefaultRule(beam, 1); }
};

TEST_F(BeamDefaults, EachFieldTheEngineerLeftGetsItsDefault) {
  // A case gives its name, a number, the change to the beam, the change to the parameters and the
  // expectations; nullptr stands for no change.
  Check<SBeam>(
      {
          {"a frame beam between two slabs", 0, [](SBeam& b) { b.slabSides = 2; }, nullptr,
           [](const SBeam& b) {
             EXPECT_EQ(b.noRedistribution, -2);
             EXPECT_EQ(b.redistributionFactor, -0.85f);
             EXPECT_EQ(b.torsionReduction, -0.4f);
             // With slabs on both sides 611 counts in full; an edge beam gets the mean of 611 and
             // 1, capped by 663.
             EXPECT_EQ(b.stiffnessFactor, -2.0f);
             EXPECT_EQ(b.couplingBeam, -2);
             EXPECT_EQ(b.seismicGrade, -70102);
             EXPECT_EQ(b.frameRoleFlag, -1);
             EXPECT_EQ(b.performanceType, -3);
             EXPECT_EQ(b.importanceFactor, -1.0f);
             EXPECT_EQ(b.concreteGrade, -30.0f);
             // Zero, not a negative default: a concrete beam has no steel grade.
             EXPECT_EQ(b.steelGrade, 0);
             EXPECT_EQ(b.leftEndRestraint, 0);
           }},
          {"an edge beam: (2 + 1) x 0.5 = 1.5 stops at 1.3", 0, [](SBeam& b) { b.slabSides = 1; }, nullptr,
           [](const SBeam& b) { EXPECT_EQ(b.stiffnessFactor, -1.3f); }},
          {"an edge beam under a limit of 2.0 keeps 1.5", 0, [](SBeam& b) { b.slabSides = 1; },
           [] { kvqSetPvel(663, 2.0f); }, [](const SBeam& b) { EXPECT_EQ(b.stiffnessFactor, -1.5f); }},
          {"the geometry's factor 2.5 stops at 1.8 (631)", 0,
           [](SBeam& b) { b.slabSides = 2, b.geometryStiffnessFactor = 2.5f; },
           [] { kvqSetPvel(630, 1), kvqSetPvel(631, 1.8f); },
           [](const SBeam& b) { EXPECT_EQ(b.stiffnessFactor, -1.8f); }},
          {"the geometry's factor of an edge beam stops at 1.3 (663)", 0,
           [](SBeam& b) { b.slabSides = 1, b.geometryStiffnessFactor = 2.5f; },
           [] { kvqSetPvel(630, 1), kvqSetPvel(631, 1.8f); },
           [](const SBeam& b) { EXPECT_EQ(b.stiffnessFactor, -1.3f); }},
          {"a secondary beam is non-seismic and redistributed by 1.0", 0, [](SBeam& b) { b.role = 0, b.slabSides = 2; },
           nullptr,
           [](const SBeam& b) {
             // 70106 is in none of the parameters set above; the rule itself gives it to secondary
             // beams.
             EXPECT_EQ(b.seismicGrade, -70106);
             EXPECT_EQ(b.noRedistribution, -1);
             // Follows from the flag: a beam not redistributed gets 1.0 in place of 501's 0.85.
             EXPECT_EQ(b.redistributionFactor, -1.0f);
             EXPECT_EQ(b.frameRoleFlag, -2);
             EXPECT_EQ(b.performanceType, -3);
           }},
          {"a secondary beam the engineer made a transfer beam takes the frame grade", 0,
           [](SBeam& b) { b.role = 0, b.transferBeam = 1; }, nullptr,
           [](const SBeam& b) { EXPECT_EQ(b.seismicGrade, -70102); }},
          {"a secondary beam carrying a wall above becomes a default transfer beam", 0,
           [](SBeam& b) { b.role = 0, b.geometryMarks = kCarriesUpperWall; }, nullptr,
           [](const SBeam& b) {
             EXPECT_EQ(b.transferBeam, -1);
             // The grade must take account of the transfer beam default made in the same run;
             // otherwise this secondary beam would end at -70106.
             EXPECT_EQ(b.seismicGrade, -70102);
           }},
          {"a coupling-beam candidate", 0, [](SBeam& b) { b.slabSides = 2, b.geometryMarks = kCouplingBeamCandidate; },
           nullptr,
           [](const SBeam& b) {
             EXPECT_EQ(b.couplingBeam, -1);
             // 610 goes before the slab sides: with two slabs an ordinary beam would get -2.0
             // here.
             EXPECT_EQ(b.stiffnessFactor, -0.7f);
             EXPECT_EQ(b.seismicGrade, -70101);
             EXPECT_EQ(b.concreteGrade, -30.0f);
           }},
          {"a coupling beam takes the wall grade under parameter 119", 0,
           [](SBeam& b) { b.geometryMarks = kCouplingBeamCandidate; }, [] { kvqSetPvel(119, 1); },
           [](const SBeam& b) { EXPECT_EQ(b.concreteGrade, -40.0f); }},
          {"a candidate the engineer made a transfer beam is no coupling beam", 0,
           [](SBeam& b) { b.geometryMarks = kCouplingBeamCandidate, b.transferBeam = 2; }, nullptr,
           [](const SBeam& b) { EXPECT_EQ(b.couplingBeam, -2); }},
          {"no torsion reduction on an arc", 0, [](SBeam& b) { b.slabSides = 2, b.geometryMarks = kOnArcGridLine; },
           nullptr, [](const SBeam& b) { EXPECT_EQ(b.torsionReduction, -1.0f); }},
          {"the engineer's grade 70103 survives parameter 345", 0, [](SBeam& b) { b.seismicGrade = 70103; },
           [] {
             specdeftest::SetParameters({{345, 1}, {106, 3}, {108, 3}});
           },
           [](const SBeam& b) { EXPECT_EQ(b.seismicGrade, 70103); }},
          {"a default grade below the embedding level is lowered to grade four", 0, nullptr,
           [] {
             // Without these three parameters the beam would get -70102 from 701. The case above
             // has the same three and shows that only a default is lowered.
             specdeftest::SetParameters({{345, 1}, {106, 3}, {108, 3}});
           },
           [](const SBeam& b) { EXPECT_EQ(b.seismicGrade, -70105); }},
          {"a steel beam drops the engineer's concrete grade", 0,
           [](SBeam& b) { b.materialKind = 2, b.concreteGrade = 30.0f; }, [] { kvqSetPvel(101, 10101); },
           [](const SBeam& b) {
             // The material outranks the engineer here: the positive 30 is cleared, although a
             // positive value otherwise stays.
             EXPECT_EQ(b.concreteGrade, 0.0f);
             // This 345 is a steel grade value to be turned into a code, not the parameter 345
             // used above.
             EXPECT_EQ(b.steelGrade, -SteelGradeCodeFromValue(345));
             EXPECT_EQ(b.seismicGrade, -70104);
             EXPECT_EQ(b.plasticDissipative, -1);
             EXPECT_EQ(b.betaE, -1.0f);
             EXPECT_EQ(b.ductilityClass, -161102);
             EXPECT_EQ(b.widthThicknessClass, -75002);
           }},
          {"a concrete beam drops the engineer's steel grade", 0, [](SBeam& b) { b.steelGrade = 80203; }, nullptr,
           [](const SBeam& b) { EXPECT_EQ(b.steelGrade, 0); }},
          {"a concrete beam ending on a joint with walls only is hinged there", 0,
           [](SBeam& b) { b.geometryMarks = kEndJOnWallJoint; }, nullptr,
           [](const SBeam& b) {
             EXPECT_EQ(b.leftEndRestraint, 0);
             // Joint J is the right end, and only that end carries the mark, so the left one stays
             // at 0.
             EXPECT_EQ(b.rightEndRestraint, -1);
           }},
          {"a steel truss web member is hinged at both ends", 0,
           [](SBeam& b) {
             b.materialKind = 2, b.trussMemberRole = 2, b.spaceStructureKind = -1, b.rightEndRestraint = 2;
           },
           nullptr,
           [](const SBeam& b) {
             // This hinge is stored as plain 1, unlike the -1 at a wall joint, so the sign does
             // not show that the rule set it.
             EXPECT_EQ(b.leftEndRestraint, 1);
             EXPECT_EQ(b.rightEndRestraint, 2) << "the engineer's end";
           }},
          {"under performance design a dissipative member takes 1606", 0, nullptr, [] { kvqSetPvel(1601, 160102); },
           [](const SBeam& b) { EXPECT_EQ(b.importanceFactor, -1.2f); }},
      },
      Rule);
}

TEST_F(BeamDefaults, TheKeyTurnedOffLeavesTheEndsOfWebMembersUnset) {
  // The file has to be written before the rule runs. The key is converted from wide text to the
  // ANSI code page; its 0 turns off the automatic hinges of web members.
  kvqtest::WriteBytes("dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n腹杆自动设置铰接=0\r\n"));
  SBeam beam;
  beam.materialKind = 2;
  beam.trussMemberRole = 5;
  beam.spaceStructureKind = 4;
  BeamDefaultRule(beam, 1);
  EXPECT_EQ(beam.leftEndRestraint, 0);
  EXPECT_EQ(beam.rightEndRestraint, 0);
}

// The values set here differ from the defaults the beam would get, such as grade 70103 against
// 70102 and concrete 35 against 30, so an overwritten field would show.
TEST_F(BeamDefaults, AUserSetFieldIsNeverChanged) {
  SBeam beam;
  beam.noRedistribution = 1;
  beam.stiffnessFactor = 1.1f;
  beam.seismicGrade = 70103;
  beam.concreteGrade = 35.0f;
  beam.frameRoleFlag = 2;
  beam.importanceFactor = 1.05f;
  BeamDefaultRule(beam, 1);
  EXPECT_EQ(beam.noRedistribution, 1);
  // This field was left unset, so it still gets a default, and that default follows the engineer's
  // noRedistribution of 1.
  EXPECT_EQ(beam.redistributionFactor, -1.0f) << "not redistributed";
  EXPECT_EQ(beam.stiffnessFactor, 1.1f);
  EXPECT_EQ(beam.seismicGrade, 70103);
  EXPECT_EQ(beam.concreteGrade, 35.0f);
  EXPECT_EQ(beam.frameRoleFlag, 2);
  EXPECT_EQ(beam.importanceFactor, 1.05f);
}

// The parameters a beam's default stiffness factor comes from, by the rule's branch.
TEST_F(BeamDefaults, TheStiffnessFactorsParametersFollowTheRulesBranch) {
  using Parameters = std::vector<int>;
  // Builds the check for one case. The inner lambda keeps its own copy of the list, because it
  // runs after this call has returned.
  auto expect = [](Parameters wanted) {
    return [wanted](const SBeam& b) {
      const std::span<const int> parameters = StiffnessFactorParameters(b);
      // The span is copied into a vector because spans have no equality operator; the comparison
      // also fixes the order, with the limit 663 last.
      EXPECT_EQ(Parameters(parameters.begin(), parameters.end()), wanted);
    };
  };
  // Parameter 630 at 1 switches to the factor from the geometry, so 631 takes the place of 611.
  auto geometry = [] { kvqSetPvel(630, 1); };
  // The parameters are asked for after the rule has run, so they must be found from a beam whose
  // factor is already filled in. A negative factor still leads to its parameters; the engineer's
  // 1.5 leads to none.
  Check<SBeam>(
      {
          {"between two slabs", 0, [](SBeam& b) { b.slabSides = 2; }, nullptr, expect({611})},
          {"an edge beam", 0, [](SBeam& b) { b.slabSides = 1; }, nullptr, expect({611, 663})},
          {"without a slab", 0, [](SBeam& b) { b.slabSides = 0; }, nullptr, expect({})},
          {"a coupling beam", 0, [](SBeam& b) { b.slabSides = 2, b.couplingBeam = 1; }, nullptr, expect({610})},
          {"by geometry between two slabs", 0, [](SBeam& b) { b.slabSides = 2; }, geometry, expect({631})},
          {"by geometry on an edge", 0, [](SBeam& b) { b.slabSides = 1; }, geometry, expect({631, 663})},
          {"the engineer's factor", 0, [](SBeam& b) { b.slabSides = 1, b.stiffnessFactor = 1.5f; }, nullptr,
           expect({})},
      },
      Rule);
}

}  // namespace
