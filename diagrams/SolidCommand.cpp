// "jsjtsolid": the solid elements of every floor. The floor list and the redraw hook stay as they
// are.
#include "diagrams/CommandSteps.h"
#include "diagrams/Diagrams.h"
#include "host/GraphicFunc.h"

void OnCmdJsjtsolid() {
  using namespace kvq::diagrams;
  EnterDiagramMode();
  StoreSettings([](DiagramSettings& settings) {
    settings.floors = AllFloors();
    settings.viewKind = kViewSolid;
    settings.constructionStep = 0;
  });
  GraphicFunc::SetQ3dRendMode(kRender3DView);
  DrawIntoView();
}
