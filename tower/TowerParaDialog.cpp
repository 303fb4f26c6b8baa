// TOWER_PARA and its dialog: the per-tower parameters in a grid, taken back where the engineer
// changed a cell, and put back to the global values on "恢复默认".
#include "tower/TowerParaDialog.h"

#include "tower/Tower.h"
#include "tower/TowerAreaDialogs.h"

#include "building/Parameters.h"
#include "host/CommandFunc.h"
#include "host/HostApp.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "win/NumberText.h"

#include <algorithm>
#include <climits>
#include <cwchar>

using StructureTowerInfo::STowPara;

namespace {

constexpr int kSystemRow = 1;
constexpr int kFirstSegmentRow = 4;
constexpr int kRowsPerSegment = 9;
constexpr int kLastSegmentRow = 30;
constexpr int kV02CountRow = 33;
constexpr int kV02StartRow = 34;
constexpr int kV02EndRow = 35;
constexpr int kFirstSystemCode = 10101;
constexpr int kLastSystemCode = 10116;

// A row's item: an integer or a float item, or neither (the structure system and the lists).
struct RowItem {
  STowPara::IntItem* integer = nullptr;
  STowPara::FloatItem* real = nullptr;
};

RowItem ItemOfRow(STowPara& para, int row) {
  switch (row) {
    case 2: return {&para.TransferFlr, nullptr};
    case 3: return {&para.WindSegCount, nullptr};
    case 31: return {nullptr, &para.PeriodX};
    case 32: return {nullptr, &para.PeriodY};
    case kV02CountRow: return {&para.V02SegCount, nullptr};
    case 36: return {nullptr, &para.V02BaseShear};
    case 37: return {nullptr, &para.V02VfmaxFactor};
    default: break;
  }
  if (row < kFirstSegmentRow || row > kLastSegmentRow) return {};
  const auto segment = static_cast<std::size_t>((row - kFirstSegmentRow) / kRowsPerSegment);
  const int place = (row - kFirstSegmentRow) % kRowsPerSegment;
  if (place == 0) return {&para.WindSegTopFlr[segment], nullptr};
  STowPara::Segments* const coefficients[] = {&para.WindXUp,   &para.WindYUp,   &para.WindXBack,
                                              &para.WindYBack, &para.WindXSide, &para.WindYSide,
                                              &para.WindXShield, &para.WindYShield};
  return {nullptr, &(*coefficients[place - 1])[segment]};
}

CString RowLabel(int row) {
  static constexpr unsigned int kFixedRows[] = {0, kStrTowerParaSystem, kStrTowerParaTransfer, kStrTowerParaWindSegments};
  static constexpr unsigned int kSegmentRows[] = {
      kStrTowerParaSegmentTop,   kStrTowerParaSegmentXUp,   kStrTowerParaSegmentYUp,
      kStrTowerParaSegmentXBack, kStrTowerParaSegmentYBack, kStrTowerParaSegmentXSide,
      kStrTowerParaSegmentYSide, kStrTowerParaSegmentXShield, kStrTowerParaSegmentYShield};
  static constexpr unsigned int kLastRows[] = {kStrTowerParaPeriodX,   kStrTowerParaPeriodY,  kStrTowerParaV02Count,
                                               kStrTowerParaV02Start,  kStrTowerParaV02End,   kStrTowerParaBaseShear,
                                               kStrTowerParaVfmaxFactor};
  if (row < kFirstSegmentRow) return LoadResString(kFixedRows[row]);
  if (row > kLastSegmentRow) return LoadResString(kLastRows[row - kLastSegmentRow - 1]);
  CString label;
  label.Format(LoadResString(kSegmentRows[(row - kFirstSegmentRow) % kRowsPerSegment]),
               (row - kFirstSegmentRow) / kRowsPerSegment + 1);
  return label;
}

// The list's first `count` entries (at most its 20), "1,5,9".
std::wstring ListText(const std::array<std::int32_t, 20>& entries, int count) {
  std::wstring text;
  for (int j = 0; j < std::clamp(count, 0, kvq::tower::kMaxV02Segments); ++j) {
    if (j > 0) text += L',';
    text += std::to_wstring(entries[static_cast<std::size_t>(j)]);
  }
  return text;
}

std::wstring ItemText(const RowItem& item) {
  if (item.integer) return std::to_wstring(item.integer->value);
  CString text;
  text.Format(L"%.2f", static_cast<double>(item.real->value));
  return text.GetString();
}

// Whether a number stands at the start of the text (after white space).
bool StartsWithNumber(const CString& text) {
  const wchar_t* begin = text.GetString();
  wchar_t* end = nullptr;
  std::wcstod(begin, &end);
  return end != begin;
}

// The integer at the start of the text, as the C runtime's _wtoi reads it.
std::int32_t LeadingInt(const CString& text) {
  const long long value = std::wcstoll(text.GetString(), nullptr, 10);
  return static_cast<std::int32_t>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Takes a changed cell of an integer or float row into its item; a different value gets mark 1.
void TakeNumber(const RowItem& item, const CString& text) {
  if (item.integer) {
    const std::int32_t value = LeadingInt(text);
    if (value == item.integer->value) return;
    item.integer->value = value;
    item.integer->user = 1;
    return;
  }
  const auto value = static_cast<float>(_wtof(text.GetString()));
  if (value == item.real->value) return;
  item.real->value = value;
  item.real->user = 1;
}

// The entries of a list cell, the first `count` of them; an entry the text lacks becomes 0 and
// leaves the mark alone.
void TakeList(kvq::tower::ParaItem<std::array<std::int32_t, 20>>& list, const CString& text, int count) {
  std::vector<int> items;
  ParseIntList(text, items);
  for (int j = 0; j < std::clamp(count, 0, kvq::tower::kMaxV02Segments); ++j) {
    std::int32_t& entry = list.value[static_cast<std::size_t>(j)];
    if (static_cast<std::size_t>(j) >= items.size()) {
      entry = 0;
      continue;
    }
    if (entry != items[static_cast<std::size_t>(j)]) list.user = 1;
    entry = items[static_cast<std::size_t>(j)];
  }
}

}  // namespace

namespace kvq::tower {

void ReportV02SegmentsCut(int tower, int count) {
  CString text;
  text.Format(LoadResString(kStrTowerParaV02CountCut), tower, count, kMaxV02Segments, kMaxV02Segments);
  CommandFunc::RefPrint(text.GetString(), 1);
}

TowerParaLayout LayOutTowerParaDialog(const CRect& client, CPoint buttonSize) {
  TowerParaLayout layout;
  const int bottom = client.bottom - 10;
  const int top = bottom - buttonSize.y;
  const int okLeft = client.left + (client.Width() - buttonSize.x) / 2;
  layout.ok = CRect(okLeft, top, okLeft + buttonSize.x, bottom);
  layout.cancel = CRect(layout.ok.right + 10, top, layout.ok.right + 10 + buttonSize.x, bottom);
  layout.defaults = CRect(okLeft - 10 - buttonSize.x, top, okLeft - 10, bottom);
  layout.grid = CRect(client.left, client.top, client.right, std::max(client.top, client.bottom - (buttonSize.y + 20)));
  return layout;
}

}  // namespace kvq::tower

CDlgTowerPara::CDlgTowerPara() : CDialog(kTemplateId, QGetMainCWnd()) {}

BOOL CDlgTowerPara::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(LoadResString(kStrTowerParaCaption).GetString());
  SetDlgItemText(static_cast<int>(kDefaultButton), LoadResString(kStrTowerParaDefaultButton).GetString());
  OnButton(kDefaultButton, [this] { OnDefault(); });
  for (int code = kFirstSystemCode; code <= kLastSystemCode; ++code) {
    const std::wstring name = kvqGetParaName(code).GetString();
    if (systems_.emplace(name, code).second) systemNames_.push_back(name);
  }
  grid_.Create(CRect(), this, kGrid);
  grid_.SetRowCount(kRowCount);
  grid_.SetColumnCount(static_cast<int>(m_mapTowPara.size()) + 1);
  grid_.SetFixedRowCount(1);
  grid_.SetFixedColumnCount(1);
  for (int row = 1; row < kRowCount; ++row) grid_.SetItemText(row, 0, RowLabel(row).GetString());
  int column = 1;
  for (const auto& [tower, para] : m_mapTowPara) {
    CString header;
    header.Format(LoadResString(kStrTowerHeader), tower);
    grid_.SetItemText(0, column++, header.GetString());
  }
  FillGrid();
  LayoutControls();
  grid_.AutoSize();
  return TRUE;
}

