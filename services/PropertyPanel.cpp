#include "services/PropertyPanel.h"

namespace {

kvq::services::DockedPanel<CDlgVornProp>& PropertyPanel() {
  static kvq::services::DockedPanel<CDlgVornProp> panel(L"property panel",
                                                        kvq::services::FloatingLayout(CRect(120, 250, 360, 420)));
  return panel;
}

}  // namespace

CVornWnd_QManagerWnd* GetPropertyPanel() { return PropertyPanel().Get(); }

namespace kvq::services {

QControlBar* PropertyPanelBar() { return PropertyPanel().Bar(); }

}  // namespace kvq::services

void FillPropertyPanel(const std::vector<PropGridRow>& rows) { GetPropertyPanel()->m_dlg.SetProperties(rows); }

void ShowPropertyPanel() { PropertyPanel().Show(); }

void ClosePropertyPanel() { PropertyPanel().Close(); }
