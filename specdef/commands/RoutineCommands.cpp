// Commands that start a routine of the view: the space-type pick, the fixed ends of every brace of
// a floor or of the building, the plan/3D switch, and a command not offered yet.
#include "building/ModelRelationData.h"
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "specdef/FloorScope.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/FloorWalks.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/picks/RecordIo.h"
#include "building/MemberKinds.h"

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

constexpr int kToggleDrawMode = 3;

template <class S>
void SpaceTypeCommand(int kind) {
  EnterSpecView();
  InstallKindRedraw<S>(&S::SpaceMemberText);
  SpaceTypeSet(kind);
}

// Both ends of every brace of the current floor fixed.
void FixFloorBraces() {
  for (const auto& brace : Relations().braces) {
    SBrace record;
    GetSBrace(brace.id, record);
    record.topEndRestraint = record.bottomEndRestraint = kFixedEnd;
    PutSBrace(brace.id, record);
  }
}

}  // namespace

void OnCmdSPECBEAM_SPACETYPE() { SpaceTypeCommand<SBeam>(kBeamKind); }
void OnCmdSPECBRACE_SPACETYPE() { SpaceTypeCommand<SBrace>(kBraceKind); }
void OnCmdSPECCOLUMN_SPACETYPE() { SpaceTypeCommand<SColumn>(kColumnKind); }

void OnCmdSPECBRACE_FIX2FLR() {
  EnterSpecView();
  FixFloorBraces();
  ClearSpecLayers();
}

void OnCmdSPECBRACE_FIX2ALL() {
  EnterSpecView();
  OnEveryStandardFloor(FixFloorBraces);
  ClearSpecLayers();
}

void OnCmdSPECBEAM_NGAP() { CommandFunc::RefPrint(LoadResString(kStrFunctionNotOpen), 1); }

void OnCmdSPEC_SWITCHDRAWMODE() {
  int mode = 0;
  SwitchDrawMode(kToggleDrawMode, &mode);
}
