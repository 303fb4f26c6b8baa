// TOWER_SETSGCXLIST: the construction step of every natural floor in a table the engineer edits;
// a changed step is saved and makes the order hand-made.
#include "tower/BuildOrderRules.h"
#include "tower/BuildOrderTableLayout.h"
#include "tower/Tower.h"
#include "tower/TowerPropertyView.h"

#include "building/Parameters.h"
#include "host/HostApp.h"
#include "mfc/Dialog.h"
#include "mfc/GridCtrl.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/HostModelLink.h"
#include "services/NaturalFloors.h"

#include <cwchar>
#include <string>

namespace {

// Its leading integer; 0 when the text has none.
int LeadingInteger(const CString& text) {
  return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

}  // namespace

class CDlgBuildOrder : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1012;
  static constexpr UINT kGrid = 1021;

  CDlgBuildOrder() : CDialog(kTemplateId, QGetMainCWnd()) {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    steps_ = kvq::tower::FloorStepsTable(kvq::services::NaturalFloorCount());
    grid_.Create(CRect(), this, kGrid);
    grid_.SetColumnCount(2);
    grid_.SetRowCount(static_cast<int>(steps_.size()));
    grid_.SetFixedRowCount(1);
    grid_.SetFixedColumnCount(1);
    grid_.SetItemText(0, 0, LoadResString(kStrBuildOrderFloorHeader));
    grid_.SetItemText(0, 1, LoadResString(kStrBuildOrderStepHeader));
    for (std::size_t row = 1; row < steps_.size(); ++row) {
      grid_.SetItemText(static_cast<int>(row), 0, std::to_wstring(row).c_str());
      grid_.SetItemText(static_cast<int>(row), 1, std::to_wstring(steps_[row]).c_str());
    }
    LayOutControls();
    return TRUE;
  }

  void OnOK() override {
    bool changed = false;
    for (int row = 1; row < grid_.GetRowCount(); ++row) {
      const int step = LeadingInteger(grid_.GetItemText(row, 1));
      if (step == steps_[static_cast<std::size_t>(row)]) continue;
      steps_[static_cast<std::size_t>(row)] = step;
      changed = true;
    }
    kvqSetPvelTable(kvq::tower::kFloorStepsParameter, steps_);
    kvq::services::SaveParameters();
    if (changed) GetTowerData()->SetSGCXStamp(1);
    CDialog::OnOK();
  }

 private:
  // Places the buttons and the grid in the client area and splits the grid between its columns.
  void LayOutControls() {
    CRect client;
    GetClientRect(&client);
    DialogControl& ok = Control(IDOK);
    DialogControl& cancel = Control(IDCANCEL);
    const kvq::tower::BuildOrderTableLayout layout = kvq::tower::LayOutBuildOrderTable(
        client, CPoint(ok.rect.Width(), ok.rect.Height()), CPoint(cancel.rect.Width(), cancel.rect.Height()));
    ok.rect = layout.ok;
    cancel.rect = layout.cancel;
    grid_.MoveWindow(layout.grid, TRUE);
    grid_.SetColumnWidth(0, layout.columnWidth);
    grid_.SetColumnWidth(1, layout.columnWidth);
  }

  CGridCtrl grid_;
  std::vector<int> steps_;
};

void OnCmdTOWER_SETSGCXLIST() {
  StructureTowerInfo::OnEnterModule();
  INT_PTR result = IDCANCEL;
  {
    ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
    CDlgBuildOrder dialog;
    result = dialog.DoModal();
  }
  if (result == IDOK) StructureTowerInfo::ShowTowerPropertyView(static_cast<int>(kvq::tower::DisplayItem::kBuildOrder));
}
