// The full redraw of the definition view: the current floor in plan or in 3D, the definition
// layers, the legend, the member entities on their definition layers, and the labels of the kind
// the last definition command works on.
#include "specdef/view/ViewSupport.h"

#include "host/GraphicFunc.h"
#include "services/ModeView.h"
#include "services/ModuleInterface.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDefStore.h"

using namespace kvq::specdef;

namespace {

constexpr int kPlanRender = 1;
constexpr int kSpatialRender = 2;
constexpr int kPlanDrawPredefined = 8;

void DrawPlanOf(int floor) {
  const int natural = FirstNaturalFloor(floor);
  if (natural == 0) return;  // no natural floor uses it: the floor is drawn without its plan
  kvq::services::DrawHostPlanUnderView(natural, kPlanDrawPredefined, ViewFloor());
}

}  // namespace

void RedrawSpecView() {
  const int mode = CurrentSpecDrawMode();
  GraphicFunc::SetQ3dRendMode(mode == kPlanMode ? kPlanRender : kSpatialRender);
  const int floor = CPModuleInterface::GetCurFloor();
  if (floor == 0) return;
  GraphicFunc::ClearCurrentMdl();
  ViewFloor().ReadFlr(floor);
  GetSpecDefStore()->wallChains.Build(nullptr, 0);
  GraphicFunc::OpenCurrentDB(1);
  if (mode == kPlanMode)
    DrawPlanOf(floor);
  else if (mode == kSpatialMode)
    DrawFloor3D(floor, 1);
  CreateSpecLayers();
  DrawSpecLegend();
  SaveOriginalLayers();
  ResetSpecGJColor();
  if (SpecKindRedraw) SpecKindRedraw();
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetRedrawFunc(RedrawSpecView);
}
