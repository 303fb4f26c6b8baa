// The construction-order view and the member panel: entering and redrawing the view, the step
// labels, and TOWER_SETSGCXGJ, which gives picked members a step of their own.
#include "tower/BuildOrderView.h"

#include "tower/BuildOrderRules.h"
#include "tower/MemberLabel.h"
#include "tower/Tower.h"
#include "tower/TowerPanels.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "host/Color.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/Layer.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/ModeView.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"

#include <string>

namespace {

using kvq::tower::kMemberBeam;
using kvq::tower::kMemberBrace;
using kvq::tower::kMemberColumn;
using kvq::tower::kMemberWall;

constexpr wchar_t kFloorStepLayer[] = L"VORN_BUILDORDER";
constexpr wchar_t kOwnStepLayer[] = L"VORN_BUILDORDERUDEF";
constexpr int kNaturalFloorList = 2;
constexpr int kPlanMode = 2;
constexpr int kPlanRender = 1;
constexpr int kSpatialRender = 2;
constexpr int kPlanDrawPredefined = 1;

kvq::services::DockedPanel<CDlgBuildOrderGJ>& BuildOrderGJPanel() {
  static kvq::services::DockedPanel<CDlgBuildOrderGJ> panel(L"member construction-order panel",
                                                            kvq::services::FloatingLayout(CRect(80, 250, 230, 400)));
  return panel;
}

// Lets through the members the construction order and the envelope concern: columns, beams, braces
// and walls.
class OrderMemberFilter : public hoxCondition {
 public:
  bool Accepts(const DrawingEntity& entity) const override {
    const hoxXDataArray* qotar = entity.xdata.GetXDataset(kQotarSet);
    if (qotar == nullptr || qotar->size() == 0) return false;
    const int kind = qotar->at(0).I32();
    return kind == kMemberBeam || kind == kMemberColumn || kind == kMemberBrace || kind == kMemberWall;
  }
};

// The layer emptied (made first when missing) in its configured colour.
void PrepareLayer(const wchar_t* name, int colour) {
  hoxLayer layer;
  if (GraphicFunc::GetLayerByName(name, layer) == 0) GraphicFunc::DelEntitiesOnLayer(name);
  layer.SetName(name);
  layer.SetColor(hoxColor::ColorCFG[colour]);
  GraphicFunc::SetLayer(layer, 1);
}

std::wstring StepText(int step) { return std::to_wstring(step); }


int ViewDrawMode() {
  int mode = kPlanMode;
  SwitchDrawMode(2, &mode);
  return mode;
}

}  // namespace

BOOL CDlgBuildOrderGJ::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgBuildOrderGJ::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, static_cast<int>(kStepEdit), m_nStep);
  DDX_Check(dx, static_cast<int>(kColumns), m_bColumn);
  DDX_Check(dx, static_cast<int>(kBraces), m_bBrace);
  DDX_Check(dx, static_cast<int>(kBeams), m_bBeam);
  DDX_Check(dx, static_cast<int>(kWalls), m_bWall);
}

bool CDlgBuildOrderGJ::KindOn(int kind) const {
  switch (kind) {
    case kMemberColumn:
      return m_bColumn != 0;
    case kMemberBrace:
      return m_bBrace != 0;
    case kMemberBeam:
      return m_bBeam != 0;
    case kMemberWall:
      return m_bWall != 0;
    default:
      return false;
  }
}

CDlgBuildOrderGJ_QManagerWnd* GetBuildOrderGJPanel() { return BuildOrderGJPanel().Get(); }
void ShowBuildOrderGJPanel() { BuildOrderGJPanel().Show(); }
void CloseBuildOrderGJPanel() { BuildOrderGJPanel().Close(); }

void ShowStepControls(CDlgBuildOrderGJ& dialog, bool show) {
  dialog.ShowControl(static_cast<int>(CDlgBuildOrderGJ::kStepLabel), show);
  dialog.ShowControl(static_cast<int>(CDlgBuildOrderGJ::kStepEdit), show);
}

void EnterBuildOrderView() {
  if (CPModuleInterface::IsMode(kModeBuildOrder)) return;
  if (CPModuleInterface::IsMode(kModeTower)) StructureTowerInfo::OnQuitModule();
  CPModuleInterface::SetMode(kModeBuildOrder);
  Get()->ReadModel();
  CPModuleInterface::FillFloorCombo(kNaturalFloorList);
  wepProjectInfo::Instance().LoadProjectInfo();
  StructureTowerInfo::Init();
  RedrawBuildOrderView();
}

