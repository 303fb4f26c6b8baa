#pragma once
// The base of the module's dialogs: while the dialog window is being made, the module's own
// resources are the current ones; the host's come back as soon as the dialog window exists (before
// its initialisation) and, in any case, when Create or DoModal returns.
#include "mfc/Dialog.h"

class CDllDialog : public CDialog {
 public:
  using CDialog::CDialog;
  BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
  INT_PTR DoModal() override;
};

// The creation hook of the switch: on the first dialog window made it puts the saved resource
// handle back and asks to be removed. Windows of other kinds leave it waiting.
bool RestoreResourceHook(CWnd& window, bool isDialog);
