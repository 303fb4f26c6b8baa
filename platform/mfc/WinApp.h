#pragma once
// The MFC application object and the current resource handle. A module's resources are found
// through the handle that is current while its code runs; a module switches it to its own handle
// for the time it creates its dialogs.
#include "win/WinTypes.h"

class CWinApp {
 public:
  explicit CWinApp(HINSTANCE instance = nullptr);
  virtual ~CWinApp();
  virtual BOOL InitInstance();
  virtual int ExitInstance();
  HINSTANCE m_hInstance;

  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
};

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE handle);

// Switches the current resource handle for a scope and restores the previous one at its end.
class ResourceHandleScope {
 public:
  explicit ResourceHandleScope(HINSTANCE handle) : previous_(AfxGetResourceHandle()) { AfxSetResourceHandle(handle); }
  ~ResourceHandleScope() { AfxSetResourceHandle(previous_); }
  ResourceHandleScope(const ResourceHandleScope&) = delete;
  ResourceHandleScope& operator=(const ResourceHandleScope&) = delete;

 private:
  HINSTANCE previous_;
};
