// The grid, check-box list and tab controls of dialogs, and the script entries that drive them.
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "mfc/CheckListBox.h"
#include "mfc/Dialog.h"
#include "mfc/FileDialog.h"
#include "mfc/GridCtrl.h"
#include "mfc/TabCtrl.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kTemplate = 1029, kGrid = 1021, kList = 1010, kTabs = 1206;

// A dialog of a tab control over two grids, the second shown with the second tab, and a floor list.
// The first grid: a header of two towers merged over two columns each, a fixed row of names and
// a fixed column of floors; the grade cells are drop-down lists.
class ControlsDialog : public CDialog {
 public:
  ControlsDialog() : CDialog(kTemplate) {}

  BOOL OnInitDialog() override {
    tabs.Create(0, CRect(0, 0, 400, 300), this, kTabs);
    tabs.InsertItem(0, L"材料");
    tabs.InsertItem(1, L"钢筋");
    grid.Create(CRect(1, 23, 399, 299), this, kGrid);
    grid.SetRowCount(4);
    grid.SetColumnCount(5);
    grid.SetFixedRowCount(2);
    grid.SetFixedColumnCount(1);
    grid.MergeCells(0, 1, 0, 2);
    grid.MergeCells(0, 3, 0, 4);
    grid.MergeCells(0, 0, 1, 0);
    grid.SetItemText(0, 1, L"1塔");
    grid.SetItemText(0, 3, L"2塔");
    for (int c : {1, 3}) grid.SetItemText(1, c, L"柱");
    for (int c : {2, 4}) grid.SetItemText(1, c, L"抗震等级");
    for (int r : {2, 3}) {
      grid.SetItemText(r, 0, (std::to_wstring(r - 1) + L"层").c_str());
      for (int c : {2, 4}) {
        grid.SetComboCell(r, c, {L"特一级", L"1级", L"2级"});
        grid.SetItemText(r, c, L"1级");
      }
    }
    second.Create(CRect(1, 23, 399, 299), this, kGrid + 1);
    second.SetRowCount(1);
    second.SetColumnCount(1);
    floors.Create(0, CRect(), this, kList);
    for (const wchar_t* floor : {L"1层", L"2层", L"3层"}) floors.AddString(floor);
    OnButton(kTabs, [this] { shownGrid = tabs.GetCurSel() == 0 ? kGrid : kGrid + 1; });
    OnButton(kList, [this] { ++listNotices; });
    return CDialog::OnInitDialog();
  }

  void OnOK() override {
    for (int r = 0; r < grid.GetRowCount(); ++r) {
      cells.emplace_back();
      for (int c = 0; c < grid.GetColumnCount(); ++c) cells.back().push_back(grid.GetItemText(r, c).str());
    }
    for (int i = 0; i < floors.GetCount(); ++i) ticks.push_back(floors.GetCheck(i));
    CDialog::OnOK();
  }

  CTabCtrl tabs;
  CGridCtrl grid, second;
  CCheckListBox floors;
  UINT shownGrid = kGrid;
  int listNotices = 0;
  std::vector<std::vector<std::wstring>> cells;
  std::vector<int> ticks;
};

void AnswerDialog(const std::wstring& line) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(line, error)) << error;
}

TEST(DialogControls, ScriptedCellsItemsAndTabsReachTheControls) {
  AnswerDialog(L"dialog 1029 cell:1021:2:1=C35 \"cell:1021:3:4=特一级\" item:1010:2=1 item:1010:0=1 item:1010:0=0 "
         L"select:1206=1 ok");
  ControlsDialog dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  const std::vector<std::vector<std::wstring>> expected = {
      {L"", L"1塔", L"1塔", L"2塔", L"2塔"},  // merged cells read as their top-left cell
      {L"", L"柱", L"抗震等级", L"柱", L"抗震等级"},
      {L"1层", L"C35", L"1级", L"", L"1级"},
      {L"2层", L"", L"1级", L"", L"特一级"},
  };
  EXPECT_EQ(dialog.cells, expected);
  EXPECT_EQ(dialog.ticks, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(dialog.listNotices, 3);
  EXPECT_EQ(dialog.shownGrid, kGrid + 1u);
}

TEST(DialogControls, CellsAGridDoesNotTakeAreShownAndLeftAsTheyWere) {
  // A fixed cell, a cell beyond the grid, a grade no list offers, a grid and a list item the
  // dialog does not have, a tab it does not have.
  AnswerDialog(L"dialog 1029 cell:1021:0:1=3塔 cell:1021:9:9=x cell:1021:2:2=5级 cell:1099:2:1=x item:1010:7=1 "
         L"select:1206=4 ok");
  ControlsDialog dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.cells[0][1], L"1塔");
  EXPECT_EQ(dialog.cells[2][2], L"1级");
  EXPECT_EQ(dialog.shownGrid, kGrid);
  EXPECT_EQ(dialog.tabs.GetCurSel(), 0);
  const std::vector<std::wstring> expected = {
      L"dialog 1029 the cell 0:1 of grid 1021 does not take \"3塔\"",
      L"dialog 1029 no cell 9:9 in grid 1021",
      L"dialog 1029 the cell 2:2 of grid 1021 does not take \"5级\"",
      L"dialog 1029 no cell 2:1 in grid 1099",
      L"dialog 1029 no item 7 in list 1010",
      L"dialog 1029 no tab 4 in control 1206",
  };
  std::vector<std::wstring> refused;
  for (const auto& call : kvqhost::RecordedCalls())
    if (call.rfind(L"dialog 1029 ", 0) == 0) refused.push_back(call);
  EXPECT_EQ(refused, expected);
}

