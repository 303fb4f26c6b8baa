#include "output/designdata/FloorLayer.h"

#include "output/designdata/BuildContext.h"
#include "output/designdata/MemberRules.h"

#include "building/BuildingModel.h"
#include "building/ModelRelationData.h"
#include "building/LayerParameterPlaces.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "services/LogManager.h"
#include "specrecords/SpecialDefinitions.h"

#include <set>
#include <string>

namespace layer = kvqhost::layerpara;

namespace kvq::output {

int32_t FloorLayerValue(int standardFloor, int place) {
  const ModelRelationData& relations = *Get();
  if (relations.project == nullptr || standardFloor < 1 ||
      standardFloor > static_cast<int>(relations.project->standardFloors.size()) || place < 0)
    return kUnsetLayerValue + 1;
  const std::vector<int32_t>& values = relations.project->standardFloors[standardFloor - 1].layerPara;
  return place < static_cast<int>(values.size()) ? values[place] : kUnsetLayerValue + 1;
}

RebarLevelPlaces FloorRebarLevelPlaces(int kind) {
  switch (kind) {
    case kBeamKind: return {layer::kBeamBars, layer::kBeamStirrups};
    case kWallKind: return {layer::kWallBars, layer::kWallHorizontalBars};
    default: return {layer::kColumnBars, layer::kColumnTies};  // columns and braces
  }
}

namespace {

bool GivesLevels(int standardFloor, int kind) {
  const RebarLevelPlaces places = FloorRebarLevelPlaces(kind);
  return IsRebarLevel(FloorLayerValue(standardFloor, places.main)) &&
         IsRebarLevel(FloorLayerValue(standardFloor, places.stirrup));
}

}  // namespace

std::vector<int> FloorsWithoutRebarLevels(const BuildContext& context) {
  std::set<int> floors;
  const std::vector<DsdFloorGroup>& groups = context.set.FloorGroups;
  for (int floor = 1; floor <= static_cast<int>(groups.size()); ++floor) {
    const DsdFloorGroup& group = groups[floor - 1];
    const int standard = context.StandardFloor(floor);
    const bool beams = !group.Beams.empty() || !group.WallBeams.empty();
    const bool columns = !group.Columns.empty() || !group.Braces.empty();
    if ((beams && !GivesLevels(standard, kBeamKind)) || (columns && !GivesLevels(standard, kColumnKind)) ||
        (!group.Walls.empty() && !GivesLevels(standard, kWallKind)))
      floors.insert(standard);
  }
  return {floors.begin(), floors.end()};
}

void ReportFloorsWithoutRebarLevels(const BuildContext& context) {
  const std::vector<int> floors = FloorsWithoutRebarLevels(context);
  if (floors.empty()) return;
  std::wstring list;
  for (const int floor : floors) list += (list.empty() ? L"" : L", ") + std::to_wstring(floor);
  LogWarning(LoadResString(kStrDesignDataFloorsWithoutRebarLevels), list.c_str());
}

}  // namespace kvq::output