void CDlgTowerPara::FillGrid() {
  int column = 1;
  for (auto& [tower, para] : m_mapTowPara) {
    grid_.SetComboCell(kSystemRow, column, systemNames_);
    cells_.Set(kSystemRow, column, kvqGetParaName(para.StructSys.value).GetString());
    for (int row = kSystemRow + 1; row < kRowCount; ++row) {
      if (row == kV02StartRow || row == kV02EndRow) {
        const auto& list = row == kV02StartRow ? para.V02SegStart : para.V02SegEnd;
        cells_.Set(row, column, ListText(list.value, para.V02SegCount.value));
      } else {
        cells_.Set(row, column, ItemText(ItemOfRow(para, row)));
      }
    }
    ++column;
  }
}

void CDlgTowerPara::OnOK() {
  // An answer with a changed number cell that holds no number is refused whole.
  int column = 1;
  for (const auto& [tower, para] : m_mapTowPara) {
    for (int row = kSystemRow + 1; row < kRowCount; ++row) {
      if (row == kV02StartRow || row == kV02EndRow || !cells_.Edited(row, column)) continue;
      const CString text = grid_.GetItemText(row, column);
      if (StartsWithNumber(text)) continue;
      CString message;
      message.Format(LoadResString(kStrTowerParaNotNumber), tower, RowLabel(row).GetString(), text.GetString());
      AfxMessageBox(message.GetString(), MB_OK | MB_ICONWARNING);
      return;
    }
    ++column;
  }
  column = 1;
  for (auto& [tower, para] : m_mapTowPara) {
    if (cells_.Edited(kSystemRow, column)) {
      const auto system = systems_.find(grid_.GetItemText(kSystemRow, column).GetString());
      const int code = system == systems_.end() ? 0 : system->second;
      if (code != para.StructSys.value) para.StructSys = {code, 1};
    }
    // The count is read before the lists, which take its new value.
    for (int row = kSystemRow + 1; row <= kV02CountRow; ++row)
      if (cells_.Edited(row, column)) TakeNumber(ItemOfRow(para, row), grid_.GetItemText(row, column));
    for (int row : {36, 37})
      if (cells_.Edited(row, column)) TakeNumber(ItemOfRow(para, row), grid_.GetItemText(row, column));
    if (para.V02SegCount.value > kvq::tower::kMaxV02Segments) {
      kvq::tower::ReportV02SegmentsCut(tower, para.V02SegCount.value);
      para.V02SegCount.value = kvq::tower::kMaxV02Segments;
    }
    TakeList(para.V02SegStart, grid_.GetItemText(kV02StartRow, column), para.V02SegCount.value);
    TakeList(para.V02SegEnd, grid_.GetItemText(kV02EndRow, column), para.V02SegCount.value);
    ++column;
  }
  EndDialog(IDOK);
}

