#pragma once
// The space-type panel: before picking beams, braces or columns the engineer chooses whether their
// space-structure type is assigned or deleted, and the structure type and member type to assign.
// The member-type row offers the member types of the chosen structure type and is hidden for the
// braced frames.
#include "services/DockedPanel.h"
#include "mfc/Dialog.h"
#include "mfc/PropertyGridCtrl.h"

#include <vector>

class CDlgSpaceType : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1181;
  static constexpr UINT kAssignRadio = 1021;  // the radio group: 0 assign, 1 delete

  CDlgSpaceType() : CDialog(kTemplateId) {}

  BOOL OnInitDialog() override;
  // A text that is none of the row's options (or the row's default, which a choice row has not)
  // is refused with a message; a new structure type gives the member-type row its options.
  bool EditGridRow(const std::wstring& name, const std::wstring* text) override;

  // What the space-type pick reads: the two rows' texts and the radio choice.
  const CString& StructureText() const { return structureRow().value.bstrVal; }
  const CString& MemberText() const { return memberRow().value.bstrVal; }
  int RadioChoice() const { return radio_; }
  // The grid's two rows, once the dialog is made.
  const CMFCPropertyGridProperty& structureRow() const { return grid_.GetProperty(kStructureRow); }
  const CMFCPropertyGridProperty& memberRow() const { return grid_.GetProperty(kMemberRow); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  static constexpr int kStructureRow = 0;
  static constexpr int kMemberRow = 1;
  void OnStructureChanged();

  CMFCPropertyGridCtrl grid_;
  int radio_ = 0;
};

using CDlgSpaceType_QManagerWnd = kvq::services::DockedPanelWnd<CDlgSpaceType>;

// The panel, made on the first call.
CDlgSpaceType_QManagerWnd* GetSpaceTypePanel();
void ShowSpaceTypePanel();
void CloseSpaceTypePanel();
