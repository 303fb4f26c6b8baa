// TOWER_MATDLG and its dialog: four tabs of grids, one group of columns per tower and one row per
// natural floor; OK takes back the cells the engineer changed and marks the tower floors.
#include "tower/FloorMaterialsDialog.h"

#include "tower/BuildOrderTableLayout.h"
#include "tower/FloorMaterialTexts.h"
#include "tower/Tower.h"
#include "tower/UserEditMarks.h"

#include "host/HostApp.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/NaturalFloors.h"
#include "win/NumberText.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

using StructureTowerInfo::STow;

namespace {

// Edits the material grades, seismic grades and rebar grades of each tower floor in grids. FieldOf
// ties a tab and a column to a field of the tower; Fill uses it to write the cells and OnOK uses
// it again to take them back, so both must walk floors, towers and columns with the same
// arithmetic. FilledCells remembers the text put in each cell, and OnOK skips cells that still
// show it. Tower data changes in OnOK alone, so leaving the dialog by Cancel discards the edits.
constexpr int kHeaderRows = 2;
constexpr UINT kCentred = 0x0001;  // DT_CENTER
constexpr int kConcreteGrades = 5;
constexpr int kRebarGrades = 8;

// The values index the grids, the filled cells, kTabTexts and kTabMarks, so the order here has to
// match those arrays.
enum Tab { kGrades = 0, kConcreteSeismic = 1, kSteelSeismic = 2, kRebar = 3 };
enum class CellKind { kConcrete, kSteel, kSeismic, kRebar, kRatio };

// The field behind a cell: a float (concrete grades, the ratio) or a code.
struct Field {
  // Decides which pointer is set: real for kConcrete and kRatio, code for the other three kinds.
  CellKind kind;
  float* real = nullptr;
  std::int32_t* code = nullptr;
};

// The labels stand in the order in which FieldOf numbers the fields of a tab. Moving one without
// the other would put a value under the wrong heading.
constexpr unsigned int kGradeColumns[] = {kStrMaterialColumn, kStrMaterialWall, kStrMaterialBrace,
                                          kStrMaterialBeam,   kStrMaterialSlab, kStrMaterialSteel};
constexpr unsigned int kConcreteSeismicColumns[] = {
    kStrMaterialColumn,       kStrSeismicColumnDetailing,        kStrSeismicMainBeam, kStrSeismicMainBeamDetailing,
    kStrSeismicSecondaryBeam, kStrSeismicSecondaryBeamDetailing, kStrMaterialWall,    kStrSeismicWallDetailing,
    kStrMaterialBrace,        kStrSeismicBraceDetailing};
// Four pairs of a grade and its detailing grade. There is no wall pair here, so the brace is pair
// 3, while on the concrete tab it is pair 4.
constexpr unsigned int kSteelSeismicColumns[] = {
    kStrMaterialColumn,       kStrSeismicColumnDetailing,        kStrSeismicMainBeam, kStrSeismicMainBeamDetailing,
    kStrSeismicSecondaryBeam, kStrSeismicSecondaryBeamDetailing, kStrMaterialBrace,   kStrSeismicBraceDetailing};
constexpr unsigned int kRebarColumns[] = {kStrRebarColumnMain,    kStrRebarBeamMain,    kStrRebarWallMain,
                                          kStrRebarColumnStirrup, kStrRebarBeamStirrup, kStrRebarEdgeStirrup,
                                          kStrRebarWallHorizontal, kStrRebarWallVertical, kStrRebarWallRatio};
constexpr unsigned int kTabTexts[] = {kStrFloorMaterialsTabGrades, kStrFloorMaterialsTabConcreteSeismic,
                                      kStrFloorMaterialsTabSteelSeismic, kStrFloorMaterialsTabRebar};
// The user-edit mark of a change on each tab.
constexpr int kTabMarks[] = {kvq::tower::kMarkGrades, kvq::tower::kMarkSeismicGrades, kvq::tower::kMarkSeismicGrades,
                             kvq::tower::kMarkRebar};

std::span<const unsigned int> ColumnLabels(int tab) {
  switch (tab) {
    case kGrades: return kGradeColumns;
    case kConcreteSeismic: return kConcreteSeismicColumns;
    case kSteelSeismic: return kSteelSeismicColumns;
    default: return kRebarColumns;
  }
}

// Columns one tower takes on a tab: 6, 10, 8 and 9 in tab order.
int GroupWidth(int tab) { return static_cast<int>(ColumnLabels(tab).size()); }

// Column k counts from 0 within one tower's group and must be less than GroupWidth(tab). The
// pointers lead into the tower itself, so the result is good only as long as that tower stays
// where it is.
Field FieldOf(STow& tower, int tab, int k) {
  const auto index = static_cast<std::size_t>(k);
  switch (tab) {
    case kGrades: {
      float* const grades[] = {&tower.fColumnC, &tower.fWallC, &tower.fBraceC, &tower.fBeamC, &tower.fSlabC};
      if (k < kConcreteGrades) return {CellKind::kConcrete, grades[k], nullptr};
      return {CellKind::kSteel, nullptr, &tower.nSteel};
    }
    case kConcreteSeismic:
      // Even columns are grades and odd ones the detailing grades beside them: k = 7 is nKZGZ[3],
      // the wall's detailing grade.
      return {CellKind::kSeismic, nullptr, index % 2 == 0 ? &tower.nKZ[index / 2] : &tower.nKZGZ[index / 2]};
    case kSteelSeismic:
      return {CellKind::kSeismic, nullptr, index % 2 == 0 ? &tower.nSteelKZ[index / 2] : &tower.nSteelKZGZ[index / 2]};
    default:
      if (k < kRebarGrades) return {CellKind::kRebar, nullptr, &tower.nRebar[index]};
      return {CellKind::kRatio, &tower.fWallRho, nullptr};
  }
}

std::wstring NumberText(float value) {
  CString text;
  // Shows the magnitude with at most six significant digits: -0.25 appears as 0.25 and 0.1234567
  // as 0.123457. The cell text can therefore be less exact than the field.
  text.Format(L"%g", static_cast<double>(std::fabs(value)));
  return text.GetString();
}

std::wstring CellText(const Field& field) {
  switch (field.kind) {
    case CellKind::kConcrete:
    case CellKind::kRatio: return NumberText(*field.real);
    case CellKind::kSteel: return kvq::tower::SteelCellText(*field.code);
    case CellKind::kSeismic: return kvq::tower::SeismicCellText(*field.code);
    case CellKind::kRebar: return kvq::tower::RebarCellText(*field.code);
  }
  return {};
}

// Takes a changed cell into its field; true when the field changed. A concrete grade outside 0 to
// 10000 and a steel text that names no grade are ignored; a seismic or rebar text of no grade
// stores 0, which the defaults replace.
bool TakeCell(const Field& field, const std::wstring& text) {
  switch (field.kind) {
    case CellKind::kConcrete: {
      const auto value = static_cast<float>(_wtof(text.c_str()));
      // Text without a number converts to 0 and is refused here. The comparison is with the
      // magnitude, so retyping the shown number leaves the field and its sign alone: 30 typed over
      // a stored -30 changes nothing.
      if (!(value > 0 && value < 10000) || value == std::fabs(*field.real)) return false;
      *field.real = value;
      return true;
    }
    case CellKind::kRatio: {
      const auto value = static_cast<float>(_wtof(text.c_str()));
      if (value == std::fabs(*field.real)) return false;
      *field.real = value;
      return true;
    }
    case CellKind::kSteel:
    case CellKind::kSeismic:
    case CellKind::kRebar: {
      const int code = field.kind == CellKind::kSteel     ? kvq::tower::SteelCellCode(text)
                       : field.kind == CellKind::kSeismic ? kvq::tower::SeismicCellCode(text)
                                                          : kvq::tower::RebarCellCode(text);
      // Codes compare by magnitude as well, because the cell text hides the sign. A field of
      // -70102 whose cell again says grade 1 yields 70102 and is left as it is.
      if ((field.kind == CellKind::kSteel && code == 0) || code == std::abs(*field.code)) return false;
      *field.code = code;
      return true;
    }
  }
  return false;
}

CString Formatted(unsigned int id, int number) {
  CString text;
  text.Format(LoadResString(id), number);
  return text;
}

}  // namespace

