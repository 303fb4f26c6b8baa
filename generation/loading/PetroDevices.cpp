// Petrochemical devices: equipment standing at a joint. Each gets a node of its own above the
// joint's node, its dead, live and wind loads there, and rigid bars to the joints that carry it.
#include "building/KvqDefinitions.h"
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElementMaterials.h"
#include "generation/loading/FloorMembers.h"
#include "generation/loading/JointNodes.h"
#include "generation/loading/SkinsAndDevices.h"
#include "generation/loads/LoadRegistry.h"
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "wind/Wind.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>
#include "building/MemberKinds.h"

using namespace kvq::gen;

namespace {

constexpr int32_t kRigidBar = 2;
constexpr int32_t kConnectionSize = 300;  // mm, the section of the connecting bars
constexpr int kWindCaseCapacity = 64;
constexpr int kConnectionCapacity = 1000;

// A device definition's height above its joint (m) and its dead and live loads (kN), by kind.
struct DeviceValues {
  double height = 0, dead = 0, live = 0;
};

std::optional<DeviceValues> ValuesOf(const kvqhost::PetroDeviceDef& definition) {
  const std::vector<double>& v = definition.values;
  auto at = [&v](std::size_t n) { return n < v.size() ? v[n] : 0.0; };
  switch (definition.kind) {
    case 0: return DeviceValues{at(2), at(5), at(6)};
    case 1: return DeviceValues{at(5), at(8), at(9)};
    case 2: return DeviceValues{at(4), at(7), at(8)};
    default: return std::nullopt;
  }
}

// (floor, host entity) → the first node made from that entity.
using EntityNodes = std::map<std::pair<int, int32_t>, int32_t>;

EntityNodes IndexEntityNodes(const CPDataSS& store) {
  EntityNodes index;
  for (const auto& [id, node] : store.nodes)
    if (node.hostEntityId != 0) index.emplace(std::make_pair(node.floor, node.hostEntityId), id);
  return index;
}

void AddDeviceLoads(CPDataSS& store, int floor, const kvqhost::PetroDevice& device, const DeviceValues& values,
                    int32_t node) {
  CPLoadJD dead;
  dead.origin = kSelfWeightLoad;
  dead.components[2] = static_cast<float>(-values.dead);
  AddNodalLoadToNode(store, node, kDeadCase, dead);
  CPLoadJD live;
  live.origin = kSelfWeightLoad;
  live.components[2] = static_cast<float>(-values.live);
  AddNodalLoadToNode(store, node, kLiveCase, live);
  int count = 0;
  int cases[kWindCaseCapacity] = {};
  float loads[kWindCaseCapacity][6] = {};
  SpecialWind::GetJDWindLoad(floor, device.id, count, cases, loads);
  for (int k = 0; k < count && k < kWindCaseCapacity; ++k) {
    CPLoadJD wind;
    for (int c = 0; c < 6; ++c) wind.components[c] = loads[k][c];
    AddNodalLoadToNode(store, node, cases[k], wind);
  }
}

void ConnectDevice(CPProcSS& pipeline, StructureLoading& run, const EntityNodes& nodes, int floor, int n,
                   int32_t deviceNode) {
  CPDataSS& store = *pipeline.data;
  int count = 0;
  std::vector<int> joints(kConnectionCapacity);
  kvqGetPetroConnectPoint(n, &count, joints.data(), kConnectionCapacity);
  for (int k = 0; k < count; ++k) {
    const auto found = nodes.find({floor, joints[static_cast<std::size_t>(k)]});
    if (found == nodes.end()) continue;
    const CPJD& carrier = *store.FindNode(found->second);
    CPWG line;
    line.floor = carrier.floor;
    line.tower = carrier.tower;
    line.nodeI = deviceNode;
    line.nodeJ = carrier.id;
    const int32_t lineId = AddCountedGridLine(pipeline, run, line);
    if (lineId == kUnsetId) continue;
    const int32_t section = store.FindOrAddSect(kBeamKind, kConnectionSize, kConnectionSize);
    if (section == 0) continue;
    CPBE bar;
    bar.id = lineId;
    bar.floor = carrier.floor;
    bar.tower = carrier.tower;
    bar.gridLine = &store.gridLines.at(lineId);
    bar.section = &store.sections.at(section);
    bar.extraFlag = kRigidBar;
    store.AddBeam(bar);
    CPBE& stored = *store.beams.Find(lineId);
    AssignElementMaterial(pipeline, stored);
    StorePlanEndPoints(stored);
  }
}

void LoadFloorDevices(CPProcSS& pipeline, StructureLoading& run, const EntityNodes& nodes, int floor) {
  CPDataSS& store = *pipeline.data;
  int count = 0;
  kvqGetPetroDeviceCnt(&count);
  for (int n = 1; n <= count; ++n) {
    const kvqhost::PetroDevice* device = kvqGetPetroDevice(n);
    const kvqhost::PetroDeviceDef* definition = device ? kvqGetPetroDeviceDefById(device->def) : nullptr;
    const std::optional<DeviceValues> values = definition ? ValuesOf(*definition) : std::nullopt;
    if (device == nullptr || !device->valid || !values) continue;
    const auto joint = nodes.find({floor, device->jointId});
    if (joint == nodes.end()) continue;
    const CPJD& base = *store.FindNode(joint->second);
    CPJD node;
    node.floor = base.floor;
    node.tower = base.tower;
    node.x = static_cast<float>(device->x);
    node.y = static_cast<float>(device->y);
    node.z = static_cast<float>(base.z + values->height * 1000);
    int* counter = run.nodeCounters.At(node.floor);
    const int32_t id = counter ? store.FindOrAddNode(node, *counter, -1) : kUnsetId;
    if (id == kUnsetId) continue;
    AddDeviceLoads(store, floor, *device, *values, id);
    ConnectDevice(pipeline, run, nodes, floor, n, id);
  }
}

}  // namespace

namespace kvq::gen {

void LoadPetroDevices(CPProcSS& pipeline, StructureLoading& run) {
  int definitions = 0;
  kvqGetPetroDeviceDefCnt(&definitions);
  if (definitions == 0) return;
  ModelRelationData& host = *Get();
  const EntityNodes nodes = IndexEntityNodes(*pipeline.data);
  for (int f = 1; f <= run.floorCount; ++f) {
    host.ReadFlr(host.naturalToStandard[f - 1]);
    LoadFloorDevices(pipeline, run, nodes, f);
  }
}

void LoadSkinsAndDevices(CPProcSS& pipeline, StructureLoading& run) {
  ModelRelationData& host = *Get();
  host.ReadFlr(host.naturalToStandard[run.floorCount - 1]);
  LoadSkins(pipeline, run);
  LoadPetroDevices(pipeline, run);
}

}  // namespace kvq::gen
