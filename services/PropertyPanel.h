#pragma once
// The docked property panel: one window for the whole module, made on first use, in which the
// engineer sees and edits the values the pick operations apply.
#include "host/Docking.h"
#include "services/PropertyRows.h"
#include "services/VornPropDialog.h"

class CVornWnd_QManagerWnd : public QManagerWnd {
 public:
  CDlgVornProp m_dlgProp;
  int DockZones() const override { return 15; }
  int FloatZones() const override { return 15; }

 protected:
  int OnCreate() override;
  void OnSize(UINT type, int cx, int cy) override;
};

// The panel, made on the first call; its bar is PropertyPanelBar().
CVornWnd_QManagerWnd* GetPropertyPanel();

namespace kvq::services {

QControlBar* PropertyPanelBar();

}  // namespace kvq::services

void FillPropertyPanel(const std::vector<PropGridRow>& rows);
void ShowPropertyPanel();
void ClosePropertyPanel();
