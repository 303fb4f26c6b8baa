// The exported generation functions through which the host and sibling modules start a generation
// or an outside-program interface without the command line.
#include "plugin/CommandHandlers.h"
#include "plugin/SubmoduleServices.h"
#include "plugin/pending/ExporterServices.h"

namespace {

// Clears the full-run switch for a scope and sets it back to 1 however the scope is left.
class PartialRun {
 public:
  PartialRun() { GenFullRun = 0; }
  ~PartialRun() { GenFullRun = 1; }
  PartialRun(const PartialRun&) = delete;
  PartialRun& operator=(const PartialRun&) = delete;
};

}  // namespace

extern "C" {

void GenFEAModel() { GenerateAnalysisModel(0); }

void GenFEAModel_QT3D() { GenerateAnalysisModel(1); }

void GenFEAModel_Trans() {
  PartialRun partial;
  GenerateAnalysisModel(0);
}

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
