#include "tower/MemberViews.h"

#include "tower/BuildOrderView.h"
#include "tower/MemberLabel.h"
#include "tower/Tower.h"
#include "tower/TowerPanels.h"

#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "host/Color.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/Layer.h"
#include "services/ModeView.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"

namespace kvq::tower {

namespace {

constexpr int kNaturalFloorList = 2;
constexpr int kPlanMode = 2;
constexpr int kPlanRender = 1;
constexpr int kSpatialRender = 2;
constexpr int kPlanDrawPredefined = 1;

// Lets through the members the construction order and the envelope concern: columns, beams, braces
// and walls.
class PanelMemberFilter : public hoxCondition {
 public:
  bool Accepts(const DrawingEntity& entity) const override {
    const hoxXDataArray* qotar = entity.xdata.GetXDataset(kQotarSet);
    if (qotar == nullptr || qotar->size() == 0) return false;
    const int kind = qotar->at(0).I32();
    return kind == kMemberBeam || kind == kMemberColumn || kind == kMemberBrace || kind == kMemberWall;
  }
};

}  // namespace

int MemberViewDrawMode() {
  int mode = kPlanMode;
  SwitchDrawMode(2, &mode);
  return mode;
}

void PrepareLabelLayer(const wchar_t* name, int colour) {
  hoxLayer layer;
  if (GraphicFunc::GetLayerByName(name, layer) == 0) GraphicFunc::DelEntitiesOnLayer(name);
  layer.SetName(name);
  layer.SetColor(hoxColor::ColorCFG[colour]);
  GraphicFunc::SetLayer(layer, 1);
}

void EnterMemberView(const wchar_t* mode, void (*redraw)()) {
  if (CPModuleInterface::IsMode(mode)) return;
  if (CPModuleInterface::IsMode(kModeTower)) StructureTowerInfo::OnQuitModule();
  CPModuleInterface::SetMode(mode);
  Get()->ReadModel();
  CPModuleInterface::FillFloorCombo(kNaturalFloorList);
  wepProjectInfo::Instance().LoadProjectInfo();
  StructureTowerInfo::Init();
  redraw();
}

int BeginMemberViewRedraw(int floor) {
  Get()->ReadFlr(services::NaturalFloorStandard(floor));
  GraphicFunc::ClearCurrentMdl();
  const int mode = MemberViewDrawMode();
  GraphicFunc::SetQ3dRendMode(mode == kPlanMode ? kPlanRender : kSpatialRender);
  return mode;
}

void DrawFloorMembers(int floor, int drawMode) {
  if (drawMode != kPlanMode) {
    DrawFloor3D(-floor, 1);
    return;
  }
  services::DrawHostPlanUnderView(floor, kPlanDrawPredefined, *Get());
}

void PickPanelMembers(const wchar_t* prompt, bool showStep,
                      const std::function<bool(const CDlgBuildOrderGJ&, StructureTowerInfo::CPTowPre::FloorKey)>& apply,
                      const std::function<void(int)>& redraw) {
  ShowBuildOrderGJPanel();
  CDlgBuildOrderGJ& panel = GetBuildOrderGJPanel()->m_dlg;
  ShowStepControls(panel, showStep);
  const auto filter = std::make_shared<PanelMemberFilter>();
  bool changed = false;
  for (;;) {
    hoxSelection selection;
    selection.SetFilter(filter);
    const int result = CommandFunc::GetEntitiesM(selection, prompt);
    if (result == -1) continue;
    if (result != 0 || selection.GetCount() == 0) break;
    const int floor = CPModuleInterface::GetCurFloor();
    const std::int32_t identifier = services::NaturalFloorId(floor);
    panel.UpdateData(TRUE);
    for (hoxEntityId id : selection.ids()) {
      hoxXDataDict xdata;
      GraphicFunc::GetXDataDictAt(id, xdata);
      const hoxXDataArray* qotar = xdata.GetXDataset(kQotarSet);
      if (qotar == nullptr || qotar->size() < 2 || qotar->at(1).I32() == 0 || !panel.KindOn(qotar->at(0).I32()))
        continue;
      if (apply(panel, {identifier, qotar->at(1).I32()})) changed = true;
    }
    if (changed) redraw(floor);
  }
  CloseBuildOrderGJPanel();
}

}  // namespace kvq::tower
