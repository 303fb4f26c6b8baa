// The beam commands whose change is one fixed change of the picked beams' records.
#include "specdef/SpecDef.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/commands/SpecSetters.h"

using namespace kvq::specdef;
using SpecialDefine::SBeam;

namespace {

constexpr std::int32_t kBShell = 2;
constexpr std::int32_t kHShell = 1;

}  // namespace

void OnCmdSPECBEAM_FIX2() {
  MarkPickCommand<SBeam>([](SBeam& b) { b.leftEndRestraint = b.rightEndRestraint = kFixedBeamEnd; });
}
void OnCmdSPECBEAM_HINGE2() {
  MarkPickCommand<SBeam>([](SBeam& b) { b.leftEndRestraint = b.rightEndRestraint = kHingedBeamEnd; });
}
void OnCmdSPECBEAM_BSHELL() {
  LabelPickCommand<SBeam>([](SBeam& b) { b.shellModel = Toggled(b.shellModel, kBShell); }, &SBeam::ShellModelText);
}
void OnCmdSPECBEAM_HSHELL() {
  LabelPickCommand<SBeam>([](SBeam& b) { b.shellModel = Toggled(b.shellModel, kHShell); }, &SBeam::ShellModelText);
}
void OnCmdSPECBEAM_CRANE() {
  LabelPickCommand<SBeam>(ToggleCraneBeam, &SBeam::CraneBeamText);
}
void OnCmdSPECBEAM_HAONENG() {
  LabelPickCommand<SBeam>(ToggleEnergyBeam, &SBeam::DissipativeBeamText);
}
void OnCmdSPECBEAM_MENGANG() {
  LabelPickCommand<SBeam>(TogglePortalBeam, &SBeam::PortalBeamText);
}
void OnCmdSPECBEAM_NTF() { LabelPickCommand<SBeam>(ToggleNonRedistributed, &SBeam::NoRedistributionText); }
void OnCmdSPECBEAM_LLXSTL() {
  LabelPickCommand<SBeam>([](SBeam& b) { SetBeamLinkRebar(b, 1); }, &SBeam::CouplingRebarFormText);
}
void OnCmdSPECBEAM_LLBRACE() {
  LabelPickCommand<SBeam>([](SBeam& b) { SetBeamLinkRebar(b, 2); }, &SBeam::CouplingRebarFormText);
}
void OnCmdSPECBEAM_LLDSTL() {
  LabelPickCommand<SBeam>([](SBeam& b) { SetBeamLinkRebar(b, 3); }, &SBeam::CouplingRebarFormText);
}
void OnCmdSPECAD_BE() {
  LabelPickCommand<SBeam>(ToggleBeamAirDefence, &SBeam::BeamCivilDefenceText);
}
