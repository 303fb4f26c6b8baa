#pragma once
// What the custom delete offers and does: per family of definitions the properties the engineer
// may tick, each with the reset of its fields to the default a new record holds and, for a
// property stored apart from the record, the per-entity property it removes. The one table fills
// the dialog's tree and runs the delete. Properties are recognised by their text within their
// family.
#include "mfc/CString.h"
#include "specdef/dialogs/FamilyFloorDialog.h"

#include <map>
#include <set>
#include <vector>

namespace kvq::specdef {

// Per family text, the texts of the properties ticked under it (empty: the family alone).
using DeleteChoice = std::map<CString, std::set<CString>>;

// The families and their properties, in the order the tree shows them.
std::vector<TreeFamily> CustomDeleteFamilies();

// On every floor, in order, each chosen family in text order: every member of the family on that
// floor is read, its chosen properties are reset, it is written back, and the chosen properties
// stored apart are removed. A family ticked alone rewrites its members unchanged. The floor
// current before is current again afterwards.
void DeleteChosenDefinitions(const std::vector<int>& floors, const DeleteChoice& choice);

}  // namespace kvq::specdef
