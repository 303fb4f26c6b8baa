// "jsjtplan": the plan diagram of the current floor, redrawn when the engineer picks another floor.
#include "building/WepModel.h"
#include "diagrams/CommandSteps.h"
#include "diagrams/Diagrams.h"
#include "host/GraphicFunc.h"
#include "services/ModuleInterface.h"

void OnCmdJsjtplan() {
  using namespace kvq::diagrams;
  EnterDiagramMode();
  if (!HasModelToDraw()) return;
  ResetFloorList();
  const int floor = CPModuleInterface::GetCurFloor();
  if (floor == 0) return;
  StoreSettings([floor](DiagramSettings& settings) {
    settings.floors = {floor};
    settings.viewKind = kViewPlan;
    settings.constructionStep = 0;
  });
  GraphicFunc::SetQ3dRendMode(kRenderPlanView);
  DrawIntoView([] { wepProjectInfo::Instance().LoadProjectInfo(); });
  CPModuleInterface::SetRedrawFunc(OnCmdJsjtplan);
}
