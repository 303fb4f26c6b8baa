// The shared part of the ABAQUS and elasto-plastic interface dialogs.
#include "export/abaqus/dialogs/InterfaceDialog.h"

#include "export/abaqus/Abaqus.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/DampingFromPeriods.h"
#include "export/abaqus/deck/SlabSteelRatios.h"
#include "export/abaqus/dialogs/SlabSteelDialog.h"
#include "export/abaqus/driver/ProjectPaths.h"
#include "building/Parameters.h"
#include "generation/Generation.h"
#include "mfc/FileDialog.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/NaturalFloors.h"
#include "win/FileApi.h"
#include "win/Format.h"
#include "win/Paths.h"

#include <cwchar>
#include <fstream>
#include <sstream>

namespace kvq::abaqus {

namespace {

// Holds the state and handlers that the ABAQUS and elasto-plastic dialogs have in common. Controls
// and members are kept in step by DoDataExchange, and Handle wraps a change between reading the
// window and writing it back. The two grids stay outside that exchange: CheckBarSubdivision and
// WaveRequest read their cells when a conversion needs them. CommonOptionsToModel copies the
// members into the model, which RenewDataModel replaces before a conversion. A changed subdivision
// only sets a flag, and RegenerateIfPending later runs the transfer, so the check has to come
// first.
constexpr const wchar_t* kConstructorWave = L"D:\\abaqus\\ELC-3 Elcentro 波 NS，III类场地,Tg(0.64).txt";
constexpr const wchar_t* kInstalledWave = L"\\WaveData\\UserWaves\\ELC-3 Elcentro 波 NS，III类场地,Tg(0.64).txt";
// The list's index is the unit code given to SetUnitFactors, so the order of these names matters.
constexpr const wchar_t* kUnitNames[] = {L"N-mm", L"KN-m", L"N-m", L"KN-mm"};
constexpr const wchar_t* kWaveDirections[] = {L"X", L"Y", L"Z"};
constexpr const wchar_t* kWaveCoefficients[] = {L"1.00", L"0.85", L"0.65"};
// A wave file whose name holds this is a record for connector models: it shows their check box.
constexpr const wchar_t* kConnectorWaveMark = L"ELC-3Elcentro波aba";
constexpr int kIntensityParameter = 302;
constexpr int kSequenceParameter = 601;
// Column 0 of both grids is the fixed title column, so the data starts at column 1.
constexpr int kWaveColumnCoefficient = 1;
constexpr int kWaveColumnPath = 2;
constexpr int kSubdivisionColumnSegments = 1;
constexpr int kSubdivisionColumnSize = 2;

// Splits one string resource into headings, so "a\nb" gives two. A text with fewer lines than
// expected gives a shorter vector, which is why the callers check its size.
std::vector<std::wstring> Lines(unsigned int id) {
  std::vector<std::wstring> lines;
  std::wstringstream stream(LoadResString(id).GetString());
  for (std::wstring line; std::getline(stream, line, L'\n');) lines.push_back(line);
  return lines;
}

// Text that does not start with a number counts as 0, and "12abc" as 12; CorrectSubdivisionRow
// then judges the result.
int CellInt(const CGridCtrl& grid, int row, int column) {
  return static_cast<int>(std::wcstol(grid.GetItemText(row, column).GetString(), nullptr, 10));
}

// Column widths as shares of the frame's width, less one pixel each.
void SetColumnShares(CGridCtrl& grid, int width, std::initializer_list<double> shares) {
  // A share of 0.25 in a frame 400 wide gives 100 - 1 = 99. The shares of each grid add up to
  // 0.99, which leaves a narrow rest at the right.
  int column = 0;
  for (double share : shares) grid.SetColumnWidth(column++, static_cast<int>(width * share) - 1);
}

}  // namespace

// The transfer is held as a function member, so the dialog and the automatic command start it
// through the same call. The model is created here so that Model() has an object before the first
// conversion.
InterfaceDialog::InterfaceDialog(UINT templateId, CWnd* parent)
    : CDllDialog(templateId, parent),
      m_runTransfer([] { return kvq::gen::RunRequestedTransfer(); }),
      m_strDefaultWave(kConstructorWave),
      model_(std::make_unique<DataModel>()) {
  OnButton(kRebarAsSteel, [this] { Handle([this] { EnableControl(kSlabRatios, m_bBarRebarAsSteel); }); });
  OnButton(kSlabElastic, [this] { Handle([this] { EnableControl(kSlabRatios, !m_bSlabElastic); }); });
  // The connector and the B31 short bar exclude each other: ticking one disables the other's box,
  // and clearing it enables that box again.
  OnButton(kShortBeamConnector, [this] { Handle([this] { EnableControl(kShortBarB31, !m_bShortBeamConnector); }); });
  OnButton(kShortBarB31, [this] { Handle([this] { EnableControl(kShortBeamConnector, !m_bShortBarB31); }); });
  OnButton(kIgnoreMinor, [this] { OnIgnoreMinor(); });
  for (std::vector<UINT> group : {std::vector<UINT>{kStrengthDesign, kStrengthCharacteristic, kStrengthMean},
                                  {kB31, kB32, kB33}, {kOwnWallElement, kWallPanels}, {kFibres, kHinges},
                                  {kMinorGeometric, kMinorDrawings}, {kModal, kDirect}})
    DeclareRadioGroup(std::move(group));
  // Counterpart of the derived dialogs' shell slab handlers, which clear the option to ignore
  // minor beams.
  OnButton(kRigidSlab, [this] { Handle([this] { EnableControl(kIgnoreMinor, TRUE); }); });
  OnButton(kFloorSettings, [this] { OnFloorSettings(); });
  OnButton(kSlabRatios, [this] { OnSlabRatios(); });
  OnButton(kChooseWave, [this] { OnChooseWave(); });
  OnButton(kDeleteWave, [this] { OnDeleteWave(); });
  OnButton(kUseAlpha, [this] { OnDampingBox(true); });
  // Recomputes alpha alone from the first period and its damping; Handle reads the typed period
  // first and shows the new alpha afterwards.
  OnButton(kT1, [this] {
    Handle([this] { m_damping.alpha = AlphaFromFirstMode(m_damping.t1, m_damping.damping1); });
  });
}

InterfaceDialog::~InterfaceDialog() = default;

// Frees the old model, so a reference obtained from Model() must not be kept across this call.
void InterfaceDialog::RenewDataModel() { model_ = std::make_unique<DataModel>(); }

CString InterfaceDialog::ProjectFolder() const { return ProjectFolderName(); }

// Members set after CDllDialog::OnInitDialog are not on screen yet; the derived dialogs finish
// with UpdateData(FALSE) for that. Controls are disabled here according to the initial options.
BOOL InterfaceDialog::OnInitDialog() {
  CenterWindow();
  CDllDialog::OnInitDialog();
  EnableControl(kRebarAsSteel, FALSE);
  EnableControl(kShortBeamConnector, FALSE);
  const int sequence = kvqGetPvel(kSequenceParameter)->Int();
  // For these two values the box is locked and m_bConstructSeq keeps the value it has.
  if (sequence == 60101 || sequence == 60102) EnableControl(kConstructSeq, FALSE);
  DialogControl& units = Control(kUnits);
  units.items.assign(std::begin(kUnitNames), std::end(kUnitNames));
  // The list is disabled just below, so this choice holds for a run with a window; an automatic
  // run takes N-mm in CommonOptionsToModel.
  m_nUnit = kUnitNm;
  for (UINT id : {kHinges, kWallPanels, kFloorSettings, kMinorGeometric, kMinorDrawings, kModal, kUnits, kPushover})
    EnableControl(static_cast<int>(id), FALSE);
  if (m_nAnalysisRadio != 0) EnableControl(kB33, FALSE);
  // Must run before CreateGrids, which copies the default wave's path into the X row.
  InitDefaultWave();
  CreateGrids();
  const SlabSteelRatios ratios = ReadSlabSteelRatios(ProjectFolder(), kvq::services::NaturalFloorCount());
  m_vecSlabRatio = ratios.current;
  m_vecDefaultSlabRatio = ratios.defaults;
  ReadPeriods();
  EnableControl(kT2, FALSE);
  EnableControl(kDamping2, FALSE);
  // Matches the controls as set here: the first mode's fields stay open while T2 and its damping
  // are disabled.
  m_damping.useAlpha = 1;
  return TRUE;
}

// The values go in as they stand, so whatever the reader leaves untouched comes back unchanged.
// The detour is needed because the dialog keeps floats.
void InterfaceDialog::ReadPeriods() {
  PeriodsAndDamping values;
  values.t1 = m_damping.t1;
  values.t2 = m_damping.t2;
  values.damping1 = m_damping.damping1;
  values.damping2 = m_damping.damping2;
  values.alpha = m_damping.alpha;
  ReadPeriodsFromWzq(ProjectFolder(), values);
  m_damping.t1 = static_cast<float>(values.t1);
  m_damping.t2 = static_cast<float>(values.t2);
  m_damping.damping1 = static_cast<float>(values.damping1);
  m_damping.damping2 = static_cast<float>(values.damping2);
  m_damping.alpha = static_cast<float>(values.alpha);
}

// Replaces the constructor's path. The default wave stays empty unless the install folder is found
// and the file in it can be opened, so a non-empty result names a file that was readable at this
// moment.
void InterfaceDialog::InitDefaultWave() {
  CString folder;
  AbaqusInpWriter writer;
  m_strDefaultWave.Empty();
  if (writer.GetInstallPath(folder)) {
    const CString path = folder + kInstalledWave;
    if (std::ifstream(ToFsPath(path.GetString()), std::ios::binary)) m_strDefaultWave = path;
  }
  m_dPeakAccel = PeakAccelForIntensity(kvqGetPvel(kIntensityParameter)->Int());
}

// Creates both grids in the frames that the dialog template reserves for them. Each has a heading
// row and three data rows, so data row n belongs to entry n - 1 of the arrays used here and in the
// readers.
void InterfaceDialog::CreateGrids() {
  const CRect waveFrame = Control(kWaveGrid).rect;
  CreateChildControl(waveGrid_, this, waveFrame, kWaveGrid);
  waveGrid_.SetRowCount(4);
  waveGrid_.SetColumnCount(3);
  waveGrid_.SetFixedRowCount(1);
  waveGrid_.SetFixedColumnCount(1);
  const std::vector<std::wstring> waveHeads = Lines(kStrAbaqusWaveGridHeads);
  for (int column = 0; column < 3 && column < static_cast<int>(waveHeads.size()); ++column)
    waveGrid_.SetItemText(0, column, waveHeads[static_cast<std::size_t>(column)].c_str());
  for (int row = 1; row <= 3; ++row) {
    waveGrid_.SetItemText(row, 0, kWaveDirections[row - 1]);
    waveGrid_.SetItemText(row, kWaveColumnCoefficient, kWaveCoefficients[row - 1]);
  }
  // Only X starts with a record; the path cells of Y and Z stay empty until a wave is chosen for
  // them.
  waveGrid_.SetItemText(1, kWaveColumnPath, m_strDefaultWave.GetString());
  SetColumnShares(waveGrid_, waveFrame.Width(), {0.085, 0.085, 0.82});

  const CRect subdivisionFrame = Control(kSubdivisionGrid).rect;
  CreateChildControl(subdivisionGrid_, this, subdivisionFrame, kSubdivisionGrid);
  subdivisionGrid_.SetRowCount(4);
  subdivisionGrid_.SetColumnCount(3);
  subdivisionGrid_.SetFixedRowCount(1);
  subdivisionGrid_.SetFixedColumnCount(1);
  const std::vector<std::wstring> heads = Lines(kStrAbaqusSubdivisionGridHeads);
  const std::vector<std::wstring> rows = Lines(kStrAbaqusSubdivisionGridRows);
  for (int column = 0; column < 3 && column < static_cast<int>(heads.size()); ++column)
    subdivisionGrid_.SetItemText(0, column, heads[static_cast<std::size_t>(column)].c_str());
  for (int row = 1; row <= 3; ++row) {
    if (row - 1 < static_cast<int>(rows.size())) subdivisionGrid_.SetItemText(row, 0, rows[static_cast<std::size_t>(row - 1)].c_str());
    subdivisionGrid_.SetCheckCell(row, kSubdivisionColumnSegments);
    // A tick means that the row divides by number of segments, which is how CheckBarSubdivision
    // reads it. Each row therefore starts with one segment, with the size of 1500 standing beside
    // it.
    subdivisionGrid_.SetCheck(row, kSubdivisionColumnSegments, TRUE);
    subdivisionGrid_.SetItemText(row, kSubdivisionColumnSegments, L"1");
    subdivisionGrid_.SetItemText(row, kSubdivisionColumnSize, L"1500");
  }
  SetColumnShares(subdivisionGrid_, subdivisionFrame.Width(), {0.25, 0.27, 0.47});
}

// Checks only while reading the window, so a value set by code can be shown whatever it is. Both
// limits are allowed: for 10 to 1000, 10 passes and 9.5 fails. Call it right after the field's own
// exchange, so that the message belongs to that field.
void InterfaceDialog::CheckRange(CDataExchange* dx, UINT id, double value, double low, double high) {
  if (!dx->m_bSaveAndValidate || (value >= low && value <= high)) return;
  CString message;
  message.Format(LoadResString(kStrAbaqusOutOfRange).GetString(), FormatWide(L"%g", low).c_str(),
                 FormatWide(L"%g", high).c_str());
  dx->Fail(id, message.GetString());
}

void InterfaceDialog::DoDataExchange(CDataExchange* dx) {
  CDllDialog::DoDataExchange(dx);
  // Radio members hold the index within the group, counted from 0 at the control named here.
  DDX_Radio(dx, kLinear, m_nAnalysisRadio);
  DDX_Radio(dx, kStrengthDesign, m_nStrengthKind);
  DDX_Radio(dx, kB31, m_nBeamElemRadio);
  DDX_Radio(dx, kRigidSlab, m_nSlabRadio);
  DDX_Radio(dx, kOwnWallElement, m_nWallElemRadio);
  DDX_Radio(dx, kFibres, m_nBarModelRadio);
  DDX_Check(dx, kRebarAsSteel, m_bBarRebarAsSteel);
  DDX_Check(dx, kConstructSeq, m_bConstructSeq);
  DDX_Check(dx, kIgnoreEndHinge, m_bIgnoreEndHinge);
  DDX_Check(dx, kIgnoreMinor, m_bIgnoreMinor);
  DDX_Radio(dx, kMinorGeometric, m_nMinorKind);
  DDX_Check(dx, kGeomNonlinear, m_bGeomNonlinear);
  DDX_Check(dx, kShortBeamConnector, m_bShortBeamConnector);
  DDX_Check(dx, kBasementFixed, m_bBasementFixed);
  DDX_Check(dx, kShortBarB31, m_bShortBarB31);
  DDX_Text(dx, kShortBarLimit, m_dB31LengthLimit);
  CheckRange(dx, kShortBarLimit, m_dB31LengthLimit, 0, 10000);
  DDX_Check(dx, kSlabElastic, m_bSlabElastic);
  // The load factors are exchanged as text and become numbers only in CommonOptionsToModel.
  DDX_Text(dx, kDeadFactor, m_strDeadFactor);
  DDX_Text(dx, kLiveFactor, m_strLiveFactor);
  DDX_Text(dx, kPeakAccel, m_dPeakAccel);
  CheckRange(dx, kPeakAccel, m_dPeakAccel, 10, 1000);
  DDX_Text(dx, kCpus, m_nCpus);
  CheckRange(dx, kCpus, m_nCpus, 1, 16);
  DDX_Text(dx, kT1, m_damping.t1);
  DDX_Text(dx, kT2, m_damping.t2);
  CheckRange(dx, kT2, m_damping.t2, 0, 100);
  DDX_Text(dx, kDamping1, m_damping.damping1);
  CheckRange(dx, kDamping1, m_damping.damping1, 0, 100);
  DDX_Text(dx, kDamping2, m_damping.damping2);
  CheckRange(dx, kDamping2, m_damping.damping2, 0, 100);
  DDX_Text(dx, kAlpha, m_damping.alpha);
  DDX_Text(dx, kBeta, m_damping.beta);
  DDX_Check(dx, kUseAlpha, m_damping.useAlpha);
  DDX_Check(dx, kUseBeta, m_damping.useBeta);
  DDX_Radio(dx, kModal, m_nDynamicSolver);
  DDX_Text(dx, kBulkViscosity, m_fBulkViscosity);
  CheckRange(dx, kBulkViscosity, m_fBulkViscosity, 0, 10000);
  DDX_CBIndex(dx, kUnits, m_nUnit);
}

// The change works on members, not on controls. Without the first update, the second would
// overwrite what the engineer has typed since the last exchange; without the second, the changed
// members would not show.
void InterfaceDialog::Handle(const std::function<void()>& change) {
  UpdateData(TRUE);
  change();
  UpdateData(FALSE);
}

// Copies what both dialogs share; the derived OptionsToModel sets the analysis kind and its own
// options. It reads members only, so the window must have been read before.
void InterfaceDialog::CommonOptionsToModel(DataModel& model) const {
  model.m_nStrengthKind = m_nStrengthKind;
  // The model counts these choices from 1: the B31 radio, index 0, becomes type 1, and B33 becomes
  // 3.
  model.m_nBeamElemType = m_nBeamElemRadio + 1;
  model.m_nRigidFloorMode = m_nSlabRadio + 1;
  model.m_nWallElemKind = m_nWallElemRadio + 1;
  model.m_bBarRebarAsSteel = m_bBarRebarAsSteel;
  model.m_bConstructSeq = m_bConstructSeq;
  // Percent to ratio: 80 becomes 0.8.
  model.m_dConstructRatio = m_dFixedPercent * 0.01;
  model.m_bIgnoreEndHinge = m_bIgnoreEndHinge;
  model.m_bIgnoreMinor = m_bIgnoreMinor;
  model.m_nMinorKind = m_nMinorKind;
  model.m_vecMinorFloor = m_vecMinorFloor;
  model.m_bGeomNonlinear = m_bGeomNonlinear;
  model.m_bShortBeamConnector = m_bShortBeamConnector;
  model.m_bBasementFixed = m_bBasementFixed;
  model.m_bShortBarB31 = m_bShortBarB31;
  model.m_dB31LengthLimit = m_dB31LengthLimit;
  model.m_bSlabElastic = m_bSlabElastic;
  model.m_vecSlabRebarRatio = m_vecSlabRatio;
  model.m_bUseMassDamping = m_damping.useAlpha;
  model.m_dMassDamping = static_cast<double>(m_damping.alpha);
  model.m_nDynamicSolver = m_nDynamicSolver;
  model.m_fBulkViscosity = m_fBulkViscosity;
  SetUnitFactors(m_nAutoRun ? kUnitNmm : m_nUnit, model);
  // wcstod gives 0 for text that does not start with a number.
  model.m_fDeadFactor = static_cast<float>(std::wcstod(m_strDeadFactor.GetString(), nullptr));
  model.m_fLiveFactor = static_cast<float>(std::wcstod(m_strLiveFactor.GetString(), nullptr));
}

// Reads the three rows, lets CorrectSubdivisionRow repair bad values in place and writes repaired
// ones back to the grid. False means that at least one row was repaired, not that the codes are
// unusable: they are stored in either case.
bool InterfaceDialog::CheckBarSubdivision() {
  bool valid = true;
  for (int row = 1; row <= 3; ++row) {
    SubdivisionRow cells;
    cells.bySegments = subdivisionGrid_.GetCheck(row, kSubdivisionColumnSegments) != FALSE;
    cells.segments = CellInt(subdivisionGrid_, row, kSubdivisionColumnSegments);
    cells.size = CellInt(subdivisionGrid_, row, kSubdivisionColumnSize);
    if (!CorrectSubdivisionRow(cells)) {
      valid = false;
      subdivisionGrid_.SetItemText(row, kSubdivisionColumnSegments, std::to_wstring(cells.segments).c_str());
      subdivisionGrid_.SetItemText(row, kSubdivisionColumnSize, std::to_wstring(cells.size).c_str());
    }
    const int code = SubdivisionCode(cells);
    // The flag is only raised here, so an unchanged row cannot cancel the request of a changed
    // one. Writing the same subdivision in another way counts as a change only if its code
    // differs.
    if (code != m_nSubdivisionCodes[static_cast<std::size_t>(row - 1)]) m_bRegenerate = 1;
    m_nSubdivisionCodes[static_cast<std::size_t>(row - 1)] = code;
  }
  return valid;
}

void InterfaceDialog::RegenerateIfPending() {
  if (!m_bRegenerate) return;
  kvq::gen::BarSubdivisionRequest request;
  request.wallMesherSwitch = 1;
  // The codes follow the grid's rows: beams, columns, braces.
  request.beamCode = m_nSubdivisionCodes[0];
  request.columnCode = m_nSubdivisionCodes[1];
  request.braceCode = m_nSubdivisionCodes[2];
  kvq::gen::PublishBarSubdivisionRequest(request);
  m_lastRun = m_runTransfer();
  // The default request is put back so that a later transfer does not take over this dialog's
  // subdivision.
  kvq::gen::PublishBarSubdivisionRequest({});
  m_bRegenerate = 0;
}

// Collects the coefficient and path of each direction, X to Z, into entries 0 to 2.
AccelerogramRequest InterfaceDialog::WaveRequest(WaveDialog dialog, const CString& outputFolder) const {
  AccelerogramRequest request;
  request.dialog = dialog;
  request.outputFolder = outputFolder;
  request.peakAccel = m_dPeakAccel;
  request.automaticRun = m_nAutoRun != 0;
  request.defaultWavePath = m_strDefaultWave;
  // The automatic run does not create the grid; the row count then ends the loop, and the request
  // carries the default wave's path instead.
  for (int row = 1; row <= 3 && waveGrid_.GetRowCount() > row; ++row) {
    WaveChoice& wave = request.waves[static_cast<std::size_t>(row - 1)];
    wave.coefficient = std::wcstod(waveGrid_.GetItemText(row, kWaveColumnCoefficient).GetString(), nullptr);
    wave.path = waveGrid_.GetItemText(row, kWaveColumnPath);
  }
  return request;
}

// Sets the options and boxes that depend on the analysis kind. It expects to be called inside
// Handle, which shows the changed members afterwards.
void InterfaceDialog::ApplyAnalysisKind(UINT radio) {
  const bool linear = radio == kLinear;
  const bool explicitKind = radio == kExplicit;
  // Index 2 is B33, offered for linear analysis only; the choice moves to B32 before its radio is
  // disabled.
  if (!linear && m_nBeamElemRadio == 2) m_nBeamElemRadio = 1;
  EnableControl(kB33, linear);
  m_bBarRebarAsSteel = linear ? 0 : 1;
  EnableControl(kRebarAsSteel, !explicitKind);
  // Pushover and implicit stop here and keep the slab, viscosity and strength controls as they
  // were.
  if (!linear && !explicitKind) return;
  EnableControl(kSlabElastic, explicitKind);
  m_bSlabElastic = linear ? 1 : 0;
  EnableControl(kBulkViscosity, explicitKind);
  EnableControl(kSlabRatios, explicitKind);
  for (UINT id : {kStrengthDesign, kStrengthCharacteristic, kStrengthMean}) EnableControl(static_cast<int>(id), explicitKind);
}

void InterfaceDialog::OnIgnoreMinor() {
  Handle([this] {
    for (UINT id : {kFloorSettings, kMinorGeometric, kMinorDrawings}) EnableControl(static_cast<int>(id), m_bIgnoreMinor);
  });
  // Opened after Handle has returned, so the window already shows the new state behind the floor
  // list.
  if (m_bIgnoreMinor) OnFloorSettings();
}

void InterfaceDialog::OnFloorSettings() {
  CDlgAbaqusParaSet floors(this, LoadResString(kStrAbaqusMinorFloorsCaption));
  // The list is edited as a copy, so leaving with Cancel keeps the previous floors.
  floors.m_floors = m_vecMinorFloor;
  if (floors.DoModal() == IDOK) m_vecMinorFloor = floors.m_floors;
}

void InterfaceDialog::OnSlabRatios() {
  CDlgSlabSteel slabs(this);
  slabs.m_defaultRatios = m_vecDefaultSlabRatio;
  // With no ratios of its own yet, this dialog leaves the slab window's initial ones in place and
  // passes only the defaults.
  if (!m_vecSlabRatio.empty()) slabs.m_ratios = m_vecSlabRatio;
  if (slabs.DoModal() == IDOK) m_vecSlabRatio = slabs.m_ratios;
}

void InterfaceDialog::OnChooseWave() {
  if (!waveGrid_.HasSelection()) {
    AfxMessageBox(LoadResString(kStrAbaqusChooseWaveDirection).GetString(), MB_OK);
    return;
  }
  std::vector<wchar_t> folder(4096, L'\0');
  GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
  CFileDialog choose(TRUE, L"dz", nullptr, 0, LoadResString(kStrAbaqusWaveFileFilter).GetString(), this);
  choose.m_strTitle = LoadResString(kStrAbaqusWaveFileTitle);
  const INT_PTR answer = choose.DoModal();
  // The file dialog can change the process's current folder. It is put back before the answer is
  // looked at, so cancelling restores it too.
  SetCurrentDirectoryW(folder.data());
  if (answer != IDOK) return;
  // Also becomes the default wave that WaveRequest passes on, besides going into the selected
  // rows.
  m_strDefaultWave = choose.GetPathName();
  // The search covers the whole path, so the mark in a folder's name counts as well.
  if (m_strDefaultWave.Find(kConnectorWaveMark) >= 0) {
    ShowControl(kShortBeamConnector, TRUE);
    EnableControl(kShortBeamConnector, TRUE);
  }
  // Selecting either the coefficient or the path cell is enough to pick a direction, and several
  // rows can take the same record at once.
  for (int row = 1; row <= 3; ++row)
    if (waveGrid_.IsCellSelected(row, kWaveColumnCoefficient) || waveGrid_.IsCellSelected(row, kWaveColumnPath))
      waveGrid_.SetItemText(row, kWaveColumnPath, m_strDefaultWave.GetString());
}

// Empties the path of the selected directions; their coefficients and the default wave stay.
void InterfaceDialog::OnDeleteWave() {
  for (int row = 1; row <= 3; ++row)
    if (waveGrid_.IsCellSelected(row, kWaveColumnCoefficient) || waveGrid_.IsCellSelected(row, kWaveColumnPath))
      waveGrid_.SetItemText(row, kWaveColumnPath, L"");
}

// Alpha goes with the first period and damping, beta with the second. The box just clicked opens
// or closes its pair of fields, and the coefficients are updated inside Handle so that the new
// values appear at once.
void InterfaceDialog::OnDampingBox(bool alphaBox) {
  Handle([this, alphaBox] {
    const int ticked = alphaBox ? m_damping.useAlpha : m_damping.useBeta;
    EnableControl(alphaBox ? kT1 : kT2, ticked);
    EnableControl(alphaBox ? kDamping1 : kDamping2, ticked);
    UpdateRayleighDamping(m_damping, alphaBox);
  });
}

}  // namespace kvq::abaqus
