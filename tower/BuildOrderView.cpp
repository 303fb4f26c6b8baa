// The construction-order view and the member panel: entering and redrawing the view, the step
// labels, and TOWER_SETSGCXGJ, which gives picked members a step of their own.
#include "tower/BuildOrderView.h"

#include "tower/BuildOrderRules.h"
#include "tower/MemberLabel.h"
#include "tower/MemberViews.h"
#include "tower/Tower.h"
#include "tower/TowerPanels.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "host/GraphicFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"

#include <string>

namespace {

using kvq::tower::kMemberBeam;
using kvq::tower::kMemberBrace;
using kvq::tower::kMemberColumn;
using kvq::tower::kMemberWall;

constexpr wchar_t kFloorStepLayer[] = L"VORN_BUILDORDER";
constexpr wchar_t kOwnStepLayer[] = L"VORN_BUILDORDERUDEF";

kvq::services::DockedPanel<CDlgBuildOrderGJ>& BuildOrderGJPanel() {
  static kvq::services::DockedPanel<CDlgBuildOrderGJ> panel(L"member construction-order panel",
                                                            kvq::services::FloatingLayout(CRect(80, 250, 230, 400)));
  return panel;
}

std::wstring StepText(int step) { return std::to_wstring(step); }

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

void EnterBuildOrderView() { kvq::tower::EnterMemberView(kModeBuildOrder, RedrawBuildOrderView); }

void RedrawBuildOrderView() {
  const int floor = CPModuleInterface::GetCurFloor();
  if (floor == 0) return;
  const int mode = kvq::tower::BeginMemberViewRedraw(floor);
  DrawBuildOrder(floor, mode);
  GraphicFunc::OpenCurrentDB(1);
  kvq::tower::DrawFloorMembers(floor, mode);
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetRedrawFunc(RedrawBuildOrderView);
}

void DrawBuildOrder(int floor, int drawMode) {
  if (drawMode == 0) drawMode = kvq::tower::MemberViewDrawMode();
  const StructureTowerInfo::CPTowPre& data = *GetTowerData();
  const std::int32_t identifier = kvq::services::NaturalFloorId(floor);
  GraphicFunc::OpenCurrentDB(1);
  kvq::tower::PrepareLabelLayer(kFloorStepLayer, 7);
  kvq::tower::PrepareLabelLayer(kOwnStepLayer, 15);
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
  // Every member let through counts as a change: the view shows its step again.
  kvq::tower::PickPanelMembers(
      LoadResString(kStrBuildOrderPickMembers).GetString(), true,
      [](const CDlgBuildOrderGJ& panel, StructureTowerInfo::CPTowPre::FloorKey key) {
        auto& steps = GetTowerData()->m_mapSGCX;
        if (panel.m_nStep > 0)
          steps[key] = panel.m_nStep;
        else if (panel.m_nStep == 0)
          steps.erase(key);
        return true;
      },
      [](int floor) { DrawBuildOrder(floor, 0); });
}
