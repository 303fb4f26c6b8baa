/*
 * Finds the lower floors related to a floor, from the model's list or else the floor before it,
 * and inverts those answers once into the upper floors of each lower floor.
 */
#include "building/RelationIndex.h"

#include <algorithm>

namespace kvqhost {

std::span<const std::int32_t> RelatedFloorsBelowInPlace(const BuildingModel& model, int n, std::int32_t& previous) {
  if (n < 1 || static_cast<std::size_t>(n) > model.naturalFloors.size()) return {};
  // A list the model gives wins even when it is empty; the default is used only where there is no
  // entry.
  if (const auto given = model.relations.floorsBelow.find(n); given != model.relations.floorsBelow.end())
    return given->second;
  previous = n - 1;
  return n > 1 ? std::span<const std::int32_t>(&previous, 1) : std::span<const std::int32_t>();
}

std::vector<std::int32_t> RelatedFloorsBelow(const BuildingModel& model, int n) {
  std::int32_t previous = 0;
  const std::span<const std::int32_t> floors = RelatedFloorsBelowInPlace(model, n, previous);
  return {floors.begin(), floors.end()};
}

RelationIndex IndexRelations(const BuildingModel& model) {
  RelationIndex index;
  const int count = static_cast<int>(model.naturalFloors.size());
  index.floorsAbove.resize(model.naturalFloors.size());
  // Ascending n keeps each list sorted and any duplicate at its back: floor 5 giving {3, 4, 3}
  // adds 5 once to slots 2 and 3.
  for (int n = 1; n <= count; ++n)
    for (const std::int32_t below : RelatedFloorsBelow(model, n)) {
      if (below < 1 || below >= n) continue;
      std::vector<std::int32_t>& above = index.floorsAbove[static_cast<std::size_t>(below - 1)];
      if (above.empty() || above.back() != n) above.push_back(n);  // a floor listed twice counts once
    }
  for (const JointMapEntry& e : model.relations.jointMap)
    index.jointMap.emplace(std::make_tuple(e.floor, e.joint, e.otherFloor), e.otherJoint);
  return index;
}

}  // namespace kvqhost
