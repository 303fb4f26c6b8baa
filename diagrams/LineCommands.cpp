// The 3D line diagrams of the current floor, of all floors and of floors chosen in a dialog, of the
// calculation model read from the project when the run did not generate it. After a draw a change
// in the floor list draws the newly chosen floor alone.
#include "core/ProcessState.h"
#include "diagrams/CommandSteps.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "services/DlgSelMultiFloor.h"
#include "services/ModuleInterface.h"

#include <memory>

namespace {

// The floor dialog is made on first use and kept: its kind boxes keep their values, its floor list
// opens unticked every time.
std::unique_ptr<CDlgSelMultiFloor>& FloorDialog() {
  static std::unique_ptr<CDlgSelMultiFloor> dialog;
  return dialog;
}

const kvq::core::ResetRegistration kResetFloorDialog(L"diagram floor dialog", kvq::core::ResetOrder::kModule,
                                                     [] { FloorDialog().reset(); });

void StoreLineFloors(std::vector<int> floors) {
  using namespace kvq::diagrams;
  StoreSettings([&floors](DiagramSettings& settings) {
    settings.floors = std::move(floors);
    settings.viewKind = kView3DLine;
    settings.constructionStep = 0;
  });
}

// The 3D lines of one floor, or (floor 0) of the ground level and every floor.
void DrawJsjt3d(int floor) {
  using namespace kvq::diagrams;
  std::vector<int> floors = AllFloors();
  if (floor != 0)
    floors = {floor};
  else
    floors.insert(floors.begin(), 0);  // the ground level first
  StoreLineFloors(std::move(floors));
  if (PreModelGraph::CDrawing* drawer = GetDiagramDrawer()) {
    drawer->BuildLoadCaseNames();
    drawer->CollectNodeSprings();
  }
  Set3DLineView(true);
  DrawIntoView();
}

}  // namespace

void OnCmdJsjt3d() {
  EnterDiagramMode();
  if (!kvq::diagrams::HasModelToDraw()) return;
  kvq::diagrams::ResetFloorList();
  DrawJsjt3d(CPModuleInterface::GetCurFloor());
  CPModuleInterface::SetRedrawFunc(OnCmdJsjt3d);
}

void OnCmdJsjt3dall() {
  EnterDiagramMode();
  if (!kvq::diagrams::HasModelToDraw()) return;
  kvq::diagrams::ResetFloorList();
  DrawJsjt3d(0);
  CPModuleInterface::SetRedrawFunc(OnCmdJsjt3d);
}

// The load-case groups and the springs stay as the last full 3D command left them.
void OnCmdJsjt3dmulti() {
  using namespace kvq::diagrams;
  EnterDiagramMode();
  if (!HasModelToDraw()) return;
  ResetFloorList();
  std::unique_ptr<CDlgSelMultiFloor>& dialog = FloorDialog();
  if (!dialog) dialog = std::make_unique<CDlgSelMultiFloor>();
  dialog->m_bShowKinds = 0;
  if (dialog->DoModal() != IDOK || dialog->m_vFloors.empty()) return;
  StoreLineFloors(dialog->m_vFloors);
  Set3DLineView(true);
  DrawIntoView();
  CPModuleInterface::SetRedrawFunc(OnCmdJsjt3d);
}
