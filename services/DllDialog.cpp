#include "services/DllDialog.h"

#include "core/ProcessState.h"

#include "mfc/WinApp.h"
#include "resources/StringTable.h"

using kvq::res::KvqModuleInstance;

namespace {

// One switch may be pending at a time: the handle to give back and the hook that gives it back.
HINSTANCE g_savedResourceHandle = nullptr;
int g_restoreHook = 0;

void EndResourceSwitch() {
  if (!g_restoreHook) return;
  RemoveWindowCreationHook(g_restoreHook);
  AfxSetResourceHandle(g_savedResourceHandle);
  g_savedResourceHandle = nullptr;
  g_restoreHook = 0;
}

const kvq::core::ResetRegistration kResetSwitch(L"resource switch", kvq::core::ResetOrder::kModule,
                                                [] { EndResourceSwitch(); });

template <class Operation>
auto WithModuleResources(Operation operation) {
  EndResourceSwitch();  // a switch left pending by an earlier call is closed first
  g_savedResourceHandle = AfxGetResourceHandle();
  AfxSetResourceHandle(KvqModuleInstance());
  g_restoreHook = InstallWindowCreationHook(RestoreResourceHook);
  auto result = operation();
  EndResourceSwitch();
  return result;
}

}  // namespace

bool RestoreResourceHook(CWnd&, bool isDialog) {
  if (!isDialog) return false;
  AfxSetResourceHandle(g_savedResourceHandle);
  g_savedResourceHandle = nullptr;
  g_restoreHook = 0;
  return true;
}

BOOL CDllDialog::Create(UINT templateId, CWnd* parent) {
  return WithModuleResources([&] { return CDialog::Create(templateId, parent); });
}

INT_PTR CDllDialog::DoModal() {
  return WithModuleResources([&] { return CDialog::DoModal(); });
}
