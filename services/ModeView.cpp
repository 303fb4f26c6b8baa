#include "services/ModeView.h"

#include "building/ModelRelationData.h"
#include "building/PlanDrawing.h"
#include "host/GraphicFunc.h"
#include "services/ModuleInterface.h"

#include <cstdint>

namespace kvq::services {

void LeaveModeView() {
  GraphicFunc::ClearCurrentMdl();
  CPModuleInterface::SetMode(L"");
  CPModuleInterface::ClearRedrawFunc();
}

void DrawHostPlanUnderView(int naturalFloor, int predefinedMode, ModelRelationData& viewFloor) {
  qotPlanDrawMode mode(predefinedMode);
  mode.Settings().options &= static_cast<std::uint16_t>(~qotPlanDrawMode::kPlanLabels);
  DrawPlan(naturalFloor, mode, predefinedMode);
  viewFloor.ReloadSectsAndFlr();
  GraphicFunc::SetCurrentTextStyle(L"Standard");
}

}  // namespace kvq::services
