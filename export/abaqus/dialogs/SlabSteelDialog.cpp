// The slab reinforcement ratios per natural floor, edited in a grid.
#include "export/abaqus/dialogs/SlabSteelDialog.h"

#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/NaturalFloors.h"
#include "win/Format.h"

#include <algorithm>
#include <cwchar>

namespace {
constexpr int kButtonGap = 20;

std::wstring Ratio(double value) { return kvq::FormatWide(L"%.2f", value); }
}  // namespace

CDlgSlabSteel::CDlgSlabSteel(CWnd* parent) : CDllDialog(kTemplateId, parent) {
  OnButton(kDefaults, [this] { OnDefaults(); });
}

// The base class runs first, then the grid is fitted into the client area above the OK button and
// filled from m_ratios.
BOOL CDlgSlabSteel::OnInitDialog() {
  CDllDialog::OnInitDialog();
  SetWindowText(LoadResString(kStrAbaqusSlabSteelCaption).GetString());
  CRect client;
  GetClientRect(&client);
  // The bottom edge never rises above the top, so the grid's height cannot turn negative.
  client.bottom = std::max(client.top, Control(IDOK).rect.top - kButtonGap);
  CreateChildControl(grid_, this, client, kGrid);
  const int floors = std::max(0, kvq::services::NaturalFloorCount());
  // Ratios made for another floor count are dropped as a whole, which keeps the index row - 1
  // below within the vector.
  if (static_cast<int>(m_ratios.size()) != floors) m_ratios.assign(static_cast<std::size_t>(floors), 1.0);
  grid_.SetRowCount(floors + 1);
  grid_.SetColumnCount(2);
  grid_.SetFixedRowCount(1);
  grid_.SetFixedColumnCount(1);
  const CString heads = LoadResString(kStrAbaqusSlabSteelHeads);
  // Both column heads come from one string resource, parted by a line break.
  const int split = heads.Find(L'\n');
  grid_.SetItemText(0, 0, heads.Left(split).GetString());
  grid_.SetItemText(0, 1, heads.Mid(split + 1).GetString());
  for (int row = 1; row <= floors; ++row) {
    grid_.SetItemText(row, 0, std::to_wstring(row).c_str());
    grid_.SetItemText(row, 1, Ratio(m_ratios[static_cast<std::size_t>(row - 1)]).c_str());
  }
  // The columns share the width 30 to 70, each less one pixel: a width of 400 gives 119 and 279.
  grid_.SetColumnWidth(0, static_cast<int>(client.Width() * 0.3) - 1);
  grid_.SetColumnWidth(1, static_cast<int>(client.Width() * 0.7) - 1);
  return TRUE;
}

// A default list of another length than the floors fills the rows it reaches; the other rows keep
// their ratios, so that OK still reads one ratio per floor.
void CDlgSlabSteel::OnDefaults() {
  if (m_defaultRatios.empty()) return;
  // The length may differ from the floor count here, because OnOK rebuilds the vector from the
  // grid rows.
  m_ratios = m_defaultRatios;
  const int rows = grid_.GetRowCount() - 1;
  for (int row = 1; row <= rows && row <= static_cast<int>(m_defaultRatios.size()); ++row)
    grid_.SetItemText(row, 1, Ratio(m_defaultRatios[static_cast<std::size_t>(row - 1)]).c_str());
}

// The cell text is what counts: an untouched ratio of 0.456 was shown as "0.46" and comes back as
// 0.46, and a cell that does not start with a number reads as 0.
void CDlgSlabSteel::OnOK() {
  const int rows = std::max(0, grid_.GetRowCount() - 1);
  m_ratios.assign(static_cast<std::size_t>(rows), 0.0);
  for (int row = 1; row <= rows; ++row)
    m_ratios[static_cast<std::size_t>(row - 1)] = std::wcstod(grid_.GetItemText(row, 1).GetString(), nullptr);
  EndDialog(IDOK);
}
