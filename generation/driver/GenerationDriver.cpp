#include "generation/driver/GenerationDriver.h"

#include "core/ProcessState.h"

#include "building/HostModel.h"
#include "building/KvqFloors.h"
#include "building/ModelCheck.h"
#include "generation/driver/CPProcSS.h"
#include "generation/driver/CheckReport.h"
#include "generation/driver/CheckSummary.h"
#include "host/HostApp.h"
#include "host/VornProgress.h"
#include "model/DataStore.h"
#include "model/RunFlags.h"
#include "services/LogManager.h"
#include "services/OutputSet.h"
#include "resources/StringTable.h"
#include "resources/strings/GenerationStringIds.h"
#include "win/FileApi.h"

using namespace kvq::model;

std::map<int, std::vector<int>> MemberDivisionNodesGlobal;

namespace kvq::gen {
namespace {

PipelineFactory& Factory() {
  static PipelineFactory factory;
  return factory;
}

const kvq::core::ResetRegistration kResetGeneration(L"generation", kvq::core::ResetOrder::kModule, [] {
  Factory() = nullptr;
  MemberDivisionNodesGlobal.clear();
});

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

}  // namespace kvq::gen

namespace {

void WriteAnalysisModel(int mode) {
  SetRunModeFlags(mode);
  ReleaseAnalysisData();
  GetAnalysisData();
  CreateDirectoryW(kvq::gen::kCheckReportFolder, nullptr);

  KVQLogNS::FileLogHandler report(kvq::gen::kCheckReportFile, L"w, ccs=UNICODE", 0);
  if (report.IsOpen()) kvq::gen::NoteCheckReportOpened();
  kvq::gen::ReportRegistration registration(report);
  StructModelCheck::SetCheckMode(2);
  StructModelCheck::Clear();

  CVornProgress* progress = VornProc();
  progress->Start();
  QEnterMonitorSection();
  GenDataInMonitor(nullptr);

  if (GenFullRun == 1) {
    GetAnalysisData().Save();
    kvqSetModuleDataState(2000);
    kvqJzbzc(0, 0);
    if (!StructModelCheck::Save()) LogError(L"%s", LoadResString(kStrModelCheckListNotSaved).GetString());
    progress->Finish();
    progress->Refresh();
    kvq::gen::SummarizeCheckReport(report);
  } else {
    progress->Finish();
    progress->Refresh();
    if (!report.IsOpen()) kvq::gen::ReportMissingCheckReport();
  }
  if (report.WriteFailed()) kvq::gen::ReportCutCheckReport();
}

}  // namespace

// The run's files are put in place together, when the run gets to its end with every file written.
void GenerateAnalysisModel(int mode) {
  kvq::services::OutputSet outputs(".", kvqhost::ModelDocument());
  WriteAnalysisModel(mode);
  if (!outputs.Commit()) kvq::gen::ReportOutputSetKept(outputs);
}

int GenDataInMonitor(void*) {
  RunModelPipeline();
  QLeaveMonitorSection();
  return 0;
}

void RunModelPipeline() {
  CVornProgress* progress = VornProc();
  progress->SetMode(1);
  CPDataSS& store = GetAnalysisData();
  std::unique_ptr<CPProcSS> pipeline = kvq::gen::MakePipeline(&store);
  CurrentAnalysisData = &store;
  pipeline->Run();
  MemberDivisionNodesGlobal = pipeline->memberDivisionNodes;
  progress->SetText(LoadResString(kStrGenerationFinished).GetString());
  progress->SetCaption(L"");
}
