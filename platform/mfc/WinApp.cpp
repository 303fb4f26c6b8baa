#include "mfc/WinApp.h"

namespace {
HINSTANCE& CurrentResourceHandle() {
  static HINSTANCE handle = nullptr;
  return handle;
}
}  // namespace

CWinApp::CWinApp(HINSTANCE instance) : m_hInstance(instance) {}
CWinApp::~CWinApp() = default;
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

HINSTANCE AfxGetResourceHandle() { return CurrentResourceHandle(); }
void AfxSetResourceHandle(HINSTANCE handle) { CurrentResourceHandle() = handle; }
