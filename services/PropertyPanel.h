#pragma once
// The docked property panel: one window for the whole module, made on first use, in which the
// engineer sees and edits the values the pick operations apply.
#include "services/DockedPanel.h"
#include "services/PropertyRows.h"
#include "services/VornPropDialog.h"

using CVornWnd_QManagerWnd = kvq::services::DockedPanelWnd<CDlgVornProp>;

// The panel, made on the first call; its bar is PropertyPanelBar().
CVornWnd_QManagerWnd* GetPropertyPanel();

namespace kvq::services {

QControlBar* PropertyPanelBar();

}  // namespace kvq::services

void FillPropertyPanel(const std::vector<PropGridRow>& rows);
void ShowPropertyPanel();
void ClosePropertyPanel();
