#include "specdef/dialogs/NodeSpringDialog.h"

namespace {
int Box(int direction) { return static_cast<int>(CDlgNodeCons::kFirstBox) + direction; }
int Stiffness(int direction) { return static_cast<int>(CDlgNodeCons::kFirstStiffness) + direction; }
}  // namespace

CDlgNodeCons::CDlgNodeCons() : CDialog(kTemplateId) {
  for (int d = 0; d < kDirections; ++d) OnButton(static_cast<UINT>(Box(d)), [this] { UpdateSprings(); });
  OnButton(kTickAll, [this] { SetAll(1); });
  OnButton(kClearAll, [this] { SetAll(0); });
}

BOOL CDlgNodeCons::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(FALSE);
  UpdateSprings();
  return TRUE;
}

void CDlgNodeCons::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int d = 0; d < kDirections; ++d) {
    DDX_Check(dx, Box(d), fixedDirs[static_cast<size_t>(d)]);
    DDX_Text(dx, Stiffness(d), springStiffness[static_cast<size_t>(d)]);
  }
}

bool CDlgNodeCons::UpdateSprings() {
  if (!UpdateData(TRUE)) return false;
  for (int d = 0; d < kDirections; ++d) {
    const auto i = static_cast<size_t>(d);
    if (fixedDirs[i] != 0) springStiffness[i] = 0.0f;
    EnableControl(Stiffness(d), fixedDirs[i] == 0);
  }
  UpdateData(FALSE);
  return true;
}

void CDlgNodeCons::SetAll(int check) {
  for (int d = 0; d < kDirections; ++d) CheckDlgButton(Box(d), static_cast<UINT>(check));
  UpdateSprings();
}
