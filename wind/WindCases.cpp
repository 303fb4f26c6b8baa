// The wind cases an automatic run works on, and the tower tables of the wind pressures.
#include "wind/Wind.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "core/ProcessState.h"
#include "host/HostApp.h"
#include "services/HostModelLink.h"
#include "services/NaturalFloors.h"
#include "tower/Tower.h"
#include "wind/WindCodeParameters.h"

#include <algorithm>

namespace {

int Parameter(int number) { return kvqGetPvel(number)->Int(); }

// The case lists of a run, each with one list per natural floor (existing ones keep their loads).
void PrepareCaseLists(SpecialWindData& data, std::size_t floors) {
  auto prepare = [&](int caseId, bool memberLoads) {
    data.NodeLoads[caseId].resize(floors);
    if (memberLoads) data.MemberLoads[caseId].resize(floors);
  };
  if (QGetBuildingCodeType() == 2 && Parameter(223) == 0) {
    for (int group = 0; group < 8; ++group)
      for (int sub = 0; sub < 3; ++sub) prepare(411 + 10 * group + sub, true);
    return;
  }
  const int extraDirections = std::max(0, Parameter(216));
  for (int caseId = 101; caseId <= 104 + extraDirections; ++caseId) prepare(caseId, true);
  for (int caseId = 101; caseId <= 104; ++caseId) {
    if (Parameter(207) != 0) prepare(caseId + 100, false);
    if (Parameter(222) != 0) prepare(caseId + 200, false);
  }
}

// On a spatial top floor the towers reach as high as the joints of the last standard floor.
void RaiseTowerTopsToSpatialRoof(kvq::wind::TowerWindTables& tables) {
  const int top = kvq::services::NaturalFloorCount();
  ModelRelationData* model = Get();
  if (top < 1 || !kvq::services::IsSpatialNaturalFloor(top) || model->standardCount == nullptr) return;
  model->ReadFlr(*model->standardCount);
  for (const kvqhost::HostJoint& joint : model->joints) {
    std::int32_t tower = 0;
    if (tables.elevations.size() == 1) {
      tower = tables.elevations.begin()->first;
    } else {
      tower = StructureTowerInfo::GetJDTower(top, joint.id);
      if (StructureTowerInfo::GetSTow(top, tower) == nullptr || tables.elevations.count(tower) == 0) continue;
    }
    float& towerTop = tables.elevations[tower][1];
    towerTop = std::max(towerTop, static_cast<float>(joint.dz));
  }
}

}  // namespace

void InitWindCases(SpecialWindData* data) {
  kvq::wind::RearmWindParameterReports();
  const int floors = kvq::services::NaturalFloorCount();
  if (floors < 1) return;
  data->NodeLoads.clear();
  const auto memberLoads = data->MemberLoads;
  for (auto& [caseId, floorLoads] : data->MemberLoads)
    for (std::size_t f = 0; f < floorLoads.size(); ++f)
      if (data->PortalFrameFloors.count(kvq::services::NaturalFloorId(static_cast<int>(f + 1))) == 0)
        floorLoads[f].clear();
  for (const auto& [caseId, floor, member] : data->UserMemberLoadKeys) {
    auto kept = memberLoads.find(caseId);
    auto current = data->MemberLoads.find(caseId);
    if (floor < 1 || kept == memberLoads.end() || current == data->MemberLoads.end()) continue;
    const auto index = static_cast<std::size_t>(floor - 1);
    if (index >= kept->second.size() || index >= current->second.size()) continue;
    auto load = kept->second[index].find(member);
    if (load != kept->second[index].end()) current->second[index][member] = load->second;
  }
  PrepareCaseLists(*data, static_cast<std::size_t>(floors));
  switch (Parameter(603)) {
    case 60302: data->CalcMethod = 2; break;
    case 60303: data->CalcMethod = 1; break;
    case 60305: data->CalcMethod = 3; break;
    default: break;
  }
  data->TowerWidths.clear();
  BuildTowerWindTables(data->BuildingBase, data->BuildingHeight, data->TowerElevations, data->TowerWidths,
                       data->TowerMeanWidths);
}

namespace kvq::wind {

TowerWindTables& ModuleTowerWindTables() {
  static TowerWindTables tables;
  return tables;
}

namespace {
const kvq::core::ResetRegistration kResetTables(L"tower wind tables", kvq::core::ResetOrder::kModule,
                                                [] { ModuleTowerWindTables() = TowerWindTables(); });
}  // namespace

}  // namespace kvq::wind

void SpecialWind::PreCalcWk() {
  kvq::wind::RearmWindParameterReports();
  if (Parameter(206) == 0) return;
  ModelRelationData* model = Get();
  const int current = model->currentFloor ? *model->currentFloor : 0;
  kvq::services::ReadModelHeader();
  GetTowerData()->LoadTowerData();
  kvq::wind::TowerWindTables& tables = kvq::wind::ModuleTowerWindTables();
  BuildTowerWindTables(tables.base, tables.height, tables.elevations, tables.widths, tables.meanWidths);
  RaiseTowerTopsToSpatialRoof(tables);
  if (Parameter(225) == 0 && tables.meanWidths.size() == 1) {
    const auto& widths = tables.meanWidths.begin()->second;
    kvq::services::SetParameter(226, static_cast<float>(widths[0] * 0.001));
    kvq::services::SetParameter(227, static_cast<float>(widths[1] * 0.001));
  }
  if (current > 0) model->ReadFlr(current);
}
