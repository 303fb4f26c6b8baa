#pragma once
// The two docked panels of the wind view: the member-load panel, whose two rows give the loads
// along the section's X and Y axes and whose combo chooses the portal-frame sub-case, and the
// wind-direction panel, whose list offers the custom wind directions.
#include "services/VornPropDialog.h"

#include <vector>

class CDlgWindBarUDef : public CDlgVornProp {
 public:
  static constexpr UINT kTemplateId = 1190;
  static constexpr UINT kSubCaseCombo = 1001;

  BOOL OnInitDialog() override;
  // With portal-frame floors the combo offers the sub-cases ("+i", "-i", and the second
  // unbalanced one when asked for), the first chosen; without, it is emptied and hidden.
  void SetSubCases(bool portalFloors, bool secondUnbalanced);
  // The loads of the two rows.
  float LoadX();
  float LoadY();
  // The chosen sub-case: 0 the case itself, 1 the "-i" one, 2 the second unbalanced one; 0 while
  // the combo is hidden or shows no valid choice.
  int SubCase() const;

 protected:
  void OnOK() override {}
  void OnCancel() override {}

 private:
  float RowValue(unsigned int nameId);
};

class CDlgWindDirection : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1191;
  static constexpr UINT kDirectionList = 1001;

  CDlgWindDirection() : CDialog(kTemplateId) {}
  BOOL OnInitDialog() override;
  // One row "%g" per custom wind direction angle (degrees).
  void Refill(const std::vector<double>& angles);

 protected:
  void OnOK() override {}
  void OnCancel() override {}

 private:
  // The engineer opens row i (the headless panel takes a choice in the list as the double click):
  // the custom direction i becomes the current wind case and the view is redrawn.
  void OnRowOpened();
};

namespace kvq::wind {

CDlgWindBarUDef& ShowWindBarPanel();
void CloseWindBarPanel();
CDlgWindDirection& ShowWindDirPanel();

}  // namespace kvq::wind
