// The export model for sibling modules: DataModel::Instance and its switches. The options come
// from the parameter file "EPP.DAT" that the sibling module wrote (beside the project, or in the
// folder of the ribbon page it works on), the analysis model from a transfer generation run for
// it (the run the host's transfer command makes, started through the generation's interface so that
// the model comes back as the run's product), and the conversion runs inside the host's monitor
// section. No file of the export is written.
#include "export/abaqus/driver/MailControl.h"
#include "export/abaqus/driver/ParameterFile.h"
#include "export/abaqus/driver/ProjectPaths.h"
#include "export/abaqus/model/DataModel.h"

#include "core/ProcessState.h"
#include "generation/Generation.h"
#include "host/HostApp.h"
#include "host/ProcessUI.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/StdioFileEx.h"
#include "win/FileApi.h"

#include <utility>

namespace kvq::abaqus {

DataModel* DataModel::s_pInstance = nullptr;
int DataModel::bBoxRebarOrFiber = 1;

namespace {

// Every slab elastic in the export model's transfer run, as a sibling module asked (SetAllESlab):
// the export model's own setting, handed to its run's options and to no other run.
bool allElasticSlabsAsked = false;

const kvq::core::ResetRegistration kResetInstance(L"export model for sibling modules", kvq::core::ResetOrder::kModule,
                                                  [] {
                                                    DataModel::FreeInstance();
                                                    DataModel::bBoxRebarOrFiber = 1;
                                                    allElasticSlabsAsked = false;
                                                  });

constexpr const wchar_t* kParameterFile = L"/EPP.DAT";

// The ribbon pages whose parameter file lies in a folder of its own, with that folder.
struct PageFolder {
  const wchar_t* label;
  const wchar_t* folder;
};
constexpr PageFolder kPageFolders[] = {
    {L"直接积分法时程", L"/ElsDirectIntTH"},
    {L"IDElsDirectIntTH", L"/ElsDirectIntTH"},
    {L"IDKVQPUSHOVER", L"/PushOver"},
};

// The folder of the parameter file for the current ribbon page; the section switch goes to 0 on a
// page with a folder of its own.
CString ParameterFolder(const CString& projectFolder) {
  DataModel::bBoxRebarOrFiber = 1;
  const CString label = QGetCurrentRibbonLabel();
  for (const PageFolder& page : kPageFolders)
    if (label.Find(page.label) >= 0) {
      DataModel::bBoxRebarOrFiber = 0;
      return projectFolder + page.folder;
    }
  return projectFolder;
}

void ShowMessage(unsigned int textId, const CString& path) {
  CString text;
  text.Format(LoadResString(textId).GetString(), path.GetString());
  AfxMessageBox(text.GetString(), MB_OK);
}

// Reads the parameter file into the model; false (with a message) when it is missing or cannot be
// read.
bool ReadParameterFile(const CString& path, DataModel& model, SubdivisionChoice& subdivision) {
  if (PathFileExistsW(path.GetString()) == FALSE) {
    ShowMessage(kStrAbaqusParameterFileMissing, path);
    return false;
  }
  CStdioFileEx file;
  if (file.Open(path.GetString(), CFile::modeRead | CFile::typeText | CFile::shareDenyNone) == FALSE) {
    ShowMessage(kStrAbaqusParameterFileUnreadable, path);
    return false;
  }
  model.m_nAnalysisKind = 5;
  model.m_bBarRebarAsSteel = 1;
  model.m_bRebarAsSteelWall = 0;
  model.m_bInitStepElastic = 0;
  CString line;
  while (file.ReadString(line)) ApplyParameterLine(line, model, subdivision);
  file.Close();
  model.m_nBeamLoadMode = 0;
  model.m_nHiddenColumnRebar = 0;
  model.m_bBasementFixed = 0;
  return true;
}

// Runs the transfer generation with the subdivision and the switches published for it (the solid
// elements ignored, every slab elastic when a sibling module asked), withdraws them afterwards, and
// hands back the run.
std::shared_ptr<const kvq::gen::RunResult> RunTransferGeneration(const DataModel& model,
                                                                 const SubdivisionChoice& subdivision) {
  const std::array<int, 3> codes = SubdivisionCodes(subdivision);
  kvq::gen::BarSubdivisionRequest request;
  request.wallMesherSwitch = model.m_bCouplingBeamRefine == 0 ? 1 : 0;
  request.beamCode = codes[0];
  request.columnCode = codes[1];
  request.braceCode = codes[2];
  request.allElasticSlabs = allElasticSlabsAsked;
  request.ignoreSolidElements = true;
  kvq::gen::PublishBarSubdivisionRequest(request);
  std::shared_ptr<const kvq::gen::RunResult> run = kvq::gen::RunRequestedTransfer();
  kvq::gen::PublishBarSubdivisionRequest({});
  return run;
}

// What the monitor section's worker converts: the analysis store into the export model.
using WorkerInput = std::pair<const CPDataSS*, DataModel*>;

}  // namespace

// The worker of the monitor section: the conversion of the analysis store into the export model,
// reported on the host's progress window; it leaves the section when done.
unsigned int ExportWorkerCallback(void* param) {
  const auto* input = static_cast<const WorkerInput*>(param);
  MailControl control;
  control.SetModelData(input->second);
  control.ReadInfoFromFea(*input->first, 0);
  control.GetModelData(input->second);
  QLeaveMonitorSection(param);
  return 0;
}

DataModel* DataModel::Instance() {
  // The model handed out before is freed here: a caller that forgot FreeInstance leaks nothing.
  FreeInstance();
  s_pInstance = new DataModel();
  InitInstance();
  return s_pInstance;
}

void DataModel::InitInstance() {
  if (s_pInstance == nullptr) return;
  DataModel& model = *s_pInstance;
  const CString folder = ParameterFolder(ProjectFolderName());
  SubdivisionChoice subdivision;
  if (!ReadParameterFile(folder + kParameterFile, model, subdivision)) return;
  const std::shared_ptr<const kvq::gen::RunResult> run = RunTransferGeneration(model, subdivision);

  WorkerInput input{&run->Store(), s_pInstance};
  QStartProcessUI();
  QEnterMonitorSection(ExportWorkerCallback, &input);
}

void DataModel::FreeInstance() { delete std::exchange(s_pInstance, nullptr); }

void DataModel::SetAllESlab(int on) { allElasticSlabsAsked = on != 0; }

// The transfer run ignores the solid elements in any case; no other run takes the switch.
void DataModel::SetIgnoreSolidElePara(int) {}

}  // namespace kvq::abaqus
