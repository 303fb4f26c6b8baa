#pragma once
// The MIDAS Gen interface as the rest of the module sees it: its dialog, which makes its own export
// model and writes the MIDAS Gen files when the engineer confirms it.
#include "services/DllDialog.h"

class DlgTransMidas : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1028;
  explicit DlgTransMidas(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
};
