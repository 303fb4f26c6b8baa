#include "services/PropertyPanel.h"

#include "core/ProcessState.h"

#include "host/HostApp.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"

#include <memory>

using kvq::res::KvqModuleInstance;
using kvq::services::PropertyPanelBar;

namespace {
std::shared_ptr<QControlBar> g_propertyBar;
std::unique_ptr<CVornWnd_QManagerWnd> g_propertyPanel;

const kvq::core::ResetRegistration kResetPanel(L"property panel", kvq::core::ResetOrder::kModule, [] {
  g_propertyPanel.reset();
  g_propertyBar.reset();
});
}  // namespace

int CVornWnd_QManagerWnd::OnCreate() {
  if (QManagerWnd::OnCreate() == -1) return -1;
  ResourceHandleScope moduleResources(KvqModuleInstance());
  if (m_dlgProp.Create(CDlgVornProp::kTemplateId, this)) m_dlgProp.ShowWindow(SW_SHOW);
  return 0;
}

void CVornWnd_QManagerWnd::OnSize(UINT type, int cx, int cy) {
  QManagerWnd::OnSize(type, cx, cy);
  if (cx > 0 && cy > 0) m_dlgProp.MoveWindow(2, 2, cx - 4, cy - 4, TRUE);
}

CVornWnd_QManagerWnd* GetPropertyPanel() {
  if (g_propertyPanel) return g_propertyPanel.get();
  g_propertyBar = std::make_shared<QControlBar>();
  g_propertyBar->Create(L"", QGetMainCWnd(), 0, 0, 0);
  g_propertyPanel = std::make_unique<CVornWnd_QManagerWnd>();
  g_propertyPanel->Create(L"", g_propertyBar.get(), 0, 0, 0);
  g_propertyBar->SetWndManager(g_propertyPanel.get());
  g_propertyBar->SetFreeSize(300, 300);
  g_propertyBar->SetFloatingWindowRect(CRect(120, 250, 360, 420));
  return g_propertyPanel.get();
}

namespace kvq::services {

QControlBar* PropertyPanelBar() {
  GetPropertyPanel();
  return g_propertyBar.get();
}

}  // namespace kvq::services

void FillPropertyPanel(const std::vector<PropGridRow>& rows) { GetPropertyPanel()->m_dlgProp.SetProperties(rows); }

void ShowPropertyPanel() { QShowControlBar(PropertyPanelBar()); }

void ClosePropertyPanel() { QCloseWindow(PropertyPanelBar()); }
