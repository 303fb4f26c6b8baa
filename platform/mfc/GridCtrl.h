#pragma once
// A headless grid control: rows and columns of text cells, the first rows and columns fixed
// (headers the engineer cannot edit), cells merged over a rectangle (the top-left cell holds the
// text of all), combo cells whose text is one of their options, check-box cells (a box beside
// their text) and the cells the engineer selected. AutoSize sizes every row and
// column to its texts: 8 pixels a character plus 8 across, 16 pixels a line plus 4 down (a merged
// text counts in its top-left cell alone).
#include "mfc/Window.h"

#include <vector>

class CGridCtrl : public CWnd {
 public:
  static constexpr int kCharWidth = 8;
  static constexpr int kLineHeight = 16;

  // Makes the control as a child of the parent; in a dialog it is found by its id (GetDlgItem).
  BOOL Create(const CRect& rect, CWnd* parent, UINT id, DWORD style = 0);
  UINT GetDlgCtrlID() const { return id_; }

  // Sizes; cells beyond a smaller size go, with merges and combos that reach them.
  BOOL SetRowCount(int rows);
  BOOL SetColumnCount(int columns);
  int GetRowCount() const { return rows_; }
  int GetColumnCount() const { return columns_; }
  BOOL SetFixedRowCount(int rows);
  BOOL SetFixedColumnCount(int columns);
  int GetFixedRowCount() const { return fixedRows_; }
  int GetFixedColumnCount() const { return fixedColumns_; }
  bool IsFixedCell(int row, int column) const { return row < fixedRows_ || column < fixedColumns_; }
  bool IsValid(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }

  // A cell's text; a cell covered by a merge reads and writes the merge's top-left cell.
  BOOL SetItemText(int row, int column, const wchar_t* text);
  CString GetItemText(int row, int column) const;
  // Text placement flags of a cell (DT_CENTER and its kin), kept as given.
  BOOL SetItemFormat(int row, int column, UINT format);
  UINT GetItemFormat(int row, int column) const;

  // Merges the rectangle of cells; FALSE for a rectangle outside the grid or overlapping a merge.
  BOOL MergeCells(int topRow, int leftColumn, int bottomRow, int rightColumn);
  // The top-left cell of the merge that covers the cell (the cell itself when none does).
  std::pair<int, int> MergeOwner(int row, int column) const;

  // Makes the cell a combo cell with the options; with dropDownList its text must be one of them.
  BOOL SetComboCell(int row, int column, std::vector<std::wstring> options, bool dropDownList = true);
  const std::vector<std::wstring>* ComboOptions(int row, int column) const;
  void SetEditable(bool editable) { editable_ = editable; }

  // Makes the cell a check-box cell (its text stays editable); its box starts unticked.
  BOOL SetCheckCell(int row, int column);
  bool IsCheckCell(int row, int column) const;
  // The box of a check-box cell; FALSE for any other cell.
  BOOL SetCheck(int row, int column, BOOL check);
  BOOL GetCheck(int row, int column) const;
  // The engineer clicks the box of a check-box cell: it turns over. False for any other cell.
  bool ClickCheck(int row, int column);

  // The cells the engineer selected (a merge is selected through its top-left cell).
  BOOL SetSelected(int row, int column, bool selected);
  bool IsCellSelected(int row, int column) const;
  bool HasSelection() const;
  void ClearSelection();

  // The engineer types the text into the cell (or chooses it in a combo cell). False, and nothing
  // changes, for a cell the grid does not have, a fixed cell, a grid that is not editable, or a text
  // that a drop-down list does not offer.
  bool EditCell(int row, int column, const std::wstring& text);

  void AutoSize();
  int GetRowHeight(int row) const;
  int GetColumnWidth(int column) const;
  // FALSE, and nothing changes, for a column the grid does not have or a negative width.
  BOOL SetColumnWidth(int column, int width);

 private:
  struct Cell {
    std::wstring text;
    UINT format = 0;
    std::vector<std::wstring> options;
    bool combo = false, dropDownList = false;
    bool checkBox = false, checked = false, selected = false;
  };
  struct Merge {
    int top, left, bottom, right;
  };
  Cell* At(int row, int column);
  const Cell* At(int row, int column) const;
  void Resize(int rows, int columns);

  UINT id_ = 0;
  int rows_ = 0, columns_ = 0, fixedRows_ = 0, fixedColumns_ = 0;
  std::vector<std::vector<Cell>> cells_;
  std::vector<Merge> merges_;
  std::vector<int> rowHeights_, columnWidths_;
  bool editable_ = true;
};
