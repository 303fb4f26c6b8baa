// The automatic ABAQUS conversion of the autoabaqus command: the ABAQUS dialog's defaults without
// its window, the installation's default wave, analysis kind 3 in N-mm.
#include "export/abaqus/Abaqus.h"
#include "export/abaqus/driver/MailControl.h"
#include "export/abaqus/driver/ProjectPaths.h"
#include "generation/Generation.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"

void RunAutoAbaqus(DlgTransAbaqus& dialog) {
  dialog.m_nAutoRun = 1;
  kvq::gen::PublishBarSubdivisionRequest({});
  const std::shared_ptr<const kvq::gen::RunResult> run = dialog.m_runTransfer();
  // The window's set-up does this before a conversion; without it the wave path would be the
  // constructor's placeholder and the peak and damping those of no building.
  dialog.InitDefaultWave();
  dialog.ReadPeriods();
  dialog.RenewDataModel();
  dialog.OptionsToModel();
  kvq::abaqus::DataModel& model = dialog.Model();
  model.m_bBarRebarAsSteel = 1;
  model.m_bConstructSeq = 1;
  model.m_nAnalysisKind = 3;
  const CString outputFolder = dialog.GetOutputFolder();
  if (kvq::abaqus::ReportFolderLeavingProject(outputFolder)) return;
  if (!kvq::abaqus::WriteAccelerogramInp(dialog.WaveRequest(kvq::abaqus::WaveDialog::kAbaqus, outputFolder), model)) {
    // The check report of the transfer run says that the command wrote no deck.
    CString text;
    text.Format(LoadResString(kStrAbaqusAutoNoWave).GetString(), dialog.m_strDefaultWave.GetString());
    AppendCheckReportError(text.GetString());
    return;
  }
  kvq::abaqus::MailControl driver;
  driver.SetModelData(&model);
  driver.m_nRunMode = 1;
  if (run) driver.CreateAbaFile(run->Store(), nullptr);
}