CDlgPreMat::CDlgPreMat() : CDialog(kTemplateId, QGetMainCWnd()) {}

BOOL CDlgPreMat::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(LoadResString(kStrFloorMaterialsCaption).GetString());
  SetDlgItemText(static_cast<int>(kNote), LoadResString(kStrFloorMaterialsNote).GetString());
  // The set gives each tower number once, in ascending order, and that order fixes the column
  // groups. It must be known before BuildHeaders counts the columns.
  std::set<std::int32_t> towers;
  GetTowerData()->CollectTowerNumbers(towers);
  towers_.assign(towers.begin(), towers.end());
  // Tabs and grids start with an empty rectangle; LayoutControls gives them their place further
  // down.
  tabs_.Create(0, CRect(), this, kTabs);
  for (int tab = 0; tab < kTabCount; ++tab) {
    grids_[tab].Create(CRect(), this, kGrids[tab]);
    // FilledCells keeps a reference to the grid, so it must not be used after the grid is gone.
    cells_[tab] = std::make_unique<kvq::tower::FilledCells>(grids_[tab]);
    tabs_.InsertItem(tab, LoadResString(kTabTexts[tab]).GetString());
    BuildHeaders(tab);
  }
  OnButton(kTabs, [this] { ShowTab(tabs_.GetCurSel()); });
  Fill();
  LayoutControls();
  // Comes after Fill, so that the cells already hold the texts the sizes are fitted to.
  for (CGridCtrl& grid : grids_) grid.AutoSize();
  ShowTab(0);
  return TRUE;
}

