#include "specdef/dialogs/CustomDeleteDialog.h"

#include "building/ModelRelationData.h"
#include "specdef/RuleInputs.h"
#include "specdef/dialogs/CustomDeleteTable.h"

using namespace kvq::specdef;

CDlgSpecCustDel::CDlgSpecCustDel(CWnd* parent) : FamilyFloorDialog(kTemplateId, parent) {}

// The list offers the standard floors that natural floors use, the current one too.
BOOL CDlgSpecCustDel::OnInitDialog() {
  CDialog::OnInitDialog();
  FillTree(CustomDeleteFamilies());
  const ModelRelationData& relations = Relations();
  std::vector<int> floors;
  const int count = relations.standardCount ? *relations.standardCount : 0;
  for (int floor = 1; floor <= count; ++floor)
    if (FirstNaturalFloor(floor) != 0) floors.push_back(floor);
  FillFloorList(floors);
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
