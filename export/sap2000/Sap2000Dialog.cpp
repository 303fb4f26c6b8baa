// The SAP2000 interface dialog: the engineer's choices as the module's settings, the handlers that
// keep the controls consistent, hover help, the collapsed and expanded views, the floors of plastic
// hinges, the output folder and the conversion with its progress line.
#include "export/abaqus/Abaqus.h"
#include "export/common/Export.h"
#include "export/common/ExportFiles.h"
#include "export/sap2000/Sap2000.h"
#include "export/sap2000/SapDialogLayout.h"
#include "export/sap2000/SapModel.h"
#include "export/sap2000/SapRun.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/Sap2000StringIds.h"
#include "win/Format.h"
#include "win/Shell.h"

#include <map>
#include <sstream>

namespace {

using kvq::sap2000::SapExportSettings;
using kvq::sap2000::SapSettings;

constexpr int kButtonGap = 15;
const wchar_t kOutputFolder[] = L"SAP2000文件";
// The edits and group of the earthquake-wave choice play no part in a run.
constexpr UINT kWaveControls[] = {1211, 1212, 1114, 1210};

std::wstring Text(UINT id) { return LoadResString(id).GetString(); }

std::vector<std::wstring> Lines(UINT id) {
  std::vector<std::wstring> lines;
  std::wstringstream stream(Text(id));
  for (std::wstring line; std::getline(stream, line, L'\n');) lines.push_back(line);
  return lines;
}

// The hover explanation of a control; the version notice for any other place.
std::wstring HoverText(UINT control) {
  static const std::map<UINT, UINT> kTexts = {
      {1021, kStrSapHelpMassFromAddedMass},    {1022, kStrSapHelpMassFromLoads},
      {1033, kStrSapHelpGrouping},             {1034, kStrSapHelpSeismicCases},
      {1077, kStrSapHelpReducedStiffnessModel}, {1078, kStrSapHelpRigidFloorModel},
      {1089, kStrSapHelpBasicModel},           {1106, kStrSapHelpWindByDiaphragms},
      {1108, kStrSapHelpWindAsNodalLoads},     {1125, kStrSapHelpSlabOutline},
      {1126, kStrSapHelpSlabPieces},           {1142, kStrSapHelpWallAsMembers},
      {1143, kStrSapHelpWallAsMesh},           {1144, kStrSapHelpSlabMesh},
      {1145, kStrSapHelpArcWallLength},        {1176, kStrSapHelpStaticCases},
      {1177, kStrSapHelpFloorLoadsToMembers},  {1178, kStrSapHelpFloorLoadsOnSlabs},
      {1179, kStrSapHelpConstructionSequence}, {1189, kStrSapHelpBackgroundColour},
  };
  auto found = kTexts.find(control);
  return Text(found == kTexts.end() ? kStrSapVersionNotice : found->second);
}

}  // namespace

ZX_DlgTranSAP::ZX_DlgTranSAP(const kvq::gen::RunResult& run, CWnd* parent)
    : CDllDialog(kTemplateId, parent), run_(run) {
  OnButton(kOpenFolder, [this] { OpenOutputFolder(); });
  OnButton(kToggleParameters, [this] { ToggleParameters(); });
  OnButton(kWallBeamNoMesh, [this] { SetNoMesh(kWallBeamNoMesh, kWallBeamMeshSize); });
  OnButton(kWallColumnNoMesh, [this] { SetNoMesh(kWallColumnNoMesh, kWallColumnMeshSize); });
  OnButton(kSlabNoMesh, [this] { SetNoMesh(kSlabNoMesh, kSlabMeshSize); });
  OnButton(kStaticCases, [this] {
    ToggleCheck(kStaticCases);
    ApplyStaticCaseState(IsDlgButtonChecked(kStaticCases) != 0);
  });
  OnButton(kMassFromLoads, [this] {
    ChooseRadio(kMassFromAddedMass, kMassFromLoads);
    ApplyStaticCaseState(true);
  });
  OnButton(kMassFromAddedMass, [this] {
    ChooseRadio(kMassFromAddedMass, kMassFromAddedMass);
    EnableControl(kStaticCases, TRUE);
  });
  OnButton(kReducedStiffnessModel, [this] {
    ChooseRadio(kModelType, kReducedStiffnessModel);
    CheckDlgButton(kSeismicCases, 1);
  });
  OnButton(kWallAsMembers, [this] {
    ChooseRadio(kWallAsMembers, kWallAsMembers);
    EnableControl(kArcWallLength, TRUE);
  });
  OnButton(kWallAsMesh, [this] {
    ChooseRadio(kWallAsMembers, kWallAsMesh);
    EnableControl(kArcWallLength, FALSE);
  });
  OnButton(kElastoPlastic, [this] {
    ToggleCheck(kElastoPlastic);
    EnableControl(kHingeFloors, IsDlgButtonChecked(kElastoPlastic) != 0);
  });
  OnButton(kHingeFloors, [this] { ChooseHingeFloors(); });
}

