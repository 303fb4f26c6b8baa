// The beam commands whose change is one fixed change of the picked beams' records.
#include "specdef/SpecDef.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/PickCommand.h"

using namespace kvq::specdef;
using SpecialDefine::SBeam;

namespace {

constexpr std::int32_t kBShell = 2;
constexpr std::int32_t kHShell = 1;
constexpr int kRedistributionFactorParameter = 501;

// Redistribution off (2) when it is on, else on (1); a default factor follows: minus parameter 501
// when redistribution goes off, -1 (not given) when it goes on.
void FlipNoRedistribution(SBeam& beam) {
  if (beam.noRedistribution == 1 || beam.noRedistribution == -1) {
    beam.noRedistribution = 2;
    if (beam.redistributionFactor < 0) beam.redistributionFactor = -FloatParameter(kRedistributionFactorParameter);
    return;
  }
  beam.noRedistribution = 1;
  if (beam.redistributionFactor < 0) beam.redistributionFactor = -1.0f;
}

// Reinforcement form of a coupling beam off when it is the form, else the form, the beam made a
// coupling beam when it is none.
template <std::int32_t Form>
void FlipCouplingRebarForm(SBeam& beam) {
  if (beam.couplingRebarForm == Form) {
    beam.couplingRebarForm = 0;
    return;
  }
  beam.couplingRebarForm = Form;
  if (beam.couplingBeam != 1 && beam.couplingBeam != -1) beam.ToggleLinkBeam();
}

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
  LabelPickCommand<SBeam>([](SBeam& b) { b.craneBeam = YesNoFlipped(b.craneBeam); }, &SBeam::CraneBeamText);
}
void OnCmdSPECBEAM_HAONENG() {
  LabelPickCommand<SBeam>([](SBeam& b) { b.dissipativeBeam = Switched(b.dissipativeBeam); },
                          &SBeam::DissipativeBeamText);
}
void OnCmdSPECBEAM_MENGANG() {
  LabelPickCommand<SBeam>([](SBeam& b) { b.portalFrameBeam = Switched(b.portalFrameBeam); }, &SBeam::PortalBeamText);
}
void OnCmdSPECBEAM_NTF() { LabelPickCommand<SBeam>(FlipNoRedistribution, &SBeam::NoRedistributionText); }
void OnCmdSPECBEAM_LLXSTL() { LabelPickCommand<SBeam>(FlipCouplingRebarForm<1>, &SBeam::CouplingRebarFormText); }
void OnCmdSPECBEAM_LLBRACE() { LabelPickCommand<SBeam>(FlipCouplingRebarForm<2>, &SBeam::CouplingRebarFormText); }
void OnCmdSPECBEAM_LLDSTL() { LabelPickCommand<SBeam>(FlipCouplingRebarForm<3>, &SBeam::CouplingRebarFormText); }
void OnCmdSPECAD_BE() {
  LabelPickCommand<SBeam>([](SBeam& b) { b.civilDefence = CivilDefenceFlipped(b.civilDefence); },
                          &SBeam::BeamCivilDefenceText);
}