void CDlgPreMat::BuildHeaders(int tab) {
  CGridCtrl& grid = grids_[tab];
  const int width = GroupWidth(tab);
  const int floors = kvq::services::NaturalFloorCount();
  grid.SetRowCount(floors + kHeaderRows);
  grid.SetColumnCount(1 + width * static_cast<int>(towers_.size()));
  grid.SetFixedRowCount(kHeaderRows);
  grid.SetFixedColumnCount(1);
  grid.MergeCells(0, 0, 1, 0);
  for (std::size_t i = 0; i < towers_.size(); ++i) {
    // Column 0 holds the floor names, so groups begin at 1. On the first tab, with six columns per
    // tower, the second tower takes columns 7 to 12.
    const int first = 1 + width * static_cast<int>(i);
    grid.MergeCells(0, first, 0, first + width - 1);
    grid.SetItemText(0, first, Formatted(kStrTowerHeader, towers_[i]).GetString());
    grid.SetItemFormat(0, first, kCentred);
    for (int k = 0; k < width; ++k) grid.SetItemText(1, first + k, LoadResString(ColumnLabels(tab)[static_cast<std::size_t>(k)]).GetString());
  }
  // Two header rows come first, so floor 1 is row 2. Fill and OnOK compute the row in the same
  // way.
  for (int floor = 1; floor <= floors; ++floor)
    grid.SetItemText(floor + kHeaderRows - 1, 0, Formatted(kStrTowerFloorRow, floor).GetString());
}

void CDlgPreMat::Fill() {
  const std::vector<std::wstring> seismic = kvq::tower::SeismicGradeTexts();
  // Foreign rebar grades are offered only when the building code type is not 0. A stored foreign
  // grade is still shown by name.
  const std::vector<std::wstring> rebar = kvq::tower::RebarGradeOptions(QGetBuildingCodeType() != 0);
  StructureTowerInfo::CPTowPre& data = *GetTowerData();
  for (int floor = 1; floor <= kvq::services::NaturalFloorCount(); ++floor) {
    for (std::size_t i = 0; i < towers_.size(); ++i) {
      STow* tower = data.FindSTow(floor, towers_[i]);
      // A tower that does not reach this floor leaves its cells blank and not recorded as filled.
      // OnOK skips the same cells by the same test, otherwise they would count as changed.
      if (tower == nullptr) continue;
      for (int tab = 0; tab < kTabCount; ++tab) {
        const int first = 1 + GroupWidth(tab) * static_cast<int>(i);
        for (int k = 0; k < GroupWidth(tab); ++k) {
          const Field field = FieldOf(*tower, tab, k);
          const int row = floor + kHeaderRows - 1;
          if (field.kind == CellKind::kSeismic) grids_[tab].SetComboCell(row, first + k, seismic);
          if (field.kind == CellKind::kRebar) grids_[tab].SetComboCell(row, first + k, rebar);
          // Goes through FilledCells, not straight to the grid, so that the text is remembered for
          // the comparison in OnOK.
          cells_[tab]->Set(row, first + k, CellText(field));
        }
      }
    }
  }
}

