// The commands that delete definitions by member kind, on the current floor or on every standard
// floor, and those that reset one definition of every member to its default. The deletes leave the
// view as it is; the next definition command refreshes the defaults.
#include "building/KvqFloors.h"
#include "host/HostApp.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "specdef/FloorScope.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/FloorWalks.h"
#include "specdef/dialogs/CustomDeleteDialog.h"

using namespace kvq::specdef;

namespace {

void DeleteFloorBeamSets() {
  DeleteFloorBeamDefs();
  DeleteFloorCombBeamDefs();
}
void DeleteFloorBraceSets() {
  DeleteFloorBraceDefs();
  DeleteFloorLinkDefs();
}

void OnCurrentFloor(void (*routine)()) {
  routine();
  ClearSpecLayers();
}
void OnAllFloors(void (*routine)()) {
  ForEachStdFloor(routine);
  ClearSpecLayers();
}

enum class Scope { kCurrentFloor, kAllFloors };

// A reset in the view, on the current floor or on every standard floor; the civil-defence reset
// shows the slabs without their rigid-slab blocks afterwards.
void ResetCommand(void (*reset)(), Scope scope) {
  EnterSpecView();
  if (scope == Scope::kAllFloors)
    OnEveryStandardFloor(reset);
  else
    reset();
  if (reset == &ResetAdFlags) GetSpecText()->showRigidSlabBlocks = 0;
  ClearSpecLayers();
  if (scope == Scope::kAllFloors) kvqJzbzc(3, 0);
}

}  // namespace

void OnCmdSPECDEL_FLR() { OnCurrentFloor(DeleteFloorDefs); }
void OnCmdSPECDEL_FLRBE() { OnCurrentFloor(DeleteFloorBeamSets); }
void OnCmdSPECDEL_FLRBR() { OnCurrentFloor(DeleteFloorBraceSets); }
void OnCmdSPECDEL_FLRCL() { OnCurrentFloor(DeleteFloorColumnDefs); }
void OnCmdSPECDEL_FLRJD() { OnCurrentFloor(DeleteFloorNodeDefs); }
void OnCmdSPECDEL_FLRWA() { OnCurrentFloor(DeleteFloorWallDefs); }
void OnCmdSPECDEL_FLRSB() { OnCurrentFloor(DeleteFloorSlabDefs); }
void OnCmdSPECDEL_ALL() { OnAllFloors(DeleteFloorDefs); }
void OnCmdSPECDEL_ALLBE() { OnAllFloors(DeleteFloorBeamSets); }
void OnCmdSPECDEL_ALLBR() { OnAllFloors(DeleteFloorBraceSets); }
void OnCmdSPECDEL_ALLCL() { OnAllFloors(DeleteFloorColumnDefs); }
void OnCmdSPECDEL_ALLJD() { OnAllFloors(DeleteFloorNodeDefs); }
void OnCmdSPECDEL_ALLSB() { OnAllFloors(DeleteFloorSlabDefs); }
void OnCmdSPECDEL_ALLWA() { OnAllFloors(DeleteFloorWallDefs); }

// The dialog deletes what the engineer chose; the view then shows what is left.
void OnCmdSPECDEL_CUSTOMDEL() {
  INT_PTR result = IDCANCEL;
  {
    ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
    CDlgSpecCustDel dialog(QGetMainCWnd());
    result = dialog.DoModal();
  }
  if (result == IDOK) ClearSpecLayers();
}

void OnCmdSPECAD_DELFLR() { ResetCommand(ResetAdFlags, Scope::kCurrentFloor); }
void OnCmdSPECAD_DELALL() { ResetCommand(ResetAdFlags, Scope::kAllFloors); }
void OnCmdSPECETA_DELFLR() { ResetCommand(ResetImportanceFactors, Scope::kCurrentFloor); }
void OnCmdSPECETA_DELALL() { ResetCommand(ResetImportanceFactors, Scope::kAllFloors); }
void OnCmdSPECPB_DELFLR() { ResetCommand(ResetPerformanceTypes, Scope::kCurrentFloor); }
void OnCmdSPECPB_DELALL() { ResetCommand(ResetPerformanceTypes, Scope::kAllFloors); }
void OnCmdSPECPLVL_DELFLR() { ResetCommand(ResetPerformanceLevels, Scope::kCurrentFloor); }
void OnCmdSPECPLVL_DELALL() { ResetCommand(ResetPerformanceLevels, Scope::kAllFloors); }
