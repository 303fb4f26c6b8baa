// The automatic ABAQUS conversion of the autoabaqus command: the ABAQUS dialog's defaults without
// its window, the installation's default wave, analysis kind 3 in N-mm.
#include "export/abaqus/Abaqus.h"
#include "export/abaqus/driver/MailControl.h"
#include "generation/driver/CheckReport.h"
#include "host/CommandFunc.h"
#include "model/DataStore.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"

namespace {

// Adds an error line to the check report of the transfer run, so that the host sees that the
// command wrote no deck.
void ReportNoWave(const CString& wave) {
  KVQLogNS::FileLogHandler report(kvq::gen::kCheckReportFile, L"a, ccs=UNICODE", 0);
  GetLogManager()->AddHandler(&report);
  LogError(LoadResString(kStrAbaqusAutoNoWave).GetString(), wave.GetString());
  GetLogManager()->RemoveHandler(&report);
  report.Close();
}

}  // namespace

void RunAutoAbaqus(DlgTransAbaqus& dialog) {
  dialog.m_nAutoRun = 1;
  CommandFunc::RunCommand(L"kvqvorn_gendata_trans");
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
  if (!kvq::abaqus::WriteAccelerogramInp(dialog.WaveRequest(kvq::abaqus::WaveDialog::kAbaqus, outputFolder), model)) {
    ReportNoWave(dialog.m_strDefaultWave);
    return;
  }
  kvq::abaqus::MailControl driver;
  driver.SetModelData(&model);
  driver.m_nRunMode = 1;
  driver.CreateAbaFile(GetAnalysisData(), nullptr);
}
