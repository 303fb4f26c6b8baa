// What the plug-in object hands on: the command table, module and page switching, closing, and
// (in FloorList.cpp) floor selection.
#include "plugin/ModuleHooks.h"

#include "host/CommandFunc.h"
#include "plugin/CommandTable.h"
#include "plugin/ModuleSwitching.h"
#include "plugin/PluginEntry.h"
#include "services/ModuleInterface.h"

namespace kvq::frame {

void RegisterModuleCommands() {
  PluginEntry& plugin = ThePluginEntry();
  // The table is already sorted by place, so this loop adds the commands to the host in that
  // order.
  for (const auto& row : kvq::frame::ModuleCommandTable())
    CommandFunc::AddCommand(plugin.GetPluginName(), row.name, row.handler, row.flags, L"", nullptr, -1, nullptr);
  plugin.m_nCurFloor = 0;
  // The callbacks outlive this function, yet capturing plugin by reference holds: it refers to the
  // file-scope plug-in object, not to a local one.
  CPModuleInterface::SetCurFloorFunc([&plugin] { return plugin.GetFloorNo(); });
  CPModuleInterface::SetFloorComboFunc([&plugin](int kind) { plugin.FillFloorComboByKind(kind); });
  CPModuleInterface::SetFloorComboListFunc(
      [&plugin](std::vector<CString>& texts) { plugin.FillFloorComboFromList(texts); });
}

void ModuleSwitched(const wchar_t* from, const wchar_t* to) { kvq::frame::OnModuleSwitched(from, to); }
void RibbonPageSwitched(const wchar_t* from, const wchar_t* to) { kvq::frame::OnRibbonPageSwitched(from, to); }
// OnSaveOnClose acts only when name is the root page, IDVORN_ROOT, compared without regard to
// case; for other names it returns at once.
void BeforeClose(const wchar_t* name) { kvq::frame::OnSaveOnClose(name); }

}  // namespace kvq::frame
