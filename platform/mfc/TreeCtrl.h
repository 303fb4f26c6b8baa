#pragma once
// A headless tree control: items with text, item data and the state bits of the Windows control
// (state image in bits 12-15, bold, expanded, selected). Items are laid out one row each, 16 pixels
// high, indented 19 pixels per level; an item's row holds its state icon (the check box, 16 pixels
// wide) and then its label, 8 pixels a character. Only rows of expanded branches are visible.
#include "mfc/Window.h"

#include <functional>
#include <memory>
#include <vector>

struct TreeItem;
using HTREEITEM = TreeItem*;

// Insertion places: the root (a null parent), the end and the start of the siblings.
inline constexpr HTREEITEM TVI_ROOT = nullptr;
HTREEITEM TviLast();
HTREEITEM TviFirst();
#define TVI_LAST (TviLast())
#define TVI_FIRST (TviFirst())

constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;
constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }

constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;

constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;

class CTreeCtrl : public CWnd {
 public:
  static constexpr int kRowHeight = 16;
  static constexpr int kIndent = 19;
  static constexpr int kStateIconWidth = 16;
  static constexpr int kCharWidth = 8;

  CTreeCtrl();
  ~CTreeCtrl() override;

  // A new item, unchecked (state image 1).
  HTREEITEM InsertItem(const wchar_t* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  BOOL DeleteAllItems();
  // Deletes the item with all its descendants; FALSE for no item.
  BOOL DeleteItem(HTREEITEM item);
  int GetCount() const { return static_cast<int>(items_.size()); }

  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM item) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
  HTREEITEM GetParentItem(HTREEITEM item) const;
  CString GetItemText(HTREEITEM item) const;
  // The item named by the texts from its root down, joined by "/" ("特殊柱/角柱"); null for none.
  HTREEITEM FindItemByPath(const std::wstring& path) const;
  BOOL SetItemData(HTREEITEM item, std::uintptr_t data);
  std::uintptr_t GetItemData(HTREEITEM item) const;

  UINT GetItemState(HTREEITEM item, UINT mask) const;
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
  BOOL GetCheck(HTREEITEM item) const;
  BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);
  BOOL Expand(HTREEITEM item, UINT code);
  BOOL SelectItem(HTREEITEM item);
  HTREEITEM GetSelectedItem() const { return selected_; }

  // The item under a point of the control, and where on its row the point is.
  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  // The item's row (or, with textOnly, its label); FALSE when the item is not visible.
  BOOL GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const;
  // The rectangle of the item's state icon (the check box); empty when the item is not visible.
  CRect StateIconRect(HTREEITEM item) const;

  // The engineer presses the left button at a point of the control (the mouse cursor goes there
  // first).
  void ClickAt(CPoint point) {
    MoveCursorTo(point);
    OnLButtonDown(0, point);
  }
  // The mouse cursor over a point of the control, or away from it.
  void MoveCursorTo(CPoint point) { cursor_ = point, cursorOver_ = true; }
  void MoveCursorAway() { cursorOver_ = false; }
  // Where the cursor is, in the control's client coordinates; FALSE when it is not over the control.
  BOOL GetCursorPoint(CPoint* point) const;

  // The item-change notice the control sends its owner whenever the check state (state image) of an
  // item changes, by the engineer or by the program, with the old and new state bits. Other state
  // changes (selection, expansion) send none.
  using ItemChangedHandler = std::function<void(HTREEITEM item, UINT oldState, UINT newState)>;
  void SetItemChangedHandler(ItemChangedHandler handler) { itemChanged_ = std::move(handler); }

 protected:
  // The control's own handling of a press: select the item; a press on the state icon toggles it.
  virtual void OnLButtonDown(UINT flags, CPoint point);

 private:
  int Depth(HTREEITEM item) const;
  std::vector<HTREEITEM> VisibleRows() const;

  std::vector<std::unique_ptr<TreeItem>> items_;
  std::vector<HTREEITEM> roots_;
  HTREEITEM selected_ = nullptr;
  CPoint cursor_;
  bool cursorOver_ = false;
  ItemChangedHandler itemChanged_;
};
