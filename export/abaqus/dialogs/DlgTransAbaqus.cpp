// The ABAQUS interface dialog: its own controls and handlers, the output folder and the conversion.
#include "export/abaqus/Abaqus.h"
#include "export/abaqus/driver/MailControl.h"
#include "export/abaqus/driver/ProgressWindow.h"
#include "export/abaqus/driver/ProjectPaths.h"
#include "export/abaqus/model/AsciiText.h"
#include "host/CommandFunc.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "win/FileApi.h"
#include "win/Modules.h"
#include "win/Shell.h"

#include <string>

using kvq::abaqus::MailControl;

namespace {

// Turns the controls of the ABAQUS window into a DataModel and, on OK, into a written job. Button
// handlers change members, and OptionsToModel copies the members into the model. Convert starts
// from a fresh model, brings the bar subdivision and the transfer run up to date, and passes the
// run's store to WriteAbaqusJob. Two callbacks lead from there back to the window: one asks the
// engineer's questions once the waves are handled, the other opens the progress window. With
// m_nAutoRun set, the options come from the members without reading a window.
constexpr double kInitialIncrement = 0.00001;  // s
// Analysis kinds whose decks need a ground motion.
constexpr int kExplicitAfterInitialLoad = 3;
// Kinds follow the radio order, from linear 0 through explicit 3 to full explicit 4, because
// OptionsToModel stores the radio's index unchanged.
constexpr int kFullExplicitKind = 4;

bool Ask(unsigned int textId) { return AfxMessageBox(LoadResString(textId).GetString(), MB_YESNO) == IDYES; }

}  // namespace

DlgTransAbaqus::DlgTransAbaqus(CWnd* parent) : InterfaceDialog(kTemplateId, parent) {
  DeclareRadioGroup({kLinear, kPushover, kImplicit, kExplicit, kFullExplicit});
  DeclareRadioGroup({kRigidSlab, kShellSlab});
  DeclareRadioGroup({kBeforeVersion612, kVersion612});
  DeclareRadioGroup({kBeamEndLoads, kBeamUniformLoads});
  DeclareRadioGroup({kHiddenColumnBeam, kHiddenColumnTruss});
  for (UINT radio : {kLinear, kPushover, kImplicit, kExplicit})
    OnButton(radio, [this, radio] { OnAnalysisKind(radio); });
  OnButton(kShellSlab, [this] { Handle([this] { m_bIgnoreMinor = 0; }); });
  OnButton(kUseBeta, [this] { OnDampingBox(false); });
  // This box has no member in the data exchange, so its state is read from the control, here and
  // in OptionsToModel.
  OnButton(kDirectIncrement, [this] { EnableControl(kIncrement, IsDlgButtonChecked(kDirectIncrement)); });
  OnButton(kHelpFolder, [this] { OpenHelpFolder(); });
  OnButton(kOpenFolder, [this] {
    // The folder's path is built from the model, so the options on screen have to reach it first.
    OptionsToModel();
    ShellExecuteW(nullptr, L"open", GetOutputFolder().GetString(), nullptr, nullptr, SW_SHOW);
  });
}

BOOL DlgTransAbaqus::OnInitDialog() {
  SetWindowText(LoadResString(kStrAbaqusDialogCaption).GetString());
  // What the template hides.
  for (UINT id : {kFullExplicit, kFibres, kHinges, kShortBeamConnector, kBasementFixed, kBeforeVersion612, kVersion612,
                  kBeamEndLoads, kBeamUniformLoads, kOutputVelocity, kOutputAccel})
    ShowControl(static_cast<int>(id), FALSE);
  EnableControl(kOutputVelocity, FALSE);
  EnableControl(kOutputAccel, FALSE);
  // The base set-up fills in the units, periods and default wave after its own first exchange, so
  // UpdateData(FALSE) has to come last to bring them and the increment on screen.
  InterfaceDialog::OnInitDialog();
  EnableControl(kImplicit, FALSE);
  EnableControl(kIncrement, FALSE);
  m_dExplicitIncrement = kInitialIncrement;
  ShowDampingControls(false);
  UpdateData(FALSE);
  return TRUE;
}

