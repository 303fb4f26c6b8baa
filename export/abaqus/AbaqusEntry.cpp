// The exported entry functions of the ABAQUS and elasto-plastic interfaces.
#include "export/abaqus/Abaqus.h"

extern "C" {

void GenFEAModel_ABAQUS() {
  DlgTransAbaqus dialog(nullptr);
  dialog.DoModal();
}

void GenFEAModel_AutoABAQUS() {
  DlgTransAbaqus dialog(nullptr);
  RunAutoAbaqus(dialog);
}

void GenFEAModel_EPTimeHistory() {
  CDlgElastoPlasticity dialog(nullptr);
  dialog.DoModal();
}

}  // extern "C"