ZX_DlgTranSAP::~ZX_DlgTranSAP() = default;

BOOL ZX_DlgTranSAP::OnInitDialog() {
  SetWindowText(Text(kStrSapCaption).c_str());
  MoveWindow(0, 0, kvq::sap2000::kDialogWidth, kvq::sap2000::kDialogHeight);
  for (const auto& place : kvq::sap2000::SapDialogLayout()) Control(place.id).rect = place.rect;
  SetDlgItemText(kToggleParameters, Text(kStrSapParametersCollapsed).c_str());
  CDllDialog::OnInitDialog();
  Collapse();

  SapExportSettings& settings = SapSettings();
  ResetSettingsForOpening(settings);
  settings.explanation = Text(kStrSapVersionNotice);
  EnableControl(kArcWallLength, FALSE);
  Control(kBackgroundColour).items = Lines(kStrSapBackgroundColourItems);
  Control(kBackgroundColour).selection = settings.backgroundColour;
  TakeModelParameters();
  EnableControl(kHingeFloors, FALSE);
  UpdateData(FALSE);
  for (UINT id : kWaveControls) ShowControl(static_cast<int>(id), FALSE);
  return TRUE;
}

// The settings the model decides, from the parameter block of a new export model.
void ZX_DlgTranSAP::TakeModelParameters() {
  SapExportSettings& settings = SapSettings();
  ExportContext context;
  context.run = &run_;
  if (!CreateExportContext(context)) return;
  ExtractExportParameters(context);
  const kvq::exporter::ExportParameters& p = context.model->parameters;
  constexpr int kStagedConstruction = 4;
  settings.constructionSequence = p.param601 == kStagedConstruction ? 1 : 0;
  EnableControl(kConstructionSequence, p.param601 == kStagedConstruction);
  settings.slabSelfWeight = p.slabSelfWeight;
  settings.temperatureLoads = p.param113;
  Control(kSeismicCalculation).items = Lines(kStrSapSeismicCalculationItems);
  settings.seismicCalculation = p.seismicMode;
  if (settings.seismicCalculation == 0) {
    settings.seismicCases = 0;
    EnableControl(kSeismicCases, FALSE);
  }
  Control(kSeismicCalculation).selection = settings.seismicCalculation;
  settings.basementForcedRigidFloor = p.param638.Int();
  settings.couplingBeamsAsShells = 1;
  settings.wallBeamMeshSize = p.param605 * 500;
  settings.wallColumnMeshSize = p.param605 * 1000;
  settings.slabMeshSize = p.param637 * 1000;
  settings.wallBeamNoMesh = settings.wallColumnNoMesh = settings.slabNoMesh = 0;
  settings.pDelta = p.param608.Int();
  settings.mergeTolerance = 1.0f;
  settings.gravity = 10.0f;
  Control(kModalType).items = Lines(kStrSapModalTypeItems);
  settings.modalType = static_cast<int>(p.param324 / 2.5);
  Control(kModalType).selection = settings.modalType;
  settings.maxModes = p.param308.Int();
  ReleaseExportContext(context);
}

