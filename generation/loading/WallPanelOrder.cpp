// The panels of each host wall in order along the wall.
#include "generation/loading/WallPanelOrder.h"

#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <utility>

namespace kvq::gen {

namespace {

using kvq::model::kTopI;
using kvq::model::kTopJ;

// Orders the ids (ascending on entry) along the wall by the shared top corners at the cuts.
void OrderAlongWall(const CPDataSS& store, std::vector<int32_t>& ids) {
  if (ids.size() < 2) return;
  const auto corner = [&store](int32_t id, int place) { return store.walls.Find(id)->corners[place]; };
  const auto startsAt = [&](int32_t node) {
    return std::find_if(ids.begin(), ids.end(), [&](int32_t id) { return corner(id, kTopI) == node; });
  };
  auto first = std::find_if(ids.begin(), ids.end(), [&](int32_t id) {
    return std::none_of(ids.begin(), ids.end(), [&](int32_t other) { return corner(other, kTopJ) == corner(id, kTopI); });
  });
  std::vector<int32_t> ordered;
  while (first != ids.end()) {
    const int32_t id = *first;
    ordered.push_back(id);
    ids.erase(first);
    first = startsAt(corner(id, kTopJ));
  }
  ordered.insert(ordered.end(), ids.begin(), ids.end());
  ids = std::move(ordered);
}

// The panels of the walls that pass the filter, each host wall's in order along it.
template <class Filter>
std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> PanelsAlong(const CPDataSS& store, Filter takes) {
  std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> panels;
  for (const auto& [id, wall] : store.walls)
    if (takes(wall)) panels[{wall.floor, wall.numberOnFloor}].push_back(id);
  for (auto& [wall, ids] : panels) OrderAlongWall(store, ids);
  return panels;
}

}  // namespace

std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> WallPanelsAlongWalls(const CPDataSS& store) {
  return PanelsAlong(store, [](const CPWA&) { return true; });
}

std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> WallPanelsAlongWallsOf(const CPDataSS& store,
                                                                                    int32_t floor) {
  return PanelsAlong(store, [floor](const CPWA& wall) { return wall.floor == floor; });
}

float WallPartLength(const CPWA& wall, int part) {
  if (part == 1) return wall.openingStart;
  if (part == 2) return wall.PlanLength() - wall.openingStart - wall.openingWidth;
  return wall.PlanLength();
}

}  // namespace kvq::gen
