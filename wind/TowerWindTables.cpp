// The tower wind tables: where the building starts and how tall it is, each tower's base and top
// elevation, the widths each tower shows the two wind axes on every floor above the basements, and
// the mean of those widths over the tower's floors.
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "services/NaturalFloors.h"
#include "tower/Tower.h"
#include "wind/TowerFloorWind.h"
#include "wind/WindGeometry.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace {

using namespace kvq::services;

constexpr int kBasementFloorsParameter = 106;
constexpr int kCrossWindParameter = 207;
constexpr int kTorsionParameter = 222;
constexpr int kBeamKind = 12;

bool IsBasement(int floor) { return floor <= kvqGetPvel(kBasementFloorsParameter)->Int(); }

// Makes the standard floor of a natural floor current; false when it has none.
bool ReadStandardFloorOf(int floor) {
  const int standard = NaturalFloorStandard(floor);
  if (standard < 1) return false;
  Get()->ReadFlr(standard);
  return true;
}

// The highest end-height value (mm) of the beams of a natural floor: how far its roof beams rise
// above the floor's top; 0 without beams.
double BeamRaise(int floor) {
  if (!ReadStandardFloorOf(floor)) return 0;
  const int count = static_cast<int>(Get()->beams.size());
  if (count == 0) return 0;
  int raise = std::numeric_limits<int>::lowest();
  for (int beam = 1; beam <= count; ++beam) {
    int heightI = 0, heightJ = 0;
    if (kvqGetGJHHAll(kBeamKind, beam, &heightI, &heightJ) == 0) continue;
    raise = std::max({raise, heightI, heightJ});
  }
  return raise == std::numeric_limits<int>::lowest() ? 0 : raise;
}

// The towers of a natural floor in ascending number; tower 0 for a floor without towers.
std::vector<int> TowersOn(int floor) {
  std::vector<int> towers;
  const auto& floors = GetTowerData()->m_vFlrTow;
  if (floor >= 1 && static_cast<std::size_t>(floor) <= floors.size())
    for (const auto& entry : floors[static_cast<std::size_t>(floor) - 1]) towers.push_back(entry.first);
  if (towers.empty()) towers.push_back(0);
  return towers;
}

// What the walk over the floors gathers of one tower.
struct TowerSpan {
  std::optional<float> base;  // m
  float top = 0;              // m
  int topFloor = 0;
  std::vector<std::array<float, 2>> widths;  // mm, one per floor above the basements
};

}  // namespace

void BuildTowerWindTables(float& base, float& height, TowerElevationTable& elevations, TowerWidthTable& widths,
                          TowerMeanWidthTable& meanWidths) {
  ModelRelationData* model = Get();
  const int floors = NaturalFloorCount();
  const int current = model->currentFloor ? *model->currentFloor : 0;
  base = 0;
  height = 0;
  elevations.clear();
  meanWidths.clear();
  if (floors < 1) return;

  double buildingBase = NaturalFloorBase(1) * 1000;
  int topFloor = 1;
  for (int f = 1; f <= floors; ++f) {
    if (IsBasement(f)) buildingBase = kvq::wind::FloorTopMm(f);
    if (kvq::wind::FloorTopMm(f) > kvq::wind::FloorTopMm(topFloor)) topFloor = f;
  }
  base = static_cast<float>(buildingBase);
  height = static_cast<float>(BeamRaise(topFloor) + kvq::wind::FloorTopMm(topFloor) - buildingBase);

  std::map<int, TowerSpan> spans;
  for (int f = 1; f <= floors; ++f) {
    const bool basement = IsBasement(f);
    const bool readable = !basement && ReadStandardFloorOf(f);
    for (const int tower : TowersOn(f)) {
      auto [entry, first] = spans.try_emplace(tower);
      TowerSpan& span = entry->second;
      if (first && tower != 0) {
        kvq::wind::TowerTopSearch(f, tower, span.top, span.topFloor);
      } else if (first) {
        span.top = static_cast<float>(kvq::wind::FloorTopMm(topFloor) * 0.001);
        span.topFloor = topFloor;
      }
      if (basement) continue;
      if (!span.base && tower != 0) {
        span.base = kvq::wind::TowerBaseElevation(f, tower);
      } else if (!span.base) {
        double lowest = std::numeric_limits<double>::max();
        for (int g = 1; g <= floors; ++g)
          if (!IsBasement(g) && !IsSpatialNaturalFloor(g)) lowest = std::min(lowest, NaturalFloorBase(g));
        if (lowest != std::numeric_limits<double>::max()) span.base = static_cast<float>(lowest);
      }
      const std::array<double, 2> extents = readable ? kvq::wind::TowerExtents(f, tower) : std::array<double, 2>{};
      const std::array<float, 2> floorWidths = {static_cast<float>(extents[0]), static_cast<float>(extents[1])};
      widths[{f, tower}] = floorWidths;
      span.widths.push_back(floorWidths);
    }
  }

  const bool meansWanted = kvqGetPvel(kTorsionParameter)->Int() != 0 || kvqGetPvel(kCrossWindParameter)->Int() != 0;
  for (const auto& [tower, span] : spans) {
    if (meansWanted && !span.widths.empty()) {
      double sum[2] = {0, 0};
      for (const auto& w : span.widths) sum[0] += w[0], sum[1] += w[1];
      const auto n = static_cast<double>(span.widths.size());
      meanWidths[tower] = {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n)};
    }
    if (!span.base || span.topFloor == 0) continue;
    elevations[tower] = {static_cast<float>(*span.base * 1000.0),
                         static_cast<float>(span.top * 1000.0 + BeamRaise(span.topFloor))};
  }
  if (current > 0) model->ReadFlr(current);
}