void ZX_DlgTranSAP::DoDataExchange(CDataExchange* dx) {
  CDllDialog::DoDataExchange(dx);
  SapExportSettings& s = SapSettings();
  DDX_Radio(dx, kModelType, s.modelType);
  DDX_Radio(dx, kMassFromAddedMass, s.massSource);
  DDX_Radio(dx, kSlabRepresentation, s.slabRepresentation);
  DDX_Radio(dx, kWallAsMembers, s.wallRepresentation);
  DDX_Text(dx, kArcWallLength, s.arcWallSegmentLength);
  DDX_Check(dx, kSeismicCases, s.seismicCases);
  DDX_Check(dx, kStaticCases, s.staticCases);
  DDX_Radio(dx, kFloorLoads, s.floorLoadMode);
  DDX_Radio(dx, kWindAsNodalLoads, s.windMode);
  DDX_Check(dx, kConstructionSequence, s.constructionSequence);
  DDX_Check(dx, kGrouping, s.grouping);
  DDX_Check(dx, kElastoPlastic, s.elastoPlastic);
  DDX_Check(dx, kSlabSelfWeight, s.slabSelfWeight);
  DDX_Check(dx, kTemperatureLoads, s.temperatureLoads);
  DDX_Check(dx, kCouplingBeamsAsShells, s.couplingBeamsAsShells);
  DDX_Text(dx, kWallBeamMeshSize, s.wallBeamMeshSize);
  DDX_Check(dx, kWallBeamNoMesh, s.wallBeamNoMesh);
  DDX_Text(dx, kWallColumnMeshSize, s.wallColumnMeshSize);
  DDX_Check(dx, kWallColumnNoMesh, s.wallColumnNoMesh);
  DDX_Text(dx, kSlabMeshSize, s.slabMeshSize);
  DDX_Check(dx, kSlabNoMesh, s.slabNoMesh);
  DDX_Check(dx, kPDelta, s.pDelta);
  DDX_Text(dx, kMergeTolerance, s.mergeTolerance);
  DDX_Text(dx, kGravity, s.gravity);
  DDX_Text(dx, kMaxModes, s.maxModes);
  DDX_Check(dx, kEurocode, s.eurocode);
  CString explanation = s.explanation.c_str();
  DDX_Text(dx, kExplanation, explanation);
  s.explanation = explanation.GetString();
}

void ZX_DlgTranSAP::OnPointerMove(CPoint point) {
  // Controls to settings without a message: a half-typed number keeps the setting it had.
  CDataExchange store(this, TRUE);
  DoDataExchange(&store);
  SapSettings().explanation = HoverText(ChildControlAt(point));
  UpdateData(FALSE);
}

bool ZX_DlgTranSAP::Expanded() const {
  const DialogControl* toggle = FindControl(kToggleParameters);
  return toggle && toggle->text == Text(kStrSapParametersExpanded);
}

void ZX_DlgTranSAP::ToggleParameters() {
  if (!Expanded()) {
    SetDlgItemText(kToggleParameters, Text(kStrSapParametersExpanded).c_str());
    Expand();
  } else {
    SetDlgItemText(kToggleParameters, Text(kStrSapParametersCollapsed).c_str());
    Collapse();
  }
}

void ZX_DlgTranSAP::Collapse() {
  CRect window;
  GetWindowRect(&window);
  const CRect group = Control(kParameterGroup).rect;
  MoveWindow(window.left, window.top, group.left, window.Height());
  for (UINT button : {kConvert, kClose}) {
    CRect& rect = Control(button).rect;
    rect = CRect(rect.left - group.Width() - kButtonGap, rect.top, rect.right - group.Width() - kButtonGap, rect.bottom);
  }
  CenterWindow();
}

