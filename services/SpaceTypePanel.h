#pragma once
// The space-type panel: before picking beams, braces or columns the engineer chooses whether their
// space-structure type is assigned or deleted, and the structure type and member type to assign.
// The member-type row offers the member types of the chosen structure type and is hidden for the
// braced frames.
#include "host/Docking.h"
#include "mfc/Dialog.h"

#include <vector>

class CDlgSpaceType : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1181;
  static constexpr UINT kAssignRadio = 1021;  // the radio group: 0 assign, 1 delete

  // One row of the dialog's property grid: only a choice from its options is taken.
  struct ChoiceRow {
    CString name;
    CString value;
    std::vector<CString> options;
    bool shown = true;
  };

  CDlgSpaceType() : CDialog(kTemplateId) {}

  BOOL OnInitDialog() override;
  // A text that is none of the row's options (or the row's default, which a choice row has not)
  // is refused with a message; a new structure type gives the member-type row its options.
  bool EditGridRow(const std::wstring& name, const std::wstring* text) override;

  // What the space-type pick reads: the two rows' texts and the radio choice.
  const CString& StructureText() const { return structure_.value; }
  const CString& MemberText() const { return member_.value; }
  int RadioChoice() const { return radio_; }
  const ChoiceRow& structureRow() const { return structure_; }
  const ChoiceRow& memberRow() const { return member_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void OnStructureChanged();

  ChoiceRow structure_;
  ChoiceRow member_;
  int radio_ = 0;
};

class CDlgSpaceType_QManagerWnd : public QManagerWnd {
 public:
  CDlgSpaceType m_dlg;
  int DockZones() const override { return 15; }
  int FloatZones() const override { return 15; }

 protected:
  int OnCreate() override;
  void OnSize(UINT type, int cx, int cy) override;
};

// The panel, made on the first call.
CDlgSpaceType_QManagerWnd* GetSpaceTypePanel();
void ShowSpaceTypePanel();
void CloseSpaceTypePanel();
