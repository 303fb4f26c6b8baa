#include "specdef/dialogs/CustomDeleteDialog.h"

#include "specdef/FloorScope.h"
#include "specdef/dialogs/CustomDeleteTable.h"

using namespace kvq::specdef;

CDlgSpecCustDel::CDlgSpecCustDel(CWnd* parent) : FamilyFloorDialog(kTemplateId, parent) {}

// The list offers the standard floors that natural floors use, the current one too.
BOOL CDlgSpecCustDel::OnInitDialog() {
  FamilyFloorDialog::OnInitDialog();
  FillTree(CustomDeleteFamilies());
  const std::set<int> used = UsedStandardFloors();
  FillFloorList({used.begin(), used.end()});
  return TRUE;
}

void CDlgSpecCustDel::OnOK() {
  const std::vector<int> floors = TickedFloors();
  if (!floors.empty()) {
    DeleteChoice choice;
    for (const auto& [family, properties] : TickedProperties())
      choice[family].insert(properties.begin(), properties.end());
    DeleteChosenDefinitions(floors, choice);
  }
  CDialog::OnOK();
}
