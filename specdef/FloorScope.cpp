/*
 * Selects standard floors as ordered sets of 1-based numbers and runs a routine on them one by
 * one, making each floor current through the shared Relations() data before the routine is called.
 */
#include "specdef/FloorScope.h"
#include "specdef/RuleInputs.h"

#include "building/ModelRelationData.h"

namespace kvq::specdef {

int StandardFloorCount() {
  const ModelRelationData& relations = Relations();
  return relations.standardCount ? *relations.standardCount : 0;
}

std::set<int> UsedStandardFloors() {
  const ModelRelationData& relations = Relations();
  std::set<int> used;
  const int count = relations.naturalCount && relations.naturalToStandard ? *relations.naturalCount : 0;
  const int standardCount = StandardFloorCount();
  // Entries out of range are dropped and repeats merge: with 3 standard floors, a table of 1, 2,
  // 2, 0, 5 gives {1, 2}.
  for (int n = 1; n <= count; ++n)
    if (const int s = relations.naturalToStandard[n - 1]; s >= 1 && s <= standardCount) used.insert(s);
  return used;
}

std::set<int> ChosenStandardFloors(bool wholeBuilding) {
  std::set<int> floors;
  const int current = CurrentStandardFloor();
  for (int s = 1; s <= StandardFloorCount(); ++s)
    if (wholeBuilding || s == current) floors.insert(s);
  return floors;
}

void OnStandardFloors(const std::set<int>& floors, const std::function<void(int)>& routine) {
  ModelRelationData& relations = Relations();
  const int current = CurrentStandardFloor();
  for (int s : floors) {
    relations.ReadFlr(s);
    routine(s);
  }
  // 0 means no floor was current, so there is none to read back.
  if (current != 0) relations.ReadFlr(current);
}

void OnEveryStandardFloor(const std::function<void()>& routine) {
  OnStandardFloors(ChosenStandardFloors(true), [&](int) { routine(); });
}

}  // namespace kvq::specdef
