#pragma once
// The check-result box (dialog 1008): a small modeless box that shows a one-line result of the
// generation and offers to open the check report.
#include "mfc/Dialog.h"

class CDlgModelessMsg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1008;
  static constexpr UINT kTextId = 1017;
  static constexpr UINT kViewDetailId = 1018;
  // The box's place and size in its template.
  static constexpr int kTemplateWidth = 219;
  static constexpr int kTemplateHeight = 52;

  CDlgModelessMsg();

 protected:
  BOOL OnInitDialog() override;
};

// The one box, its window made on first use (20 right and 300 down of its template place).
CDlgModelessMsg* GetModelessMsgBox();
void ShowModelessMsg(const wchar_t* text);
void HideModelessMsg();

namespace kvq::services {

// What the box's "view" button runs: the generation's opening of the check report, which the
// generation installs when the module is loaded.
void SetCheckReportViewer(void (*viewer)());

}  // namespace kvq::services
