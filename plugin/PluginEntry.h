#pragma once
// The module's face towards the host: the plug-in object the host drives through its life cycle,
// the MFC application object and the resource-string loader.
#include "host/PluginBase.h"
#include "mfc/CString.h"
#include "mfc/WinApp.h"

#include <vector>

class PluginEntry : public PluginBase {
 public:
  PluginEntry();
  ~PluginEntry() override;

  const wchar_t* GetPluginName() override;
  PluginBase* GetSelf() override;
  int GetVersion() override;
  void RegisterCommands() override;
  unsigned long UnregisterCommands() override;
  unsigned long OnModuleSwitched(const wchar_t* from, const wchar_t* to) override;
  unsigned long OnHostQuery() override;
  unsigned long OnFloorSelected(int index) override;
  unsigned long SaveOnClose(const wchar_t* name) override;
  unsigned long OnRibbonPageSwitched(const wchar_t* from, const wchar_t* to) override;
  HINSTANCE GetResourceInstance(unsigned short language) const override;

  // The floor chosen in the host's floor list; 0 when none.
  int GetFloorNo();
  // Refills the host's floor list: kind 1 the standard floors in use, kind 2 the natural floors;
  // or the given texts. The first entry is then selected.
  void FillFloorComboByKind(int kind);
  void FillFloorComboFromList(std::vector<CString>& texts);

  int m_nCurFloor = 0;
};

class CkvqVornApp : public CWinApp {
 public:
  CkvqVornApp();
  BOOL InitInstance() override;
  int ExitInstance() override;
};

namespace kvq::frame {

// The one plug-in object and the one application object of the module.
PluginEntry& ThePluginEntry();
CkvqVornApp& TheApp();

}  // namespace kvq::frame

constexpr int kPluginVersion = 20110130;
constexpr int kPluginVMCL = 20180101;
constexpr unsigned long kRegistryBadPointer = 0x20000007;
extern const wchar_t kPluginName[];

extern "C" {
unsigned long kvqPluginRegistry(int* version, int* reserved, const wchar_t** name);
int kvqVMCL();
unsigned long kvqEntryPoint(unsigned long reason, void* data);
}
