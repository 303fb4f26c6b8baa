#pragma once
// The ABAQUS and elasto-plastic interfaces as the rest of the module sees them: their dialogs, the
// automatic ABAQUS run, the entry functions for the host and sibling modules, and their commands.
#include "services/CommandRows.h"
#include "services/DllDialog.h"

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
