#include "generation/driver/GenerationDriver.h"

#include "core/ProcessState.h"

#include "building/HostModel.h"
#include "building/KvqFloors.h"
#include "building/ModelCheck.h"
#include "generation/driver/CPProcSS.h"
#include "generation/driver/CheckReport.h"
#include "generation/driver/CheckSummary.h"
#include "generation/driver/RunFindings.h"
#include "host/HostApp.h"
#include "host/VornProgress.h"
#include "model/DataStore.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "services/OutputSet.h"
#include "resources/StringTable.h"
#include "resources/strings/GenerationStringIds.h"
#include "win/FileApi.h"

using namespace kvq::model;

namespace kvq::gen {
namespace {

PipelineFactory& Factory() {
  static PipelineFactory factory;
  return factory;
}

const kvq::core::ResetRegistration kResetGeneration(L"generation", kvq::core::ResetOrder::kModule,
                                                    [] { Factory() = nullptr; });

std::unique_ptr<CPProcSS> MakePipeline(CPDataSS* store) {
  if (Factory()) return Factory()(store);
  return std::make_unique<CPProcSS>(store);
}

// The check report as a handler of the log manager for the length of a run. Every record but the
// debugging ones reaches it; the filter stays so afterwards.
class ReportRegistration {
 public:
  explicit ReportRegistration(KVQLogNS::FileLogHandler& report) : report_(report) {
    GetLogManager()->AddHandler(&report_);
    GetLogManager()->m_nFilterLevel = KVQLogNS::INFO;
  }
  ~ReportRegistration() {
    GetLogManager()->RemoveHandler(&report_);
    report_.Close();
  }
  ReportRegistration(const ReportRegistration&) = delete;
  ReportRegistration& operator=(const ReportRegistration&) = delete;

 private:
  KVQLogNS::FileLogHandler& report_;
};

}  // namespace

void SetPipelineFactory(PipelineFactory factory) { Factory() = std::move(factory); }

std::shared_ptr<const RunResult> RunGeneration(const RunOptions& options) {
  CVornProgress* progress = VornProc();
  progress->SetMode(1);
  auto store = std::make_shared<CPDataSS>();
  store->elasticSlabVariant = options.elasticSlabs;
  store->calculationDataRun = options.qt3d;
  // The store is the one the analysis objects consult while the run fills it, and stays so as the
  // module's model after the run.
  SetAnalysisData(store);
  CurrentAnalysisData = store.get();
  std::unique_ptr<CPProcSS> pipeline = MakePipeline(store.get());
  pipeline->options = options;
  pipeline->Run();
  pipeline->handoff.meshResult = pipeline->meshResult;
  auto result = std::make_shared<RunResult>(store, options,
                                            std::make_shared<const RunHandoff>(std::move(pipeline->handoff)));
  result->SetNumbering(std::move(pipeline->numbering));
  progress->SetText(LoadResString(kStrGenerationFinished).GetString());
  progress->SetCaption(L"");
  return result;
}

}  // namespace kvq::gen

namespace {

std::shared_ptr<const kvq::gen::RunResult> WriteAnalysisModel(const kvq::gen::RunOptions& options) {
  ReleaseAnalysisData();
  CreateDirectoryW(kvq::gen::kCheckReportFolder, nullptr);

  // A transfer run writes a report of its own, so that the generation's check report stays.
  const wchar_t* const reportFile = options.writeFiles ? kvq::gen::kCheckReportFile : kvq::gen::kTransferReportFile;
  KVQLogNS::FileLogHandler report(reportFile, L"w, ccs=UNICODE", 0);
  if (report.IsOpen() && options.writeFiles) kvq::gen::NoteCheckReportOpened();
  kvq::gen::ReportRegistration registration(report);
  StructModelCheck::SetCheckMode(2);
  StructModelCheck::Clear();

  CVornProgress* progress = VornProc();
  progress->Start();
  QEnterMonitorSection();
  std::shared_ptr<const kvq::gen::RunResult> result = kvq::gen::RunGeneration(options);
  QLeaveMonitorSection();

  if (options.writeFiles) {
    result->StoreForWriters().Save();
    kvqSetModuleDataState(2000);
    kvqJzbzc(0, 0);
    if (!StructModelCheck::Save()) LogError(L"%s", LoadResString(kStrModelCheckListNotSaved).GetString());
    progress->Finish();
    progress->Refresh();
    kvq::gen::SummarizeCheckReport(report);
  } else {
    progress->Finish();
    progress->Refresh();
    if (!report.IsOpen()) kvq::gen::ReportMissingCheckReport(reportFile);
  }
  if (report.WriteFailed()) kvq::gen::ReportCutCheckReport(reportFile);
  return result;
}

}  // namespace

namespace {

// A transfer run only leaves the model for an export: the generation's files, its check report
// and the output stamp stay as they were. Its report goes into a file of its own, and what it
// found is shown on the command line.
std::shared_ptr<const kvq::gen::RunResult> RunTransfer(const kvq::gen::RunOptions& options) {
  // What a killed run left (its report's temporary file) goes, as a generation run's start does.
  kvq::services::RemoveLeftoverTemporaries(".");
  std::shared_ptr<const kvq::gen::RunResult> result;
  kvq::gen::RunFindings findings;
  {
    kvq::services::DesignControlRun keys;
    result = WriteAnalysisModel(options);
  }
  findings.Print();
  return result;
}

}  // namespace

// The run's files are put in place together, when the run gets to its end with every file written.
std::shared_ptr<const kvq::gen::RunResult> GenerateAnalysisModel(const kvq::gen::RunOptions& options) {
  if (!options.writeFiles) return RunTransfer(options);
  kvq::services::OutputSet outputs(".", kvqhost::ModelDocument());
  std::shared_ptr<const kvq::gen::RunResult> result;
  kvq::gen::RunFindings findings;
  {
    // The run reads dsnctrl.ini once and writes the defaults it adds to it in one go at its end.
    kvq::services::DesignControlRun keys;
    result = WriteAnalysisModel(options);
  }
  if (!outputs.Commit()) {
    // The run's check report goes with the rest of its files: what it found is shown here.
    findings.Print();
    kvq::gen::ReportOutputSetKept(outputs);
  }
  return result;
}

void GenerateAnalysisModel(int mode) { GenerateAnalysisModel(kvq::gen::RunOptions::FromMode(mode)); }