void RedrawBuildOrderView() {
  const int floor = CPModuleInterface::GetCurFloor();
  if (floor == 0) return;
  Get()->ReadFlr(kvq::services::NaturalFloorStandard(floor));
  GraphicFunc::ClearCurrentMdl();
  const int mode = ViewDrawMode();
  GraphicFunc::SetQ3dRendMode(mode == kPlanMode ? kPlanRender : kSpatialRender);
  DrawBuildOrder(floor, mode);
  GraphicFunc::OpenCurrentDB(1);
  if (mode == kPlanMode)
    kvq::services::DrawHostPlanUnderView(floor, kPlanDrawPredefined, *Get());
  else
    DrawFloor3D(-floor, 1);
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetRedrawFunc(RedrawBuildOrderView);
}

void DrawBuildOrder(int floor, int drawMode) {
  if (drawMode == 0) drawMode = ViewDrawMode();
  const StructureTowerInfo::CPTowPre& data = *GetTowerData();
  const std::int32_t identifier = kvq::services::NaturalFloorId(floor);
  GraphicFunc::OpenCurrentDB(1);
  PrepareLayer(kFloorStepLayer, 7);
  PrepareLayer(kOwnStepLayer, 15);
  GraphicFunc::SetCurrentLayer(kOwnStepLayer);
  for (const auto& [key, step] : data.m_mapSGCX) {
    if (key.first != identifier) continue;
    int standard = 0, kind = 0, number = 0;
    if (kvqGetGJById(key.second, &standard, &kind, &number) == 1)
      kvq::tower::DrawMemberLabel(kind, number, drawMode, StepText(step).c_str());
  }
  GraphicFunc::SetCurrentLayer(kFloorStepLayer);
  const std::vector<int> steps = kvq::tower::FloorStepsTable(kvq::services::NaturalFloorCount());
  const std::wstring floorStep =
      StepText(floor >= 1 && static_cast<std::size_t>(floor) < steps.size() ? steps[static_cast<std::size_t>(floor)] : 0);
  const ModelRelationData& host = *Get();
  auto labelWithoutOwnStep = [&](int kind, std::int32_t hostId, int number) {
    if (data.m_mapSGCX.count({identifier, hostId}) == 0)
      kvq::tower::DrawMemberLabel(kind, number, drawMode, floorStep.c_str());
  };
  for (std::size_t n = 0; n < host.columns.size(); ++n)
    labelWithoutOwnStep(kMemberColumn, host.columns[n].id, static_cast<int>(n) + 1);
  for (std::size_t n = 0; n < host.beams.size(); ++n)
    labelWithoutOwnStep(kMemberBeam, host.beams[n].id, static_cast<int>(n) + 1);
  for (std::size_t n = 0; n < host.braces.size(); ++n)
    labelWithoutOwnStep(kMemberBrace, host.braces[n].id, static_cast<int>(n) + 1);
  for (std::size_t n = 0; n < host.walls.size(); ++n)
    labelWithoutOwnStep(kMemberWall, host.walls[n].id, static_cast<int>(n) + 1);
  GraphicFunc::CloseCurrentDB();
}

void OnCmdTOWER_SETSGCXGJ() {
  EnterBuildOrderView();
  ShowBuildOrderGJPanel();
  CDlgBuildOrderGJ& panel = GetBuildOrderGJPanel()->m_dlg;
  ShowStepControls(panel, true);
  const auto filter = std::make_shared<OrderMemberFilter>();
  bool changed = false;
  for (;;) {
    hoxSelection selection;
    selection.SetFilter(filter);
    const int result = CommandFunc::GetEntitiesM(selection, LoadResString(kStrBuildOrderPickMembers));
    if (result == -1) continue;
    if (result != 0 || selection.GetCount() == 0) break;
    const int floor = CPModuleInterface::GetCurFloor();
    const std::int32_t identifier = kvq::services::NaturalFloorId(floor);
    panel.UpdateData(TRUE);
    auto& steps = GetTowerData()->m_mapSGCX;
    for (hoxEntityId id : selection.ids()) {
      hoxXDataDict xdata;
      GraphicFunc::GetXDataDictAt(id, xdata);
      const hoxXDataArray* qotar = xdata.GetXDataset(kQotarSet);
      if (qotar == nullptr || qotar->size() < 2 || qotar->at(1).I32() == 0 || !panel.KindOn(qotar->at(0).I32()))
        continue;
      const StructureTowerInfo::CPTowPre::FloorKey key{identifier, qotar->at(1).I32()};
      if (panel.m_nStep > 0)
        steps[key] = panel.m_nStep;
      else if (panel.m_nStep == 0)
        steps.erase(key);
      changed = true;
    }
    if (changed) DrawBuildOrder(floor, 0);
  }
  CloseBuildOrderGJPanel();
}
