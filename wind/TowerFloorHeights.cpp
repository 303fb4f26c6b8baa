#include "services/NaturalFloors.h"
#include "tower/Tower.h"
#include "wind/TowerFloorWind.h"

namespace kvq::wind {

double FloorTopMm(int floor) {
  return kvq::services::NaturalFloorBase(floor) * 1000 + kvq::services::NaturalFloorHeight(floor);
}

float HeightInTower(const SpecialWindData& data, int floor, int tower) {
  const auto found = data.TowerElevations.find(tower);
  if (found == data.TowerElevations.end()) return static_cast<float>(FloorTopMm(floor) - data.BuildingBase);
  // A tower that has no record on the floor is taken at the floor's top.
  float bottom = 0, top = static_cast<float>(FloorTopMm(floor) * 0.001);
  StructureTowerInfo::GetTowerQ(floor, tower, bottom, top);
  return static_cast<float>(top * 1000.0 - found->second[0]);
}

float StoreyHeightInTower(int floor, int tower) {
  const StructureTowerInfo::STow* record = StructureTowerInfo::GetSTow(floor, tower);
  return static_cast<float>(record != nullptr ? record->nTowH : kvq::services::NaturalFloorHeight(floor));
}

}  // namespace kvq::wind
