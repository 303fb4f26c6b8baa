#include "plugin/ModuleSwitching.h"

#include "core/ProcessState.h"

#include "coefficients/Coefficients.h"
#include "diagrams/Diagrams.h"
#include "generation/Generation.h"
#include "host/CommandFunc.h"
#include "host/HostApp.h"
#include "mfc/CString.h"
#include "plugin/AnalysisStoreLink.h"
#include "plugin/FrameCommands.h"
#include "plugin/PluginEntry.h"
#include "services/FrameTrace.h"
#include "services/HostModelLink.h"
#include "services/ModelessMsg.h"
#include "services/ModuleInterface.h"
#include "resources/StringTable.h"
#include "resources/strings/FrameStringIds.h"
#include "specdef/SpecDef.h"
#include "tower/Tower.h"
#include "wind/Wind.h"

#include <cwchar>

namespace kvq::frame {

namespace {

constexpr COLORREF kFlashTipColour = 0xff2661dd;

std::wstring& Page() {
  static std::wstring page;
  return page;
}

const kvq::core::ResetRegistration kResetPage(L"ribbon page", kvq::core::ResetOrder::kModule, [] { Page().clear(); });

bool Given(const wchar_t* id) { return id != nullptr; }

bool Same(const wchar_t* a, const wchar_t* b) { return a && b && CString(a).CompareNoCase(b) == 0; }

// The first characters of id, as many as the prefix has, equal the prefix (case ignored).
bool BeginsWith(const wchar_t* id, const wchar_t* prefix) {
  if (!id) return false;
  size_t length = std::wcslen(prefix);
  return std::wcslen(id) >= length && CString(id).Left(static_cast<int>(length)).CompareNoCase(prefix) == 0;
}

void Run(const wchar_t* name, void (*routine)()) {
  services::Trace(name);
  routine();
}

void ClearHistory() {
  services::Trace(L"ClearCmdHistory");
  CommandFunc::ClearCmdHistory();
}

// What leaving the root page, or closing it, does besides clearing the command history.
void ReleaseRootPage() {
  Run(L"ClearRedrawFunc", &CPModuleInterface::ClearRedrawFunc);
  ReleaseAnalysisStore();
  Run(L"HideModelessMsg", &HideModelessMsg);
}

// The page of the sub-module whose view is open, for a view a command opened without the host
// ever showing its page (the host program runs commands so): its exit routine saves what the
// commands changed. Empty when no sub-module view is open.
const wchar_t* PageOfOpenMode() {
  struct ModePage {
    const wchar_t* mode;
    const wchar_t* page;
  };
  static const ModePage kPages[] = {
      {kModeTower, L"ID_VORN_TOWER"},    {kModeBuildOrder, L"ID_VORN_TOWER"}, {kModeEnvelope, L"ID_VORN_TOWER"},
      {kModeSpecDef, L"ID_VORN_SPEC"},   {kModeWind, L"ID_VORN_WIND"},        {kModeColumnMu, L"ID_VORN_CLMU"},
      {kModeLiveLoad, L"ID_VORN_LLCO"},  {kModeTemperature, L"ID_VORN_TEMP"}, {kModeDiagram, L"ID_VORN_GEN_JT"},
  };
  for (const ModePage& entry : kPages)
    if (CPModuleInterface::IsMode(entry.mode)) return entry.page;
  return nullptr;
}

// Leaves the sub-module page the engineer is on, else the sub-module whose view a command opened,
// so that its edits are saved before its store goes.
void LeaveOpenSubmodule() {
  if (!Page().empty()) {
    const std::wstring page = Page();
    LeaveSubmodulePage(page.c_str(), nullptr);
  } else if (const wchar_t* page = PageOfOpenMode()) {
    LeaveSubmodulePage(page, nullptr);
  }
}

}  // namespace

const std::wstring& CurrentPage() { return Page(); }

void LeaveSubmodulePage(const wchar_t* page, const wchar_t* to) {
  if (Same(page, L"ID_VORN_SPECDEL") && (!Given(to) || BeginsWith(to, L"ID_VORN_SPEC")))
    Run(L"LeaveSpecView", &LeaveSpecView);
  if (BeginsWith(page, L"ID_VORN_SPEC")) {
    ClearHistory();
    if (!Given(to) || !BeginsWith(to, L"ID_VORN_SPEC")) Run(L"LeaveSpecView", &LeaveSpecView);
  } else if (Same(page, L"ID_VORN_TOWER") || Same(page, L"ID_VORN_TOWERE")) {
    ClearHistory();
    Run(L"LeaveBuildOrderView", &LeaveBuildOrderView);
    Run(L"LeaveEnvelopeView", &LeaveEnvelopeView);
    Run(L"StructureTowerInfo::OnQuitModule", &StructureTowerInfo::OnQuitModule);
  } else {
    struct PageExit {
      const wchar_t* page;
      const wchar_t* name;
      void (*routine)();
    };
    static const PageExit kExits[] = {
        {L"ID_VORN_WIND", L"LeaveWindView", &LeaveWindView},
        {L"ID_VORN_CLMU", L"OnQuitClmuModule", &OnQuitClmuModule},
        {L"ID_VORN_GEN_JT", L"ExitDiagramMode", &ExitDiagramMode},
        {L"ID_VORN_TEMP", L"OnQuitTempModule", &OnQuitTempModule},
        {L"ID_VORN_LLCO", L"OnQuitLlcoModule", &OnQuitLlcoModule},
    };
    for (const auto& exit : kExits)
      if (Same(page, exit.page)) {
        ClearHistory();
        Run(exit.name, exit.routine);
        break;
      }
  }
}

void OnModuleSwitched(const wchar_t* from, const wchar_t* to) {
  if (Same(to, kRootPage)) {
    EnterVornModule();
    QCreateFlashTipWnd();
    QSetFlashTipFontColor(kFlashTipColour);
    QSetFlashTipString(LoadResString(kStrModuleEntered));
  } else {
    QDestroyFlashTipWnd();
  }
  if (BeginsWith(from, L"IDMODULE_")) {
    if (!(Same(from, L"IDMODULE_SPACE") && BeginsWith(to, L"IDMODULE_"))) kvq::services::CloseCheckBar();
    if (!BeginsWith(to, L"IDMODULE_")) {
      kvq::services::RefreshParametersByModelChange();
      kvq::services::SaveParameters();
      kvq::services::ClearRelationExport();
    }
  }
  if (Same(from, kRootPage)) {
    ClearHistory();
    ReleaseRootPage();
  }
}

void OnRibbonPageSwitched(const wchar_t* from, const wchar_t* to) {
  Page() = to ? to : L"";
  if ((Given(from) && Given(to) && Same(from, to)) ||
      (BeginsWith(from, L"ID_VORN_TOWER") && BeginsWith(to, L"ID_VORN_TOWER")))
    return;
  QDestroyFlashTipWnd();
  if (!Given(from)) return;
  LeaveSubmodulePage(from, to);
}

void OnSaveOnClose(const wchar_t* name) {
  if (!Same(name, kRootPage)) return;
  // Closing the module leaves the open sub-module as a page switch would: what its commands
  // changed is saved.
  LeaveOpenSubmodule();
  ReleaseRootPage();
}

}  // namespace kvq::frame

void EnterVornModule() {
  using kvq::services::Trace;
  // A sub-module page still open keeps edits in its store: its exit routine saves them before
  // the stores are dropped below.
  kvq::frame::LeaveOpenSubmodule();
  kvq::services::ReadModelHeader();
  kvq::services::ClearProjectInfo();
  kvq::services::ReloadParameters();
  int family = QGetBuildingCodeType();
  kvq::services::SetCodeFamily(family == 1 || family == 2 ? family : 0);
  kvq::services::ClearPlaneResults();
  Trace(L"ApplyFixedParameters");
  ApplyFixedParameters();
  kvq::services::ClearRelationExport();
  Trace(L"FreeTowerData");
  FreeTowerData();
  Trace(L"FreeSpecialWind");
  FreeSpecialWind();
  Trace(L"FreeSpecDefStore");
  FreeSpecDefStore();
  kvq::services::ReloadProjectFolders();
  QClearToolWnd();
  QAddToolbar(L"IDT_COMMON");
  QAddToolbar(L"IDT_EDITVORN");
  QUpdateToolWnd();
}