void DlgTransAbaqus::DoDataExchange(CDataExchange* dx) {
  InterfaceDialog::DoDataExchange(dx);
  DDX_Check(dx, kSteelWall, m_bRebarAsSteelWall);
  DDX_Check(dx, kInitStepElastic, m_bInitStepElastic);
  DDX_Radio(dx, kBeforeVersion612, m_nAbaqusVersion);
  DDX_Radio(dx, kBeamEndLoads, m_nBeamLoadMode);
  DDX_Radio(dx, kHiddenColumnBeam, m_nHiddenColumnRebar);
  DDX_Check(dx, kOutputVelocity, m_bOutputNodeVelocity);
  DDX_Check(dx, kOutputAccel, m_bOutputNodeAccel);
  DDX_Check(dx, kOutputSlabInner, m_bOutputSlabInnerNode);
  DDX_Text(dx, kIncrement, m_dExplicitIncrement);
  CheckRange(dx, kIncrement, m_dExplicitIncrement, 0, 0.02);
}

// Implicit analysis works with a second mode and beta; the other kinds show the bulk viscosity
// instead.
void DlgTransAbaqus::ShowDampingControls(bool secondMode) {
  for (UINT id : {kT2Label, kT2, kDamping2Label, kDamping2, kUseBeta, kBeta})
    ShowControl(static_cast<int>(id), secondMode);
  ShowControl(kBulkViscosityLabel, !secondMode);
  ShowControl(kBulkViscosity, !secondMode);
}

void DlgTransAbaqus::OnAnalysisKind(UINT radio) {
  Handle([this, radio] {
    ShowDampingControls(radio == kImplicit);
    ApplyAnalysisKind(radio);
    // Pushover and implicit leave the boxes below as the last linear or explicit choice set them.
    if (radio != kLinear && radio != kExplicit) return;
    const bool linear = radio == kLinear;
    EnableControl(kInitStepElastic, !linear);
    m_bInitStepElastic = linear ? 1 : 0;
    m_bGeomNonlinear = linear ? 0 : 1;
    EnableControl(kModal, linear);
    EnableControl(kSteelWall, !linear);
  });
}

void DlgTransAbaqus::OpenHelpFolder() {
  CString base = CommandFunc::GetAppDataPath();
  base.TrimRight(L"\\/");
  const CString folder = base + L"\\ABAQUS\\";
  if (PathFileExistsW(folder.GetString()) == FALSE)
    AfxMessageBox(LoadResString(kStrAbaqusHelpMissing).GetString(), MB_OK);
  ShellExecuteW(nullptr, L"open", folder.GetString(), nullptr, nullptr, SW_SHOW);
}