void CDlgTowerPara::OnDefault() {
  for (auto& [tower, para] : m_mapTowPara) ResetTowerPara(para, tower);
  FillGrid();
  grid_.AutoSize();
}

void CDlgTowerPara::LayoutControls() {
  CRect client;
  GetClientRect(&client);
  DialogControl& ok = Control(IDOK);
  const kvq::tower::TowerParaLayout layout =
      kvq::tower::LayOutTowerParaDialog(client, CPoint(ok.rect.Width(), ok.rect.Height()));
  ok.rect = layout.ok;
  Control(IDCANCEL).rect = layout.cancel;
  Control(kDefaultButton).rect = layout.defaults;
  grid_.MoveWindow(layout.grid, TRUE);
}

void CDlgTowerPara::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (grid_.m_hWnd) LayoutControls();
}

void OnCmdTOWER_PARA() {
  StructureTowerInfo::OnEnterModule();
  StructureTowerInfo::CPTowPre& data = *GetTowerData();
  if (data.m_mapTowPara.empty()) {
    CommandFunc::RefPrint(LoadResString(kStrTowerParaNone).GetString(), 1);
    return;
  }
  ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
  CDlgTowerPara dialog;
  data.RefreshTowerParaDefaults();
  dialog.m_mapTowPara = data.m_mapTowPara;
  if (dialog.DoModal() == IDOK) data.m_mapTowPara = dialog.m_mapTowPara;
}
