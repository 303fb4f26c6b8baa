// The diagram mode: the commands enter it, leaving the diagram page of the ribbon ends it.
#include "building/WepModel.h"
#include "diagrams/CommandSteps.h"
#include "diagrams/DiagramPanel.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/HostApp.h"
#include "services/ModuleInterface.h"

namespace {
// While the mode lasts the host's layer commands run the all-floors and the floor-selection 3D
// diagrams.
constexpr wchar_t kHostLayers[] = L"kvq_layers";
constexpr wchar_t kHostLayerPart[] = L"layershowpart";
constexpr wchar_t kAllFloors3D[] = L"kvqvorn_jsjt3dall";
constexpr wchar_t kChosenFloors3D[] = L"kvqvorn_jsjt3dmulti";
}  // namespace

void EnterDiagramMode() {
  if (CPModuleInterface::IsMode(kModeDiagram)) return;
  CPModuleInterface::SetMode(kModeDiagram);
  CPModuleInterface::FillFloorCombo(kvq::diagrams::kNaturalFloorList);
  wepProjectInfo::Instance().LoadProjectInfo();
  CPModuleInterface::SetTipFunc(kvq::diagrams::ShowDiagramTip);
  QAddRibbonCommandOverload(kHostLayers, kAllFloors3D);
  QAddRibbonCommandOverload(kHostLayerPart, kChosenFloors3D);
}

void ExitDiagramMode() {
  kvq::diagrams::ClearDiagramView();
  CPModuleInterface::SetMode(L"");
  CPModuleInterface::ClearRedrawFunc();
  kvq::diagrams::CloseSwitchPanel();
  CPModuleInterface::ClearTipFunc();
  kvq::diagrams::DropDiagramBase();
  GraphicFunc::SetQ3dRendMode(kvq::diagrams::kRender3DView);
  CommandFunc::SetOpenAutoShade(1);
  QRemoveRibbonCommandOverload(kHostLayers, kAllFloors3D);
  QRemoveRibbonCommandOverload(kHostLayerPart, kChosenFloors3D);
}
