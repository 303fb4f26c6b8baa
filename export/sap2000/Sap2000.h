#pragma once
// The SAP2000 interface as the rest of the module sees it: its dialog, which makes its own export
// model and writes the SAP2000 files when the engineer confirms it.
#include "services/DllDialog.h"

class ZX_DlgTranSAP : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1044;
  explicit ZX_DlgTranSAP(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
};
