#include "diagrams/CommandSteps.h"

#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "host/GraphicFunc.h"
#include "model/DataStore.h"
#include "services/ModuleInterface.h"

namespace kvq::diagrams {

namespace {
constexpr int kNaturalFloorList = 2;
constexpr int kOpenForDrawing = 1;
}  // namespace

void StoreSettings(const std::function<void(DiagramSettings&)>& change) {
  GetDiagramBase();
  DiagramSettings settings = ModuleDiagramSettings();
  change(settings);
  ModuleDiagramSettings() = settings;
}

std::vector<int> AllFloors() {
  const CPDataSS* store = DiagramStore();
  std::vector<int> floors;
  for (int floor = 1; store && floor <= store->floorCount; ++floor) floors.push_back(floor);
  return floors;
}

void ResetFloorList() {
  if (!CPModuleInterface::IsHookFunc(OnCmdJsjt3dat) && !CPModuleInterface::IsHookFunc(OnCmdJsjt3dbo)) return;
  CPModuleInterface::ClearRedrawFunc();
  CPModuleInterface::FillFloorCombo(kNaturalFloorList);
}

void DrawIntoView(const std::function<void()>& beforeDraw) {
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(kOpenForDrawing);
  GetDiagramBase()->CreateLayers();
  if (beforeDraw) beforeDraw();
  if (PreModelGraph::CDrawing* drawer = GetDiagramDrawer()) drawer->Draw();
  GraphicFunc::CloseCurrentDB();
}

}  // namespace kvq::diagrams
