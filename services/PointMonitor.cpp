// The point monitor: hover tips built from the entities under the cursor, and a double-clicked
// entity handed to the pick handler.
#include "host/GraphicFunc.h"
#include "services/ModuleInterface.h"

int CPModuleInterface::CMonitorLocal::MoniterInputPoint(hoxInputPoint& point, hoxInputPointMonitorResult& result) {
  if (tipBuilder) {
    CString total;
    for (hoxEntityId id : point.EntitiesPicked()) {
      hoxXDataDict dict;
      GraphicFunc::GetXDataDictAt(id, dict);
      CString tip;
      tipBuilder(dict, tip);
      if (!tip.IsEmpty()) total += tip;
    }
    if (!total.IsEmpty()) result.SetTooltipString(total);
  }
  return hoxInputPointMoniter::MoniterInputPoint(point, result);
}

int CPModuleInterface::CMonitorLocal::MonitorLButtonDblClick(hoxInputPoint& point) {
  if (!pickHandler) return 0;
  if (!point.EntitiesPicked().empty()) {
    hoxXDataDict dict;
    GraphicFunc::GetXDataDictAt(point.EntitiesPicked().front(), dict);
    pickHandler(dict);
  }
  return 1;
}

CPModuleInterface::CMonitorLocal& CPModuleInterface::Monitor() {
  static CMonitorLocal monitor;
  return monitor;
}

void CPModuleInterface::SetTipFunc(TipFunc func) {
  Monitor().tipBuilder = std::move(func);
  Monitor().Enable(0);
}

void CPModuleInterface::ClearTipFunc() {
  Monitor().Disable();
  Monitor().tipBuilder = nullptr;
}

void CPModuleInterface::SetPickFunc(PickFunc func) {
  Monitor().pickHandler = std::move(func);
  Monitor().Enable(0);
}

void CPModuleInterface::ClearPickFunc() {
  Monitor().Disable();
  Monitor().pickHandler = nullptr;
}
