#pragma once
// The link definitions dialog: the project's named link definitions in a list, the link property
// editor beside it, and, unfolded below, a grid with the product database's catalogue of the
// editor's type. A catalogue row taken fills the editor with the product's values.
#include "host/SqlDatabase.h"
#include "mfc/Dialog.h"
#include "mfc/GridCtrl.h"
#include "specdef/dialogs/LinkPropertyEditor.h"

#include <string>
#include <vector>

class CDlgNLPropDef : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1051;
  static constexpr UINT kList = 1197;
  static constexpr UINT kAdd = 5;
  static constexpr UINT kDelete = 6;
  static constexpr UINT kApply = 4;
  static constexpr UINT kFoldButton = 1119;
  static constexpr UINT kModelNames = 1235;
  static constexpr UINT kGrid = 1021;
  static constexpr int kFoldedHeight = 315;
  static constexpr int kUnfoldedHeight = 600;
  static constexpr int kFoldedWidth = 570;

  explicit CDlgNLPropDef(CWnd* parent = nullptr);
  ~CDlgNLPropDef() override;
  BOOL OnInitDialog() override;

  // Stores the editor into the selected definition; false when nothing is selected or a value is
  // no number.
  bool ApplyToSelected();
  // Fills the grid with the catalogue of the type code (emptied for a type without one).
  void ShowProducts(int code);
  // Fills the editor with the product of grid row a (from 1).
  void TakeProduct(int row);
  void UpdateEnables();
  // The engineer selects list item i (-1 none): the definition still selected keeps the editor's
  // values, then item i's definition fills the editor.
  void SelectItem(int item);
  // The engineer ends a label edit of item i with text: the definition and item take it as name.
  // False (and a message) for a name over 1,023 bytes in the code page.
  bool RenameItem(int item, const std::wstring& text);

  CDlgNLProp& editor() { return editor_; }
  CGridCtrl& grid() { return grid_; }
  bool databaseOpen() const { return db_.isOpen(); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void OnAdd();
  void OnDelete();
  void OnApply();
  void OnFold();
  void OpenProductDatabase();
  void FillList();
  void SetHeight(int height, int width);

  CDlgNLProp editor_;
  CGridCtrl grid_;
  kSqlDB db_;
  int modelNames_ = 0;
  int selected_ = -1;
  // The result's field name under each grid column.
  std::vector<std::wstring> gridFields_;
};
