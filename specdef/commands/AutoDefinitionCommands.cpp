// The commands that set definitions automatically: hinged sub-beam ends, wall-supporting transfer
// beams, corner columns. Each shows the kind it changed.
#include "specdef/SpecDef.h"
#include "specdef/commands/PickCommand.h"

using namespace kvq::specdef;

void OnCmdSPECBEAM_AUTOHINGE() {
  EnterSpecView();
  AutoHingeSubBeams(GetSpecDefStore());
  InstallKindRedraw<SpecialDefine::SBeam>({});
}

void OnCmdSPECBEAM_ZHAUTO() {
  EnterSpecView();
  GetSpecDefStore()->AutoTransferBeams();
  InstallKindRedraw<SpecialDefine::SBeam>(&SpecialDefine::SBeam::TransferBeamText);
}

void OnCmdSPECCOLUMN_JIAOAUTO() {
  EnterSpecView();
  AutoCornerColumns(GetSpecDefStore());
  InstallKindRedraw<SpecialDefine::SColumn>(&SpecialDefine::SColumn::CornerColumnText);
}
