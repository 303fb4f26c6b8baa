// The wind view: entering it (mode "VORN_WIND", natural floors in the floor list, the stored wind
// data reloaded), its redraw over the host's plan or 3D drawing of the floor, and leaving it, which
// stores the wind data.
#include "wind/Wind.h"

#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/ModeView.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"
#include "wind/WindView.h"
#include "win/Format.h"

#include <set>

namespace {

constexpr int kNaturalFloorList = 2;
constexpr int kPlanRender = 1;
constexpr int kSpatialRender = 2;
constexpr int kSpatialDrawMode = 3;
constexpr int kPlanDrawPredefined = 1;

// Whether the current drawing holds an entity on one of the layers of the wind loads.
bool WindLoadsShown() {
  std::set<hoxLayerId> layers;
  for (const wchar_t* name : {kvq::wind::kLayerHostLoads, kvq::wind::kLayerAutomatic, kvq::wind::kLayerUser,
                              kvq::wind::kLayerDevices}) {
    hoxLayer layer;
    hoxLayerId id{};
    if (GraphicFunc::GetLayerByName(name, layer, &id) == 0) layers.insert(id);
  }
  if (layers.empty()) return false;
  hoxEntityIterator entities;
  for (entities.IteratorCurrentDB(); !entities.IsEnd(); ++entities)
    if (layers.count(GraphicFunc::GetEntLayerAt(entities.GetEntityId()))) return true;
  return false;
}

}  // namespace

void EnterWindView() {
  if (CPModuleInterface::IsMode(kModeWind)) return;
  CPModuleInterface::SetMode(kModeWind);
  Get()->ReadModel();
  CPModuleInterface::FillFloorCombo(kNaturalFloorList);
  wepProjectInfo::Instance().LoadProjectInfo();
  LoadWindData(GetSpecialWind());
  RedrawWindView();
}

void RedrawWindView() {
  const int caseId = WindCaseId(0);
  const int floor = CPModuleInterface::GetCurFloor();
  if (caseId == 0 || floor == 0) return;
  const bool spatial = CurrentSpecDrawMode() == kSpatialDrawMode;
  GraphicFunc::SetQ3dRendMode(spatial ? kSpatialRender : kPlanRender);
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  kvq::wind::DrawWindPlan(*GetSpecialWind(), caseId, floor, spatial);
  if (spatial)
    DrawFloor3D(-floor, 0);
  else
    kvq::services::DrawHostPlanUnderView(floor, kPlanDrawPredefined, *Get());  // under the loads
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetRedrawFunc(RedrawWindView);
}

void OnCmdSPWINDDRAW() {
  if (CPModuleInterface::IsMode(kModeWind))
    RedrawWindView();
  else
    EnterWindView();
  const int caseId = WindCaseId(0);
  const int floor = CPModuleInterface::GetCurFloor();
  if (caseId != 0 && floor != 0 && WindLoadsShown()) return;
  CommandFunc::RefPrint(kvq::FormatWide(LoadResString(kStrWindViewNothingToDraw).GetString(), floor, caseId).c_str(), 1);
}

// Data that was never brought up to date from the project is not saved: it would empty the stored
// section.
void LeaveWindView() {
  SpecialWindData* data = GetSpecialWind();
  if (data->fromProject) SaveWindData(data);
  GraphicFunc::ClearCurrentMdl();
  CPModuleInterface::SetMode(L"");
  CPModuleInterface::ClearRedrawFunc();
  CloseWindDirPanel();
}
