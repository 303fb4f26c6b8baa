// Label texts of the definitions the view's commands show: civil defence, section and end
// stiffness, composite beams, crane and energy-dissipating beams, corner and wind columns, wall
// plates and stiffness factors, slab foundations, the constraints and masses of a node.
#include "specdef/view/SpecView.h"

#include "resources/StringTable.h"
#include "resources/strings/SpecViewStringIds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// "AD" on a civil-defence member.
int CivilDefenceLabel(std::int32_t civilDefence, CString& text) {
  // Text and result are decided separately: 1 gives "AD" and 1, -1 gives "AD" and 0, and 2 gives
  // an empty text and 1.
  text.Empty();
  if (std::abs(civilDefence) == 1) text = L"AD";
  return civilDefence > 0 ? 1 : 0;
}

// Without a stiffness the text is not emptied, unlike in the other helpers here, so the caller
// must heed the 0.
int BarRigLabel(const std::shared_ptr<SpecialDefine::SBarRig>& rig, CString& text) {
  return rig ? SpecialDefine::SBarRigText(*rig, text) : 0;
}

using DofNames = std::array<const wchar_t*, 6>;
// The order must match that of the six flags and values of one end, because the index is shared.
constexpr DofNames kBeamDofs = {L"U1", L"U2", L"U3", L"R1", L"R2", L"R3"};
constexpr DofNames kGlobalDofs = {L"UX", L"UY", L"UZ", L"RX", L"RY", L"RZ"};

// How the ends of a member kind are called: a beam's left and right, a bar's upper and lower end.
struct EndNames {
  unsigned int first;
  unsigned int second;
  // A reference, so the name table has to outlive the object; the two tables above are constants
  // of the whole program.
  const DofNames& dofs;
};
const EndNames kBeamEnds{kStrEndILabel, kStrEndJLabel, kBeamDofs};
const EndNames kBarEnds{kStrEndTopLabel, kStrEndBottomLabel, kGlobalDofs};

// The stiffness of one end: its title when a degree of freedom is flagged 1, and "name:value " of
// every degree of freedom with a flag.
void AppendEndStiffness(const SpecialDefine::SEndRig& rig, int first, unsigned int title, const DofNames& names,
                        CString& text) {
  // A flag of 1 is needed to open the block, but inside it every flag other than 0 is printed.
  // Flags 0,2,1,0,0,0 give the title, U2 and U3 for a beam, while 0,2,0,0,0,0 give nothing.
  bool any = false;
  for (int i = 0; i < 6; ++i) any = any || rig.dofFlags[static_cast<size_t>(first + i)] == 1;
  if (any) {
    text += LoadResString(title);
    for (int i = 0; i < 6; ++i)
      if (rig.dofFlags[static_cast<size_t>(first + i)] != 0) {
        CString value;
        value.Format(L"%s:%.2f ", names[static_cast<size_t>(i)], double(rig.dofValues[static_cast<size_t>(first + i)]));
        text += value;
      }
  }
}

// The first end, a line break when it wrote anything, then the second end.
int EndRigLabel(const SpecialDefine::SEndRig* rig, const EndNames& ends, CString& text) {
  text.Empty();
  if (!rig) return 0;
  // The record keeps both ends in one array: entries 0 to 5 belong to the first end, 6 to 11 to
  // the second.
  AppendEndStiffness(*rig, 0, ends.first, ends.dofs, text);
  if (!text.IsEmpty()) text += L"\\P";
  AppendEndStiffness(*rig, 6, ends.second, ends.dofs, text);
  // The result is 1 even when neither end wrote anything; 0 stands for a missing record alone.
  return 1;
}

// "B:thickness H:height" of a steel plate packed into one word (thickness in the high 16 bits);
// none for 0; 1.
int SteelPlateLabel(std::int32_t plate, CString& text) {
  text.Empty();
  if (plate != 0) {
    // Unsigned, so that the shift brings in zeros when the top bit is set. The word 1311020 is 20
    // * 65536 + 300 and reads "B:20 H:300".
    const auto bits = static_cast<std::uint32_t>(plate);
    text.Format(L"B:%d H:%d", static_cast<int>(bits >> 16), static_cast<int>(bits & 0xFFFF));
  }
  return 1;
}

