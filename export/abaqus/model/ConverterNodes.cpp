// Export nodes, floor and tower bookkeeping and per-floor numbering of the ABAQUS model converter.
#include "export/abaqus/model/FeaInfoReader.h"

#include "building/Parameters.h"
#include "model/BarElement.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/GeometryHelpers.h"
#include "services/Invariant.h"
#include "tower/Tower.h"

#include <algorithm>
#include <array>

namespace kvq::abaqus {

namespace {

// Analysis parameter: the live-load mass factor ψ.
constexpr int kLiveMassFactorParameter = 309;
constexpr int kIdsPerFloor = 1000000;
constexpr int kLastFloorSlot = kExportFloorSlots - 1;

bool FloorHasSlot(int floor) { return floor >= 0 && floor < kExportFloorSlots; }

template <class List>
void AppendOnce(List& list, int value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

void FeaInfoReader::AddFloorTower(DataModel& model, int floor, int tower) const {
  if (floor < 1 || tower < 1) return;
  if (!model.m_mapFloorTowerPair.emplace(DataModel::IntPair{floor, tower}, 1).second) return;
  model.m_mapFloorTowers[floor].push_back(tower);
  model.m_mapTowerFloors[tower].push_back(floor);
}

void FeaInfoReader::LinkTowerFloors(DataModel& model) const {
  for (const auto& [tower, floors] : model.m_mapTowerFloors) {
    for (int floor : floors) {
      DataModel::IntPair below{0, 0};
      const StructureTowerInfo::STow* record = StructureTowerInfo::GetSTow(floor, tower);
      if (record != nullptr && !record->vDownTow.empty())
        below = {record->vDownTow.front().floor, record->vDownTow.front().tower};
      model.m_mapFloorTower.emplace(DataModel::IntPair{floor, tower}, below);
    }
  }
}

int FeaInfoReader::AddExportNode(DataModel& model, const CPDataSS& store, const CPJD& node) const {
  DmNode record;
  record.id = node.id;
  record.floor = node.floor;
  record.tower = node.tower;
  record.floorNode = node.floorLevelMark;
  const Point3f at = store.GetNodeCoord(node.id);
  record.x = at.x;
  record.y = at.y;
  record.z = at.z;
  const float liveFactor = kvqGetPvel(kLiveMassFactorParameter)->Float();
  const float mass = (node.deadTotal + liveFactor * node.liveTotal) * 0.1f;
  record.mass = node.rigidFloor < 0 || mass < 0 ? 0.0f : mass;
  record.analysisValue = node.nodeValue;
  record.massControl = node.rigidFloor;
  record.partner = node.replacementNode;
  AddFloorTower(model, node.floor, node.tower);

  const bool freeSupport = node.kind == kSupportNode && store.nodeConstraints.contains(node.id);
  const bool restrained = (node.kind == kSupportNode && !freeSupport) || node.kind == kWallBottomSupportNode ||
                          (model.m_bBasementFixed != 0 && node.floor <= model.m_nBasementFloors);
  if (restrained) model.m_mapFixedNode.emplace(node.id, 1);
  if (node.kind == kBasementNode) model.m_mapKind4Node.emplace(node.id, 1);
  model.m_mapNode.emplace(node.id, record);
  return node.id;
}

int FeaInfoReader::EnsureExportNode(DataModel& model, const CPDataSS& store, int id) const {
  if (model.m_mapNode.contains(id)) return 1;
  const CPJD* node = store.FindNode(id);
  if (node == nullptr) return 0;
  AddExportNode(model, store, *node);
  return 1;
}

int FeaInfoReader::NewExportNode(DataModel& model, double x, double y, double z, int floor, int tower) const {
  if (!KVQ_VERIFY(FloorHasSlot(floor), kStrAbaqusFloorOutOfRange, floor, kLastFloorSlot)) return 0;
  int& counter = model.m_arrFloorMaxNode[static_cast<std::size_t>(floor)];
  // A number an export node holds already (a table behind the model) is passed over: a new node
  // never takes over another's id.
  do ++counter;
  while (model.m_mapNode.contains(floor * kIdsPerFloor + counter));
  DmNode record;
  record.id = floor * kIdsPerFloor + counter;
  record.floor = floor;
  record.tower = tower;
  record.x = x;
  record.y = y;
  record.z = z;
  AddFloorTower(model, floor, tower);
  model.m_mapNode.emplace(record.id, record);
  return record.id;
}

void FeaInfoReader::AddExportNodes(DataModel& model, const CPDataSS& store, std::vector<int>& ids) const {
  for (int id : ids)
    if (!model.m_mapNode.contains(id))
      if (const CPJD* node = store.FindNode(id)) AddExportNode(model, store, *node);
  ids.clear();
}

void FeaInfoReader::EnsureFlaggedNodes(DataModel& model, const CPDataSS& store) const {
  if (model.m_vecNodeFlagA.size() != model.m_vecNodeFlagB.size()) return;
  for (std::size_t i = 0; i < model.m_vecNodeFlagB.size(); ++i)
    if (model.m_vecNodeFlagB[i] == 1) EnsureExportNode(model, store, model.m_vecNodeFlagA[i]);
}

void FeaInfoReader::InitFloorNumbering(const CPDataSS& store, DataModel& model) const {
  // The tables end at floor 299; the numbers of a higher floor cannot be kept.
  KVQ_VERIFY(store.floorCount <= kLastFloorSlot, kStrAbaqusFloorOutOfRange, store.floorCount, kLastFloorSlot);
  const int lastFloor = std::clamp(store.floorCount, 0, kLastFloorSlot);
  model.m_arrFloorMaxNode.fill(0);
  ::MaxNodeIndexPerFloor(store.nodes, lastFloor, model.m_arrFloorMaxNode.data());
  std::array<int, kExportFloorSlots> beams{}, columns{}, braces{};
  ::MaxNodeIndexPerFloor(store.beamElements, lastFloor, beams.data());
  ::MaxNodeIndexPerFloor(store.columnElements, lastFloor, columns.data());
  ::MaxNodeIndexPerFloor(store.braceElements, lastFloor, braces.data());
  for (std::size_t f = 0; f < model.m_arrFloorMaxElem.size(); ++f)
    model.m_arrFloorMaxElem[f] = std::max({beams[f], columns[f], braces[f]});
}

int FeaInfoReader::NextFloorElementNumber(DataModel& model, int floor) const {
  if (!KVQ_VERIFY(FloorHasSlot(floor), kStrAbaqusFloorOutOfRange, floor, kLastFloorSlot)) return 0;
  return floor * kIdsPerFloor + ++model.m_arrFloorMaxElem[static_cast<std::size_t>(floor)];
}

}  // namespace kvq::abaqus
