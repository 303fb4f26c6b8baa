#pragma once
// The floor selection dialog: the natural floors of the model as a list with check boxes, with
// buttons that tick and clear the whole list, and optionally four check boxes of member kinds.
// The multi-floor 3D diagram and the envelope floors command choose their floors with it.
#include "services/DllDialog.h"
#include "services/FloorTickList.h"

#include <string>
#include <vector>

class CDlgSelMultiFloor : public CDllDialog {
 public:
  static constexpr UINT kTemplate = 1007;
  static constexpr UINT kFloorList = 1010;
  static constexpr UINT kSelectAll = 1014;
  static constexpr UINT kClearAll = 1015;
  static constexpr UINT kColumns = 1033;
  static constexpr UINT kBeams = 1034;
  static constexpr UINT kWalls = 1035;
  static constexpr UINT kBraces = 1036;

  explicit CDlgSelMultiFloor(CWnd* parent = nullptr);

  // Lists every natural floor as "N层", nothing ticked, whenever the dialog opens; the kind check
  // boxes are hidden unless m_bShowKinds.
  BOOL OnInitDialog() override;
  // Takes the kinds, and the ticked floors in list order.
  void OnOK() override;
  // The engineer clicks the check box of a floor item, named by its text.
  bool ClickItemCheckBox(UINT control, const std::wstring& item) override;

  int m_bShowKinds = 0;
  // The natural floors ticked when the dialog ended with OK; empty when none was.
  std::vector<int> m_vFloors;
  int m_bColumn = 1;
  int m_bBeam = 1;
  int m_bWall = 1;
  int m_bBrace = 1;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  kvq::services::FloorTickList floors_;
};
