// The ETABS interface dialog: the engineer's options and how the controls hold each other, one
// conversion for every press of "转换", the progress area, the explanation of the control under the
// mouse, and the button that opens the files' folder.
#include "building/Parameters.h"
#include "export/common/ExportFiles.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/Etabs.h"
#include "win/Paths.h"
#include "host/HostApp.h"
#include "mfc/File.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/EtabsStringIds.h"
#include "win/FileApi.h"
#include "win/Format.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

namespace {

// The analysis method (parameter 601): with these two the construction order cannot be converted.
constexpr int kParameterAnalysisMethod = 601;
constexpr int kMethodOneStep = 60101;
constexpr int kMethodTwoSteps = 60102;
constexpr int kDefaultArcSegment = 1000;

// The controls that follow "静力": floor loads, wall loads, wind and the construction order.
constexpr UINT kStaticLoadGroup[] = {DlgKvqToEtabs::kFloorLoadsToMembers, DlgKvqToEtabs::kFloorLoadsOnSlabs,
                                     DlgKvqToEtabs::kWallLoadsOnBeams,    DlgKvqToEtabs::kWallLoadsAsNodal,
                                     DlgKvqToEtabs::kWindSame,            DlgKvqToEtabs::kWindEtabs,
                                     DlgKvqToEtabs::kConstructionOrder};

// The C library's _wtoi: leading blanks, a sign and digits; 0 without digits.
int LeadingInt(const std::wstring& text) {
  // Digits are read up to the first character that cannot belong to the number, so "1000.7" gives
  // 1000 and "abc" gives 0. A value past the int range is clamped instead of wrapping:
  // "3000000000" gives 2147483647.
  const long long value = std::wcstoll(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// A positive whole number of millimetres written as a number (blanks around it allowed).
bool IsPositiveLength(const std::wstring& text) {
  // The text is parsed twice. wcstod finds where the number ends, so that "12abc" is refused for
  // what follows it, and LeadingInt then gives the whole part, so that "0.5" is refused because it
  // would become 0 mm.
  const wchar_t* start = text.c_str();
  wchar_t* end = nullptr;
  const double value = std::wcstod(start, &end);
  if (end == start) return false;
  while (*end && std::iswspace(*end)) ++end;
  return *end == 0 && std::isfinite(value) && LeadingInt(text) > 0;
}

// One string resource holds both labels, parted by a line feed: the first is for version 0, the
// second for every other value. Without a line feed, split is npos and split + 1 wraps to 0, so
// both branches return the whole text.
std::wstring WallLabel(int version) {
  const std::wstring both = LoadResString(kStrEtabsWallLabels).GetString();
  const std::size_t split = both.find(L'\n');
  return version == 0 ? both.substr(0, split) : both.substr(split + 1);
}

// Asked at the start and again whenever the static group is enabled, so that no later click can
// bring the construction order back under a method that excludes it.
bool ConstructionOrderAllowed() {
  const int method = kvqGetPvel(kParameterAnalysisMethod)->Int();
  return method != kMethodOneStep && method != kMethodTwoSteps;
}

}  // namespace

DlgKvqToEtabs::DlgKvqToEtabs(const CPDataSS& store, CWnd* parent) : CDllDialog(kTemplateId, parent), store_(store) {
  DeclareRadioGroup({kBasicModel, kCouplingModel, kRigidFloorModel});
  DeclareRadioGroup({kMassSame, kMassEtabs});
  DeclareRadioGroup({kWindSame, kWindEtabs});
  DeclareRadioGroup({kFloorLoadsToMembers, kFloorLoadsOnSlabs});
  DeclareRadioGroup({kWallLoadsOnBeams, kWallLoadsAsNodal});
  DeclareRadioGroup({kSlabRegions, kSlabPieces, kSlabMesh});
  DeclareRadioGroup({kWallWhole, kWallMesh});
  // The handlers keep dependent controls in step. The rigid floor model has none here, so choosing
  // it leaves the seismic and static boxes as they stand.
  OnButton(kBasicModel, [this] { OnBasicModel(); });
  OnButton(kCouplingModel, [this] { OnCouplingModel(); });
  OnButton(kStatic, [this] { OnStatic(); });
  OnButton(kConstructionOrder, [this] { OnConstructionOrder(); });
  OnButton(kMassSame, [this] { OnMassSame(); });
  OnButton(kMassEtabs, [this] { OnMassEtabs(); });
  OnButton(kWallBeamWhole, [this] { OnWholeBox(kWallBeamWhole, kWallBeamSize); });
  OnButton(kWallColumnWhole, [this] { OnWholeBox(kWallColumnWhole, kWallColumnSize); });
  OnButton(kSlabWhole, [this] { OnWholeBox(kSlabWhole, kSlabSize); });
  OnButton(kSlabRegions, [this] { OnSlabRegions(); });
  OnButton(kSlabPieces, [this] { OnSlabRegions(); });
  OnButton(kSlabMesh, [this] { OnSlabMesh(); });
  OnButton(kWallWhole, [this] { OnWallWhole(); });
  OnButton(kWallMesh, [this] { OnWallMesh(); });
  OnButton(kVersion, [this] { OnVersionChange(); });
  OnButton(kOpenFolder, [this] { OnOpenFolder(); });
}

BOOL DlgKvqToEtabs::OnInitDialog() {
  CDllDialog::OnInitDialog();
  couplingModel = 1;
  seismic = 1;
  massRadio = windRadio = floorLoadRadio = wallLoadRadio = slabRadio = wallRadio = 0;
  arcSegmentText = L"1000";
  // The position in this list is itself the version option: 0 for the first item, 1 for the
  // second. Reordering the items would change what GatherOptions passes on and which branch
  // OnVersionChange takes.
  DialogControl& version = Control(kVersion);
  version.items = {L"9.X.X", L"201X"};
  version.selection = 0;
  // The mesh sizes of the analysis parameters, as a conversion without the dialog takes them.
  const kvq::etabs::EtabsOptions defaults = kvq::etabs::DefaultEtabsRequest().options;
  // The mesh edits are not part of DoDataExchange, so they are filled directly; the UpdateData
  // below does not touch them.
  SetDlgItemText(kWallBeamSize, kvq::FormatWide(L"%d", defaults.wallBeamMeshSize).c_str());
  SetDlgItemText(kWallColumnSize, kvq::FormatWide(L"%d", defaults.wallColumnMeshSize).c_str());
  SetDlgItemText(kSlabSize, kvq::FormatWide(L"%d", defaults.slabMeshSize).c_str());
  statics = 1;
  CheckDlgButton(kStatic, 1);
  // These four groups start on their second button, while the slab and wall groups keep the 0 set
  // above, their first.
  massRadio = windRadio = floorLoadRadio = wallLoadRadio = 1;
  // Carries the members set above to the controls; without it the dialog would not show these
  // starting values.
  UpdateData(FALSE);
  if (!ConstructionOrderAllowed()) EnableControl(kConstructionOrder, FALSE);
  return TRUE;
}

// The mesh sizes, their "whole" boxes and the version are not exchanged here; GatherOptions reads
// them from the controls. The three model buttons form a radio group but are exchanged as separate
// 0/1 values, because each becomes a digit of its own in the model code.
void DlgKvqToEtabs::DoDataExchange(CDataExchange* dx) {
  CDllDialog::DoDataExchange(dx);
  DDX_Check(dx, kBasicModel, basicModel);
  DDX_Check(dx, kCouplingModel, couplingModel);
  DDX_Check(dx, kRigidFloorModel, rigidFloorModel);
  DDX_Check(dx, kSeismic, seismic);
  DDX_Check(dx, kStatic, statics);
  DDX_Radio(dx, kMassSame, massRadio);
  DDX_Radio(dx, kWindSame, windRadio);
  DDX_Radio(dx, kFloorLoadsToMembers, floorLoadRadio);
  DDX_Check(dx, kConstructionOrder, constructionOrder);
  DDX_Radio(dx, kWallLoadsOnBeams, wallLoadRadio);
  DDX_Text(dx, kExplanation, explanation);
  DDX_Radio(dx, kSlabRegions, slabRadio);
  DDX_Text(dx, kArcSegment, arcSegmentText);
  DDX_Radio(dx, kWallWhole, wallRadio);
}

// Reads members as well as controls, so UpdateData(TRUE) must have run before it. A bad arc
// segment length stops it before any option is filled, leaving the options at their defaults.
bool DlgKvqToEtabs::GatherOptions() {
  options = {};
  if (!IsPositiveLength(arcSegmentText.GetString())) {
    AfxMessageBox(LoadResString(kStrEtabsBadArcSegment).GetString(), MB_OK | MB_ICONWARNING);
    return false;
  }
  // A ticked "whole" box wins over whatever its edit still shows and gives size 0.
  const auto meshSize = [this](UINT edit, UINT wholeBox) {
    CString text;
    GetDlgItemText(static_cast<int>(edit), text);
    return IsDlgButtonChecked(static_cast<int>(wholeBox)) ? 0 : LeadingInt(text.GetString());
  };
  options.massSource = massRadio;
  options.floorLoadMode = floorLoadRadio;
  options.windMode = windRadio;
  // One decimal digit per model: 1, 10 or 100 for a single choice, and 0 when none is chosen,
  // which OnOK refuses.
  options.modelCode = basicModel + 10 * couplingModel + 100 * rigidFloorModel;
  // Seismic is the units digit and static the tens: both ticked give 11, static alone 10, neither
  // 0.
  options.caseCode = seismic + 10 * statics;
  options.wallBeamMeshSize = meshSize(kWallBeamSize, kWallBeamWhole);
  options.wallColumnMeshSize = meshSize(kWallColumnSize, kWallColumnWhole);
  options.slabMeshSize = meshSize(kSlabSize, kSlabWhole);
  options.wallLoadMode = wallLoadRadio;
  options.slabMode = slabRadio;
  options.arcSegmentLength = LeadingInt(arcSegmentText.GetString());
  options.wallMode = wallRadio;
  options.version = Control(kVersion).selection;
  return true;
}

bool DlgKvqToEtabs::ConfirmOverwrite(int modelType) {
  // The file of the last export, not the one this export is writing.
  const std::wstring path = kvq::FromFsPath(kvq::exporter::PlacedPath(kvq::ToFsPath(kvq::etabs::E2kFilePath(modelType))));
  // With no earlier file there is nothing to ask, and the export goes on.
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return true;
  CString question;
  // The resource text is the format string itself, so it must keep exactly one placeholder, for a
  // wide string.
  question.Format(LoadResString(kStrEtabsOverwriteQuestion).GetString(), kvq::etabs::ModelTypeName(modelType).c_str());
  // The old file is replaced only once the new one is complete, so a failed run keeps it.
  return QMessageBox(this, question.GetString(), LoadResString(kStrEtabsPromptCaption).GetString(), MB_OKCANCEL) ==
         IDOK;
}

// The base class's OnOK is not called, so the dialog stays open after a conversion and can run
// another with changed options. The checks go from the input to the model, the cases and the old
// file, and each one returns before anything is written.
void DlgKvqToEtabs::OnOK() {
  options = {};
  if (!UpdateData(TRUE) || !GatherOptions()) return;
  const CString caption = LoadResString(kStrEtabsCaption);
  if (options.modelCode % 1000 == 0) {
    QMessageBox(nullptr, LoadResString(kStrEtabsNoModelChosen).GetString(), caption.GetString(), MB_OK | MB_TASKMODAL);
    return;
  }
  const int modelType = kvq::etabs::ModelTypeOf(options.modelCode);
  if (options.caseCode % 100 == 0) {
    QMessageBox(nullptr, LoadResString(kStrEtabsNoCaseChosen).GetString(), caption.GetString(), MB_OK | MB_TASKMODAL);
    return;
  }
  if (!ConfirmOverwrite(modelType)) return;

  // A box the engineer cannot reach keeps its 0.
  const kvq::etabs::EtabsRequest request{options, IsControlUsable(kConstructionOrder) ? constructionOrder : 0};
  // The dialog passes itself as the progress receiver, so WriteEtabs reports through ShowProgress
  // while this handler is still running.
  if (!kvq::etabs::WriteEtabs(store_, request, *this)) return;
  // Counted only after a successful write; ShowEtabsDialog reports the run as written when the
  // count is above 0 and as cancelled otherwise.
  ++filesWritten_;
  CFileStatus status;
  const std::int64_t size = CFile::GetStatus(kvq::etabs::E2kFilePath(modelType).c_str(), status)
                                ? static_cast<std::int64_t>(status.m_size)
                                : 0;
  CString message;
  message.Format(LoadResString(kStrEtabsConverted).GetString(), kvq::etabs::ImportTimeText(size).c_str());
  MessageBoxW(nullptr, message.GetString(), caption.GetString(), MB_OK | MB_TASKMODAL);
}

void DlgKvqToEtabs::ShowProgress(int percent, const std::wstring& stage) {
  SetProgressPos(kProgressBar, percent);
  SetDlgItemText(kPercentLabel, kvq::FormatWide(L"%d%%", percent).c_str());
  SetDlgItemText(kStageText, stage.c_str());
  // Repaints at once. This handler's thread is busy with the conversion, so a paint left to the
  // dialog's message loop would wait until it ends.
  UpdateWindow();
}

void DlgKvqToEtabs::OnHover(UINT control) {
  // The controls are read first because UpdateData(FALSE) writes every exchanged member back, not
  // just the explanation. Without this read, moving the mouse would undo choices and text entered
  // since the last exchange.
  UpdateData(TRUE);
  explanation = kvq::etabs::ParameterHelpText(control).c_str();
  UpdateData(FALSE);
}

// Only changes whether the controls can be used; their ticks and choices stay.
void DlgKvqToEtabs::EnableStaticLoadGroup(BOOL enable) {
  for (UINT control : kStaticLoadGroup)
    EnableControl(static_cast<int>(control),
                  enable && (control != kConstructionOrder || ConstructionOrderAllowed()) ? TRUE : FALSE);
}

void DlgKvqToEtabs::OnBasicModel() {
  CheckDlgButton(kSeismic, 0);
  CheckDlgButton(kStatic, 1);
  // CheckDlgButton sends no click, so OnStatic does not run by itself and the group has to be
  // updated here.
  EnableStaticLoadGroup(TRUE);
}

void DlgKvqToEtabs::OnCouplingModel() {
  CheckDlgButton(kSeismic, 1);
  CheckDlgButton(kStatic, 0);
  // This also greys the construction order, so OnOK passes 0 for it even if its box is still
  // ticked.
  EnableStaticLoadGroup(FALSE);
}

void DlgKvqToEtabs::OnStatic() { EnableStaticLoadGroup(IsDlgButtonChecked(kStatic) ? TRUE : FALSE); }

void DlgKvqToEtabs::OnConstructionOrder() {
  // The construction order needs the static case, so ticking it ticks static too; unticking it
  // leaves static alone.
  if (IsDlgButtonChecked(kConstructionOrder)) CheckDlgButton(kStatic, 1);
}

void DlgKvqToEtabs::OnMassSame() { EnableControl(kStatic, TRUE); }

// Static is ticked and then locked, so it cannot be cleared by hand while this mass source is
// chosen. OnMassSame only unlocks it and leaves the tick in place.
void DlgKvqToEtabs::OnMassEtabs() {
  CheckDlgButton(kStatic, 1);
  EnableStaticLoadGroup(TRUE);
  EnableControl(kStatic, FALSE);
}

void DlgKvqToEtabs::OnWholeBox(UINT box, UINT edit) {
  // The edit keeps its text while read-only, so the number is still there when the box is
  // unticked.
  SetReadOnly(static_cast<int>(edit), IsDlgButtonChecked(static_cast<int>(box)) ? TRUE : FALSE);
}

void DlgKvqToEtabs::OnSlabRegions() {
  CheckDlgButton(kSlabWhole, 0);
  EnableControl(kSlabSize, TRUE);
}

void DlgKvqToEtabs::OnSlabMesh() {
  // The ticked box makes GatherOptions pass 0 as the slab mesh size, whatever the disabled edit
  // shows.
  CheckDlgButton(kSlabWhole, 1);
  EnableControl(kSlabSize, FALSE);
}

void DlgKvqToEtabs::OnWallWhole() {
  CheckDlgButton(kWallBeamWhole, 0);
  CheckDlgButton(kWallColumnWhole, 0);
  EnableControl(kWallBeamSize, TRUE);
  EnableControl(kWallColumnSize, TRUE);
}

void DlgKvqToEtabs::OnWallMesh() {
  // Both wall sizes become 0 in the options through these ticks; OnWallWhole clears them so that
  // the edits count again.
  CheckDlgButton(kWallBeamWhole, 1);
  CheckDlgButton(kWallColumnWhole, 1);
  EnableControl(kWallBeamSize, FALSE);
  EnableControl(kWallColumnSize, FALSE);
}

void DlgKvqToEtabs::OnVersionChange() {
  const int version = Control(kVersion).selection;
  if (version == 0) {
    EnableControl(kWallBeamSize, TRUE);
    SetDlgItemText(kWallBeamSize, L"500");
  } else if (version == 1) {
    EnableControl(kWallBeamSize, FALSE);
    CString wallColumn;
    // For the second version the wall beam edit is locked and takes the wall column's text as it
    // stands at this change.
    GetDlgItemText(kWallColumnSize, wallColumn);
    SetDlgItemText(kWallBeamSize, wallColumn.GetString());
  }
  // The guard matters because WallLabel treats every value other than 0 as the second version;
  // with no item selected the label stays.
  if (version == 0 || version == 1) SetDlgItemText(kWallColumnLabel, WallLabel(version).c_str());
}

void DlgKvqToEtabs::OnOpenFolder() { kvq::exporter::OpenProgramFolder(kvq::etabs::kE2kFolder); }
