#pragma once
// A tree control with check boxes for choosing floors or groups: a click on a check box sets or
// clears the item with its whole subtree, parents follow (checked when no child is unchecked), and
// bold marks every checked item and every branch that holds one.
#include "mfc/TreeCtrl.h"

class CFolderTreeCtrl : public CTreeCtrl {
 public:
  CFolderTreeCtrl();
  ~CFolderTreeCtrl() override;
  BOOL GetCheck(HTREEITEM item) const { return CTreeCtrl::GetCheck(item); }

 protected:
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  void SetCheckAndBold(HTREEITEM item, bool check);
  void SetSubtree(HTREEITEM item, bool check);
  bool AnyChild(HTREEITEM item, bool (*test)(const CFolderTreeCtrl&, HTREEITEM)) const;
};
