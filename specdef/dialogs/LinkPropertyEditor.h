#pragma once
// The link property editor: the type of a link element (linear, buckling-restrained brace, damper,
// plastic Wen element, isolation bearing, gap) and, for each of its six degrees of freedom U1..R3,
// the flags, the effective stiffness and damping and the four non-linear values of that type. It
// serves as a docked panel, inside the link panels and inside the link-definitions dialog.
#include "mfc/Dialog.h"
#include "services/DockedPanel.h"
#include "specrecords/SpecialDefinitions.h"

#include <functional>

namespace kvq::specdef {

// The six positions of the type combo, in its order, and the link type codes they stand for.
constexpr int kLinkComboEntries = 6;
// The type code of a combo position; a position outside the combo gives the damper (2).
int LinkTypeFromComboIndex(int index);
// The combo position of a type code; a code without an entry (the velocity dampers 4 and 5
// included) gives the linear type's position 0.
int ComboIndexFromLinkType(int code);

}  // namespace kvq::specdef

class CDlgNLProp : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1041;
  static constexpr UINT kTypeCombo = 1168;
  static constexpr UINT kDefinitionCombo = 1169;
  static constexpr UINT kDefinitionLabel = 1198;
  static constexpr int kRows = 6;
  // The distance rows U2..R3 move while the isolation bearing's two extra headers are shown.
  static constexpr int kIsolatorShift = 18;

  // Control ids of row r (0 U1 … 5 R3).
  static UINT DofBox(int r) { return 1036 + static_cast<UINT>(r); }
  static UINT FixBox(int r) { return r == 0 ? 1052 : 1078 + static_cast<UINT>(r); }
  static UINT KeEdit(int r) { return 1042 + static_cast<UINT>(r); }
  static UINT CeEdit(int r) { return r < 4 ? 1048 + static_cast<UINT>(r) : 1049 + static_cast<UINT>(r); }
  static UINT NonLinearBox(int r) { return 1055 + static_cast<UINT>(r); }
  // Non-linear column c (0..3) of row r.
  static UINT ColumnEdit(int c, int r) {
    static constexpr UINT kFirst[4] = {1061, 1067, 1073, 1084};
    return kFirst[c] + static_cast<UINT>(r);
  }

  CDlgNLProp();
  BOOL OnInitDialog() override;

  // The block; value 0 holds the type combo's position while the editor holds it.
  SpecialDefine::SNLProp linkBlock;
  int lastTypeCode = 0;
  int userDefIndex = 0;
  // The type combo of an enclosing panel that follows a chosen definition's type; null when none.
  DialogControl* outerTypeCombo = nullptr;
  // Told the type code whenever the engineer chooses another type.
  std::function<void(int code)> onTypeChanged;

  // Writes the block into the controls and lays them out for its type.
  void RefreshFromBlock();
  // Puts a stored block (type code in value 0) into the editor.
  void ShowStoredBlock(const SpecialDefine::SNLProp& stored);
  // The block read from the controls with its type as a code; false (the refusal shown, out
  // untouched) when an edit holds text that is no number.
  bool ReadStoredBlock(SpecialDefine::SNLProp& out);

  // Shows, hides, labels and places the columns for the type code.
  void ApplyTypeLayout(int code);
  void ShiftIsolatorRows(int code);
  // Enabling of row r's controls after its degree-of-freedom, fixed or non-linear flag changed.
  void OnDofToggled(int r);
  void OnFixToggled(int r);
  void OnNonLinearToggled(int r);
  void OnTypeChanged();
  // Fills the definition combo from the project's link definitions (reloaded from the file).
  void FillUserDefinitionList();
  void OnUserDefinitionSelected();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  // The flags and the type combo read from the controls into the block (no number is parsed).
  void ReadFlags();
  void ApplyDofRules();
  int CurrentTypeCode() const;
  void ShowColumns(bool nonLinear, int columns);
};

kvq::services::DockedPanelWnd<CDlgNLProp>* GetNLPropPanel();
void ShowNLPropPanel();
void CloseNLPropPanel();
