#pragma once
// A headless property grid: one property a row, each with a name, a value, the value it started
// with, a description, an optional list of options and a visible flag; a header over the name and
// value columns, a description area under the rows, the selected row. A row whose value differs
// from its initial value is modified (drawn bold when the grid marks them). Typing into a row is
// the dialog's business (it knows what the row takes); the grid then tells its parent dialog that
// the row changed.
#include "mfc/OleVariant.h"
#include "mfc/Window.h"

#include <functional>
#include <vector>

struct CMFCPropertyGridProperty {
  CString name;
  COleVariant value;
  COleVariant initial;
  CString description;
  std::vector<CString> options;
  bool allowEdit = true;  // with options: free text beside them (a typed number)
  bool visible = true;

  bool IsModified() const { return !(value == initial); }
  bool Offers(const CString& text) const;
};

class CMFCPropertyGridCtrl : public CWnd {
 public:
  // Makes the grid as a child of the parent; in a dialog it is found by its id (GetDlgItem).
  BOOL Create(const CRect& rect, CWnd* parent, UINT id);

  void RemoveAll();
  // Adds a row at the end (its initial value is the value it is added with); answers its index.
  int AddProperty(CMFCPropertyGridProperty row);
  int GetPropertyCount() const { return static_cast<int>(rows_.size()); }
  CMFCPropertyGridProperty& GetProperty(int index) { return rows_.at(static_cast<size_t>(index)); }
  const CMFCPropertyGridProperty& GetProperty(int index) const { return rows_.at(static_cast<size_t>(index)); }
  // The first row of that name; -1 without one.
  int FindProperty(const CString& name) const;
  const std::vector<CMFCPropertyGridProperty>& rows() const { return rows_; }

  void SetCurSel(int index) { selected_ = index; }
  int GetCurSel() const { return selected_; }

  void EnableHeaderCtrl(bool enable, const CString& nameCaption, const CString& valueCaption);
  bool hasHeader() const { return header_; }
  const CString& nameCaption() const { return nameCaption_; }
  const CString& valueCaption() const { return valueCaption_; }
  void EnableDescriptionArea(bool enable) { descriptionArea_ = enable; }
  bool IsDescriptionArea() const { return descriptionArea_; }
  void SetDescriptionRows(int rows) { descriptionRows_ = rows; }
  int descriptionRows() const { return descriptionRows_; }
  void SetVSDotNetLook(bool on) { dotNetLook_ = on; }
  void MarkModifiedProperties(bool on) { markModified_ = on; }
  bool marksModified() const { return markModified_; }
  void SetAlphabeticMode(bool on) { alphabetic_ = on; }
  bool IsAlphabeticMode() const { return alphabetic_; }
  void SetShowDragContext(bool on) { dragContext_ = on; }

  // The engineer's change of a row, told to the handler the parent dialog installed.
  void OnPropertyChanged(std::function<void(int row)> handler) { changed_ = std::move(handler); }
  void NotifyPropertyChanged(int row) const;

 private:
  std::vector<CMFCPropertyGridProperty> rows_;
  int selected_ = -1;
  bool header_ = false, descriptionArea_ = false, dotNetLook_ = false, markModified_ = false, alphabetic_ = true;
  bool dragContext_ = false;
  int descriptionRows_ = 3;
  CString nameCaption_, valueCaption_;
  std::function<void(int)> changed_;
};
