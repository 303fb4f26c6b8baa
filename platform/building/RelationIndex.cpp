#include "building/RelationIndex.h"

#include <algorithm>

namespace kvqhost {

std::vector<std::int32_t> RelatedFloorsBelow(const BuildingModel& model, int n) {
  if (n < 1 || static_cast<std::size_t>(n) > model.naturalFloors.size()) return {};
  const auto given = model.relations.floorsBelow.find(n);
  if (given != model.relations.floorsBelow.end()) return given->second;
  return n > 1 ? std::vector<std::int32_t>{n - 1} : std::vector<std::int32_t>();
}

RelationIndex IndexRelations(const BuildingModel& model) {
  RelationIndex index;
  const int count = static_cast<int>(model.naturalFloors.size());
  index.floorsAbove.resize(model.naturalFloors.size());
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
