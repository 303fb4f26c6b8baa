// Infill walls of a floor, when they take part in the analysis: each one a wall panel on the grid
// line of the member that carries it, with its own thickness and a material made from its two
// material values, numbered -1, -2, ... by its place in the host's list. Their chains come first.
#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/InfillWallChains.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/MemberDefinitions.h"
#include "generation/loading/WallPanels.h"
#include "model/AnalysisIds.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/Wall.h"

namespace kvq::gen {

namespace {

constexpr int kInfillWallsParameter = 680;
constexpr std::size_t kInfillMaterialValues = 11;
// The record's modulus and Poisson's ratio go to the places a user-defined material reads them from.
constexpr std::size_t kFirstMaterialValue = 2;

// The opening the infill wall names (a number of the floor's opening table), 0 none.
HostOpeningPlace InfillOpening(int32_t number) {
  const ModelRelationData* host = Get();
  if (number < 1 || static_cast<std::size_t>(number) > host->openings.size()) return {};
  const kvqhost::HostOpening& opening = host->openings[static_cast<std::size_t>(number - 1)];
  HostOpeningPlace place{opening.position, opening.sill, 0, 0};
  if (host->openingSections != nullptr && opening.sect >= 1 && opening.sect <= host->openingSectionCount) {
    place.width = host->openingSections[opening.sect - 1].width;
    place.height = host->openingSections[opening.sect - 1].height;
  }
  return place;
}

CPMat* InfillMaterial(CPDataSS& store, const kvqhost::HostInfillWall& record) {
  CPMat material;
  material.kind = CPMat::kUserDefined;
  material.properties.assign(kInfillMaterialValues, 0.0);
  material.properties[kFirstMaterialValue] = record.elasticModulus;
  material.properties[kFirstMaterialValue + 1] = record.poissonRatio;
  const int32_t id = store.AddMaterial(material);
  const auto stored = store.materials.find(id);
  return stored == store.materials.end() ? nullptr : &stored->second;
}

void LoadInfillWall(CPProcSS& pipeline, StructureLoading& run, const kvqhost::HostInfillWall& record, int32_t number) {
  if (record.carrierId == 0) return;
  int carrierFloor = 0, kind = 0, member = 0, gridNumber = 0;
  if (!kvqGetGJById(record.carrierId, &carrierFloor, &kind, &member, &gridNumber) || gridNumber < 1 ||
      static_cast<std::size_t>(gridNumber) > Get()->grids.size())
    return;
  const FloorLoading& floor = run.current;
  const ModelRelationData* host = Get();
  const kvqhost::HostGrid& grid = host->grids[static_cast<std::size_t>(gridNumber - 1)];
  const JointTower& towerI = floor.jointTowers[static_cast<std::size_t>(grid.jointI - 1)];
  const JointTower& towerJ = floor.jointTowers[static_cast<std::size_t>(grid.jointJ - 1)];
  PanelRequest request;
  request.jointI = grid.jointI;
  request.jointJ = grid.jointJ;
  request.grid = gridNumber;
  if (grid.axis >= 1 && static_cast<std::size_t>(grid.axis) <= host->axes.size() &&
      host->axes[static_cast<std::size_t>(grid.axis - 1)].IsArc())
    request.centre = -host->axes[static_cast<std::size_t>(grid.axis - 1)].first;
  request.topI = static_cast<float>(record.topI + towerI.top);
  request.topJ = static_cast<float>(record.topJ + towerJ.top);
  request.bottomI = static_cast<float>(record.bottom + towerI.bottom);
  request.bottomJ = static_cast<float>(record.bottom + towerJ.bottom);
  // Infill walls stand on the floor the host gives for the floor's first wall.
  request.floorBelow = floor.wallFloorsBelow.empty() ? 0 : floor.wallFloorsBelow.front();
  WallPanel panel;
  if (!BuildWallPanel(pipeline, run, request, panel)) return;

  CPDataSS& store = *pipeline.data;
  CPWA wall;
  wall.id = FreeWallId(store, floor.floor, panel.topLine);  // never in place of a wall
  wall.floor = floor.floor;
  wall.tower = towerI.tower;
  wall.numberOnFloor = number;
  wall.hostEntityId = record.id;
  wall.thickness = static_cast<int32_t>(record.thickness);
  double planLength = 0.0;
  kvqGetd12(gridNumber, &planLength);
  PlacePanel(panel,
             KeptOpening(InfillOpening(record.firstOpening), static_cast<int32_t>(record.bottom),
                         TowerStoreyExcess(run, grid.jointI), planLength),
             wall);
  CPWA& stored = *store.walls.Find(store.AddWall(wall));
  stored.material = InfillMaterial(store, record);
  AssignConstructionStep(pipeline, stored, floor.hostFloorId);
}

}  // namespace

void LoadFloorInfillWalls(CPProcSS& pipeline, StructureLoading& run) {
  if (kvqGetPvel(kInfillWallsParameter)->Int() == 0) return;
  BuildInfillWallChains(pipeline, run.current.floor);
  int count = 0;
  const kvqhost::HostInfillWall* records = nullptr;
  kvqGetFillWalls(&count, &records);
  for (int k = 0; records != nullptr && k < count; ++k) LoadInfillWall(pipeline, run, records[k], -(k + 1));
}

}  // namespace kvq::gen