void CDlgPreMat::OnOK() {
  StructureTowerInfo::CPTowPre& data = *GetTowerData();
  for (int floor = 1; floor <= kvq::services::NaturalFloorCount(); ++floor) {
    for (std::size_t i = 0; i < towers_.size(); ++i) {
      STow* tower = data.FindSTow(floor, towers_[i]);
      if (tower == nullptr) continue;
      // Collects the marks of all tabs, so that a tower floor is marked once. Changes on both
      // seismic tabs give the same mark.
      int marks = 0;
      for (int tab = 0; tab < kTabCount; ++tab) {
        const int first = 1 + GroupWidth(tab) * static_cast<int>(i);
        const int row = floor + kHeaderRows - 1;
        for (int k = 0; k < GroupWidth(tab); ++k) {
          if (!cells_[tab]->Edited(row, first + k)) continue;
          // A cell may be edited and still change nothing, for example when its text is refused or
          // names the same grade; the tab's mark is set only when the field took a new value.
          if (TakeCell(FieldOf(*tower, tab, k), grids_[tab].GetItemText(row, first + k).GetString()))
            marks |= kTabMarks[tab];
        }
      }
      // Tower floors without a change get no mark.
      if (marks != 0) data.MarkUserSet(*tower, marks);
    }
  }
  EndDialog(IDOK);
}

void CDlgPreMat::ShowTab(int tab) {
  // The grids lie on top of one another in the same rectangle, so exactly one may be visible.
  for (int i = 0; i < kTabCount; ++i) grids_[i].ShowWindow(i == tab ? SW_SHOW : SW_HIDE);
}

void CDlgPreMat::LayoutControls() {
  CRect client;
  GetClientRect(&client);
  DialogControl& ok = Control(IDOK);
  DialogControl& cancel = Control(IDCANCEL);
  // Places the two buttons by the rule of the build order table, from their present sizes. The tab
  // area depends on the result, so this comes first.
  const kvq::tower::BuildOrderTableLayout buttons = kvq::tower::LayOutBuildOrderTable(
      client, CPoint(ok.rect.Width(), ok.rect.Height()), CPoint(cancel.rect.Width(), cancel.rect.Height()));
  ok.rect = buttons.ok;
  cancel.rect = buttons.cancel;
  DialogControl& note = Control(kNote);
  const int noteBottom = client.bottom - 15;
  // The note keeps its size and sits 15 above the lower edge: in a client area 400 high, a note of
  // height 20 spans 365 to 385.
  note.rect = CRect(8, noteBottom - note.rect.Height(), 8 + note.rect.Width(), noteBottom);
  // Ends 20 above the OK button. In a window too low for that the maximum keeps the bottom from
  // rising above the top.
  const CRect tabArea(client.left, client.top, client.right, std::max(client.top, buttons.ok.top - 20));
  tabs_.MoveWindow(tabArea, TRUE);
  // The minimum does the same for the grids: a tab area less than 23 high gives a page of no
  // height instead of a negative one.
  const CRect page(tabArea.left + 1, std::min(tabArea.bottom, tabArea.top + 23), tabArea.right - 1, tabArea.bottom);
  for (CGridCtrl& grid : grids_) grid.MoveWindow(page, TRUE);
}

void CDlgPreMat::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // A size message can arrive before OnInitDialog has made the controls. The tabs and grids are
  // created in order, so once the last grid has a window the others exist too.
  if (grids_[kTabCount - 1].m_hWnd) LayoutControls();
}

void OnCmdTOWER_MATDLG() {
  StructureTowerInfo::OnEnterModule();
  // Looks at the saved section, so the defaults are refreshed each time the command runs until the
  // data is saved in a version that has grades. This has to happen before the dialog is filled.
  if (kvq::tower::StoredTowerDataLacksGrades()) GetTowerData()->RefreshFloorDefaults();
  // Declared before the dialog, so it outlasts it and the module's resources stay selected for the
  // dialog's whole life.
  ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
  CDlgPreMat dialog;
  dialog.DoModal();
}
