#pragma once
// The custom load-case panel of the live-load page: a combo chooses the load case (the basic live
// load, id 0, or a custom case of the host) and a one-row grid takes the factor to give the beams
// picked next. Choosing a case tells the page, which then labels that case.
#include "services/DockedPanel.h"
#include "services/VornPropDialog.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class CDlgCustcaseReduce : public CDlgVornProp {
 public:
  static constexpr UINT kTemplateId = 1191;
  static constexpr UINT kCaseCombo = 1237;

  // The cases the combo offers, by id, in ascending id.
  std::map<std::int32_t, std::wstring> caseList;
  // Told the chosen case's id when the engineer changes the combo's choice; empty until set.
  std::function<void(int)> onCaseChanged;

  BOOL OnInitDialog() override;
  // Empties the combo and lists the names of caseList in id order; no entry is chosen.
  void FillCaseCombo();
  // The id of the first case (lowest id) whose name is the combo's current text; 0 when none is.
  int SelectedCaseId() const;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnShowWindow(BOOL show) override;

 private:
  void OnCaseSelected();
};

using CDlgCustcaseReduce_QManagerWnd = kvq::services::DockedPanelWnd<CDlgCustcaseReduce>;

// The panel, made on the first call.
CDlgCustcaseReduce_QManagerWnd* GetCustcaseReducePanel();
void ShowCustcaseReducePanel();
void CloseCustcaseReducePanel();
