// Entering and leaving the definition view. Every definition command enters it first: coming from
// anywhere else than another definition command (or right after a delete command) refreshes the
// defaults of the whole building, then the view is drawn and takes over the hover tip and the
// double-click. Leaving gives the view back; the definition store stays.
#include "specdef/view/ViewSupport.h"

#include "building/KvqFloors.h"
#include "building/WepModel.h"
#include "host/GraphicFunc.h"
#include "host/HostApp.h"
#include "host/VornProgress.h"
#include "services/ModuleInterface.h"
#include "specdef/SpecDef.h"
#include "specdef/dialogs/SpecPanels.h"

#include <cwctype>

namespace {

constexpr wchar_t kSpecCommandPrefix[] = L"KVQVORN_SPEC";
constexpr wchar_t kSpecDeleteCommandPrefix[] = L"KVQVORN_SPECDEL";
constexpr int kStandardFloorList = 1;

bool BeginsWithNoCase(const wchar_t* text, const wchar_t* prefix) {
  for (; *prefix; ++text, ++prefix)
    if (!*text || std::towupper(*text) != std::towupper(*prefix)) return false;
  return true;
}

bool PreviousCommandBegins(const wchar_t* prefix) {
  const wchar_t* previous = QGetPreviousCommand();
  return BeginsWithNoCase(previous ? previous : L"", prefix);
}

// The defaults are refreshed unless the engineer comes from another definition command that
// deleted nothing.
bool DefaultsWanted() {
  return PreviousCommandBegins(kSpecDeleteCommandPrefix) || !PreviousCommandBegins(kSpecCommandPrefix);
}

void RefreshDefaultsWithProgress() {
  VornProc()->Start();
  RefreshDefaultDefs();
  VornProc()->Finish();
}

}  // namespace

void EnterSpecView() {
  if (CPModuleInterface::IsMode(kModeSpecDef)) {
    // The delete commands leave the view open: what they deleted gets its defaults again here.
    if (PreviousCommandBegins(kSpecDeleteCommandPrefix)) {
      RefreshDefaultsWithProgress();
      RedrawSpecView();
    }
    return;
  }
  CPModuleInterface::SetMode(kModeSpecDef);
  Get()->ReadModel();
  wepProjectInfo::Instance().LoadProjectInfo();
  if (DefaultsWanted()) RefreshDefaultsWithProgress();
  CPModuleInterface::FillFloorCombo(kStandardFloorList);
  RedrawSpecView();
  CPModuleInterface::SetPickFunc(ShowPickedMember);
  CPModuleInterface::SetTipFunc([](hoxXDataDict& data, CString& text) { MemberInfoText(data, text); });
  GetPerLvlPanel()->m_dlg.SyncWithParameters();
}

void LeaveSpecView() {
  CPModuleInterface::ClearTipFunc();
  CPModuleInterface::ClearPickFunc();
  CloseProcExPanel();
  GraphicFunc::ClearCurrentMdl();
  kvqJzbzc(3, 0);
  CPModuleInterface::SetMode(L"");
  CPModuleInterface::ClearRedrawFunc();
}

void ShowPickedMember(hoxXDataDict& data) {
  const hoxXDataArray* qotar = data.GetXDataset(kQotarSet);
  if (!qotar) return;
  ShowProcExPanel();
  GetProcExPanel()->m_dlg.ShowMember(qotar->at(0).I32(), qotar->at(1).I32());
}
