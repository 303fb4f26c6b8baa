#pragma once
// The ETABS interface as the rest of the module sees it: its dialog, which makes its own export
// model and writes the ETABS files when the engineer confirms it.
#include "services/DllDialog.h"

class DlgKvqToEtabs : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1011;
  explicit DlgKvqToEtabs(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
};
