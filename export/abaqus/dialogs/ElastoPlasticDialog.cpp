// The elasto-plastic dialog: the ABAQUS dialog's options for the elasto-plastic solver, whose OK
// writes the wave records into the project folder and the solver's parameter file.
#include "export/abaqus/Abaqus.h"
#include "export/abaqus/driver/HandOverFiles.h"
#include "export/abaqus/driver/ProjectPaths.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "win/FileApi.h"
#include "win/Modules.h"
#include "win/Shell.h"
#include "win/TextStream.h"

#include <vector>

namespace {

// Collects the options of the elasto-plastic window and hands them over as files in the project
// folder. OK builds a fresh model, checks the peak acceleration, brings the bar subdivision up to
// date, writes the wave records and then the parameter file. Unlike the ABAQUS dialog it uses no
// staging folder, and it closes once the parameter file is written. The controls, grids and common
// options come from InterfaceDialog.
constexpr DWORD kModulePathChars = 1024;

// The folder "ABAQUS" beside the host program.
CString ManualFolder() {
  std::vector<wchar_t> buffer(kModulePathChars, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), kModulePathChars);
  // A length that fills the buffer means a truncated name, which is replaced by an empty one.
  const CString program(std::wstring(buffer.data(), length < kModulePathChars ? length : 0).c_str());
  return kvq::abaqus::ProjectFolderOf(program) + L"\\ABAQUS\\";
}

}  // namespace

CDlgElastoPlasticity::CDlgElastoPlasticity(CWnd* parent) : InterfaceDialog(kTemplateId, parent) {
  // Index 2 is the mean strength, the third radio of its group; beam index 0 is B31.
  m_nStrengthKind = 2;
  m_nBeamElemRadio = 0;
  DeclareRadioGroup({kLinear, kPushover, kImplicit, kExplicit});
  // The third radio gives slab index 2, which CommonOptionsToModel stores as rigid floor mode 3.
  DeclareRadioGroup({kRigidSlab, kShellSlab, kForcedRigidFloor});
  DeclareRadioGroup({kWallMeshShells, kWallMeshPanels});
  for (UINT radio : {kLinear, kPushover, kImplicit, kExplicit})
    OnButton(radio, [this, radio] { OnAnalysisKind(radio); });
  OnButton(kShellSlab, [this] {
    Handle([this] {
      m_bIgnoreMinor = 0;
      // The base's rigid slab handler enables this box again.
      EnableControl(kIgnoreMinor, FALSE);
    });
  });
  OnButton(kHelpFolder, [] { ShellExecuteW(nullptr, L"open", ManualFolder().GetString(), nullptr, nullptr, SW_SHOW); });
  OnButton(kOpenFolder, [this] {
    OptionsToModel();
    ShellExecuteW(nullptr, L"open", ProjectFolder().GetString(), nullptr, nullptr, SW_SHOW);
  });
}

BOOL CDlgElastoPlasticity::OnInitDialog() {
  SetWindowText(LoadResString(kStrAbaqusEpDialogCaption).GetString());
  for (UINT id : {kOwnWallElement, kWallPanels, kB31, kB32, kB33, kBasementFixed, kShortBarB31, kShortBarLimit,
                  kShortBeamConnector, kBulkViscosity})
    ShowControl(static_cast<int>(id), FALSE);
  InterfaceDialog::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgElastoPlasticity::DoDataExchange(CDataExchange* dx) {
  InterfaceDialog::DoDataExchange(dx);
  DDX_Radio(dx, kWallMeshShells, m_nWallMesh);
  DDX_Check(dx, kPeriodAnalysis, m_nPeriodAnalysis);
}

void CDlgElastoPlasticity::OnAnalysisKind(UINT radio) {
  Handle([this, radio] { ApplyAnalysisKind(radio); });
}

void CDlgElastoPlasticity::OptionsToModel() {
  if (!m_nAutoRun) UpdateData(TRUE);
  kvq::abaqus::DataModel& model = Model();
  // The offset makes this differ from the bare radio index, so later tests on the kind have to use
  // the shifted number.
  model.m_nAnalysisKind = m_nAnalysisRadio + kAnalysisKindOffset;
  CommonOptionsToModel(model);
  model.m_nWallMesh = m_nWallMesh;
  model.m_nPeriodAnalysis = m_nPeriodAnalysis;
  // This dialog does not exchange the steel wall box, so the option is fixed at off.
  model.m_bRebarAsSteelWall = 0;
}

void CDlgElastoPlasticity::OnOK() {
  RenewDataModel();
  OptionsToModel();
  if (m_dPeakAccel < 10 || m_dPeakAccel > 1000) return;
  CheckBarSubdivision();
  RegenerateIfPending();
  // Taken only after RenewDataModel, which destroys the previous model and would leave an earlier
  // reference dangling.
  kvq::abaqus::DataModel& model = Model();
  model.m_strProjectFolder = ProjectFolder();
  const CString outputFolder = model.m_strProjectFolder + L"\\";
  if (PathFileExistsW(outputFolder.GetString()) == FALSE) CreateDirectoryW(outputFolder.GetString(), nullptr);
  const kvq::abaqus::AccelerogramRequest request = WaveRequest(kvq::abaqus::WaveDialog::kElastoPlastic, outputFolder);
  const bool waves = kvq::abaqus::WriteAccelerogramInp(request, model);
  // A direction without a record hands over what its grid row holds.
  for (std::size_t direction = 0; direction < model.m_strWavePath.size(); ++direction)
    if (!model.m_bWaveDir[direction]) model.m_strWavePath[direction] = request.waves[direction].path;
  // Without any wave written, the lower kinds go on unasked; for the others, any answer but Yes
  // leaves the dialog open and the parameter file unwritten.
  if (!waves && model.m_nAnalysisKind >= 3 &&
      AfxMessageBox(LoadResString(kStrAbaqusNoWaveAsk).GetString(), MB_YESNO) != IDYES)
    return;
  // If the file cannot be opened the dialog stays up, so the engineer can try again after the
  // message.
  if (WriteParameterFile()) EndDialog(IDOK);
}

bool CDlgElastoPlasticity::WriteParameterFile() {
  // The extension is appended to the whole project path: "C:\job\tower" gives "C:\job\tower.para".
  const CString path = kvq::abaqus::ProjectPathName() + L".para";
  auto out = kvq::TextStream::Open(path.GetString(), L"wt");
  if (!out) {
    CString message;
    message.Format(LoadResString(kStrAbaqusParaFileUnwritable).GetString(), path.GetString());
    AfxMessageBox(message.GetString(), MB_OK | MB_ICONWARNING);
    return false;
  }
  kvq::abaqus::WriteEpPara(*out, Model(), kvq::abaqus::ParaWriter::kElastoPlasticDialog);
  return true;
}
