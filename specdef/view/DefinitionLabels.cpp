// Label texts of the definitions the view's commands show: civil defence, section and end
// stiffness, composite beams, crane and energy-dissipating beams, corner and wind columns, the
// constraints of a node.
#include "specdef/view/SpecView.h"

#include "resources/StringTable.h"
#include "resources/strings/SpecViewStringIds.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// "AD" on a civil-defence member.
int CivilDefenceLabel(std::int32_t civilDefence, CString& text) {
  text.Empty();
  if (std::abs(civilDefence) == 1) text = L"AD";
  return civilDefence > 0 ? 1 : 0;
}

int BarRigLabel(const std::shared_ptr<SpecialDefine::SBarRig>& rig, CString& text) {
  return rig ? SpecialDefine::SBarRigText(*rig, text) : 0;
}

using DofNames = std::array<const wchar_t*, 6>;
constexpr DofNames kBeamDofs = {L"U1", L"U2", L"U3", L"R1", L"R2", L"R3"};
constexpr DofNames kGlobalDofs = {L"UX", L"UY", L"UZ", L"RX", L"RY", L"RZ"};

// The stiffness of one end: its title and "name:value " of every degree of freedom with a flag.
void AppendEndStiffness(const SpecialDefine::SEndRig& rig, int first, unsigned int title, const DofNames& names,
                        CString& text) {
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
  if (!text.IsEmpty()) text += L"\\P";
}

int EndRigLabel(const SpecialDefine::SEndRig* rig, const DofNames& names, CString& text) {
  text.Empty();
  if (!rig) return 0;
  AppendEndStiffness(*rig, 0, kStrEndILabel, names, text);
  AppendEndStiffness(*rig, 6, kStrEndJLabel, names, text);
  return 1;
}

}  // namespace

namespace SpecialDefine {

int SBarRigText(const SBarRig& rig, CString& text) {
  const float values[] = {rig.A, rig.GA2, rig.GA3, rig.GJ, rig.I2, rig.I3};
  bool given = false, userSet = false;
  for (float v : values) given = given || v >= 0, userSet = userSet || v > 0;
  if (!given) return 0;
  text.Format(L"A:%g GA2:%g GA3:%g\\PGJ:%g I2:%g I3:%g", std::fabs(rig.A), std::fabs(rig.GA2), std::fabs(rig.GA3),
              std::fabs(rig.GJ), std::fabs(rig.I2), std::fabs(rig.I3));
  return userSet ? 1 : 0;
}

int SBeam::BeamCivilDefenceText(CString& text) { return CivilDefenceLabel(civilDefence, text); }
int SBeam::BeamBarRigText(CString& text) { return BarRigLabel(barRig, text); }
int SBeam::BeamEndRigText(CString& text) { return EndRigLabel(endRig, kBeamDofs, text); }

int SBeam::CouplingSteelPlateText(CString& text) {
  text.Empty();
  if (couplingSteelPlate != 0) {
    const auto bits = static_cast<std::uint32_t>(couplingSteelPlate);
    text.Format(L"B:%d H:%d", static_cast<int>(bits >> 16), static_cast<int>(bits & 0xFFFF));
  }
  return 1;
}

int SBeam::CraneBeamText(CString& text) {
  text.Empty();
  if (std::abs(craneBeam) == 1) text = L"DL";
  return craneBeam > 0 ? 1 : 0;
}

int SBeam::DissipativeBeamText(CString& text) {
  text.Empty();
  if (std::abs(dissipativeBeam) == 1) text = LoadResString(kStrDissipativeBeamLabel);
  return 1;
}

int SBeam::StiffnessFactorText(CString& text) {
  text.Format(L"%.2f", std::fabs(double(stiffnessFactor)));
  return stiffnessFactor > 0 ? 1 : 0;
}

int SBrace::BraceCivilDefenceText(CString& text) { return CivilDefenceLabel(civilDefence, text); }
int SBrace::BraceBarRigText(CString& text) { return BarRigLabel(barRig, text); }
int SBrace::BraceEndRigText(CString& text) { return EndRigLabel(endRig, kGlobalDofs, text); }

int SBrace::BraceCornerText(CString& text) {
  text = cornerColumn != 0 ? L"JZ" : L"";
  return 1;
}

int SColumn::ColumnCivilDefenceText(CString& text) { return CivilDefenceLabel(civilDefence, text); }
int SColumn::ColumnBarRigText(CString& text) { return BarRigLabel(barRig, text); }
int SColumn::ColumnEndRigText(CString& text) { return EndRigLabel(endRig, kGlobalDofs, text); }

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

int SCombBeam::CombBeamText(CString& text) {
  text.Empty();
  if (be == 0 || hc1 == 0) return 0;
  if (hc2 != 0)
    text.Format(L"ZHL:be:%d hc1:%d hc2:%d Tb:%d Bb:%d", be, hc1, hc2, tb, bb);
  else
    text.Format(L"ZHL:be:%d hc1:%d", be, hc1);
  if (stud1 != 0) {
    const CString connection = stud1 == 1   ? LoadResString(kStrFullShearConnection)
                               : stud1 == 2 ? LoadResString(kStrPartialShearConnection)
                                            : CString();
    text.AppendFormat(L"\\P%s M%d n:%d P:%d hd:%d", connection.GetString(), stud2, stud3, stud4, stud5);
  }
  return 1;
}

int SNode::NodeConstraintText(CString& text) {
  text.Empty();
  if (link.linkType >= 2) return NLPropSummaryText(link, text);
  if (constraintPartner < 0) return 1;
  bool any = false;
  for (int i = 0; i < 6; ++i)
    any = any || dofFlags[static_cast<size_t>(i)] == 1 || std::fabs(dofValues[static_cast<size_t>(i)]) > 0.001f;
  if (!any) return 1;
  text = LoadResString(kStrConstraintLabel);
  for (int i = 0; i < 6; ++i) {
    const float value = dofValues[static_cast<size_t>(i)];
    if (dofFlags[static_cast<size_t>(i)] == 0 && std::fabs(value) < 0.001f) continue;
    text += kGlobalDofs[static_cast<size_t>(i)];
    if (std::fabs(value) > 0.001f) text.AppendFormat(L"(%.2f)", double(value));
    text += L" ";
  }
  return 1;
}

}  // namespace SpecialDefine
