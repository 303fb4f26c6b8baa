/*
 * Gives the host its way into the module: the C functions at the end answer the registry query and
 * pass entry calls to the single plug-in object. That object turns the host's events into calls to
 * the kvq::frame hooks, which carry out the work. The state it adds to its base class is the
 * current floor, cleared at registration and set when a floor is selected.
 */
#include "plugin/PluginEntry.h"

#include "host/CommandFunc.h"
#include "plugin/ModuleHooks.h"
#include "resources/StringTable.h"

using kvq::res::KvqModuleInstance;

// Commands are registered under this name, through GetPluginName, and removed by it as a group, so
// both uses must stay equal.
const wchar_t kPluginName[] = L"kvqVorn";

namespace {
// The plug-in object and the application object, constructed when the library is loaded.
PluginEntry g_pluginEntry;
CkvqVornApp g_app;
}  // namespace

namespace kvq::frame {

PluginEntry& ThePluginEntry() { return g_pluginEntry; }
CkvqVornApp& TheApp() { return g_app; }

}  // namespace kvq::frame

PluginEntry::PluginEntry() = default;
PluginEntry::~PluginEntry() = default;

const wchar_t* PluginEntry::GetPluginName() { return kPluginName; }
PluginBase* PluginEntry::GetSelf() { return &g_pluginEntry; }
int PluginEntry::GetVersion() { return kPluginVersion; }

void PluginEntry::RegisterCommands() {
  m_nCurFloor = 0;
  kvq::frame::RegisterModuleCommands();
}

unsigned long PluginEntry::UnregisterCommands() { return CommandFunc::RemoveCmdGroup(kPluginName); }

unsigned long PluginEntry::OnModuleSwitched(const wchar_t* from, const wchar_t* to) {
  kvq::frame::ModuleSwitched(from, to);
  return 0;
}

unsigned long PluginEntry::OnHostQuery() { return 0; }

unsigned long PluginEntry::OnFloorSelected(int index) {
  kvq::frame::FloorSelected(index);
  return 0;
}

unsigned long PluginEntry::SaveOnClose(const wchar_t* name) {
  // The frame's exit work comes first, so the exit routine of an open sub-module runs before the
  // base class handles the close.
  kvq::frame::BeforeClose(name);
  return PluginBase::SaveOnClose(name);
}

unsigned long PluginEntry::OnRibbonPageSwitched(const wchar_t* from, const wchar_t* to) {
  kvq::frame::RibbonPageSwitched(from, to);
  return 0;
}

HINSTANCE PluginEntry::GetResourceInstance(unsigned short) const { return KvqModuleInstance(); }

CkvqVornApp::CkvqVornApp() : CWinApp(KvqModuleInstance()) {}
BOOL CkvqVornApp::InitInstance() {
  CWinApp::InitInstance();
  return TRUE;
}
int CkvqVornApp::ExitInstance() { return CWinApp::ExitInstance(); }

extern "C" {

unsigned long kvqPluginRegistry(int* version, int* reserved, const wchar_t** name) {
  // Checked before the first write, so a call with one null pointer leaves the other outputs
  // untouched.
  if (!version || !reserved || !name) return kRegistryBadPointer;
  *version = g_pluginEntry.GetVersion();
  *reserved = 0;
  *name = kPluginName;
  return 0;
}

int kvqVMCL() { return kPluginVMCL; }

unsigned long kvqEntryPoint(unsigned long reason, void* data) { return g_pluginEntry.EntryPoint(reason, data); }

}  // extern "C"
