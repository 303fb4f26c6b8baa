// The automatic wind of one natural floor: each tower of the floor is loaded from the engineer's
// tower force table where it has a row, else by the calculation method of the run, and then its
// petrochemical devices are loaded.
#include "building/ModelRelationData.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/NaturalFloors.h"
#include "tower/Tower.h"
#include "wind/FloorWind.h"
#include "wind/WindCodeParameters.h"
#include "wind/WindLog.h"

#include <algorithm>

namespace kvq::wind {

namespace {

constexpr int kTowerTableParameter = 223;
constexpr int kWindwardOutline = 1;
constexpr int kNodeCloud = 2;
constexpr int kSpatialMembers = 3;

std::vector<int> FloorTowers(int floor) {
  const StructureTowerInfo::CPTowPre* towerData = GetTowerData();
  const std::size_t listed = floor >= 1 && static_cast<std::size_t>(floor) <= towerData->m_vFlrTow.size()
                                 ? towerData->m_vFlrTow[static_cast<std::size_t>(floor) - 1].size()
                                 : 0;
  std::vector<int> towers(std::max<std::size_t>(listed, 1), 0);
  towers.resize(static_cast<std::size_t>(StructureTowerInfo::GetFzTower(floor, towers.data())));
  return towers;
}

int MethodOf(const SpecialWindData& data, int floor, const WindRun& run) {
  if (Get()->FloorPetroDevice(floor) != 0) return kNodeCloud;
  if (run.buildingCode == 2 && data.CalcMethod == kSpatialMembers) return kNodeCloud;
  return data.CalcMethod;
}

}  // namespace

void FloorAutoWind(SpecialWindData& data, int floor, const WindRun& run) {
  const int standard = kvq::services::NaturalFloorStandard(floor);
  if (standard > 0) Get()->ReadFlr(standard);
  const std::set<int> upperJoints = UpperJointIds();
  const float deviceFactor = FloorDeviceFactor();
  const std::vector<float> directions = ProjectWindDirections();
  ReportUnconnectedDevices(floor);
  const std::vector<int> towers = FloorTowers(floor);
  for (std::size_t p = 0; p < towers.size(); ++p) {
    const int tower = towers[p];
    if (StructureTowerInfo::GetSTow(floor, tower) == nullptr) continue;
    WriteWindLog(LoadResString(kStrWindLogTower), static_cast<int>(p) + 1);
    const TowerOnFloor t{data, run, floor, tower, static_cast<int>(p), directions, upperJoints, deviceFactor};
    if (AnalysisInt(kTowerTableParameter) != 0) {
      if (const std::optional<std::vector<float>> row = TowerTableRow(floor, tower)) {
        TableWind(t, *row);
        continue;
      }
    }
    bool devices = true;
    switch (MethodOf(data, floor, run)) {
      case kWindwardOutline:
        if (!WindwardOutlineWind(t)) devices = NodeCloudWind(t);
        break;
      case kNodeCloud: devices = NodeCloudWind(t); break;
      case kSpatialMembers: devices = SpatialMemberWind(t); break;
      default: break;
    }
    if (devices) LoadTowerDevices(data, floor, tower, directions);
  }
}

}  // namespace kvq::wind
