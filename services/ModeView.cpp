#include "services/ModeView.h"

#include "host/GraphicFunc.h"
#include "services/ModuleInterface.h"

namespace kvq::services {

void LeaveModeView() {
  GraphicFunc::ClearCurrentMdl();
  CPModuleInterface::SetMode(L"");
  CPModuleInterface::ClearRedrawFunc();
}

}  // namespace kvq::services
