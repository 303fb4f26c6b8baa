/*
 * Ends a mode view by clearing the current model, the mode name and the redraw function.
 */
#include "plugin/services/ModeView.h"

#include "host/DrawingDatabase.h"
#include "plugin/services/ModuleInterface.h"

namespace kvq::services {

void LeaveModeView() {
  GraphicFunc::ClearCurrentModel();
  CPModuleInterface::SetMode(L"");
  CPModuleInterface::ClearRedrawFunc();
}

}  // namespace kvq::services
