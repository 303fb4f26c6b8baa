// The host's floor list as the plug-in object serves it: the current floor chosen there, and the
// two ways the sub-modules refill it (floors by kind, or texts of their own).
#include "host/CommandFunc.h"

#include "core/ProcessState.h"
#include "plugin/ModuleHooks.h"
#include "plugin/PluginEntry.h"
#include "services/HostModelLink.h"
#include "services/ModuleInterface.h"
#include "resources/StringTable.h"
#include "resources/strings/FrameStringIds.h"
#include "win/Format.h"

#include <algorithm>
#include <cwchar>

using kvq::frame::ThePluginEntry;

namespace {

// The number after "第" at the start of an entry's text (0 when there is none).
int NumberAfterDi(const wchar_t* text) {
  if (text[0] != L'第') return 0;
  return static_cast<int>(std::wcstol(text + 1, nullptr, 10));
}

// A redraw may refill the floor list, which selects a floor again: that nested selection sets the
// floor without starting another redraw, so the two cannot call each other without end.
bool g_redrawingForFloor = false;

const kvq::core::ResetRegistration kResetFloor(L"current floor", kvq::core::ResetOrder::kModule, [] {
  g_redrawingForFloor = false;
  ThePluginEntry().m_nCurFloor = 0;
});

}  // namespace

int PluginEntry::GetFloorNo() { return m_nCurFloor; }

void PluginEntry::FillFloorComboByKind(int kind) {
  CommandFunc::FloorComboResetContent();
  kvq::services::FloorTables floors = kvq::services::ReadFloorTables();
  if (kind == 1) {
    CString format = LoadResString(kStrStandardFloor);
    const auto& used = floors.standardOfNatural;
    for (int i = 1; i <= floors.standardFloors; ++i)
      if (std::find(used.begin(), used.end(), i) != used.end())
        CommandFunc::FloorComboAddString(kvq::FormatWide(format, i).c_str());
  } else if (kind == 2) {
    CString format = LoadResString(kStrNaturalFloor);
    for (int i = 1; i <= static_cast<int>(floors.standardOfNatural.size()); ++i)
      CommandFunc::FloorComboAddString(kvq::FormatWide(format, i).c_str());
  }
  CommandFunc::FloorComboSetCurSel(0);
  OnFloorSelected(0);
}

void PluginEntry::FillFloorComboFromList(std::vector<CString>& texts) {
  CommandFunc::FloorComboResetContent();
  for (const auto& text : texts) CommandFunc::FloorComboAddString(text);
  CommandFunc::FloorComboSetCurSel(0);
  OnFloorSelected(0);
}

namespace kvq::frame {

void FloorSelected(int index) {
  PluginEntry& plugin = ThePluginEntry();
  plugin.m_nCurFloor = 0;
  wchar_t text[200] = {};
  if (CommandFunc::FloorComboLBText(index, text) < 0) return;
  int number = NumberAfterDi(text);
  if (number == 0) return;
  plugin.m_nCurFloor = number;
  if (g_redrawingForFloor) return;
  g_redrawingForFloor = true;
  CPModuleInterface::Redraw();
  g_redrawingForFloor = false;
}

}  // namespace kvq::frame
