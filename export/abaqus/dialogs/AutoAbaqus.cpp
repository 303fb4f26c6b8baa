// The automatic ABAQUS conversion of the autoabaqus command: a transfer generation with the
// default bar subdivision, converted with the ABAQUS dialog's defaults without its window.
#include "export/abaqus/Abaqus.h"
#include "generation/Generation.h"

void RunAutoAbaqus(DlgTransAbaqus& dialog) {
  dialog.m_nAutoRun = 1;
  kvq::gen::PublishBarSubdivisionRequest({});
  const std::shared_ptr<const kvq::gen::RunResult> run = dialog.m_runTransfer();
  if (run) kvq::abaqus::WriteAutomaticAbaqus(dialog, *run);
}
