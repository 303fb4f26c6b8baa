// The tower area commands that need no polygon arithmetic: shielding areas, the member ranges of
// split single-tower models, and clearing the tower data or its shielding.
#include "tower/Tower.h"
#include "tower/TowerAreaDialogs.h"

#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "mfc/MessageBox.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"

#include <algorithm>
#include <optional>

using StructureTowerInfo::CPTowPre;

namespace {

// A range of natural floors the floor table holds; otherwise the engineer is told and none.
bool FloorsInTable(int first, int last) {
  const int floors = kvq::services::NaturalFloorCount();
  if (first >= 1 && last >= first && last <= floors) return true;
  CString text;
  text.Format(LoadResString(kStrTowerFloorRangeRefused), first, last, floors);
  AfxMessageBox(text);
  return false;
}

}  // namespace

// Every polygon is asked first; a cancelled input changes nothing. Then the shielding areas of
// the floors are replaced by the new ones.
void OnCmdTOWER_ZHEDANG() {
  OnCmdTOWER_PLAN();
  const auto input = kvq::tower::AskFloorsAndNumber(CDlgTowerInput::kShieldingAreas);
  if (!input || input->m_nValue <= 0) return;
  const int lo = std::min(input->m_nFirstFloor, input->m_nLastFloor);
  const int hi = std::max(input->m_nFirstFloor, input->m_nLastFloor);
  if (!FloorsInTable(lo, hi)) return;
  std::vector<kvq::tower::Polygon> areas;
  for (int i = 1; i <= input->m_nValue; ++i) {
    CString prompt;
    prompt.Format(LoadResString(kStrTowerShadePrompt), i);
    std::vector<gePoint2d> points;
    if (CommandFunc::GetPolygon2d(points, prompt) != 0) return;
    areas.push_back(kvq::tower::PolygonOf(points));
  }
  CPTowPre& data = *GetTowerData();
  for (int floor = lo; floor <= hi; ++floor) data.m_mapShade[floor] = areas;
  OnCmdTOWER_PLAN();
}

void OnCmdTOWER_CLEARSHADE() {
  int choice = 0;
  {
    ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
    DlgOneOrAll dialog;
    if (dialog.DoModal() != IDOK) return;
    choice = dialog.m_nChoice;
  }
  StructureTowerInfo::OnEnterModule();
  if (choice == 1)
    GetTowerData()->ClearShade(CPModuleInterface::GetCurFloor());
  else if (choice == 2)
    GetTowerData()->m_mapShade.clear();
  OnCmdTOWER_PLAN();
}

void OnCmdTOWER_INPUTSPLITAREA() {
  OnCmdTOWER_PLAN();
  const auto input = kvq::tower::AskFloorsAndNumber(CDlgTowerInput::kTowerAreas);
  if (!input) return;
  const int first = input->m_nFirstFloor;
  const int last = std::min(input->m_nLastFloor, kvq::services::NaturalFloorCount());
  const int tower = input->m_nValue;
  if (last < first || first < 1 || tower < 1) return;
  std::vector<gePoint2d> points;
  if (CommandFunc::GetPolygon2d(points, LoadResString(kStrTowerSplitAreaPrompt)) != 0) return;
  CPTowPre& data = *GetTowerData();
  for (int floor = first; floor <= last; ++floor) {
    const CPTowPre::FloorKey key{kvq::services::NaturalFloorId(floor), tower};
    if (data.m_mapSplitArea.count(key) != 0) {
      CString question;
      question.Format(LoadResString(kStrTowerSplitAreaReplace), floor, tower);
      if (AfxMessageBox(question, MB_YESNO) != IDYES) continue;
    }
    data.m_mapSplitArea[key] = kvq::tower::PolygonOf(points);
  }
  const int current = CPModuleInterface::GetCurFloor();
  if (current >= 1) kvq::tower::DrawTowerPlan(data, current);
}

void OnCmdTOWER_DELSPLITAREA() {
  OnCmdTOWER_PLAN();
  CPTowPre& data = *GetTowerData();
  for (;;) {
    hoxSelection selection;
    const int result = CommandFunc::GetEntitiesM(selection, LoadResString(kStrTowerSplitAreaDeletePick));
    if (result == -1) continue;
    if (result != 0 || selection.GetCount() == 0) return;
    for (hoxEntityId id : selection.ids()) {
      hoxXDataDict xdata;
      GraphicFunc::GetXDataDictAt(id, xdata);
      const hoxXDataArray* key = xdata.GetXDataset(L"VORN_TOWERSPOLY");
      if (key == nullptr || key->size() < 2 || key->at(0).I32() == 0 || key->at(1).I32() == 0) continue;
      data.m_mapSplitArea.erase({key->at(0).I32(), key->at(1).I32()});
      GraphicFunc::DelEntity(id);
    }
  }
}

// All tower data goes, the engineer's own included: asked first, No by default.
void OnCmdTOWER_CLEAR() {
  StructureTowerInfo::OnEnterModule();
  if (AfxMessageBox(LoadResString(kStrTowerClearConfirm), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return;
  GetTowerData()->ClearTowerData();
  OnCmdTOWER_PLAN();
}
