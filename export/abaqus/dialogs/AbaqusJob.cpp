// One ABAQUS conversion as one set of files: the wave records and the job's files are written into
// a staging folder beside the job folder, which takes the job folder's place when all of them were
// written; the automatic conversion over a run's product.
#include "export/abaqus/Abaqus.h"
#include "export/abaqus/driver/MailControl.h"
#include "export/abaqus/driver/ProjectPaths.h"
#include "export/common/ExportFiles.h"
#include "generation/Generation.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "win/Paths.h"

namespace kvq::abaqus {

namespace {

constexpr int kAutomaticKind = 3;

// The output folder as the job's paths take it: none when it is the project folder, so that the
// decks name the project folder as the host gives it.
CString OutputRootText(const std::filesystem::path& output) {
  if (output.empty()) return CString();
  std::error_code error;
  if (std::filesystem::equivalent(output, kvq::ToFsPath(ProjectFolderName().GetString()), error)) return CString();
  return CString(kvq::FromFsPath(output).c_str());
}

}  // namespace

kvq::exporter::ExportStatus WriteAbaqusJob(DlgTransAbaqus& dialog, const CPDataSS& store, const AbaqusJobRun& run,
                                           const std::filesystem::path& output) {
  using kvq::exporter::ExportStatus;
  // Every file below the job folder from here on goes into its staging folder.
  kvq::exporter::ExportFileSet files;
  DataModel& model = dialog.Model();
  model.m_strProjectFolder = ProjectFolderName();
  MailControl driver;
  driver.SetModelData(&model);
  driver.m_nRunMode = run.runMode;
  driver.m_nCpus = run.cpus;
  driver.m_strOutputFolder = OutputRootText(output);
  CString job;
  const CString jobFolder = driver.GetFilePath(job, kOutJobFolder);
  if (ReportFolderLeavingProject(jobFolder)) return ExportStatus::kFailed;
  const bool waves = WriteAccelerogramInp(dialog.WaveRequest(WaveDialog::kAbaqus, jobFolder), model);
  // Ended here, the set is abandoned without a word: the engineer chose it, or was told why.
  if (run.afterWaves && !run.afterWaves(waves, driver)) return ExportStatus::kCancelled;
  InterFacePb* progress = run.showProgress ? run.showProgress() : nullptr;
  if (!driver.CreateAbaFile(store, progress)) {
    files.Abandon();
    return ExportStatus::kFailed;
  }
  return files.Commit() ? ExportStatus::kWritten : ExportStatus::kFailed;
}

kvq::exporter::ExportStatus WriteAutomaticAbaqus(DlgTransAbaqus& dialog, const kvq::gen::RunResult& run,
                                                 const std::filesystem::path& output) {
  dialog.m_nAutoRun = 1;
  // The window's set-up does this before a conversion; without it the wave path would be the
  // constructor's placeholder and the peak and damping those of no building.
  dialog.InitDefaultWave();
  dialog.ReadPeriods();
  dialog.RenewDataModel();
  dialog.OptionsToModel();
  DataModel& model = dialog.Model();
  model.m_bBarRebarAsSteel = 1;
  model.m_bConstructSeq = 1;
  model.m_nAnalysisKind = kAutomaticKind;
  AbaqusJobRun automatic;
  automatic.afterWaves = [&dialog](bool waves, MailControl&) {
    if (waves) return true;
    // The check report of the transfer run says that the command wrote no deck.
    CString text;
    text.Format(LoadResString(kStrAbaqusAutoNoWave).GetString(), dialog.m_strDefaultWave.GetString());
    AppendCheckReportError(text.GetString());
    return false;
  };
  const kvq::exporter::ExportStatus status = WriteAbaqusJob(dialog, run.Store(), automatic, output);
  return status == kvq::exporter::ExportStatus::kCancelled ? kvq::exporter::ExportStatus::kFailed : status;
}

}  // namespace kvq::abaqus
