/*
 * Runs an open-ended pick in the drawing and passes each confirmed selection to a callback,
 * reduced to the distinct wall parts its entities carry in their extended data.
 */
#include "specdef/picks/WallPartPicks.h"

#include "building/MemberKinds.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/Selection.h"
#include "host/XData.h"

namespace kvq::specdef {

namespace {

std::set<WallPart> PickedWallParts(const hoxSelection& selection) {
  std::set<WallPart> parts;
  for (hoxEntityId id : selection.ids()) {
    hoxXDataDict data;
    if (!GraphicFunc::GetXDataDictAt(id, data)) continue;
    const hoxXDataArray* qotar = data.GetXDataset(kQotarSet);
    // Index 1 holds the host id and index 2 the part; data without index 2 counts as part 0.
    if (!qotar || qotar->size() < 2) continue;
    parts.insert({qotar->at(1).I32(), qotar->size() > 2 ? qotar->at(2).I32() : 0});
  }
  return parts;
}

}  // namespace

void PickWallPartsUntilEnd(const std::function<void(const std::set<WallPart>&)>& routine) {
  const auto filter = hxcQotarCompare(kWallKind, 0);
  for (;;) {
    // Declared inside the loop so that a repeated attempt starts from an empty selection.
    hoxSelection selection;
    selection.SetFilter(filter);
    const int result = CommandFunc::GetEntitiesC(selection, L"");
    if (result == -1) continue;
    if (result != 0) return;
    routine(PickedWallParts(selection));
  }
}

}  // namespace kvq::specdef
