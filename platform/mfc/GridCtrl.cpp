#include "mfc/GridCtrl.h"

#include "mfc/Dialog.h"

#include <algorithm>

BOOL CGridCtrl::Create(const CRect& rect, CWnd* parent, UINT id, DWORD) {
  if (!CreateChildControl(*this, parent, rect, id)) return FALSE;
  id_ = id;
  return TRUE;
}

void CGridCtrl::Resize(int rows, int columns) {
  rows_ = std::max(rows, 0);
  columns_ = std::max(columns, 0);
  cells_.resize(static_cast<size_t>(rows_));
  for (auto& row : cells_) row.resize(static_cast<size_t>(columns_));
  rowHeights_.resize(static_cast<size_t>(rows_), kLineHeight + 4);
  columnWidths_.resize(static_cast<size_t>(columns_), kCharWidth * 8);
  std::erase_if(merges_, [&](const Merge& m) { return m.bottom >= rows_ || m.right >= columns_; });
  fixedRows_ = std::min(fixedRows_, rows_);
  fixedColumns_ = std::min(fixedColumns_, columns_);
}

BOOL CGridCtrl::SetRowCount(int rows) {
  Resize(rows, columns_);
  return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int columns) {
  Resize(rows_, columns);
  return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int rows) {
  if (rows > rows_) Resize(rows, columns_);
  fixedRows_ = std::max(rows, 0);
  return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int columns) {
  if (columns > columns_) Resize(rows_, columns);
  fixedColumns_ = std::max(columns, 0);
  return TRUE;
}

std::pair<int, int> CGridCtrl::MergeOwner(int row, int column) const {
  for (const Merge& m : merges_)
    if (row >= m.top && row <= m.bottom && column >= m.left && column <= m.right) return {m.top, m.left};
  return {row, column};
}

CGridCtrl::Cell* CGridCtrl::At(int row, int column) {
  return const_cast<Cell*>(static_cast<const CGridCtrl&>(*this).At(row, column));
}

const CGridCtrl::Cell* CGridCtrl::At(int row, int column) const {
  if (!IsValid(row, column)) return nullptr;
  auto [r, c] = MergeOwner(row, column);
  return &cells_[static_cast<size_t>(r)][static_cast<size_t>(c)];
}

BOOL CGridCtrl::SetItemText(int row, int column, const wchar_t* text) {
  Cell* cell = At(row, column);
  if (!cell) return FALSE;
  cell->text = text ? text : L"";
  return TRUE;
}

CString CGridCtrl::GetItemText(int row, int column) const {
  const Cell* cell = At(row, column);
  return cell ? CString(cell->text.c_str()) : CString();
}

BOOL CGridCtrl::SetItemFormat(int row, int column, UINT format) {
  Cell* cell = At(row, column);
  if (!cell) return FALSE;
  cell->format = format;
  return TRUE;
}

UINT CGridCtrl::GetItemFormat(int row, int column) const {
  const Cell* cell = At(row, column);
  return cell ? cell->format : 0;
}

BOOL CGridCtrl::MergeCells(int topRow, int leftColumn, int bottomRow, int rightColumn) {
  if (!IsValid(topRow, leftColumn) || !IsValid(bottomRow, rightColumn) || bottomRow < topRow ||
      rightColumn < leftColumn)
    return FALSE;
  for (const Merge& m : merges_)
    if (topRow <= m.bottom && bottomRow >= m.top && leftColumn <= m.right && rightColumn >= m.left) return FALSE;
  merges_.push_back({topRow, leftColumn, bottomRow, rightColumn});
  return TRUE;
}

BOOL CGridCtrl::SetComboCell(int row, int column, std::vector<std::wstring> options, bool dropDownList) {
  Cell* cell = At(row, column);
  if (!cell) return FALSE;
  cell->combo = true;
  cell->options = std::move(options);
  cell->dropDownList = dropDownList;
  return TRUE;
}

const std::vector<std::wstring>* CGridCtrl::ComboOptions(int row, int column) const {
  const Cell* cell = At(row, column);
  return cell && cell->combo ? &cell->options : nullptr;
}

BOOL CGridCtrl::SetCheckCell(int row, int column) {
  Cell* cell = At(row, column);
  if (!cell) return FALSE;
  cell->checkBox = true;
  return TRUE;
}

bool CGridCtrl::IsCheckCell(int row, int column) const {
  const Cell* cell = At(row, column);
  return cell && cell->checkBox;
}

BOOL CGridCtrl::SetCheck(int row, int column, BOOL check) {
  Cell* cell = At(row, column);
  if (!cell || !cell->checkBox) return FALSE;
  cell->checked = check != FALSE;
  return TRUE;
}

BOOL CGridCtrl::GetCheck(int row, int column) const {
  const Cell* cell = At(row, column);
  return cell && cell->checkBox && cell->checked ? TRUE : FALSE;
}

bool CGridCtrl::ClickCheck(int row, int column) {
  Cell* cell = At(row, column);
  if (!cell || !cell->checkBox || !editable_) return false;
  cell->checked = !cell->checked;
  return true;
}

BOOL CGridCtrl::SetSelected(int row, int column, bool selected) {
  Cell* cell = At(row, column);
  if (!cell) return FALSE;
  cell->selected = selected;
  return TRUE;
}

bool CGridCtrl::IsCellSelected(int row, int column) const {
  const Cell* cell = At(row, column);
  return cell && cell->selected;
}

bool CGridCtrl::HasSelection() const {
  for (const auto& row : cells_)
    for (const Cell& cell : row)
      if (cell.selected) return true;
  return false;
}

void CGridCtrl::ClearSelection() {
  for (auto& row : cells_)
    for (Cell& cell : row) cell.selected = false;
}

bool CGridCtrl::EditCell(int row, int column, const std::wstring& text) {
  Cell* cell = At(row, column);
  if (!cell || !editable_ || IsFixedCell(row, column)) return false;
  if (cell->combo && cell->dropDownList &&
      std::find(cell->options.begin(), cell->options.end(), text) == cell->options.end())
    return false;
  cell->text = text;
  return true;
}

void CGridCtrl::AutoSize() {
  std::fill(rowHeights_.begin(), rowHeights_.end(), kLineHeight + 4);
  std::fill(columnWidths_.begin(), columnWidths_.end(), 8);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      if (MergeOwner(r, c) != std::pair{r, c}) continue;
      const std::wstring& text = cells_[static_cast<size_t>(r)][static_cast<size_t>(c)].text;
      int lines = 1;
      size_t longest = 0, start = 0;
      for (size_t end = text.find(L'\n'); ; end = text.find(L'\n', start)) {
        longest = std::max(longest, (end == std::wstring::npos ? text.size() : end) - start);
        if (end == std::wstring::npos) break;
        start = end + 1;
        ++lines;
      }
      rowHeights_[static_cast<size_t>(r)] = std::max(rowHeights_[static_cast<size_t>(r)], lines * kLineHeight + 4);
      columnWidths_[static_cast<size_t>(c)] =
          std::max(columnWidths_[static_cast<size_t>(c)], static_cast<int>(longest) * kCharWidth + 8);
    }
}

int CGridCtrl::GetRowHeight(int row) const {
  return row >= 0 && row < rows_ ? rowHeights_[static_cast<size_t>(row)] : 0;
}

int CGridCtrl::GetColumnWidth(int column) const {
  return column >= 0 && column < columns_ ? columnWidths_[static_cast<size_t>(column)] : 0;
}

BOOL CGridCtrl::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= columns_ || width < 0) return FALSE;
  columnWidths_[static_cast<size_t>(column)] = width;
  return TRUE;
}