TEST(DialogControls, ScriptedCheckBoxCellsSelectionsAndFileChoices) {
  // Row 2's first grade cell gets a box; a cell without one refuses a tick.
  AnswerDialog(L"dialog 1029 cellcheck:1021:2:1=1 cellcheck:1021:3:1=1 cellselect:1021:3:2=1 cellselect:1021:2:2=1 "
               L"cellselect:1021:2:2=0 ok\nfile /waves/x.txt\nfile cancel");
  struct WithBox : ControlsDialog {
    BOOL OnInitDialog() override {
      const BOOL result = ControlsDialog::OnInitDialog();
      grid.SetCheckCell(2, 1);
      return result;
    }
  } boxed;
  ASSERT_EQ(boxed.DoModal(), IDOK);
  EXPECT_TRUE(boxed.grid.GetCheck(2, 1));
  EXPECT_FALSE(boxed.grid.GetCheck(3, 1));
  EXPECT_TRUE(boxed.grid.IsCellSelected(3, 2));
  EXPECT_FALSE(boxed.grid.IsCellSelected(2, 2));
  EXPECT_TRUE(boxed.grid.HasSelection());
  bool refused = false;
  for (const auto& call : kvqhost::RecordedCalls())
    refused = refused || call == L"dialog 1029 the cell 3:1 of grid 1021 has no check box";
  EXPECT_TRUE(refused);

  CFileDialog first(TRUE, L"dz", nullptr, 0, L"文本文件(*.txt)|*.txt|");
  ASSERT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(first.GetPathName(), CString(L"/waves/x.txt"));
  CFileDialog second(TRUE);
  EXPECT_EQ(second.DoModal(), IDCANCEL);
  CFileDialog none(TRUE);  // no answer left: cancelled
  EXPECT_EQ(none.DoModal(), IDCANCEL);
  std::wstring error;
  EXPECT_FALSE(kvqhost::Script().Parse(L"file", error));
  EXPECT_FALSE(kvqhost::Script().Parse(L"dialog 1029 cellcheck:1021:2=1 ok", error));
  EXPECT_FALSE(kvqhost::Script().Parse(L"dialog 1029 cellselect:1021:2:1=2 ok", error));
}

TEST(DialogControls, AGridSizesItselfToItsTexts) {
  CGridCtrl grid;
  grid.SetRowCount(3);
  grid.SetColumnCount(2);
  grid.SetItemText(0, 0, L"结构体系");      // 4 characters: 4 × 8 + 8 = 40 pixels
  grid.SetItemText(1, 1, L"1,5,9\nlong");    // two lines: 2 × 16 + 4 = 36 pixels; 5 characters wide
  grid.MergeCells(2, 0, 2, 1);
  grid.SetItemText(2, 1, L"a merged text");  // written to the merge's top-left cell
  grid.AutoSize();
  EXPECT_EQ(grid.GetColumnWidth(0), 13 * 8 + 8);  // the merged text counts in its own cell
  EXPECT_EQ(grid.GetColumnWidth(1), 5 * 8 + 8);
  EXPECT_EQ(grid.GetRowHeight(0), 20);
  EXPECT_EQ(grid.GetRowHeight(1), 36);
  EXPECT_EQ(grid.GetItemText(2, 0).str(), L"a merged text");
  EXPECT_FALSE(grid.MergeCells(1, 0, 2, 0));  // overlaps the merge
  grid.SetRowCount(2);                        // the merge's row goes, and the merge with it
  EXPECT_EQ(grid.MergeOwner(1, 1), (std::pair<int, int>{1, 1}));
}

// A modeless dialog is told, in order, of being shown and sized, of its buttons clicked, of a tab
// chosen; a disabled button is not clicked and tells nothing.
TEST(DialogNotifications, TheDialogKeepsWhatItWasToldInOrder) {
  ControlsDialog dialog;
  ASSERT_TRUE(dialog.Create(kTemplate));
  dialog.ShowWindow(SW_SHOW);
  dialog.ShowWindow(SW_SHOW);  // already shown: nothing new
  dialog.MoveWindow(0, 0, 200, 100);
  dialog.PressButton(1001);
  dialog.EnableControl(1002, FALSE);
  dialog.PressButton(1002);
  dialog.NotifyControl(kTabs, ControlEvent::kSelect);
  dialog.ShowWindow(SW_HIDE);
  const std::vector<ControlNotification> expected{{ControlEvent::kShow, 0},     {ControlEvent::kSize, 0},
                                                  {ControlEvent::kClick, 1001}, {ControlEvent::kSelect, kTabs},
                                                  {ControlEvent::kShow, 0}};
  EXPECT_EQ(dialog.notifications(), expected);
  EXPECT_FALSE(dialog.IsControlUsable(1002));
  dialog.ShowControl(1001, FALSE);
  EXPECT_FALSE(dialog.IsControlUsable(1001));
  EXPECT_TRUE(dialog.IsControlUsable(4242)) << "a control the dialog never named is not closed";
}

}  // namespace
