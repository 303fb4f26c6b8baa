#pragma once
// The two containers of the link property editor: the docked link panel of the node link commands
// (the node spring dialog for a linear link, the editor for every other type, one type combo on
// top) and the modal dialog that edits the link of one picked brace.
#include "mfc/Dialog.h"
#include "services/DockedPanel.h"
#include "specdef/dialogs/LinkPropertyEditor.h"
#include "specdef/dialogs/NodeSpringDialog.h"

class CDlgLinkProp : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1043;
  static constexpr UINT kTypeCombo = 1168;
  static constexpr UINT kNote = 1052;

  CDlgLinkProp();
  BOOL OnInitDialog() override;
  // Shows the spring dialog for the linear type, else the editor laid out for the chosen type.
  void UpdateForType();
  // Makes the editor's chosen definitions select their type in this panel's combo again.
  void BindTypeCombo();

  // The type combo's position (0 linear).
  int typeIndex = 0;
  CDlgNodeCons& springs() { return springs_; }
  CDlgNLProp& editor() { return editor_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  CDlgNodeCons springs_;
  CDlgNLProp editor_;
};

class CDlgLinkPropModal : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1042;

  CDlgLinkPropModal();
  BOOL OnInitDialog() override;

  // The block the editor starts from and, after OK, what the engineer left in it; value 0 holds the
  // type combo's position.
  SpecialDefine::SNLProp block;
  CDlgNLProp& editor() { return editor_; }

 protected:
  void OnOK() override;

 private:
  CDlgNLProp editor_;
};

kvq::services::DockedPanelWnd<CDlgLinkProp>* GetLinkPropPanel();
void ShowLinkPropPanel();
void CloseLinkPropPanel();
