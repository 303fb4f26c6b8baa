#include "specdef/dialogs/LinkPanels.h"

using kvq::specdef::LinkTypeFromComboIndex;

namespace {

kvq::services::DockedPanel<CDlgLinkProp>& LinkPropPanel() {
  static kvq::services::DockedPanel<CDlgLinkProp> panel(L"link panel",
                                                         kvq::services::FloatingLayout(CRect(80, 250, 510, 517)));
  return panel;
}

}  // namespace

CDlgLinkProp::CDlgLinkProp() : CDialog(kTemplateId) {
  Control(kTypeCombo).items = editor_.Control(CDlgNLProp::kTypeCombo).items;
  OnButton(kTypeCombo, [this] { UpdateForType(); });
}

BOOL CDlgLinkProp::OnInitDialog() {
  CDialog::OnInitDialog();
  editor_.Create(CDlgNLProp::kTemplateId, this);
  editor_.ShowControl(CDlgNLProp::kTypeCombo, FALSE);
  BindTypeCombo();
  springs_.Create(CDlgNodeCons::kTemplateId, this);
  springs_.ShowControl(CDlgNodeCons::kNote, FALSE);
  UpdateForType();
  return TRUE;
}

void CDlgLinkProp::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_CBIndex(dx, kTypeCombo, typeIndex);
}

void CDlgLinkProp::BindTypeCombo() { editor_.outerTypeCombo = &Control(kTypeCombo); }

void CDlgLinkProp::UpdateForType() {
  UpdateData(TRUE);
  if (typeIndex != 0) {
    springs_.ShowWindow(SW_HIDE);
    editor_.ShowWindow(SW_SHOW);
    editor_.ApplyTypeLayout(LinkTypeFromComboIndex(typeIndex));
    editor_.linkBlock.linkType = typeIndex;
    editor_.UpdateData(FALSE);
    for (int r = 0; r < CDlgNLProp::kRows; ++r) editor_.OnDofToggled(r);
  } else {
    editor_.ShowWindow(SW_HIDE);
    Invalidate();
    springs_.ShowWindow(SW_SHOW);
  }
}

CDlgLinkPropModal::CDlgLinkPropModal() : CDialog(kTemplateId) {}

BOOL CDlgLinkPropModal::OnInitDialog() {
  CDialog::OnInitDialog();
  editor_.linkBlock = block;
  editor_.Create(CDlgNLProp::kTemplateId, this);
  editor_.ShowWindow(SW_SHOW);
  return TRUE;
}

void CDlgLinkPropModal::OnOK() {
  if (!editor_.UpdateData(TRUE)) return;
  block = editor_.linkBlock;
  EndDialog(IDOK);
}

kvq::services::DockedPanelWnd<CDlgLinkProp>* GetLinkPropPanel() { return LinkPropPanel().Get(); }
void ShowLinkPropPanel() { LinkPropPanel().Show(); }
void CloseLinkPropPanel() { LinkPropPanel().Close(); }
