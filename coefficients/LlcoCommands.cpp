// The live-load reduction commands: set the reduction or the gravity-representative coefficient of
// picked beams, columns, braces or walls (for beams also the factor of a custom load case), and
// clear the engineer's values of the floor or of the building. Every command enters the page
// first; the values reach the project when the page is left.
#include "coefficients/Coefficients.h"
#include "coefficients/CustcaseReducePanel.h"
#include "coefficients/LlcoPage.h"
#include "coefficients/PanelValueRanges.h"

#include "building/MemberKinds.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/Selection.h"
#include "host/XData.h"
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "services/ModuleInterface.h"
#include "services/PropertyPanel.h"

#include <cmath>
#include <cstdint>
#include <set>

using namespace LiveLoadReduce;
using namespace kvq::coefficients;

namespace {

constexpr int kReduceSet = 1;
constexpr int kGravitySet = 2;
constexpr int kBasicCase = 0;

// The basic live load and every custom case that carries factors, by id.
std::map<std::int32_t, std::wstring> CaseChoices(const CVornLLReduce& store) {
  std::map<std::int32_t, std::wstring> cases{{kBasicCase, LoadResString(kStrLlcoBasicCase).GetString()}};
  for (const auto& [id, name] : store.caseNames)
    if (store.caseCoefs.contains(id)) cases[id] = name;
  return cases;
}

// Shows the custom-case panel with the cases, the first chosen when none is; choosing a case
// labels it on the floor current at that moment.
CDlgCustcaseReduce& ShowCasePanel(CVornLLReduce* store) {
  CDlgCustcaseReduce& panel = GetCustcaseReducePanel()->m_dlg;
  panel.caseList = CaseChoices(*store);
  ShowCustcaseReducePanel();
  panel.onCaseChanged = [store](int caseId) { ShowCase(store, CPModuleInterface::GetCurFloor(), caseId); };
  panel.FillCaseCombo();
  DialogControl& combo = panel.Control(CDlgCustcaseReduce::kCaseCombo);
  if (combo.selection < 0 && !combo.items.empty()) combo.selection = 0;
  return panel;
}

float RowValue(const PropValueMap& values, const CString& row) {
  const auto found = values.find(row);
  return found == values.end() ? 0.0f : found->second.fltVal;
}

// The host ids of the picked members, each once, in pick order; entities without "QOTAR" or with
// member id 0 are left out.
std::vector<std::int32_t> PickedMembers(const hoxSelection& selection) {
  std::vector<std::int32_t> members;
  std::set<std::int32_t> seen;
  for (hoxEntityId entity : selection.ids()) {
    hoxXDataDict dict;
    GraphicFunc::GetXDataDictAt(entity, dict);
    const hoxXDataArray* identity = dict.GetXDataset(kQotarSet);
    if (!identity || identity->size() < 2) continue;
    const std::int32_t id = identity->at(1).I32();
    if (id != 0 && seen.insert(id).second) members.push_back(id);
  }
  return members;
}

void EnterAndPick(int kind, int set) {
  CVornLLReduce* store = GetLLReduceStore();
  store->curKind = kind;
  store->curSet = set;
  EnterLlcoPage();
  PickAndSetLiveCoef(kind, set);
}

}  // namespace

namespace LiveLoadReduce {

void PickAndSetLiveCoef(int kind, int set) {
  CVornLLReduce* store = GetLLReduceStore();
  DrawLabels(CPModuleInterface::GetCurFloor(), 0);
  const CString setRow = LoadResString(set == kReduceSet ? kStrLlcoRowReduce : kStrLlcoRowGravity);
  const bool caseMode = kind == kBeamKind && set == kReduceSet && !store->caseCoefs.empty();
  CDlgCustcaseReduce* casePanel = caseMode ? &ShowCasePanel(store) : nullptr;
  if (!caseMode) {
    FillPropertyPanel({{setRow, COleVariant(1.0f), L""}});
    ShowPropertyPanel();
  }
  const CString row = caseMode ? LoadResString(kStrLlcoRowCaseFactor) : setRow;
  const CString prompt = LoadResString(set == kReduceSet ? kStrLlcoPickReduce : kStrLlcoPickGravity);
  const auto filter = hxcQotarCompare(kind, 0);
  for (;;) {
    hoxSelection selection;
    selection.SetFilter(filter);
    const int result = CommandFunc::GetEntitiesM(selection, prompt);
    if (selection.ids().empty() || result != 0) {
      if (result == -1) continue;
      break;
    }
    const int floor = CPModuleInterface::GetCurFloor();
    PropValueMap values;
    if (caseMode)
      casePanel->GetPropertyValues(values);
    else
      GetPropertyPanel()->m_dlg.GetPropertyValues(values);
    const float value = std::fabs(RowValue(values, row));
    if (!AcceptPanelValue(row, value, kLiveLoadFactorRange)) continue;
    const std::vector<std::int32_t> members = PickedMembers(selection);
    for (std::int32_t member : members) {
      if (!caseMode) {
        if (set == kReduceSet) store->SetReduceCoef(floor, kind, member, value);
        if (set == kGravitySet) store->SetGravCoef(floor, kind, member, value);
        continue;
      }
      // The basic live load is the reduction coefficient itself, not a case of its own.
      const int caseId = casePanel->SelectedCaseId();
      if (caseId == kBasicCase)
        store->SetReduceCoef(floor, kind, member, value);
      else
        store->SetCaseCoef(caseId, floor, kind, member, value);
    }
    if (!members.empty()) DrawLabels(floor, 0);
  }
  if (caseMode)
    CloseCustcaseReducePanel();
  else
    ClosePropertyPanel();
}

}  // namespace LiveLoadReduce

void OnCmdLLCO_SETBEAM() { EnterAndPick(kBeamKind, kReduceSet); }
void OnCmdLLCO_SETCOLUMN() { EnterAndPick(kColumnKind, kReduceSet); }
void OnCmdLLCO_SETBRACE() { EnterAndPick(kBraceKind, kReduceSet); }
void OnCmdLLCO_SETWALL() { EnterAndPick(kWallKind, kReduceSet); }
void OnCmdLLCO_SETBEAMM() { EnterAndPick(kBeamKind, kGravitySet); }
void OnCmdLLCO_SETCOLUMNM() { EnterAndPick(kColumnKind, kGravitySet); }
void OnCmdLLCO_SETBRACEM() { EnterAndPick(kBraceKind, kGravitySet); }
void OnCmdLLCO_SETWALLM() { EnterAndPick(kWallKind, kGravitySet); }

void OnCmdLLCO_CLEARFLR() {
  EnterLlcoPage();
  const int floor = CPModuleInterface::GetCurFloor();
  if (floor == 0) return;
  GetLLReduceStore()->ClearFloor(floor);
  RedrawLlcoView();
}

void OnCmdLLCO_CLEARALL() {
  EnterLlcoPage();
  GetLLReduceStore()->ClearFloor(0);
  RedrawLlcoView();
}
