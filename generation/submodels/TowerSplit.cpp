/*
 * Works out from the tower data which sub-model each tower floor belongs to. SplitFloors finds the
 * starting tower floors; from each, SplitTowers walks down through the podium and up through the
 * tower, recording the floors with a signed sub-model number. The downward walk also yields the
 * height that sets how far the podium region is widened. Per-floor outlines come last, because
 * they are looked up through the signed entries.
 */
#include "generation/submodels/TowerSplit.h"

#include "building/ModelRelationExport.h"
#include "generation/calcinfo/TowerFloorWalks.h"
#include "services/GeometryHelpers.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

constexpr float kLeastPodiumWidening = 15000.0f;  // mm

// The tower numbers standing on a natural floor, in the tower data's order.
std::vector<int> TowersOf(int floor) {
  const StructureTowerInfo::CPTowPre* data = GetTowerData();
  // Floors count from 1 while the table counts from 0, so floor 1 reads entry 0; a floor outside
  // the table has no towers.
  if (floor < 1 || static_cast<std::size_t>(floor) > data->m_vFlrTow.size()) return {};
  std::vector<int> towers(std::max<std::size_t>(data->m_vFlrTow[static_cast<std::size_t>(floor - 1)].size(), 1), 0);
  towers.resize(static_cast<std::size_t>(StructureTowerInfo::GetFzTower(floor, towers.data())));
  return towers;
}

kvq::gen::PlanOutline OutlineOf(const StructureTowerInfo::STow& tower) {
  kvq::gen::PlanOutline outline;
  for (const kvq::tower::PlanPoint& point : tower.vPoly) {
    outline.x.push_back(point.x);
    outline.y.push_back(point.y);
  }
  return outline;
}

// The outline moved outward by distance; by the curve offset when the outline offset gives nothing.
kvq::gen::PlanOutline Widened(const kvq::gen::PlanOutline& outline, float distance) {
  kvq::gen::PlanOutline widened = outline;
  int count = widened.Count();
  OffsetPolygon(&count, widened.x.data(), widened.y.data(), distance);
  if (count == 0) {
    // The offset works in place, so the curve offset has to start again from the untouched
    // outline.
    widened = outline;
    count = widened.Count();
    OffsetPolygonByCurve(&count, widened.x.data(), widened.y.data(), distance);
  }
  widened.x.resize(static_cast<std::size_t>(count));
  widened.y.resize(static_cast<std::size_t>(count));
  return widened;
}

std::vector<std::pair<int, int>> SplitFloors(int floorCount) {
  std::vector<std::pair<int, int>> entries;
  for (int floor = 1; floor <= floorCount; ++floor) {
    std::vector<std::int32_t> below;
    if (StructModelRelationExport::RelDwFlr(floor, below) != 0) continue;
    const std::vector<int> towers = TowersOf(floor);
    // Towers 1 and 2 on floor 5 give (5, 1) and (5, 2); a floor with a single tower adds only what
    // CollectTowerBranches finds.
    if (towers.size() > 1)
      for (const int tower : towers) entries.emplace_back(floor, tower);
    for (const int tower : towers) CollectTowerBranches(StructureTowerInfo::GetSTow(floor, tower), entries);
  }
  return entries;
}

}  // namespace

namespace kvq::gen {

std::vector<int> TowerSplit::SubModels() const {
  std::set<int> numbers;
  for (const auto& [floor, tower] : splitFloors)
    if (const StructureTowerInfo::STow* split = StructureTowerInfo::GetSTow(floor, tower)) numbers.insert(split->nTow);
  return {numbers.begin(), numbers.end()};
}

bool HasSeveralTowers(int floorCount) {
  std::set<int> numbers;
  for (int floor = 1; floor <= floorCount; ++floor)
    for (const int tower : TowersOf(floor))
      if (const StructureTowerInfo::STow* record = StructureTowerInfo::GetSTow(floor, tower))
        numbers.insert(record->nTow);
  return numbers.size() >= 2;
}

TowerSplit SplitTowers(int floorCount) {
  TowerSplit split;
  split.splitFloors = SplitFloors(floorCount);
  for (const auto& [floor, tower] : split.splitFloors) {
    const StructureTowerInfo::STow* start = StructureTowerInfo::GetSTow(floor, tower);
    if (start == nullptr) continue;
    const int w = start->nTow;
    float height = 0.0f;
    TowerFloorList linked;
    CollectLinkedTowerFloors(floor, tower, height, linked, 0);
    // A height of 40000 with nTowH 4000 widens by 36000; 12000 with 3000 leaves 9000, which is
    // raised to 15000.
    const float widening = std::max(height - static_cast<float>(start->nTowH), kLeastPodiumWidening);
    for (const auto& below : linked) split.towerFloors.emplace(below, w);
    const PlanOutline outline = OutlineOf(*start);
    // When a sub-model has several split floors, the last one sets its region, while emplace below
    // keeps the first outline.
    split.podiumRegions[w] = Widened(outline, widening);
    split.ownOutlines.emplace(w, outline);
    // Without clearing, the podium floors would be entered again as the tower's own, with -w.
    linked.clear();
    CollectLinkedTowerFloors(floor, tower, height, linked, 1);
    for (const auto& above : linked) split.towerFloors.emplace(above, -w);
    split.towerFloors.emplace(std::make_pair(floor, tower), -w);
  }

  // Only negative entries count, so a shared podium floor never ties its tower number to a
  // sub-model. An entry (7, 3) with -2 maps tower 3 to sub-model 2, and the lowest floor decides.
  std::map<int, int> subModelOfTower;
  for (const auto& [key, value] : split.towerFloors)
    if (value < 0) subModelOfTower.emplace(key.second, -value);
  for (const auto& towers : GetTowerData()->m_vFlrTow)
    for (const auto& [number, record] : towers)
      if (const auto mapped = subModelOfTower.find(record.nTow); mapped != subModelOfTower.end())
        split.outlines[{record.nFlr, mapped->second}] = OutlineOf(record);
  return split;
}

}  // namespace kvq::gen