void ZX_DlgTranSAP::Expand() {
  CRect window;
  GetWindowRect(&window);
  const CRect group = Control(kParameterGroup).rect;
  MoveWindow(window.left, window.top, window.Width() + group.Width() + kButtonGap, window.Height());
  for (UINT button : {kConvert, kClose}) {
    CRect& rect = Control(button).rect;
    rect = CRect(rect.left + group.Width() + kButtonGap, rect.top, rect.right + group.Width() + kButtonGap, rect.bottom);
  }
  CenterWindow();
}

void ZX_DlgTranSAP::ApplyStaticCaseState(bool checked) {
  CheckDlgButton(kStaticCases, checked ? 1 : 0);
  for (UINT id : {kFloorLoads, kFloorLoadsOnSlabs, kWindAsNodalLoads, kWindByDiaphragms, kConstructionSequence,
                  kTemperatureLoads})
    EnableControl(static_cast<int>(id), checked);
  if (checked) return;
  CheckDlgButton(kConstructionSequence, 0);
  CheckDlgButton(kTemperatureLoads, 0);
}

void ZX_DlgTranSAP::SetNoMesh(UINT box, UINT edit) {
  ToggleCheck(box);
  const bool noMesh = IsDlgButtonChecked(static_cast<int>(box)) != 0;
  SetReadOnly(static_cast<int>(edit), noMesh);
  if (noMesh) SetDlgItemText(static_cast<int>(edit), L"0");
}

// A radio button clicked: it becomes the group's choice.
void ZX_DlgTranSAP::ChooseRadio(UINT first, UINT chosen) {
  static const std::map<UINT, std::vector<UINT>> kGroups = {
      {kModelType, {1089, 1077, 1078}},
      {kMassFromAddedMass, {1021, 1022}},
      {kWallAsMembers, {1142, 1143}},
  };
  const std::vector<UINT>& buttons = kGroups.at(first);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == chosen) Control(first).selection = static_cast<int>(i);
}

// A check box clicked: its tick turns over.
void ZX_DlgTranSAP::ToggleCheck(UINT box) {
  CheckDlgButton(static_cast<int>(box), IsDlgButtonChecked(static_cast<int>(box)) ? 0 : 1);
}

void ZX_DlgTranSAP::ChooseHingeFloors() {
  CDlgAbaqusParaSet floors(nullptr, CString(L""));
  floors.m_strCaption = Text(kStrSapHingeFloorCaption).c_str();
  if (floors.DoModal() == IDOK) SapSettings().hingeFloors = floors.m_floors;
}

void ZX_DlgTranSAP::OpenOutputFolder() {
  // The project's SAP2000 folder, made when missing (never the staging folder of the export).
  kvq::exporter::OpenProgramFolder(kOutputFolder);
}

void ZX_DlgTranSAP::ShowProgress(int percent, const std::wstring& text) {
  SetDlgItemText(kProgress,
                 percent == 0 ? text.c_str() : kvq::FormatWide(Text(kStrSapProgressFormat).c_str(), percent, text.c_str()).c_str());
  UpdateData(FALSE);
}

void ZX_DlgTranSAP::CollectCombos() {
  SapExportSettings& settings = SapSettings();
  settings.seismicCalculation = Control(kSeismicCalculation).selection;
  settings.modalType = Control(kModalType).selection;
  if (settings.seismicCalculation == 0) settings.seismicCases = 0;
  settings.backgroundColour = Control(kBackgroundColour).selection;
}

void ZX_DlgTranSAP::OnOK() {
  // The controls reach the settings before anything refreshes the controls from them, so that a
  // change the pointer never passed over still counts.
  if (!UpdateData(TRUE)) return;
  CollectCombos();
  if (!(SapSettings().arcWallSegmentLength > 0)) {
    AfxMessageBox(Text(kStrSapArcWallLengthNotPositive).c_str(), MB_OK | MB_ICONWARNING);
    return;
  }
  kvq::sap2000::SapRunResult result =
      kvq::sap2000::RunSapExport(run_, SapSettings(), [this](int percent, const std::wstring& text) {
        ShowProgress(percent, text);
      });
  if (result.status == kvq::sap2000::SapRunStatus::kWritten) ++filesWritten_;
  if (result.model) model_ = std::move(result.model);
}
