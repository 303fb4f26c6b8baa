#include "diagrams/CommandSteps.h"

#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "model/DataStore.h"
#include "services/ModuleInterface.h"

namespace kvq::diagrams {

namespace {
constexpr int kOpenForDrawing = 1;
constexpr int kLineDisplay = 1;
}  // namespace

void StoreSettings(const std::function<void(DiagramSettings&)>& change) {
  GetDiagramBase();
  DiagramSettings settings = ModuleDiagramSettings();
  change(settings);
  ModuleDiagramSettings() = settings;
}

std::vector<int> AllFloors() {
  const CPDataSS* store = LoadedDiagramStore();
  std::vector<int> floors;
  for (int floor = 1; store && floor <= store->floorCount; ++floor) floors.push_back(floor);
  return floors;
}

bool HasModelToDraw() {
  const CPDataSS* store = LoadedDiagramStore();
  if (store && store->floorCount > 0) return true;
  SayNothingToDraw(kStrDiagramNoModel);
  return false;
}

void SayNothingToDraw(unsigned int stringId) { CommandFunc::RefPrint(LoadResString(stringId).GetString(), 1); }

void ResetFloorList() {
  if (!CPModuleInterface::IsHookFunc(OnCmdJsjt3dat) && !CPModuleInterface::IsHookFunc(OnCmdJsjt3dbo)) return;
  CPModuleInterface::ClearRedrawFunc();
  CPModuleInterface::FillFloorCombo(kNaturalFloorList);
}

void ClearDiagramView() {
  GraphicFunc::ClearCurrentMdl();
  DiagramEntityIndex().clear();
}

void Set3DLineView(bool autoShade) {
  GraphicFunc::SetQ3dRendMode(kRender3DView);
  GraphicFunc::SetQ3dDisplayMode(kLineDisplay);
  CommandFunc::SetOpenAutoShade(autoShade ? 1 : 0);
}

void OpenDiagramView() { GraphicFunc::OpenCurrentDB(kOpenForDrawing); }

void DrawStoredView() {
  if (PreModelGraph::CDrawing* drawer = GetDiagramDrawer()) drawer->Draw();
}

void FillNumberedFloorList(unsigned int entryId, const std::vector<int>& numbers) {
  const CString format = LoadResString(entryId);
  std::vector<CString> entries;
  for (int number : numbers) {
    CString entry;
    entry.Format(format, number);
    entries.push_back(entry);
  }
  CPModuleInterface::ClearRedrawFunc();
  CPModuleInterface::FillFloorComboList(entries);
}

void DrawIntoView(const std::function<void()>& beforeDraw) {
  ClearDiagramView();
  OpenDiagramView();
  GetDiagramBase()->CreateLayers();
  if (beforeDraw) beforeDraw();
  DrawStoredView();
  GraphicFunc::CloseCurrentDB();
}

}  // namespace kvq::diagrams