// A stiffness factor, none when it is 1 (within 0.001); the factor is positive.
int StiffnessFactorLabel(float factor, CString& text) {
  text.Empty();
  // The sign is dropped for the text and kept for the result: -0.8 gives "0.80" and 0, while 1
  // gives an empty text and 1.
  if (std::fabs(std::fabs(factor) - 1.0f) > 0.001f) text.Format(L"%.2f", std::fabs(double(factor)));
  return factor > 0 ? 1 : 0;
}

}  // namespace

namespace SpecialDefine {

int SBarRigText(const SBarRig& rig, CString& text) {
  const float values[] = {rig.A, rig.GA2, rig.GA3, rig.GJ, rig.I2, rig.I3};
  // Zero counts as given but not as set by the user. With all six values negative the text stays
  // untouched; with zeros and negatives it is written, yet the result is 0.
  bool given = false, userSet = false;
  for (float v : values) given = given || v >= 0, userSet = userSet || v > 0;
  if (!given) return 0;
  text.Format(L"A:%g GA2:%g GA3:%g\\PGJ:%g I2:%g I3:%g", std::fabs(rig.A), std::fabs(rig.GA2), std::fabs(rig.GA3),
              std::fabs(rig.GJ), std::fabs(rig.I2), std::fabs(rig.I3));
  return userSet ? 1 : 0;
}

int SBeam::BeamCivilDefenceText(CString& text) { return CivilDefenceLabel(civilDefence, text); }
int SBeam::BeamBarRigText(CString& text) { return BarRigLabel(barRig, text); }
int SBeam::BeamEndRigText(CString& text) { return EndRigLabel(endRig, kBeamEnds, text); }

int SBeam::CouplingSteelPlateText(CString& text) { return SteelPlateLabel(couplingSteelPlate, text); }

int SBeam::CraneBeamText(CString& text) {
  text.Empty();
  // Follows the civil-defence rule: -1 is labelled like 1 but returns 0.
  if (std::abs(craneBeam) == 1) text = L"DL";
  return craneBeam > 0 ? 1 : 0;
}

int SBeam::DissipativeBeamText(CString& text) {
  text.Empty();
  if (std::abs(dissipativeBeam) == 1) text = LoadResString(kStrDissipativeBeamLabel);
  // The result does not depend on the sign here, so 1 and -1 are indistinguishable to the caller.
  return 1;
}

int SBeam::StiffnessFactorText(CString& text) {
  // A factor of 1 is printed too, as "1.00", unlike in StiffnessFactorLabel.
  text.Format(L"%.2f", std::fabs(double(stiffnessFactor)));
  return stiffnessFactor > 0 ? 1 : 0;
}

int SBrace::BraceCivilDefenceText(CString& text) { return CivilDefenceLabel(civilDefence, text); }
int SBrace::BraceBarRigText(CString& text) { return BarRigLabel(barRig, text); }
int SBrace::BraceEndRigText(CString& text) { return EndRigLabel(endRig, kBarEnds, text); }

int SBrace::BraceCornerText(CString& text) {
  // Any value other than 0 is labelled, whereas a column needs exactly 1 or -1.
  text = cornerColumn != 0 ? L"JZ" : L"";
  return 1;
}

int SColumn::ColumnCivilDefenceText(CString& text) { return CivilDefenceLabel(civilDefence, text); }
int SColumn::ColumnBarRigText(CString& text) { return BarRigLabel(barRig, text); }
int SColumn::ColumnEndRigText(CString& text) { return EndRigLabel(endRig, kBarEnds, text); }

int SColumn::CornerColumnText(CString& text) {
  text = std::abs(cornerColumn) == 1 ? L"JZ" : L"";
  return cornerColumn > 0 ? 1 : 0;
}

int SColumn::WindColumnText(CString& text) {
  text = windColumn != 0 ? L"KFZ" : L"";
  return 1;
}

int SWall::WallCivilDefenceText(CString& text) { return CivilDefenceLabel(civilDefence, text); }
int SSlab::SlabCivilDefenceText(CString& text) { return CivilDefenceLabel(civilDefence, text); }

int SWall::WallBrwText(CString& text) {
  text = bucklingRestrainedPlate != 0 ? LoadResString(kStrBucklingRestrainedPlate) : CString();
  return 1;
}
// The packed plate word lives in reserved24, with the thickness in its high half.
int SWall::WallSteelPlateText(CString& text) { return SteelPlateLabel(reserved24, text); }
int SWall::WallOutOfPlaneFactorText(CString& text) { return StiffnessFactorLabel(outOfPlaneStiffness, text); }
int SWall::WallPlateConcreteFactorText(CString& text) { return StiffnessFactorLabel(steelPlateStiffness, text); }

int SSlab::SlabFoundationStiffnessText(CString& text) {
  // The sign is printed as stored, unlike in the labels that take the absolute value.
  text.Format(L"%.2f", double(values[6]));
  return 1;
}

int SCombBeam::CombBeamText(CString& text) {
  text.Empty();
  // Without both be and hc1 there is no composite section to describe, and the stud data is
  // skipped as well.
  if (be == 0 || hc1 == 0) return 0;
  // tb and bb appear only together with hc2; when hc2 is 0 they are left out even if they hold
  // values.
  if (hc2 != 0)
    text.Format(L"ZHL:be:%d hc1:%d hc2:%d Tb:%d Bb:%d", be, hc1, hc2, tb, bb);
  else
    text.Format(L"ZHL:be:%d hc1:%d", be, hc1);
  if (stud1 != 0) {
    // A stud1 other than 1 or 2 leaves the connection name empty but still prints the stud
    // numbers.
    const CString connection = stud1 == 1   ? LoadResString(kStrFullShearConnection)
                               : stud1 == 2 ? LoadResString(kStrPartialShearConnection)
                                            : CString();
    text.AppendFormat(L"\\P%s M%d n:%d P:%d hd:%d", connection.GetString(), stud2, stud3, stud4, stud5);
  }
  return 1;
}

int SNode::NodeConstraintText(CString& text) {
  text.Empty();
  // A link of type 2 or above replaces the constraint text altogether.
  if (link.linkType >= 2) return NLPropSummaryText(link, text);
  // A negative partner gives an empty label with result 1, whatever the flags hold.
  if (constraintPartner < 0) return 1;
  bool any = false;
  for (int i = 0; i < 6; ++i)
    any = any || dofFlags[static_cast<size_t>(i)] == 1 || std::fabs(dofValues[static_cast<size_t>(i)]) > 0.001f;
  if (!any) return 1;
  text = LoadResString(kStrConstraintLabel);
  for (int i = 0; i < 6; ++i) {
    const float value = dofValues[static_cast<size_t>(i)];
    // Looser than the test above: a flag other than 0 or 1 cannot open the label by itself but is
    // listed once something else has. UX flagged 1 and a value of 5 on UZ give "UX UZ(5.00) "
    // after the title.
    if (dofFlags[static_cast<size_t>(i)] == 0 && std::fabs(value) <= 0.001f) continue;
    text += kGlobalDofs[static_cast<size_t>(i)];
    if (std::fabs(value) > 0.001f) text.AppendFormat(L"(%.2f)", double(value));
    text += L" ";
  }
  return 1;
}

int SNode::NodeMassText(CString& text) {
  text.Empty();
  // One noticeable mass is enough to print all three numbers, so 0, 0 and 2.5 read
  // "0.00,0.00,2.50".
  const bool any = std::any_of(mass.begin(), mass.end(), [](float m) { return std::fabs(m) > 0.001f; });
  if (any) text.Format(L"%.2f,%.2f,%.2f", double(mass[0]), double(mass[1]), double(mass[2]));
  return 1;
}

}  // namespace SpecialDefine