void DlgTransAbaqus::OnHelp() {
  wchar_t program[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
  // A length equal to MAX_PATH means the name was cut off; the path is then taken as empty and the
  // topic is looked for under ".".
  const std::wstring path(program, length < MAX_PATH ? length : 0);
  const std::size_t split = path.find_last_of(L"\\/");
  const std::wstring folder = split == std::wstring::npos ? L"." : path.substr(0, split);
  CString topic;
  topic.Format(LoadResString(kStrAbaqusHelpTopic).GetString(), folder.c_str());
  HtmlHelpW(GetSafeHwnd(), topic.GetString(), HH_DISPLAY_TOPIC, 0);
}

void DlgTransAbaqus::OptionsToModel() {
  // An automatic run has no window to read, so the members go to the model as the caller set them.
  if (!m_nAutoRun) UpdateData(TRUE);
  kvq::abaqus::DataModel& model = Model();
  model.m_nAnalysisKind = m_nAnalysisRadio;
  CommonOptionsToModel(model);
  model.m_dStiffDamping = static_cast<double>(m_damping.beta);
  model.m_bRebarAsSteelWall = m_bRebarAsSteelWall;
  model.m_bInitStepElastic = m_bInitStepElastic;
  model.m_nAbaqusVersion = m_nAbaqusVersion;
  model.m_nBeamLoadMode = m_nBeamLoadMode;
  model.m_nHiddenColumnRebar = m_nHiddenColumnRebar;
  model.m_bOutputNodeVelocity = m_bOutputNodeVelocity;
  model.m_bOutputNodeAccel = m_bOutputNodeAccel;
  model.m_bOutputSlabInnerNode = m_bOutputSlabInnerNode;
  model.m_dExplicitIncrement = m_dExplicitIncrement;
  model.m_bDirectIncrement = IsDlgButtonChecked(kDirectIncrement) ? 1 : 0;
}

CString DlgTransAbaqus::GetOutputFolder() {
  Model().m_strProjectFolder = ProjectFolder();
  MailControl paths;
  paths.SetModelData(&Model());
  CString jobName;
  return paths.GetFilePath(jobName, kvq::abaqus::kOutJobFolder);
}

// Neither ends the dialog nor calls the base, so the window stays open for another conversion;
// jobs that were cancelled or failed are not counted.
void DlgTransAbaqus::OnOK() {
  if (Convert()) ++jobsWritten_;
}

bool DlgTransAbaqus::Convert() {
  RenewDataModel();
  OptionsToModel();
  // DDX_Text stores the number before CheckRange judges it, so a refused 5 is still in the member
  // here and ends the conversion.
  if (m_dPeakAccel < 10 || m_dPeakAccel > 1000) return false;
  // Has to precede RegenerateIfPending, because it sets the flag that call looks at. Its result is
  // not needed: corrected rows are already back in the grid and in the codes.
  CheckBarSubdivision();
  RegenerateIfPending();
  if (!m_lastRun) return false;
  // The master deck's path holds a character above 127 exactly when the project's path does (the
  // job folders are ASCII): asked before any folder is made.
  if (kvq::abaqus::HasNonAsciiChar(kvq::abaqus::ProjectPathName()) && !Ask(kStrAbaqusNonAsciiPathAsk)) return false;
  kvq::abaqus::AbaqusJobRun run;
  run.runMode = 0;
  run.cpus = kvq::abaqus::ClampCpuCount(m_nCpus);
  run.afterWaves = [this](bool waves, MailControl& driver) {
    const int kind = Model().m_nAnalysisKind;
    // Returning false makes WriteAbaqusJob abandon its staging folder and report kCancelled.
    if (!waves && (kind == kExplicitAfterInitialLoad || kind == kFullExplicitKind) && !Ask(kStrAbaqusNoWaveAsk))
      return false;
    // Evaluated left to right: a linear job neither loads column data nor asks, and the others ask
    // only when loading fails.
    return kind == 0 || driver.InitColumnData() || Ask(kStrAbaqusNoColumnRebarAsk);
  };
  // Lives here because WriteAbaqusJob works with the pointer the callback returns; the window
  // itself is created only after the questions are answered.
  InterFacePb progress(this);
  bool shown = false;
  run.showProgress = [this, &progress, &shown] {
    shown = true;
    progress.Create(InterFacePb::kTemplateId, this);
    progress.ShowWindow(SW_SHOW);
    return &progress;
  };
  const kvq::exporter::ExportStatus status = kvq::abaqus::WriteAbaqusJob(*this, m_lastRun->Store(), run);
  // Cancelling happens before showProgress is called, so there is no progress window to hide.
  if (status == kvq::exporter::ExportStatus::kCancelled) return false;
  const bool written = status == kvq::exporter::ExportStatus::kWritten;
  if (written) progress.SetProgress(100, LoadResString(kStrAbaqusProgressDone));
  AfxMessageBox(LoadResString(written ? kStrAbaqusExportDone : kStrAbaqusExportFailed).GetString(),
                written ? MB_OK : MB_OK | MB_ICONWARNING);
  // A job can fail before the progress window exists, for instance when its folder would leave the
  // project.
  if (shown) progress.ShowWindow(SW_HIDE);
  return written;
}
