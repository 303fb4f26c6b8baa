#pragma once
// The ABAQUS and elasto-plastic interfaces as the rest of the module sees them: their dialogs, the
// automatic ABAQUS run, the entry functions for the host and sibling modules, and their commands.
#include "services/CommandRows.h"
#include "mfc/TreeCtrl.h"
#include "services/DllDialog.h"

#include <vector>

class DlgTransAbaqus : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1027;
  explicit DlgTransAbaqus(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
};

class CDlgElastoPlasticity : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1045;
  explicit CDlgElastoPlasticity(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
};

// The floor dialog of the elasto-plastic choices: one root item and a child "第N自然层" per natural
// floor in a tree with check boxes (control kFloorTree). A floor starts ticked when it is in
// m_floors, which is empty after construction; OK puts the ticked floors, in tree order, into it.
class CDlgAbaqusParaSet : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1031;
  static constexpr UINT kFloorTree = 1001;
  CDlgAbaqusParaSet(CWnd* parent, const CString& caption);

  CString m_strCaption;  // the window caption when not empty
  std::vector<int> m_floors;

  bool ClickItemCheckBox(UINT control, const std::wstring& item) override;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CTreeCtrl tree_;
};

// Without showing the dialog: runs the transfer generation and writes the ABAQUS files with the
// automatic choices.
void RunAutoAbaqus(DlgTransAbaqus& dialog);

// The entry functions of the interfaces, exported for the host and sibling modules.
extern "C" {
void GenFEAModel_ABAQUS();
void GenFEAModel_AutoABAQUS();
void GenFEAModel_EPTimeHistory();
}

namespace kvq::abaqus {
CommandRows Commands();
}  // namespace kvq::abaqus
